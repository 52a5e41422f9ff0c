/*
 * Slides a result panel in, waits for a tap on "close" and plays the exit, with success_ choosing
 * the sounds, the picture, the turn and the event. A delayed call-back in onRun sets tapOpen_, and
 * the first accepted tap in onTouchBegan clears it, so the exit starts only once. The panel's
 * movement runs on "root", while the delays that time the gate and the removal run on the view and
 * must match it.
 */
#include "toolkit/game_end_view.h"

#include "engine/action/actions.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"

namespace {

// Answers null at the first missing level, without a log entry, unlike ui.
eng::Node* panelChild(eng::Node* ui, const char* name) {
    eng::Node* root = ui ? ui->getChildByName("root") : nullptr;
    return root ? root->getChildByName(name) : nullptr;
}

}  // namespace

void GameEndView::onRun() {
    addGrayLayer();
    SoundManager::getInstance()->playEffect(success_ ? "Brackenmere/renrenhappy.mp3" : "Brackenmere/default.mp3");
    loadUI(kLayout, ALIGN_CENTER, SCALE_FIT);
    eng::Node* root = ui("root");
    if (!root) return;
    if (eng::Node* other = root->getChildByName(success_ ? "default" : "success")) other->setVisible(false);
    eng::Node* close = root->getChildByName("close");
    if (close) close->setVisible(false);
    const float h = designHeight();
    // The offset and the relative move below use the same h, so the panel ends exactly at its
    // layout position.
    root->setPosition(root->getPosition() + eng::Vec2{0, h});
    SoundManager::getInstance()->playAddTool();
    root->runAction(eng::EaseBackOut::create(eng::MoveBy::create(0.5f, {0, -h})));
    // The delay equals the slide's 0.5 s; changing one without the other would let taps in during
    // the slide or keep them out after it.
    runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([this, close] {
                                        tapOpen_ = true;
                                        if (!close) return;
                                        close->setVisible(true);
                                        close->setScale(0.f);
                                        close->runAction(eng::RepeatForever::create(eng::Sequence::create(
                                            eng::ScaleTo::create(0.75f, 1.1f), eng::ScaleTo::create(0.75f, 1.f))));
                                    })));
}

bool GameEndView::onTouchBegan(eng::Touch* touch) {
    eng::Node* close = panelChild(getUINode(), "close");
    if (!tapOpen_ || !close || !getIsClickNodeCircle(close, touch->getLocation(), 100.f)) return true;
    tapOpen_ = false;
    close->stopAllActions();
    close->setScaleY(1.f);
    EffectManager::getInstance()->playToFlatToInit(close, 1.f, 1.f);
    SoundManager::getInstance()->playClickTool();
    const float h = designHeight();
    close->getParent()->runAction(
        eng::Sequence::create(eng::RotateBy::create(0.35f, success_ ? 25.f : -25.f), eng::MoveBy::create(0.5f, {0, h})));
    if (success_) {
        // The delay covers the whole exit, 0.35 s of turning plus 0.5 s of moving up.
        runAction(eng::Sequence::create(eng::Delay::create(0.85f), eng::RemoveSelf::create()));
        tellParent(GameWinView::kEvent);
    } else {
        runAction(eng::Sequence::create(eng::Delay::create(0.85f), eng::Call::create([this] {
                                            // Here the event goes out only after the exit, and
                                            // still before the removal, because tellParent needs
                                            // the parent.
                                            tellParent(GameDefaultView::kEvent);
                                            removeFromParent();
                                        })));
    }
    return true;
}
