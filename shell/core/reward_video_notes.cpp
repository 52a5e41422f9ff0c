/*
 * Fills two pop-ups when they start running, adding the dimming layer before the content. The
 * spinner then turns by itself, while the fail note remembers a press on its button and closes
 * when that touch ends.
 */
#include "shell/core/reward_video_notes.h"

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "shell/core/reader_manager.h"
#include "shell/core/screen_fit.h"

void RewardVideoLoadingView::onRun() {
    addGrayLayer();
    const eng::Size win = eng::Engine::instance().windowSize();
    eng::Sprite* spinner = eng::Sprite::create(kPicture);
    spinner->setPosition(win.width / 2, win.height / 2);
    spinner->setScale(ScreenFit::getScreenBigScale(680, 1024));
    addChild(spinner);
    // The closing reset starts each round from 0 again instead of from 360.
    spinner->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(1.f, 180.f), eng::RotateTo::create(1.f, 360.f),
                              eng::Call::create([spinner] { spinner->setRotation(0.f); }))));
}

void RewardVideoFailView::onRun() {
    addGrayLayer();
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_CENTER, SCALE_FIT, 1024, 680);
    addChild(ui);
    setUINode(ui);
}

bool RewardVideoFailView::onTouchBegan(eng::Touch* touch) {
    // Forgets the previous press, so a touch that starts off the button cannot close the view.
    setClickNode(nullptr);
    eng::Node* ok = getUINode() ? getUINode()->getChildByName("ok") : nullptr;
    if (getIsClickNode(ok, touch->getLocation())) setClickNode(ok);
    return true;
}

void RewardVideoFailView::onTouchEnded(eng::Touch*) {
    if (getClickNode()) removeFromParent();
}
