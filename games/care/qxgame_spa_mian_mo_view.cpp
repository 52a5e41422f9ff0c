/*
 * Runs the mask mixing as timed action sequences on the pop-up, gated by three flags: ready lets a
 * touch start a drag, honeyDone and oilDone retire the bottles. A touch chooses the drop node, a
 * move tests the dragged copy's tip against the bowl, and a hit starts pour or grind. Pouring
 * honey brings in the oil bottle, having both poured brings the grinder, and grinding ends by
 * closing the pop-up with its over event.
 */
#include "games/care/qxgame_spa_mian_mo_view.h"

#include <string>

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "shell/core/reader_manager.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/head_manager.h"
#include "toolkit/par_manager.h"

namespace {

// One name serves all three bowl animations, because each is removed before the next tool can
// reach the bowl.
constexpr const char* kAnimName = "mianmo_anim";

void removeAnim(eng::Node* at) {
    if (!at) return;
    if (eng::Node* anim = at->getChildByName(kAnimName)) anim->removeFromParent(true);
}

eng::Node* addAnim(eng::Node* at, const char* file) {
    eng::Node* anim = ReaderManager::getActionNodeFromStudio(file, ALIGN_NONE, SCALE_NONE, false, 1024, 680);
    if (!anim || !at) return anim;
    anim->setName(kAnimName);
    anim->setPosition(0.f, 0.f);
    at->addChild(anim);
    return anim;
}

void setShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

float QXGAMESpaMianMoView::designWidth() {
    // Dividing by the fit factor turns window units into layout units: a window 1500 wide at a
    // factor of 1.25 gives 1200.
    return eng::Engine::instance().windowSize().width / ScreenFit::getScreenSmallScale(1024, 680);
}

eng::Node* QXGAMESpaMianMoView::findRoot(const char* name) const {
    eng::Node* root = getUINode() ? getUINode()->getChildByName("root") : nullptr;
    return root ? root->getChildByName(name) : nullptr;
}

void QXGAMESpaMianMoView::onRun() {
    openPopup(kLayout);
    for (const char* name : {"fengmi_ping", "jingyou_ping", "mianmoni", "fengmi", "fengyou", "damo"})
        setShown(findRoot(name), false);

    runAction(eng::Sequence::create(
        eng::Delay::create(0.6f), eng::Call::create([this] {
            stopOpenSound();
            const float w = designWidth();
            eng::Node* honey = findRoot("fengmi_ping");
            eng::Node* oil = findRoot("jingyou_ping");
            if (honey) {
                honey->setVisible(true);
                honey->setOpacity(0);
                // The shift and the MoveBy below use the same w, so they cancel and the bottle
                // ends at its layout place: with w 1200, x goes from 300 to -900 and back to 300.
                honey->setPosition(honey->getPosition() - eng::Vec2(w, 0.f));
                honey->runAction(eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(w, 0.f)),
                                                    eng::FadeTo::create(0.5f, 255)));
            }
            if (oil) {
                oil->setVisible(true);
                oil->setOpacity(0);
                // The move back is in pour(), so the two offsets must stay equal and opposite.
                // Visibility is switched on here because pour() changes only position and opacity
                // when it brings this bottle in.
                oil->setPosition(oil->getPosition() + eng::Vec2(w, 0.f));
            }
            SoundManager::getInstance()->playAddTool();
        }),
        eng::Delay::create(0.6f), eng::Call::create([this] {
            // Touches open 0.6 s after the slide began, just past its 0.5 s, so the bottle cannot
            // be picked while moving.
            ready = true;
            if (eng::Node* honey = findRoot("fengmi_ping")) HeadManager::getInstance()->addClickHeads(honey, HEAD_AT_POSITION);
        })));
}

bool QXGAMESpaMianMoView::onTouchBegan(eng::Touch* touch) {
    if (!ready) return true;
    const eng::Vec2 at = touch->getLocation();
    eng::Node* honey = findRoot("fengmi_ping");
    eng::Node* oil = findRoot("jingyou_ping");
    eng::Node* grinder = findRoot("damo");

    // The done flags are needed because a poured bottle stays in the layout; the oil bottle even
    // keeps its place at opacity 0.
    if (!honeyDone && BaseView::getIsClickNode(honey, at)) {
        HeadManager::getInstance()->removeClickHeads();
        setDropNode(honey);
        onDropBegin(touch, kHoneyPicture, true, 0.f, 1.f, false);
    } else if (!oilDone && BaseView::getIsClickNode(oil, at)) {
        HeadManager::getInstance()->removeClickHeads();
        setDropNode(oil);
        onDropBegin(touch, kOilPicture, false, 0.f, 1.f, false);
    } else if (BaseView::getIsClickNode(grinder, at)) {
        setDropNode(grinder);
        onDropBegin(touch, "", false, 0.f, 1.f, false);
    } else {
        return true;
    }
    // Reached only when a drag has begun, since the last branch above returns early.
    if (eng::Node* bowl = findRoot("anim_node")) ParManager::getInstance()->addGuideTiShi(bowl, 1.f);
    return true;
}

void QXGAMESpaMianMoView::onTouchMoved(eng::Touch* touch) {
    eng::Sprite* copy = getDropingView();
    eng::Node* tool = getDropNode();
    // pour() and grind() hide the copy, so this test lets a hit count once per drag even while the
    // finger keeps moving over the bowl.
    if (!tool || !copy || !copy->isVisible()) return;

    const eng::Vec2 tip = getTipPoint(touch);
    if (BaseView::getIsClickNodeCircle(findRoot("anim_node"), tip, kBowlDiameter)) {
        if (tool == findRoot("fengmi_ping")) {
            pour(tool, kHoneyAnim, "fengmi");
        } else if (tool == findRoot("jingyou_ping")) {
            // Opacity is used as well as visibility, so the bottle stays unseen even if the end of
            // the drag makes its node visible again.
            tool->setOpacity(0);
            pour(tool, kOilAnim, "fengyou");
        } else if (tool == findRoot("damo")) {
            grind();
        }
    }
    onDropMove(touch);
}

void QXGAMESpaMianMoView::pour(eng::Node* bottle, const char* anim, const char* inBowl) {
    const bool isHoney = bottle == findRoot("fengmi_ping");
    eng::Node* bowl = findRoot("anim_node");
    ParManager::getInstance()->removeGuideTiShi(bowl);
    getDropingView()->setVisible(false);
    addAnim(bowl, anim);

    auto drip = [] { SoundManager::getInstance()->playEffect(kPourSound); };
    // This sequence runs beside the longer one started below; its last drip, at 1.25 s, falls
    // before the animation is removed at 2 s.
    runAction(eng::Sequence::create(eng::Delay::create(0.25f), eng::Call::create(drip), eng::Delay::create(0.5f),
                                    eng::Call::create(drip), eng::Delay::create(0.5f), eng::Call::create(drip)));
    // Blocks new drags during the pouring. The current one can still end, because onTouchEnded
    // does not look at this flag.
    ready = false;

    // The callback runs 2 s later, so it captures its own copy of the name rather than the
    // caller's pointer.
    const std::string paste = inBowl;
    auto poured = eng::Call::create([this, isHoney, paste] {
        eng::Node* bowl = findRoot("anim_node");
        removeAnim(bowl);
        setShown(findRoot(paste.c_str()), true);
        ParManager::getInstance()->addWanChengParticle(bowl, true);
        ready = true;
        if (isHoney) {
            honeyDone = true;
            if (eng::Node* honey = findRoot("fengmi_ping"))
                honey->runAction(eng::Spawn::create(eng::FadeTo::create(0.5f, 0),
                                                    eng::MoveBy::create(0.5f, eng::Vec2(-designWidth(), 0.f))));
        } else {
            oilDone = true;
        }
    });
    auto next = eng::Call::create([this, isHoney] {
        // After honey, touches close again while the oil bottle slides in; after oil they stay
        // open, so the grinder can be picked.
        if (isHoney) ready = false;
        // In the usual order honey's pass finds oilDone still false and oil's pass finds both set,
        // so the grinder is brought in once.
        if (honeyDone && oilDone) {
            if (eng::Node* grinder = findRoot("damo")) EffectManager::getInstance()->addToolEffect(grinder);
        }
        if (!isHoney) return;
        if (eng::Node* oil = findRoot("jingyou_ping"))
            oil->runAction(eng::Spawn::create(eng::MoveBy::create(0.5f, eng::Vec2(-designWidth(), 0.f)),
                                              eng::FadeTo::create(0.5f, 255)));
        SoundManager::getInstance()->playAddTool();
    });
    if (isHoney) {
        // The last 0.5 s matches the oil bottle's slide, so ready and the hand come when it has
        // arrived, 3 s after the hit.
        runAction(eng::Sequence::create(eng::Delay::create(2.f), poured, eng::Delay::create(0.5f), next,
                                        eng::Delay::create(0.5f), eng::Call::create([this] {
                                            ready = true;
                                            if (eng::Node* oil = findRoot("jingyou_ping"))
                                                HeadManager::getInstance()->addClickHeads(oil, HEAD_AT_POSITION);
                                        })));
    } else {
        runAction(eng::Sequence::create(eng::Delay::create(2.f), poured, eng::Delay::create(0.5f), next));
    }
}

void QXGAMESpaMianMoView::grind() {
    getDropingView()->setVisible(false);
    if (eng::Node* grinder = findRoot("damo")) {
        // Actions are stopped before the scale is set, so one still running cannot write over the
        // zero.
        grinder->stopAllActions();
        grinder->setScale(0.f);
    }
    // The id is kept in a field because the callback 2 s later needs it to stop the sound.
    grindSoundId_ = SoundManager::getInstance()->playEffect(kGrindSound);
    eng::Node* bowl = findRoot("anim_node");
    ParManager::getInstance()->removeGuideTiShi(bowl);
    if (eng::Node* anim = addAnim(bowl, kGrindAnim)) ParManager::getInstance()->addNodeParticle(kGrindParticle, anim, 0.5f, 0.5f);

    runAction(eng::Sequence::create(
        eng::Delay::create(2.f), eng::Call::create([this] {
            // Zero, also the field's starting value, means there is no sound to stop.
            if (grindSoundId_ != 0) SoundManager::getInstance()->stopEffect(static_cast<int>(grindSoundId_));
            // Honey and oil give way to the paste in the same callback that removes the animation,
            // so the bowl is never seen empty in between.
            setShown(findRoot("fengyou"), false);
            setShown(findRoot("fengmi"), false);
            setShown(findRoot("mianmoni"), true);
            eng::Node* bowl = findRoot("anim_node");
            removeAnim(bowl);
            ParManager::getInstance()->addWanChengParticle(bowl, true);
        }),
        eng::Delay::create(1.f), eng::Call::create([this] { closePopup(kOverEvent, CloseSound::None); })));
}

void QXGAMESpaMianMoView::onTouchEnded(eng::Touch* touch) {
    // onTouchBegan also claims touches that start no drag, and those arrive here without a drop
    // node.
    if (getDropNode()) onDropEnd(touch);
}
