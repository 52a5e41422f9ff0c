/*
 * Tracks a finger along numbered checkpoints and reports progress and completion to the parent
 * view. nextTag_ names the one checkpoint that can be passed, and the path counts as finished when
 * no child of "bg" carries that tag. Touch handlers and both touchMove() forms share tryPass() for
 * a step and complete() for the end. Since a report may make the parent drop the guide, the entry
 * points that can send one hold a reference to it while they run.
 */
#include "toolkit/hua_dong.h"

#include <iterator>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"

namespace {

constexpr const char* kCheckpointsNode = "bg";
constexpr float kLayoutFadeIn = 0.5f;
constexpr float kDimSeconds = 0.25f;
constexpr float kPulseSeconds = 0.75f;
constexpr uint8_t kPulseHigh = 200;
constexpr uint8_t kPulseLow = 80;
// One below kLit, so a checkpoint that is fading back no longer counts as passed: tryPass()
// accepts it and onTouchMoved() does not restart its fade.
constexpr uint8_t kFading = 254;
constexpr float kEnableDelay = 0.25f;
constexpr float kCompleteFade = 0.5f;
constexpr float kCleanFade = 0.3f;

}  // namespace

HuaDong* HuaDong::create() {
    HuaDong* guide = createView<HuaDong>();
    // Opacity changes of the guide (its fade-out) reach its layout.
    if (guide) guide->setCascadeEnabled(true);
    return guide;
}

eng::Node* HuaDong::getCheckpoints() const {
    eng::Node* ui = getUINode();
    return ui ? ui->getChildByName(kCheckpointsNode) : nullptr;
}

void HuaDong::initWithtag(int kind) {
    if (kind < 1 || kind > static_cast<int>(std::size(kArrowLayouts))) {
        eng::log("HuaDong::initWithtag: no arrow layout of kind %d", kind);
        // The empty name still clears the old layout and resets, leaving a guide without
        // checkpoints.
        initWithLayout("");
        return;
    }
    // Kinds count from 1 and the array from 0: kind 3 loads kArrowLayouts[2], the left arrow.
    initWithLayout(kArrowLayouts[kind - 1]);
}

void HuaDong::initWithLayout(const std::string& file) {
    removeAllChildren();
    // Dropped along with the children, so getCheckpoints() cannot reach into the removed layout
    // when no new one is loaded.
    setUINode(nullptr);
    if (!file.empty()) {
        eng::Node* ui = ReaderManager::getNodeFromStudio(file, ALIGN_NONE, SCALE_FIT, 1024, 680);
        setUINode(ui);
        addChild(ui);
    }
    if (eng::Node* bg = getCheckpoints()) {
        bg->setOpacity(0);
        bg->runAction(eng::FadeIn::create(kLayoutFadeIn));
    } else if (getUINode()) {
        eng::log("HuaDong: the arrow layout %s has no \"bg\": no checkpoints", file.c_str());
    }
    reset();
}

void HuaDong::reset() {
    if (eng::Node* bg = getCheckpoints()) {
        for (eng::Node* checkpoint : bg->getChildren()) {
            checkpoint->setVisible(true);
            checkpoint->setOpacity(kDim);
            checkpoint->runAction(eng::FadeTo::create(kDimSeconds, kDim));
        }
        if (eng::Node* first = bg->getChildByTag(1)) {
            // Ends the fade to dim started in the loop above, which would otherwise change the
            // opacity at the same time as the pulse.
            first->stopAllActions();
            first->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::FadeTo::create(kPulseSeconds, kPulseHigh), eng::FadeTo::create(kPulseSeconds, kPulseLow))));
        }
    }
    nextTag_ = 1;
    runAction(eng::Sequence::create(eng::Delay::create(kEnableDelay), eng::Call::create([this] { clearEvent(false); })));
}

eng::Node* HuaDong::waitingCheckpoint() const {
    eng::Node* bg = getCheckpoints();
    return bg ? bg->getChildByTag(nextTag_) : nullptr;
}

bool HuaDong::tryPass(eng::Vec2 point, HitRule rule, bool announce) {
    eng::Node* checkpoint = waitingCheckpoint();
    if (!checkpoint || checkpoint->getOpacity() == kLit) return false;
    const bool hit = rule == HitRule::Circle ? getIsClickNodeCircle(checkpoint, point, kPassDiameter)
                                             : getIsClickNode(checkpoint, point);
    if (!hit) return false;
    SoundManager::getInstance()->playEffect(kPassSound);
    checkpoint->stopAllActions();
    checkpoint->setOpacity(kLit);
    // Moves on by number, not to the next existing child: with tags 1, 2 and 4, passing 2 makes
    // this 3, no child matches and the path is finished.
    nextTag_ = checkpoint->getTag() + 1;
    // Sent last, so a parent that queries the guide from its callback sees the checkpoint lit and
    // nextTag_ already advanced.
    if (announce) report(kPassEvent);
    return true;
}

bool HuaDong::complete() {
    if (completed_) return false;
    // Set before the report, so a callback that leads back here gets false and the event is not
    // sent twice.
    completed_ = true;
    report(eventName_);
    if (eng::Node* bg = getCheckpoints()) bg->runAction(eng::FadeTo::create(kCompleteFade, 0));
    runAction(eng::Sequence::create(eng::FadeOut::create(kCompleteFade), eng::RemoveSelf::create()));
    return true;
}

void HuaDong::report(const std::string& event) {
    if (auto* view = dynamic_cast<BaseView*>(getParent())) view->callback(event);
}

bool HuaDong::onTouchBegan(eng::Touch*) { return true; }

void HuaDong::onTouchMoved(eng::Touch* touch) {
    if (!tracing_) return;
    // The parent's callback may remove the guide; keep it until this handler returns.
    eng::RefPtr<HuaDong> keep(this);
    if (!tryPass(touch->getLocation(), HitRule::Circle, true)) return;
    if (eng::Node* bg = getCheckpoints()) {
        for (eng::Node* later : bg->getChildren()) {
            // Only checkpoints from nextTag_ on that are still fully lit are dimmed; those already
            // passed in this trace keep their light.
            if (later->getTag() < nextTag_ || later->getOpacity() != kLit) continue;
            later->setOpacity(kFading);
            later->runAction(eng::FadeTo::create(kDimSeconds, kDim));
        }
    }
}

void HuaDong::onTouchEnded(eng::Touch*) {
    eng::RefPtr<HuaDong> keep(this);
    if (waitingCheckpoint())
        reset();
    else
        complete();
}

bool HuaDong::touchMove(eng::Vec2 point) {
    eng::RefPtr<HuaDong> keep(this);
    // Passing the last checkpoint still answers false, as completion waits for the following call:
    // three checkpoints need at least four calls.
    if (waitingCheckpoint()) {
        tryPass(point, HitRule::Circle, true);
        return false;
    }
    return complete();
}

bool HuaDong::touchMove(eng::Touch* touch) {
    if (!touch) return false;
    eng::RefPtr<HuaDong> keep(this);
    if (waitingCheckpoint()) {
        tryPass(touch->getLocation(), HitRule::Box, false);
        return false;
    }
    return complete();
}

void HuaDong::removeAndClean(bool remove) {
    tracing_ = false;
    if (eng::Node* bg = getCheckpoints()) {
        // Stops a fade-in that may still be running, so it does not work against the fade-out.
        bg->stopAllActions();
        bg->runAction(eng::FadeTo::create(kCleanFade, 0));
    }
    if (remove) {
        stopAllActions();
        // Comes last because leaving the parent may release the guide; no member is touched
        // afterwards.
        removeFromParent(true);
    }
}
