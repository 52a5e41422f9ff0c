/*
 * Lets the player pick a stage background or a screen effect from a strip of thumbnails that
 * starts hidden. The stage calls showUI once its first dialogue is closed; until the delayed call
 * there sets isReady, onTouchBegan refuses touches. An accepted choice is marked, then passed to
 * the stage or turned into emitters on MainLayer, and remembered in selectTag. The thumbnails are
 * read afresh from the layout each time, so no separate list has to be kept in step.
 */
#include "games/dressup/qxgame_zhan_shi_tool_view.h"

#include "engine/action/actions.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/engine.h"
#include "games/dressup/qxgame_zhan_shi_view.h"
#include "shell/core/main_layer.h"
#include "shell/core/reader_manager.h"
#include "shell/core/reward_video_manager.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/par_manager.h"

void QXGAMEZhanShiToolView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_RIGHT_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    for (eng::Node* thumb : thumbnails()) {
        thumb->setVisible(false);
        RewardVideoManager::getInstance()->addNodeLock(thumb);
    }
}

std::vector<eng::Node*> QXGAMEZhanShiToolView::thumbnails() const {
    eng::Node* bg = getUINode() ? getUINode()->getChildByName(kThumbs) : nullptr;
    return bg ? bg->getChildren() : std::vector<eng::Node*>{};
}

void QXGAMEZhanShiToolView::showUI() {
    for (eng::Node* thumb : thumbnails()) {
        thumb->setVisible(true);
        // The jump to the right and the later MoveBy cancel out, so a thumbnail ends at its layout
        // position. Tag 4, for example, waits 1 s at +250 and is back in place at 1.5 s.
        thumb->setPosition(thumb->getPosition() + eng::Vec2(kSlideOffset, 0.f));
        thumb->runAction(
            eng::Sequence::create(eng::Delay::create(thumb->getTag() * kStagger),
                                  eng::Call::create([] { SoundManager::getInstance()->playAddTool(); }),
                                  eng::MoveBy::create(kSlideSeconds, {-kSlideOffset, 0.f})));
    }
    runAction(eng::Sequence::create(eng::Delay::create(kReadyDelay),
                                    eng::Call::create([this] { isReady = true; })));
}

bool QXGAMEZhanShiToolView::onTouchBegan(eng::Touch* touch) {
    if (!isReady) return false;
    eng::Node* hit = nullptr;
    for (eng::Node* thumb : thumbnails())
        if (getIsClickNode(thumb, touch->getLocation())) {
            hit = thumb;
            break;
        }
    if (!hit) return false;
    RewardVideoManager* locks = RewardVideoManager::getInstance();
    // The lock is tested before the bounce and the mark, so a locked thumbnail never becomes the
    // choice and selectTag keeps its value.
    if (locks->getNodeIsLock(hit)) {
        locks->onClickNodeLock(hit, true);
        return false;
    }
    EffectManager::getInstance()->playToFlatToInit(hit, 1.f, 1.f);
    SoundManager::getInstance()->playClickTool();
    const int tag = hit->getTag();
    // selectTag holds the last choice of either kind. Choosing 5, then 2, then 5 therefore starts
    // the effect afresh, while choosing 5 twice in a row leaves the running emitters alone.
    if (tag == selectTag) return true;

    markChoice(hit);
    if (tag >= 1 && tag <= 4) {
        if (QXGAMEZhanShiView* s = stage()) s->changeSceneWithTag(tag);
    }
    for (const Effect& e : kEffects)
        if (e.tag == tag) startEffect(e);
    selectTag = tag;
    return true;
}

void QXGAMEZhanShiToolView::markChoice(eng::Node* thumb) {
    for (eng::Node* t : thumbnails()) {
        // Works on a copy, because removeFromParent changes the child list during the walk. The
        // lock badge is a child too and is spared by its name.
        const std::vector<eng::Node*> children = t->getChildren();
        for (eng::Node* c : children)
            if (c->getName() != RewardVideoManager::kBadgeName) c->removeFromParent();
    }
    ParManager::getInstance()->addHuanRaoParticle(thumb);
    SoundManager::getInstance()->playEffect(kChooseSound);
}

void QXGAMEZhanShiToolView::startEffect(const Effect& effect) {
    MainLayer* layer = MainLayer::getInstance();
    // getChildByName yields one node at a time, so the loop repeats until no emitter of that name
    // is left. The emitters belong to MainLayer, so hiding the strip does not hide them.
    for (const char* name : {kPar1, kPar2})
        while (eng::Node* old = layer->getChildByName(name)) old->removeFromParent();
    const eng::Size window = eng::Engine::instance().windowSize();
    const eng::Vec2 left{0.f, window.height / 2}, right{window.width, window.height / 2};
    const float fit = ScreenFit::getScreenSmallScale(1024, 680);
    struct Sweep {
        const char* name;
        eng::Vec2 from, to;
        bool second;
    };
    for (const Sweep& s : {Sweep{kPar1, right, left, false}, Sweep{kPar2, left, right, true}}) {
        eng::ParticleSystem* par = eng::ParticleSystem::create(effect.file);
        // An emitter that cannot be created is skipped, and the other one is still tried.
        if (!par) continue;
        par->setPosition(s.from);
        par->setScale(fit);
        layer->addChild(par);
        par->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveTo::create(kSweepSeconds, s.to), eng::MoveTo::create(kSweepSeconds, s.from))));
        par->setRotation(90.f);
        par->setName(s.name);
        par->setDuration(-1.f);
        // Doubles the fit factor set above: with a fit of 0.8, the second emitter ends at 1.6.
        if (effect.doubleSecond && s.second) par->setScale(par->getScaleX() * 2.f);
    }
}

QXGAMEZhanShiView* QXGAMEZhanShiToolView::stage() const {
    // Gives null unless the strip is a direct child of the stage, so callers have to check.
    return dynamic_cast<QXGAMEZhanShiView*>(getParent());
}
