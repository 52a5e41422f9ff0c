#include "engine/base/log.h"
#include "engine/render/render_texture.h"
#include "engine/scene/engine.h"
#include "games/dressup/save_face_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/game_reset.h"

namespace {

// The snapshots whose reference this class holds.
struct HeldSnapshots {
    eng::RenderTexture* face = nullptr;
    eng::RenderTexture* saddle = nullptr;
};

HeldSnapshots& held() {
    static HeldSnapshots* snapshots = [] {
        auto* s = new HeldSnapshots();
        registerGameReset([s] {
            if (s->face) s->face->release();
            if (s->saddle) s->saddle->release();
            *s = HeldSnapshots();
        });
        return s;
    }();
    return *snapshots;
}

}  // namespace

eng::RenderTexture* SaveFaceView::renderPart(const char* first, const char* second) {
    const eng::Size win = eng::Engine::instance().windowSize();
    eng::RenderTexture* rt =
        eng::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    eng::Node* ui = getUINode();
    eng::Node* outer = ui ? ui->getChildByName(first) : nullptr;
    eng::Node* part = outer ? outer->getChildByName(second) : nullptr;
    rt->beginWithClear(0, 0, 0, 0);
    if (part) {
        rt->visit(part);
    } else {
        eng::log("snapshot: no node %s/%s on the view", first, second);
    }
    rt->end();
    return rt;
}

void SaveFaceView::onSaveFaceYDQXGAME() {
    HeldSnapshots& h = held();
    eng::RenderTexture* rt = renderPart("ren", "face");
    if (h.face) h.face->release();
    rt->retain();
    h.face = rt;
    DataManager::getInstance()->setSaveFaceYDQXGAME(rt);
    const eng::Size win = eng::Engine::instance().windowSize();
    rt->setPosition(-2 * win.width, -2 * win.height);
    addChild(rt);
}

void SaveFaceView::onSaveFaceBYQXGAME() {
    HeldSnapshots& h = held();
    if (h.saddle) h.saddle->release();
    h.saddle = nullptr;
    DataManager::getInstance()->setSaveFaceBYQXGAME(nullptr);
    eng::RenderTexture* rt = renderPart("di", "maan");
    rt->retain();
    h.saddle = rt;
    DataManager::getInstance()->setSaveFaceBYQXGAME(rt);
}
