/*
 * Lets the player edit a placed decoration: drag, turn, resize, confirm or discard it. A touch
 * down chooses a button or the decoration as the click node, and later moves and the release act
 * on it only for the finger remembered in clickTouch_. Opening and closing both go through
 * transition, which switches touches off for a while. Turning runs as endless actions until
 * endTurn, which a new touch, either way of closing and leaving the scene all call first.
 */
#include "games/dressup/func.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "shell/core/base_view.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "shell/core/touch_binding.h"
#include "toolkit/effect_manager.h"

namespace {

// These are the node names under "bg", and also the order in which a touch is tested against them.
constexpr const char* kButtons[] = {"ok", "turn_left", "turn_right", "reduce", "add"};

}  // namespace

// The usual creation of the game's nodes (allocate, init, autorelease; deleted when init fails).
func* func::create() {
    return BaseView::createView<func>();
}

bool func::init() {
    eng::Node* layout = eng::LayoutReader::load(kLayout);
    if (!layout) {
        eng::log("func: no layout %s: no edit handle", kLayout);
        return false;
    }
    layout->setName(kNodeName);
    addChild(layout);
    layout_ = layout;
    listener_ = eng::TouchListener::create();
    bindTouchOperations(listener_.get(), this);
    eng::TouchDispatcher::get().addListener(listener_.get(), this);
    // Comes last because transition needs the layout and the listener. A new handle therefore
    // starts open, with touches off for kBlockSeconds.
    start_anim();
    return true;
}

void func::onExit() {
    // The looping turn sound belongs to the shared sound manager, so it has to be stopped before
    // the handle goes.
    endTurn();
    eng::Node::onExit();
}

eng::Node* func::button(const char* name) const {
    eng::Node* bg = layout_ ? layout_->getChildByName("bg") : nullptr;
    return bg ? bg->getChildByName(name) : nullptr;
}

void func::transition(const char* animation, float speed) {
    if (layout_) {
        // Ends the timeline still running, so that opening and closing do not move the same nodes
        // together.
        layout_->stopAllActions();
        eng::Timeline* timeline = eng::LayoutReader::loadTimeline(kLayout);
        if (timeline) {
            timeline->setTag(ReaderManager::kTimelineTag);
            timeline->setTimeSpeed(speed);
            layout_->runAction(timeline);
            timeline->play(animation, false);
        }
    }
    if (!listener_) return;
    listener_->setEnabled(false);
    // Without this, the timer of an earlier transition would switch touches on in the middle of a
    // newer one. The timer runs on the handle and not on layout_, whose actions are stopped above.
    stopActionByTag(kUnblockTag);
    eng::Action* unblock = eng::Sequence::create(eng::Delay::create(kBlockSeconds), eng::Call::create([this] {
                                                     if (listener_) listener_->setEnabled(true);
                                                 }));
    unblock->setTag(kUnblockTag);
    runAction(unblock);
}

void func::start_anim() {
    isFuncOpen = true;
    transition("start_anim", 1.f);
}

void func::end_anim() {
    endTurn();
    isFuncOpen = false;
    transition("end_anim", 1.f);
    SoundManager::getInstance()->stopLoopEffect(kTurnSound);
}

void func::remove_anim() {
    endTurn();
    isFuncOpen = false;
    // Triple speed, because the discarded decoration fades out in only 0.35 s.
    transition("end_anim", 3.f);
    SoundManager::getInstance()->stopLoopEffect(kTurnSound);
}

bool func::getIsClickNode(eng::Node* node, eng::Vec2 point) {
    return BaseView::getIsClickNode(node, point);
}

bool func::getIsClickColor(eng::Node* node, const std::string& picture, eng::Vec2 point) {
    return BaseView::getIsClickColor(node, picture, point);
}

void func::startTurn(eng::Node* pressed, float degrees) {
    eng::Node* d = decoration();
    if (!d) return;
    turnButton_ = pressed;
    eng::Action* turnD = eng::RepeatForever::create(eng::RotateBy::create(kTurnSeconds, degrees));
    turnD->setTag(kTurnTag);
    d->runAction(turnD);
    // The opposite turn at the same rate cancels the decoration's own for a handle attached to it,
    // so the buttons stay level.
    eng::Action* turnSelf = eng::RepeatForever::create(eng::RotateBy::create(kTurnSeconds, -degrees));
    turnSelf->setTag(kTurnTag);
    runAction(turnSelf);
    SoundManager::getInstance()->playLoopEffect(kTurnSound);
}

void func::endTurn() {
    // Without a turn in progress this does nothing, so callers need not check first.
    if (!turnButton_) return;
    turnButton_->setScale(1.f);
    turnButton_ = nullptr;
    if (eng::Node* d = decoration()) d->stopActionByTag(kTurnTag);
    stopActionByTag(kTurnTag);
    SoundManager::getInstance()->stopLoopEffect(kTurnSound);
}

bool func::onTouchBegan(eng::Touch* touch) {
    endTurn();
    setClickNode(nullptr);
    clickTouch_ = touch->getId();
    eng::Node* d = decoration();
    if (!d) return false;
    const eng::Vec2 at = touch->getLocation();
    if (!isFuncOpen) {
        // A closed handle leaves touches outside its decoration to others; once open, it takes
        // each touch.
        if (!getIsClickNode(d, at)) return false;
        d->setLocalZOrder(1);
        start_anim();
        if (eng::Node* board = d->getParent()) {
            for (eng::Node* sibling : board->getChildren()) {
                if (sibling == d) continue;
                auto* other = dynamic_cast<func*>(sibling->getChildByName(kNodeName));
                // Closing the siblings' open handles leaves one open on the board. The isFuncOpen
                // test keeps closed ones from replaying their closing animation.
                if (other && other->isFuncOpen) other->end_anim();
            }
        }
        return true;
    }
    for (const char* name : kButtons) {
        eng::Node* b = button(name);
        if (!getIsClickNode(b, at)) continue;
        b->setScale(1.1f);
        setClickNode(b);
        const std::string which = name;
        if (which == "turn_left") startTurn(b, -kTurnDegrees);
        if (which == "turn_right") startTurn(b, kTurnDegrees);
        return true;
    }
    if (getIsClickNode(d, at)) {
        d->setLocalZOrder(1);
        setClickNode(d);
        return true;
    }
    // A touch beside the buttons and the decoration closes the handle and is still taken.
    end_anim();
    d->setLocalZOrder(0);
    return true;
}

void func::onTouchMoved(eng::Touch* touch) {
    eng::Node* d = decoration();
    if (!d || touch->getId() != clickTouch_ || getClickNode() != d || d->getName() != kDecorationName) return;
    eng::Node* board = d->getParent();
    if (!board) return;
    const eng::Vec2 at = touch->getLocation();
    d->setPosition(board->toNode(at));
    if (getIsClickColor(board, kMaskPicture, at)) return;
    // Dragged off the mask, the decoration is given up: without a click node, later moves and the
    // release no longer affect it while it fades and removes itself.
    setClickNode(nullptr);
    remove_anim();
    EffectManager::getInstance()->playToFlatToInit(d, 1.f, 1.f);
    d->runAction(eng::Sequence::create(eng::FadeTo::create(0.35f, 0), eng::RemoveSelf::create()));
}

void func::onTouchEnded(eng::Touch* touch) {
    eng::Node* node = getClickNode();
    eng::Node* d = decoration();
    if (!node || !d || touch->getId() != clickTouch_) return;
    setClickNode(nullptr);
    SoundManager* sound = SoundManager::getInstance();
    const std::string& name = node->getName();
    if (name == "ok") {
        d->setLocalZOrder(0);
        end_anim();
        node->setScale(1.f);
        sound->playEffect("queren.mp3");
        // 1.05 x 0.952381 is 1, so the pulse ends at the scale it began with.
        d->runAction(eng::Sequence::create(eng::ScaleBy::create(0.25f, 1.05f),
                                           eng::ScaleBy::create(0.25f, 0.952381f)));
    } else if (name == "add" || name == "reduce") {
        node->setScale(1.f);
        const bool add = name == "add";
        const float scale = d->getScaleX();
        // The limit is tested before the step, so a scale exactly at it still changes once more,
        // by the factor kStep.
        if (add ? scale > kMaxScale : scale < kMinScale) {
            sound->playEffect("unuse.mp3");
            return;
        }
        sound->playEffect("dianji.mp3");
        d->setScale(add ? scale * kStep : scale / kStep);
    } else if (name == "turn_left" || name == "turn_right") {
        endTurn();
    }
}
