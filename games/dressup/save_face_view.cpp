/*
 * Draws a character's look onto the view's UI node from the numbers kept in DataManager. The
 * drawing methods read a number, turn it into a picture path with look::picture() and set it
 * through drawPart(), which gives null when there is no sprite to draw on. Garment, collar and
 * head ornament go to the children of "nv_duo" when there are some, and otherwise to "ren". Paths
 * are resolved from the UI node, so that node has to be set before anything is drawn, as
 * loadSceneLayouts() does.
 */
#include "games/dressup/save_face_view.h"

#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/node_path.h"
#include "games/dressup/func.h"
#include "games/dressup/look_pictures.h"
#include "shell/core/data_manager.h"
#include "shell/core/reader_manager.h"
#include "toolkit/par_manager.h"

namespace {

DataManager* data() {
    return DataManager::getInstance();
}

// Null is accepted here, as in burst() and show(), so the result of drawPart() can be passed on
// without a test.
void sparkle(eng::Node* node) {
    if (node) ParManager::getInstance()->addHuanZhuangParticle2(node, true);
}

void burst(eng::Node* node) {
    if (node) ParManager::getInstance()->addWanChengXiaoParticle(node, true);
}

void show(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

// The background goes in at -2 to lie beneath the UI. The UI node is also stored, because findUI()
// starts every path from it.
eng::Node* SaveFaceView::loadSceneLayouts(const char* background, const char* layout) {
    eng::Node* bg = ReaderManager::getNodeFromStudio(background, ALIGN_CENTER, SCALE_COVER, 1024, 680);
    setUIBgNode(bg);
    addChild(bg, -2);
    eng::Node* ui = ReaderManager::getNodeFromStudio(layout, ALIGN_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    return ui;
}

void SaveFaceView::drawStoredLook() {
    addSaveFaceYDQXGAME();
    addZhuangBanTouShiQXGAME(false);
    addZhuangBanShouNaQXGAME(false);
    addZhuangBanXiangLianQXGAME(false);
    addZhuangBanWeiZhuangQXGAME(false);
    addHuaZhuangTouFaQXGAME(false);
    addZhuangBanLianYiQXGAME(false);
    addZhuangBanWeiBaQXGAME(false);
}

eng::Node* SaveFaceView::findUI(const std::string& path) const {
    return eng::findNodeByPath(getUINode(), path);
}

// Same lookup as findUI(), but a miss is logged. The caller still gets null and has to cope with
// it.
eng::Node* SaveFaceView::lookNode(const std::string& path) const {
    eng::Node* node = findUI(path);
    if (!node) eng::log("look: no node %s on the view", path.c_str());
    return node;
}

// With from given, path is relative to that node, such as "yifu" under a child of "nv_duo";
// without it the path starts at the UI node, such as "ren/yifu". The sprite's visibility is not
// touched, so a part that was hidden has to be shown by the caller.
eng::Sprite* SaveFaceView::drawPart(const std::string& path, const std::string& picture,
                                    eng::Node* from) const {
    eng::Node* node = from ? eng::findNodeByPath(from, path) : lookNode(path);
    if (!node) {
        // Logged just for the from case, since lookNode() has already reported a miss on the view.
        if (from) eng::log("look: no node %s under %s", path.c_str(), from->getName().c_str());
        return nullptr;
    }
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (!sprite) {
        eng::log("look: node %s is not a sprite; %s not drawn", path.c_str(), picture.c_str());
        return nullptr;
    }
    sprite->setTexture(picture);
    return sprite;
}

// A missing "nv_duo" and one without children both give an empty vector, which callers take as the
// sign to draw on "ren". The vector is a copy of the child list.
std::vector<eng::Node*> SaveFaceView::nvDuoChildren() const {
    eng::Node* ui = getUINode();
    eng::Node* duo = ui ? ui->getChildByName("nv_duo") : nullptr;
    if (!duo) return {};
    return duo->getChildren();
}

// ---- mane and tail

void SaveFaceView::addHuaZhuangTouFaQXGAME(bool withParticle) {
    const int n = data()->getZhuangBanTouFaQXGAME();
    eng::Sprite* toufa = drawPart("ren/toufa", look::picture(look::kForelock, n));
    // Shown first because an earlier draw with number 0 may have hidden it. With n = 3 the
    // forelock and back hair show and both default nodes are hidden; with n = 0 it is the other
    // way round.
    show(toufa, true);
    eng::Node* default1 = lookNode("ren/toufa_moren1");
    eng::Node* default2 = lookNode("ren/toufa_moren2");
    show(default1, false);
    show(default2, false);
    if (n == 0) {
        show(toufa, false);
        show(default1, true);
        show(default2, true);
    }
    eng::Sprite* back = drawPart("ren/toufahou", look::picture(look::kBackHair, n));
    show(back, n != 0);
    if (withParticle) sparkle(toufa);
}

// A second entry to the same drawing: the mane has one stored number, whichever of the two methods
// is called.
void SaveFaceView::addZhuangBanTouFaQXGAME(bool withParticle) {
    addHuaZhuangTouFaQXGAME(withParticle);
}

void SaveFaceView::addZhuangBanWeiBaQXGAME(bool withParticle) {
    const int n = data()->getZhuangBanWeiBaQXGAME();
    eng::Sprite* tail = drawPart("ren/weiba", look::picture(look::kTail, n));
    eng::Node* fallback = lookNode("ren/weiba_moren");
    // The tail and its default node swap on the number: n = 2 shows "weiba" and hides
    // "weiba_moren", n = 0 does the reverse.
    show(tail, n != 0);
    show(fallback, n == 0);
    if (withParticle) sparkle(tail);
}

// ---- dress-up parts

void SaveFaceView::addZhuangBanLianYiQXGAME(bool withParticle) {
    const int n = data()->getZhuangBanLianYiQXGAME();
    const std::vector<eng::Node*> duo = nvDuoChildren();
    if (!duo.empty()) {
        for (eng::Node* x : duo) {
            // The child's name selects the picture folder, with "0" mapped to "nv": a child "0"
            // reads from "oqvy_3/nv/", a child "1" from "oqvy_3/1/". Renaming these nodes in the
            // layout therefore changes which files are loaded.
            const std::string folder =
                "oqvy_3/" + (x->getName() == "0" ? std::string("nv") : x->getName()) + "/";
            // Number 0 does not go through look::picture() here; it has a default garment picture
            // of its own in each folder.
            const std::string front =
                n == 0 ? folder + "oqvy_yifumoren.png" : look::picture(folder + "oqvy_yifu", n);
            eng::Sprite* yifu = drawPart("yifu", front, x);
            // The back layer is optional. Testing for it first keeps drawPart() from logging a
            // miss for a figure that has none.
            if (x->getChildByName("yifuhou")) drawPart("yifuhou", look::picture(folder + "oqvy_yifuh", n), x);
            if (withParticle && yifu) ParManager::getInstance()->addXiangLianPar(yifu, 1.5f);
        }
        return;
    }
    eng::Sprite* yifu = drawPart("ren/yifu", look::picture(look::kGarment, n));
    eng::Node* ren = getUINode() ? getUINode()->getChildByName("ren") : nullptr;
    if (ren && ren->getChildByName("yifuhou")) {
        // The garment's back comes in two sets while the front has one: a selected character of 1
        // takes the Gou stem, any other value the Mao stem.
        const char* stem = data()->getSelectRenQXGAME() == 1 ? look::kGarmentBackGou : look::kGarmentBackMao;
        drawPart("ren/yifuhou", look::picture(stem, n));
    }
    if (withParticle) sparkle(yifu);
}

void SaveFaceView::addZhuangBanWeiZhuangQXGAME(bool withParticle) {
    eng::Sprite* node =
        drawPart("ren/weizhuang", look::picture(look::kTailOrnament, data()->getZhuangBanWeiZhuangQXGAME()));
    if (withParticle) sparkle(node);
}

// All figures get the same picture, unlike the garment, whose path depends on the child's name. A
// figure without the node is logged and skipped, and the others are still drawn.
void SaveFaceView::drawOnDuo(const std::vector<eng::Node*>& duo, const char* name, const char* stem, int n,
                             bool withParticle) const {
    for (eng::Node* x : duo) {
        eng::Sprite* node = drawPart(name, look::picture(stem, n), x);
        if (withParticle && node) ParManager::getInstance()->addXiangLianPar(node, 1.5f);
    }
}

void SaveFaceView::addZhuangBanXiangLianQXGAME(bool withParticle) {
    const int n = data()->getZhuangBanXiangLianQXGAME();
    const std::vector<eng::Node*> duo = nvDuoChildren();
    // The two layouts differ in picture stem and in particle, and the early return leaves "ren"
    // untouched when figures are present. The head ornament follows the same pattern.
    if (!duo.empty()) {
        drawOnDuo(duo, "xianglian", look::kDuoCollar, n, withParticle);
        return;
    }
    eng::Sprite* node = drawPart("ren/xianglian", look::picture(look::kCollar, n));
    if (withParticle) burst(node);
}

void SaveFaceView::addZhuangBanTouShiQXGAME(bool withParticle) {
    const int n = data()->getZhuangBanTouShiQXGAME();
    const std::vector<eng::Node*> duo = nvDuoChildren();
    if (!duo.empty()) {
        drawOnDuo(duo, "toushi", look::kDuoHeadOrnament, n, withParticle);
        return;
    }
    eng::Sprite* node = drawPart("ren/toushi", look::picture(look::kHeadOrnament, n));
    if (withParticle) burst(node);
}

// There is no "nv_duo" branch here, nor for the tail ornament, so these parts are drawn on "ren"
// alone.
void SaveFaceView::addZhuangBanShouNaQXGAME(bool withParticle) {
    eng::Sprite* node =
        drawPart("ren/shouna", look::picture(look::kLegWraps, data()->getZhuangBanShouNaQXGAME()));
    if (withParticle) burst(node);
}

// The pupils are a child of "ren/face". Putting a stored face snapshot back onto that node removes
// its children, after which this call finds no node, logs it and draws nothing.
void SaveFaceView::addHuaZhuangTongKongQXGAME(bool withParticle) {
    eng::Sprite* node =
        drawPart("ren/face/tongkong", look::picture(look::kPupils, data()->getHuaZhuangTongKongQXGAME()));
    if (withParticle) burst(node);
}

// ---- the saddle board

void SaveFaceView::addZhuangShiHuaWenQXGAME(bool withParticle) {
    // The saddle parts sit under "di/maan", the node that onSaveFaceBYQXGAME() captures with its
    // children, so what is drawn here ends up in the saddle snapshot.
    eng::Sprite* node =
        drawPart("di/maan/huawen", look::picture(look::kPattern, data()->getZhuangShiHuaWenQXGAME()));
    if (withParticle) burst(node);
}

void SaveFaceView::addZhuangShiBaoShiQXGAME(bool withParticle) {
    eng::Sprite* node =
        drawPart("di/maan/baoshi", look::picture(look::kGem, data()->getZhuangShiBaoShiQXGAME()));
    if (withParticle) burst(node);
}

// Builds a new sprite for each decoration instead of changing the picture of a fixed node. The old
// one is removed before the number is read, so a stored 0 leaves the board bare.
void SaveFaceView::addZhuangShiZhuangShiQXGAME(bool withParticle) {
    eng::Node* board = lookNode("di/maan");
    if (!board) return;
    // One decoration at most: any left (a second would only come from outside this operation)
    // goes too.
    while (eng::Node* old = board->getChildByName(func::kDecorationName)) board->removeChild(old, true);
    const int n = data()->getZhuangShiZhuangShiQXGAME();
    if (n == 0) return;
    // The previous decoration and its handle are already gone, so this loop reaches handles on the
    // board's other children. Open ones are ended before the new decoration gets its own.
    for (eng::Node* child : board->getChildren()) {
        auto* handle = dynamic_cast<func*>(child->getChildByName(func::kNodeName));
        if (handle && handle->isFuncOpen) handle->end_anim();
    }
    eng::Sprite* decoration = eng::Sprite::create(look::picture(look::kDecoration, n));
    decoration->setName(func::kDecorationName);
    // Child positions count from the board's own corner: a board of 200 x 100 puts the decoration
    // at (100, 50).
    const eng::Size b = board->getContentSize();
    decoration->setPosition(b.width / 2, b.height / 2);
    board->addChild(decoration, 1);
    // The handle is a child of the decoration, centred on it, so it moves and disappears with it.
    // Its name is what the loop above searches for. If creation fails, the decoration stays
    // without a handle.
    if (func* handle = func::create()) {
        const eng::Size s = decoration->getContentSize();
        handle->setPosition(s.width / 2, s.height / 2);
        handle->setName(func::kNodeName);
        decoration->addChild(handle);
    }
    if (withParticle) burst(decoration);
}

void SaveFaceView::addZhuangShiYanSeQXGAME(bool) {}
