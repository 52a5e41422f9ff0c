/*
 * Drives two drag stages that share one drop node. Wiping with the swab lowers the opacity of the
 * dirt spots, the last spot to vanish brings in the bottle, and the bottle's tip reaching the ear
 * opening starts a timed run of sounds, animation and burst. Closing needs both done_ and a raised
 * finger, so the call comes from the timer in dropsIn or from onTouchEnded, whichever is later.
 * openPopup has to run first, since nodes are looked up under the UI node.
 */
#include "games/care/qxgame_jiu_zhi_er_duo_view.h"

#include "engine/action/actions.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/node_path.h"
#include "shell/core/reader_manager.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/par_manager.h"

eng::Node* QXGAMEJiuZhiErDuoView::findUI(const char* path) const { return eng::findNodeByPath(getUINode(), path); }

void QXGAMEJiuZhiErDuoView::onRun() {
    openPopup(kLayout);
    if (eng::Node* bottle = findUI("dierye")) bottle->setVisible(false);
    if (eng::Node* swab = findUI("mianqian")) swab->setVisible(false);

    runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([this] {
        touchEnabled_ = true;
        stopOpenSound();
        if (eng::Node* swab = findUI("mianqian")) EffectManager::getInstance()->addToolEffect(swab);
    })));
}

bool QXGAMEJiuZhiErDuoView::onTouchBegan(eng::Touch* touch) {
    if (!touchEnabled_ || isClosing()) return true;
    const eng::Vec2 at = touch->getLocation();
    eng::Node* swab = findUI("mianqian");
    eng::Node* bottle = findUI("dierye");

    if (BaseView::getIsClickNode(swab, at)) {
        setDropNode(swab);
        onDropBegin(touch, "", false, 0.f, 1.f, false);
        if (eng::Node* spots = findUI("root/ni")) {
            // A visible spot already at opacity 0 gets no hint, yet moveSwab still counts it as
            // left until the tip passes over it.
            for (eng::Node* spot : spots->childrenInOrder())
                if (spot->isVisible() && spot->getOpacity() > 0) ParManager::getInstance()->addEffTiShi(spot, 0.5f);
        }
    } else if (BaseView::getIsClickNode(bottle, at)) {
        setDropNode(bottle);
        onDropBegin(touch, "", false, 0.f, 1.f, false);
        if (eng::Node* ear = findUI("root/erman")) ParManager::getInstance()->addGuideTiShi(ear, 1.f);
    }
    return true;
}

void QXGAMEJiuZhiErDuoView::onTouchMoved(eng::Touch* touch) {
    eng::Sprite* copy = getDropingView();
    eng::Node* tool = getDropNode();
    if (!tool || !copy || !copy->isVisible()) return;
    // Cleared on a move and not at the pick, so a finger that presses a tool without moving counts
    // as up.
    fingerUp_ = false;

    if (tool->getName() == "dierye") {
        moveBottle(getTipPoint(touch, -0.8f, -0.2f));
    } else if (tool->getName() == "mianqian") {
        moveSwab(getTipPoint(touch, -0.75f, 0.75f));
    }
    onDropMove(touch);
}

void QXGAMEJiuZhiErDuoView::moveBottle(eng::Vec2 tip) {
    eng::Node* ear = findUI("root/erman");
    if (!BaseView::getIsClickNode(ear, tip)) return;
    ear->setVisible(false);
    if (eng::Node* bottle = getDropNode()) bottle->setScale(0.f);
    // With the copy hidden, the visibility check in onTouchMoved drops the later moves of this
    // drag, so one hit does not start dropsIn twice.
    if (eng::Sprite* copy = getDropingView()) copy->setVisible(false);
    ParManager::getInstance()->removeGuideTiShi(ear);
    dropsIn(ear);
}

void QXGAMEJiuZhiErDuoView::dropsIn(eng::Node* ear) {
    auto drop = [] { SoundManager::getInstance()->playEffect(kDropSound); };
    runAction(eng::Sequence::create(eng::Delay::create(1.f / 3.f), eng::Call::create(drop), eng::Delay::create(0.5f),
                                    eng::Call::create(drop), eng::Delay::create(0.5f), eng::Call::create(drop)));

    eng::Node* anim = ReaderManager::getActionNodeFromStudio(kDripLayout, ALIGN_NONE, SCALE_NONE, false, 1024, 680);
    if (eng::Node* parent = ear->getParent()) {
        parent->addChild(anim);
        anim->setPosition(ear->getPosition());
    }
    // The callback needs the animation node two seconds later; this reference keeps it alive until
    // then, even when no parent holds it.
    eng::RefPtr<eng::Node> keep(anim);
    runAction(eng::Sequence::create(eng::Delay::create(2.f), eng::Call::create([ear, keep] {
                                        ParManager::getInstance()->addWanChengParticle(ear, true);
                                        keep->removeFromParent(true);
                                    }),
                                    eng::Delay::create(1.f), eng::Call::create([this] {
                                        // Example: with the finger raised 1 s after the hit, done_
                                        // is still false in onTouchEnded, so this step closes at 3
                                        // s; held until 4 s, the release closes.
                                        done_ = true;
                                        if (fingerUp_) closePopup(kOverEvent, CloseSound::None);
                                    })));
}

void QXGAMEJiuZhiErDuoView::moveSwab(eng::Vec2 tip) {
    eng::Node* spots = findUI("root/ni");
    if (!spots) return;
    ParManager* par = ParManager::getInstance();
    for (eng::Node* spot : spots->getChildren()) {
        if (!BaseView::getIsClickNodeCircle(spot, tip, kRubDiameter)) continue;
        if (spot->getOpacity() >= 10) {
            const int opacity = spot->getOpacity() - 5;
            spot->setOpacity(static_cast<uint8_t>(opacity));
            SoundManager::getInstance()->playTimeEffect(kRubSound, 0.3f);
            // Tested after the subtraction: a spot starting at 255 gives particles at 250, 200,
            // 150, 100 and 50, and the steps end at 5. A start value that is not a multiple of 5,
            // such as 253, would give none.
            if (opacity % 50 == 0) {
                if (eng::ParticleSystem* p = par->addNodeParticle(kDirtParticle, spot, 0.5f, 0.5f)) {
                    p->setName(kDirtParticleName);
                    p->setDuration(1.f);
                    p->setAutoRemoveOnFinish(true);
                }
            }
        } else if (spot->isVisible()) {
            // Hidden before the count below, so this spot no longer counts as left. Afterwards it
            // matches neither branch, so the finish is not repeated.
            spot->setVisible(false);
            par->addWanChengXiaoParticle(spot, true);
            par->removeEffTiShi(spot);
            bool anyLeft = false;
            for (eng::Node* other : spots->childrenInOrder()) anyLeft = anyLeft || other->isVisible();
            if (!anyLeft) {
                if (eng::Node* swab = findUI("mianqian")) {
                    // Dividing by the fit factor turns the window width into design units: a width
                    // of 2048 at factor 2 moves the swab by 1024.
                    const float designWidth = eng::Engine::instance().windowSize().width /
                                              ScreenFit::getScreenSmallScale(1024, 680);
                    swab->setPositionX(swab->getPositionX() + designWidth);
                    swab->setScale(0.f);
                }
                if (eng::Node* bottle = findUI("dierye")) EffectManager::getInstance()->addToolEffect(bottle);
            }
        }
    }
}

void QXGAMEJiuZhiErDuoView::onTouchEnded(eng::Touch* touch) {
    if (!getDropNode()) return;
    fingerUp_ = true;
    onDropEnd(touch);
    if (done_) closePopup(kOverEvent, CloseSound::None);
}
