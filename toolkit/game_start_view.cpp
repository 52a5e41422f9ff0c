/*
 * Drops the start sign in, waits for one tap on it and plays its exit before telling the parent.
 * The entrance and the pulse run on "start", while the exit is timed by the view itself, so
 * stopping the sign's actions at the tap leaves the exit untouched. tapOpen_ links the two: it is
 * true only from the end of the entrance to the first accepted tap.
 */
#include "toolkit/game_start_view.h"

#include "engine/action/actions.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"

void GameStartView::onRun() {
    loadUI(kLayout, ALIGN_CENTER, SCALE_FIT);
    eng::Node* start = ui("start");
    if (!start) return;
    const float h = designHeight();
    start->setPosition(start->getPosition() + eng::Vec2{0, h});
    start->setRotation(-30.f);
    SoundManager::getInstance()->playAddTool();
    // RepeatForever never ends, so the step that opens the gate has to stand before it.
    start->runAction(eng::Sequence::create(
        eng::MoveBy::create(0.5f, {0, -h}), eng::EaseBackOut::create(eng::RotateBy::create(0.3f, 30.f)),
        eng::Call::create([this] { tapOpen_ = true; }),
        eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleBy::create(0.5f, 1.05f), eng::ScaleBy::create(0.5f, 1.f / 1.05f)))));
}

bool GameStartView::onTouchBegan(eng::Touch* touch) {
    eng::Node* start = getUINode() ? getUINode()->getChildByName("start") : nullptr;
    if (!tapOpen_ || !start || !getIsClickNode(start, touch->getLocation())) return false;
    tapOpen_ = false;
    start->stopAllActions();
    EffectManager::getInstance()->playToFlatToInit(start, 1.f, 1.f);
    const float h = designHeight();
    runAction(eng::Sequence::create(
        eng::Delay::create(0.3f), eng::Call::create([start] {
            if (eng::Node* board = start->getChildByName("daban")) board->runAction(eng::RotateTo::create(0.3f, 18.63f));
            SoundManager::getInstance()->playEffect("Brackenmere/daban.mp3");
        }),
        eng::Delay::create(0.3f), eng::Call::create([start, h] {
            SoundManager::getInstance()->playAddTool();
            start->runAction(eng::MoveBy::create(0.5f, {0, h}));
        }),
        eng::Delay::create(0.5f), eng::Call::create([this] {
            // The parent is told first, since after the removal there is none to tell.
            tellParent(kEvent);
            removeFromParent();
        })));
    return false;
}
