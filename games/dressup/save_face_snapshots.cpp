// SaveFaceView's snapshots: the made-up face and the finished saddle captured into render
// textures kept in DataManager, and put back onto the horse of a later look scene (see the header).
#include "engine/base/log.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/node_path.h"
#include "games/dressup/save_face_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/game_reset.h"
#include "shell/core/screen_fit.h"

namespace {

// The snapshot kinds: their DataManager property, and the reference this class holds on each.
struct Kind {
    eng::RenderTexture* (DataManager::*get)() const;
    void (DataManager::*set)(eng::RenderTexture*);
    eng::RenderTexture* held = nullptr;
};

struct Kinds {
    Kind face{&DataManager::getSaveFaceYDQXGAME, &DataManager::setSaveFaceYDQXGAME};
    Kind saddle{&DataManager::getSaveFaceBYQXGAME, &DataManager::setSaveFaceBYQXGAME};
    Kind more{&DataManager::getSaveFaceMMQXGAME, &DataManager::setSaveFaceMMQXGAME};
};

Kinds& kinds() {
    static Kinds* k = [] {
        auto* all = new Kinds();
        registerGameReset([all] {
            for (Kind* kind : {&all->face, &all->saddle, &all->more})
                if (kind->held) kind->held->release();
            *all = Kinds();
        });
        return all;
    }();
    return *k;
}

eng::RenderTexture* stored(const Kind& kind) {
    return (DataManager::getInstance()->*kind.get)();
}

// Releases the reference this class holds on the kind's target and empties the property.
void drop(Kind& kind) {
    if (kind.held) kind.held->release();
    kind.held = nullptr;
    (DataManager::getInstance()->*kind.set)(nullptr);
}

// The put-back scale of one axis: the node's content over the target's. A target of no extent
// on that axis (captured from a node of no size) keeps scale 1 instead of an infinite one.
float fitScale(float node, float target, const char* axis) {
    if (target > 0.f) return node / target;
    eng::log("snapshot: target of no %s put back at scale 1", axis);
    return 1.f;
}

void scaleOnto(eng::Node* picture, eng::Size target, eng::Node* n) {
    const eng::Size s = n->getContentSize();
    picture->setScaleX(fitScale(s.width, target.width, "width"));
    picture->setScaleY(fitScale(s.height, target.height, "height"));
}

// Steps 2, 3, 5 and 6 of a put-back: T moved (without clean-up) onto n, in place of n's
// children, at n's centre, scaled to n's content size.
void moveOnto(eng::RenderTexture* t, eng::Node* n) {
    t->retain();  // held across the move even if only its old parent held it
    if (t->getParent()) t->removeFromParent(false);
    n->removeAllChildren(true);
    n->addChild(t);
    t->release();
    const eng::Size s = n->getContentSize();
    t->setPosition(s.width / 2, s.height / 2);
    scaleOnto(t, t->getContentSize(), n);
}

// Draws n with its children into t where and how large it stands on screen: at its world point
// p with its accumulated scales (its ancestors' rotations are not carried over). With the
// anchor and content size set at capture and the put-back scales, this brings the picture back
// onto the target node at the node's own size.
void drawAsOnScreen(eng::RenderTexture* t, eng::Node* n, eng::Vec2 p, float sx, float sy) {
    const eng::Vec2 position = n->getPosition();
    const float ownX = n->getScaleX(), ownY = n->getScaleY();
    n->setPosition(p);
    n->setScaleX(sx);
    n->setScaleY(sy);
    t->begin();
    t->visit(n);
    t->end();
    n->setPosition(position);
    n->setScaleX(ownX);
    n->setScaleY(ownY);
}

}  // namespace

void SaveFaceView::capture(const char* path, bool face) {
    Kind& kind = face ? kinds().face : kinds().saddle;
    eng::Node* n = lookNode(path);
    drop(kind);
    if (!n) return;
    const eng::Size win = eng::Engine::instance().windowSize();
    eng::RenderTexture* t = eng::RenderTexture::create(
        static_cast<int>(win.width), static_cast<int>(win.height), eng::RenderTexture::PixelFormat::RGBA8888);
    (DataManager::getInstance()->*kind.set)(t);
    t->retain();
    kind.held = t;
    const eng::Vec2 p = n->getParent() ? n->getParent()->toWorld(n->getPosition()) : n->getPosition();
    const float sx = ScreenFit::getScreenNodeScaleX(n), sy = ScreenFit::getScreenNodeScaleY(n);
    drawAsOnScreen(t, n, p, sx, sy);
    t->getSprite()->setAnchorPoint({p.x / win.width, p.y / win.height});
    const eng::Size s = n->getContentSize();
    t->setContentSize({s.width * sx, s.height * sy});
    addChild(t);
    t->setPosition(-win.width, -win.height);
}

void SaveFaceView::onSaveFaceYDQXGAME() {
    capture("ren/face", true);
}

void SaveFaceView::onSaveFaceBYQXGAME() {
    capture("di/maan", false);
}

void SaveFaceView::onSaveFaceMoreQXGAME() {
    onSaveFaceYDQXGAME();
}

void SaveFaceView::addSaveFaceYDQXGAME() {
    eng::RenderTexture* t = stored(kinds().face);
    if (!t) return;
    const std::vector<eng::Node*> duo = nvDuoChildren();
    if (!duo.empty()) {
        for (eng::Node* x : duo)
            if (eng::Node* n = drawTarget("face", x)) moveOnto(t, n);
        return;
    }
    if (eng::Node* n = lookNode("ren/face")) moveOnto(t, n);
}

void SaveFaceView::addSaveFaceBYQXGAME() {
    eng::RenderTexture* t = stored(kinds().saddle);
    eng::Node* n = t ? lookNode("ren/maan") : nullptr;
    if (!n) return;
    t->setName("render");
    moveOnto(t, n);
}

void SaveFaceView::addSaveFaceMoreQXGAME() {
    eng::RenderTexture* t = stored(kinds().face);
    const std::vector<eng::Node*> duo = nvDuoChildren();
    if (!t || duo.empty()) {
        addSaveFaceYDQXGAME();
        return;
    }
    eng::Sprite* display = t->getSprite();
    for (eng::Node* x : duo) {
        eng::Node* n = drawTarget("face", x);
        if (!n) continue;
        n->removeAllChildren(true);
        eng::Sprite* copy = eng::Sprite::createWithTexture(display->getTexture());
        copy->setFlippedY(true);
        copy->setAnchorPoint(display->getAnchorPoint());
        copy->setVisible(t->isVisible());
        copy->setOpacity(t->getOpacity());
        copy->setName("save_face");
        const eng::Size s = n->getContentSize();
        copy->setPosition(s.width / 2, s.height / 2);
        scaleOnto(copy, t->getContentSize(), n);
        n->addChild(copy);
    }
}

void SaveFaceView::onSaveFaceMMQXGAME() {
    drop(kinds().more);
}

void SaveFaceView::addSaveFaceMMQXGAME() {
    eng::RenderTexture* t = stored(kinds().more);
    if (t && t->getParent()) t->removeFromParent(false);
}

eng::Node* SaveFaceView::drawTarget(const char* path, eng::Node* from) const {
    eng::Node* n = eng::findNodeByPath(from, path);
    if (!n) eng::log("snapshot: no node %s under %s", path, from->getName().c_str());
    return n;
}
