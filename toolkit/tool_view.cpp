/*
 * Turns touches on a strip of tools into taps or drags, and slides, resets and animates that
 * strip. The click node carries the state between the touch handlers: touch-down sets it, a
 * started drag clears it, and move and release take a null click node as the sign to call the drop
 * hooks. onEnter fills the records from which initTool and onToolClickDropMoveEnd put tools back
 * in place, so it has to run before them. Slides and addTanChuBtn switch touches off through one
 * flag; the action that switches them on again runs on the bar itself, so stopping the bar's
 * actions cancels it.
 */
#include "toolkit/tool_view.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "shell/core/collection_manager.h"
#include "shell/core/reward_video_manager.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"

namespace {

constexpr float kJumpHeight = 50.f;
constexpr float kJumpSeconds = 0.5f;

// The size test comes first because the sizes are unsigned: for a shorter name the subtraction
// would wrap to a huge position and compare would throw.
bool endsWith(const std::string& s, const char* end) {
    const std::string e(end);
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// Names a touch never picks inside a box.
bool unpickable(const std::string& name) { return name == "noclick" || name == "yingzi" || name == "gai"; }

// Both turns go to absolute angles, so the first swing starts from whatever angle the node has.
// Rocking ends only when the node's actions are stopped.
eng::Action* rock(float degrees) {
    return eng::RepeatForever::create(eng::Sequence::create(eng::RotateTo::create(0.5f, -degrees),
                                                            eng::RotateTo::create(0.5f, degrees)));
}

}  // namespace

eng::Node* ToolView::uiChild(const std::string& name) const {
    eng::Node* ui = getUINode();
    return ui ? ui->getChildByName(name) : nullptr;
}

bool ToolView::isLocked(eng::Node* node) const { return RewardVideoManager::getInstance()->getNodeIsLock(node); }

void ToolView::forEachShadow(eng::Node* node, const std::function<void(eng::Node*)>& fn) {
    eng::Node* parent = node->getParent();
    if (!parent) return;
    for (eng::Node* sibling : parent->getChildren())
        if (sibling->getName() == "yingzi" && sibling->getTag() == node->getTag()) fn(sibling);
}

const TOOLPOSITION* ToolView::findRecord(const std::string& name, int tag) const {
    for (const TOOLPOSITION& r : records_)
        if (r.tag == tag && r.name == name) return &r;
    return nullptr;
}

// ---- entering

void ToolView::onEnter() {
    // This overwrites a drop type chosen before entry; a subclass that wants TOOL_DROP_ON_PULL has
    // to set it after this method has run.
    setDropType(TOOL_DROP_ON_TOUCH);
    DropView::onEnter();
    // A slide may have switched touches off before entry. DropView::onEnter binds them, so the
    // switch has to be repeated after it.
    if (touchesOff_) clearEvent(true);
    eng::Node* strip = getStrip();
    if (!strip) {
        eng::log("ToolView: the layout has no strip \"tool\"; no tool can be picked");
        return;
    }
    RewardVideoManager* locks = RewardVideoManager::getInstance();
    for (eng::Node* box : strip->getChildren()) {
        for (eng::Node* child : box->getChildren()) {
            // Records are only appended, so a second entry adds a second set: findRecord then
            // returns the older one, while initTool applies both and ends on the newer.
            records_.push_back({box->getName() + child->getName(), child->getTag(), child->getPosition(),
                                child->getRotationSkewX(), child->getScaleX(), child->getScaleY()});
            locks->addNodeLock(child);
        }
    }
}

// ---- touches

void ToolView::askDropBegan(eng::Touch* touch) {
    if (onToolDropBegan(touch)) setClickNode(nullptr);
}

bool ToolView::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 at = touch->getLocation();
    touchStart_ = at;
    setClickNode(nullptr);

    if (eng::Node* qingchu = uiChild("qingchu"); qingchu && getIsClickNode(qingchu, at)) {
        setClickNode(qingchu);
        if (getDropType() == TOOL_DROP_ON_TOUCH && !isLocked(qingchu)) askDropBegan(touch);
        // The touch stays claimed even when a started drag has cleared the click node, because its
        // later moves must still arrive for onToolDropMoved.
        return true;
    }
    if (eng::Node* ok = uiChild("btn_ok"); ok && getIsClickNode(ok, at) && ok->getOpacity() == 255) {
        // Dropping to 254 at once makes the 255 test above fail for a second touch, so the confirm
        // is not sent again while the button fades.
        ok->setOpacity(254);
        if (auto* parent = dynamic_cast<BaseView*>(getParent())) parent->callback(std::string("tool_ok"));
        ok->stopAllActions();
        ok->runAction(eng::FadeTo::create(0.5f, 0));
        addExitAction(TOOL_EXIT_TO_BOTTOM);
        return true;
    }
    eng::Node* strip = getStrip();
    if (!strip) return false;
    for (eng::Node* box : strip->getChildren()) {
        const std::vector<eng::Node*> children = box->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            eng::Node* child = *it;
            if (unpickable(child->getName()) || !getIsClickNode(child, at)) continue;
            setClickNode(child);
            if (getDropType() == TOOL_DROP_ON_TOUCH && !isLocked(child)) askDropBegan(touch);
            return true;
        }
    }
    return false;
}

void ToolView::onTouchMoved(eng::Touch* touch) {
    eng::Node* click = getClickNode();
    if (!click) {
        onToolDropMoved(touch);
        return;
    }
    if (click->getName() == "bg" || getDropType() != TOOL_DROP_ON_PULL) return;
    const eng::Vec2 at = touch->getLocation();
    // Only travel out of the bar counts. With a fit factor of 1, a vertical bar touched at x 300
    // with the finger now at 230 gives 70, which passes 60; a horizontal one going from y 40 to 95
    // gives 55, which does not.
    const float pulled = getIsVertical() ? touchStart_.x - at.x : at.y - touchStart_.y;
    if (pulled >= kPullDistance * ScreenFit::getScreenSmallScale(1024, 680) && !isLocked(click)) askDropBegan(touch);
}

void ToolView::onTouchEnded(eng::Touch* touch) {
    eng::Node* click = getClickNode();
    if (!click) {
        CollectionManager::getInstance()->openCollect();
        onToolDropEnded(touch);
        return;
    }
    const eng::Vec2 at = touch->getLocation();
    // The cast drops the fraction before the comparison: a shift of 50.9 becomes 50 and is still a
    // tap, 51.0 is not.
    const bool tap = std::abs(static_cast<int>(at.x - touchStart_.x)) <= kTapSlop &&
                     std::abs(static_cast<int>(at.y - touchStart_.y)) <= kTapSlop;
    if (!tap || click->getName() == "bg") return;
    SoundManager::getInstance()->playEffect(kClickSound);
    if (isLocked(click)) {
        RewardVideoManager::getInstance()->onClickNodeLock(click, true);
        return;
    }
    CollectionManager::getInstance()->openCollect();
    onToolClick(touch);
}

// ---- slides

void ToolView::setTouchesOn(bool on) {
    touchesOff_ = !on;
    clearEvent(!on);
}

void ToolView::slideTo(eng::Vec2 to, bool easeOut, eng::Action* after) {
    eng::Action* move = eng::MoveTo::create(kSlideSeconds, to);
    move = easeOut ? static_cast<eng::Action*>(eng::EaseBackOut::create(move))
                   : static_cast<eng::Action*>(eng::EaseBackIn::create(move));
    // The move and the action after it form one sequence on the bar, so stopAllActions cancels
    // both: a slide-in begun during a slide-out is not hidden at the end.
    runAction(eng::Sequence::create(move, after));
}

void ToolView::addComeAction(TOOL_COME_ROTAION type) {
    setTouchesOn(false);
    stopAllActions();
    setVisible(true);
    if (type == TOOL_COME_FROM_RIGHT) {
        setPositionX(1000.f * ScreenFit::getScreenFullScaleX(1024));
    } else if (type == TOOL_COME_FROM_BOTTOM) {
        setPositionY(-1000.f * ScreenFit::getScreenFullScaleY(680));
    } else {
        return;
    }
    slideTo({0.f, 0.f}, true, eng::Call::create([this] { setTouchesOn(true); }));
}

void ToolView::addExitAction(TOOL_COME_ROTAION type) {
    setTouchesOn(false);
    stopAllActions();
    eng::Vec2 to;
    if (type == TOOL_EXIT_TO_RIGHT) {
        to = {400.f * ScreenFit::getScreenFullScaleX(1024), 0.f};
    } else if (type == TOOL_EXIT_TO_BOTTOM) {
        to = {0.f, -400.f * ScreenFit::getScreenFullScaleY(680)};
    } else {
        return;
    }
    setPosition(0.f, 0.f);
    slideTo(to, false, eng::Hide::create());
}

// ---- rest state and lids

void ToolView::initTool() {
    if (eng::Node* strip = getStrip()) {
        for (eng::Node* box : strip->getChildren()) {
            for (eng::Node* child : box->getChildren()) {
                child->stopAllActions();
                child->setVisible(true);
                child->setOpacity(255);
                child->setScale(1.f);
                const std::string key = box->getName() + child->getName();
                for (const TOOLPOSITION& r : records_) {
                    if (r.tag != child->getTag() || r.name != key) continue;
                    child->setPosition(r.position);
                    child->setRotation(r.rotation);
                    child->setColor(eng::Color3B::white());
                    child->setScale(r.scaleX, r.scaleY);
                }
            }
        }
    }
    // The loop above has just shown every child, open lids included, so lids and shadows have to
    // be set again last.
    onDecodeHeZiState(nullptr);
}

// Example with lids a_kai, a_guan, b_kai and b_guan: clicking a_guan gives key a and
// clickedClosed, so a_kai is shown, a_guan hidden, b_kai hidden and b_guan shown. Clicking a_kai
// gives key a and clickedOpen, which leaves both kai lids hidden and both guan lids shown.
void ToolView::onDecodeHeZiState(eng::Node* clicked) {
    std::string clickedKey;
    bool clickedOpen = false;
    bool clickedClosed = false;
    if (clicked && clicked->getName().size() >= 5) {
        const std::string& name = clicked->getName();
        if (endsWith(name, "kai")) {
            clickedKey = name.substr(0, name.size() - 4);
            clickedOpen = true;
        } else if (endsWith(name, "guan")) {
            clickedKey = name.substr(0, name.size() - 5);
            clickedClosed = true;
        }
    }
    eng::Node* strip = getStrip();
    if (!strip) return;
    for (eng::Node* box : strip->getChildren()) {
        for (eng::Node* child : box->getChildren()) {
            const std::string& name = child->getName();
            // Shorter names are skipped so that the unsigned size() - 4 below cannot wrap; their
            // shadows are left alone too.
            if (name.size() < 4) continue;
            if (endsWith(name, "kai")) {
                const bool mine = name.substr(0, name.size() - 4) == clickedKey;
                child->setVisible(mine && !clickedOpen);
            } else if (endsWith(name, "guan")) {
                const std::string key = name.size() >= 5 ? name.substr(0, name.size() - 5) : std::string();
                child->setVisible(!(key == clickedKey && clickedClosed));
            }
            // This follows the lid decision so that the shadow copies the new visibility. Stopping
            // its actions also cancels a delayed Show left by onToolClickJump, which would
            // otherwise bring it back.
            if (eng::Node* shadow = getYingZi(child)) {
                shadow->stopAllActions();
                shadow->setVisible(child->isVisible());
            }
        }
    }
}

// ---- click reactions

void ToolView::onToolClickJump() {
    eng::Node* node = getClickNode();
    if (!node) return;
    node->runAction(eng::JumpBy::create(kJumpSeconds, {0.f, 0.f}, kJumpHeight, 1));
    forEachShadow(node, [](eng::Node* shadow) {
        shadow->setVisible(false);
        shadow->runAction(eng::Sequence::create(eng::Delay::create(kJumpSeconds), eng::Show::create()));
    });
}

void ToolView::onToolClickMove() {
    eng::Node* node = getClickNode();
    if (!node) return;
    node->runAction(eng::MoveBy::create(0.2f, {0.f, 30.f}));
    forEachShadow(node, [](eng::Node* shadow) { shadow->setVisible(false); });
}

void ToolView::onToolClickGray() {
    eng::Node* node = getClickNode();
    if (!node) return;
    node->setColor({100, 100, 100});
    forEachShadow(node, [](eng::Node* shadow) { shadow->setVisible(false); });
}

void ToolView::onToolClickShake() {
    if (eng::Node* node = getClickNode()) node->runAction(rock(15.f));
}

void ToolView::onToolClickDropMove() {
    // The drop node is used here because askDropBegan clears the click node once a drag has
    // started.
    eng::Node* node = getDropNode();
    if (!node) return;
    node->runAction(rock(20.f));
    node->runAction(eng::MoveBy::create(0.2f, {0.f, 30.f}));
    forEachShadow(node, [](eng::Node* shadow) { shadow->setVisible(false); });
}

void ToolView::onToolClickDropMoveEnd() {
    eng::Node* node = getDropNode();
    if (!node) {
        initTool();
        return;
    }
    // The rocking has to stop first, or its next step would overwrite the restored rotation.
    node->stopAllActions();
    const std::string parent = node->getParent() ? node->getParent()->getName() : std::string();
    if (const TOOLPOSITION* r = findRecord(parent + node->getName(), node->getTag())) {
        node->setRotation(r->rotation);
        node->setPosition(r->position);
    }
    if (node->isVisible()) forEachShadow(node, [](eng::Node* shadow) { shadow->setVisible(true); });
}

void ToolView::jumpTool(const std::string& name, bool reset, bool forever) {
    // The reset comes first because initTool stops the tools' actions, which would end the jump,
    // and sets shadows back to opacity 255.
    if (reset) initTool();
    eng::Node* strip = getStrip();
    if (!strip) return;
    for (eng::Node* box : strip->getChildren()) {
        eng::Node* node = box->getChildByName(name);
        if (!node) continue;
        node->stopAllActions();
        eng::Action* jump = eng::JumpBy::create(kJumpSeconds, {0.f, 0.f}, kJumpHeight, 1);
        node->runAction(forever ? eng::RepeatForever::create(jump) : jump);
        // Opacity is used instead of visibility because onDecodeHeZiState may show the shadow
        // again but leaves its opacity alone, so it stays unseen until initTool.
        forEachShadow(node, [](eng::Node* shadow) { shadow->setOpacity(0); });
        return;
    }
}

void ToolView::onForeverJumpTool(const std::string& name, bool reset) { jumpTool(name, reset, true); }

void ToolView::onJumpOnceTool(const std::string& name, bool reset) { jumpTool(name, reset, false); }

void ToolView::addTanChuBtn(eng::Node* node) {
    if (!node) return;
    const std::vector<eng::Node*> children = node->getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        eng::Node* child = children[i];
        const eng::Vec2 home = child->getPosition();
        child->setVisible(false);
        child->runAction(eng::Sequence::create(
            eng::Delay::create(0.1f + 0.2f * static_cast<float>(i)), eng::Show::create(),
            eng::Call::create([child, home] { child->setPosition(home.x + 200.f, home.y); }),
            eng::EaseBackOut::create(eng::MoveTo::create(0.5f, home))));
    }
    setTouchesOn(false);
    // With three children the delays are 0.1, 0.3 and 0.5 s, so the last one lands at 1.0 s; this
    // gives 1.2 s, which keeps touches off 0.2 s longer.
    const float off = 0.1f + 0.2f * static_cast<float>(children.size()) + 0.5f;
    // The timer runs on the bar: a slide started meanwhile cancels it and decides about the
    // touches itself.
    runAction(eng::Sequence::create(eng::Delay::create(off), eng::Call::create([this] { setTouchesOn(true); })));
}
