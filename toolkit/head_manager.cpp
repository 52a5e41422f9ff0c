/*
 * Makes, animates and removes the hint hands, with the children of EffectLayer as the only record
 * of what is showing. Each add method works out a world point from the node, builds a sprite
 * through makeHand(), gives it an endless action and adds it to the layer under a fixed name. The
 * remove methods find hands again by that name, and guide marks also by tag. Since nothing is
 * cached here, hands cleared from the layer by other code need no bookkeeping.
 */
#include "toolkit/head_manager.h"

#include <cmath>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/fx/frame_animation.h"
#include "engine/render/sprite.h"
#include "shell/core/effect_layer.h"
#include "shell/core/screen_fit.h"

namespace {

constexpr const char* kClickHead = "click_head";
constexpr const char* kClickHeads = "click_heads";
constexpr const char* kMoveHead = "move_head";
constexpr const char* kCircleHead = "circle_head";
constexpr const char* kGuideHead = "tishiquan_head";
constexpr const char* kClickFrame1 = "head_click1.png";
constexpr const char* kClickFrame2 = "head_click2.png";
constexpr const char* kMovePicture = "head_move.png";
constexpr const char* kGuidePicture = "head_guide.png";
constexpr eng::Vec2 kClickAnchor{0.25f, 0.7f};
constexpr eng::Vec2 kMoveAnchor{0.f, 1.f};
constexpr float kPathLegSeconds = 0.3f;
constexpr float kCircleLegSeconds = 0.1f;
constexpr float kGuideJumpSeconds = 0.8f;
constexpr float kGuideJumpHeight = 50.f;
constexpr float kPokeSeconds = 0.4f;
constexpr float kPokeDistance = 50.f;
// Turns degrees into the radians that std::sin and std::cos take: 180 becomes about 3.14159.
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

float fitFactor() { return ScreenFit::getScreenSmallScale(1024, 680); }

// A node's position is expressed in its parent's space, so the parent does the conversion; a node
// without a parent is taken to be in world space already.
eng::Vec2 screenPoint(const eng::Node* node) {
    const eng::Node* parent = node->getParent();
    return parent ? parent->toWorld(node->getPosition()) : node->getPosition();
}

eng::Vec2 parentToWorld(const eng::Node* node, eng::Vec2 p) {
    const eng::Node* parent = node->getParent();
    return parent ? parent->toWorld(p) : p;
}

// A hand picture with the fit-factor scale, not yet added.
eng::Sprite* makeHand(const char* picture, const char* name, eng::Vec2 anchor) {
    eng::Sprite* hand = eng::Sprite::create(picture);
    hand->setName(name);
    hand->setAnchorPoint(anchor);
    hand->setScale(fitFactor());
    return hand;
}

// Answers true when the node is null, so callers leave at once, before any existing hand has been
// removed.
bool refuseNull(const eng::Node* node, const char* what) {
    if (node) return false;
    eng::log("HeadManager::%s without a node: no hand", what);
    return true;
}

}  // namespace

HeadManager* HeadManager::getInstance() {
    static HeadManager instance;
    return &instance;
}

// Measures from the anchor, because that is where the node's position lies. A 200 x 100 node at
// (300, 200) with anchor (0.5, 0.5) and scale 1 gives, for HEAD_RIGHT_MIDDLE, an offset of (0.5 x
// 200, 0) and so the point (400, 200) before conversion to world space. The node must not be null:
// callers check it first.
eng::Vec2 HeadManager::getHeadPoint(eng::Node* node, HEADPOSITION position) {
    float fx = 0.f, fy = 0.f;
    switch (position) {
        case HEAD_BOTTOM_LEFT: fx = 0.f, fy = 0.f; break;
        case HEAD_RIGHT_MIDDLE: fx = 1.f, fy = 0.5f; break;
        case HEAD_CENTER: fx = 0.5f, fy = 0.5f; break;
        default: return screenPoint(node);
    }
    const eng::Vec2 anchor = node->getAnchorPoint();
    const eng::Size size = node->getContentSize();
    const eng::Vec2 local = node->getPosition() + eng::Vec2((fx - anchor.x) * size.width * node->getScaleX(),
                                                            (fy - anchor.y) * size.height * node->getScaleY());
    return parentToWorld(node, local);
}

eng::Node* HeadManager::makeClickHand(eng::Node* node, HEADPOSITION position, const char* name) {
    eng::Sprite* hand = makeHand(kClickFrame1, name, kClickAnchor);
    hand->setPosition(getHeadPoint(node, position));
    eng::FrameAnimation* frames = eng::FrameAnimation::create({kClickFrame1, kClickFrame2}, kClickFrameSeconds);
    frames->setRestoreOriginalFrame(true);
    hand->runAction(eng::RepeatForever::create(eng::AnimateFrames::create(frames)));
    return hand;
}

void HeadManager::addClickHead(eng::Node* node, HEADPOSITION position) {
    if (refuseNull(node, "addClickHead")) return;
    EffectLayer* layer = EffectLayer::getInstance();
    // Removing the old hands before adding the new one is what keeps these names unique, and the
    // single-child removals elsewhere count on that.
    layer->removeChildByName(kClickHead, true);
    layer->removeChildByName(kMoveHead, true);
    removeGuideHead();
    layer->addChild(makeClickHand(node, position, kClickHead), kHandZ);
}

void HeadManager::addClickHeads(eng::Node* node, HEADPOSITION position) {
    if (refuseNull(node, "addClickHeads")) return;
    EffectLayer::getInstance()->addChild(makeClickHand(node, position, kClickHeads), kHandZ);
}

void HeadManager::removeClickHead() { EffectLayer::getInstance()->removeChildByName(kClickHead, true); }

void HeadManager::removeClickHeads() {
    EffectLayer* layer = EffectLayer::getInstance();
    // A copy of the list: removeChild() changes the layer's own list, which would upset a loop
    // running over it.
    const std::vector<eng::Node*> children = layer->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->getName() == kClickHeads) layer->removeChild(*it, true);
}

void HeadManager::addMoveHead(const eng::Vec2& from, const eng::Vec2& to) {
    EffectLayer* layer = EffectLayer::getInstance();
    layer->removeChildByName(kClickHead, true);
    layer->removeChildByName(kMoveHead, true);
    removeGuideHead();
    eng::Sprite* hand = makeHand(kMovePicture, kMoveHead, kMoveAnchor);
    hand->setPosition(from);
    // Copied because the callback runs after this call has returned, when the reference `from` may
    // no longer be valid.
    const eng::Vec2 start = from;
    // The callback holds the bare hand pointer; the action belongs to that same hand, so it runs
    // only while the hand is there. Each pass is a 3 s move followed by an instant jump back to
    // the start.
    hand->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::EaseExpoOut::create(eng::MoveTo::create(kMoveSeconds, to)), eng::Call::create([hand, start] {
            hand->setPosition(start);
            if (hand->getOpacity() == 1) {
                hand->setOpacity(255);
                hand->setVisible(true);
            }
        }))));
    layer->addChild(hand, kHandZ);
}

void HeadManager::addMoveHead(eng::Node* from, const eng::Vec2& to) {
    if (refuseNull(from, "addMoveHead")) return;
    // Both node overloads reduce their arguments to world points and leave the removal and the
    // animation to the overload above.
    addMoveHead(screenPoint(from), to);
}

void HeadManager::addMoveHead(eng::Node* from, eng::Node* to) {
    if (refuseNull(from, "addMoveHead") || refuseNull(to, "addMoveHead")) return;
    addMoveHead(screenPoint(from), screenPoint(to));
}

void HeadManager::addMoveHead(std::vector<eng::Vec2> points) {
    if (points.empty()) {
        eng::log("HeadManager::addMoveHead without points: no hand");
        return;
    }
    EffectLayer* layer = EffectLayer::getInstance();
    // The tapping hand and the guide marks are left alone here, unlike in the two-point form.
    layer->removeChildByName(kMoveHead, true);
    eng::Sprite* hand = makeHand(kMovePicture, kMoveHead, kMoveAnchor);
    hand->setPosition(points.front());
    // Lasts as long as the legs started by the call, which run beside this loop as an action of
    // their own. With 4 points both take 1.2 s; a shorter pause would start a new pass while the
    // old one was still moving the hand.
    const float pause = static_cast<float>(points.size()) * kPathLegSeconds;
    hand->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Call::create([hand, points] {
            std::vector<eng::Action*> legs;
            legs.reserve(points.size());
            // The legs are made afresh in each pass from the captured copy of the points. The
            // first leg ends at the first point, so it is a standstill in the first pass and the
            // glide back from the last point in later ones.
            for (const eng::Vec2& p : points) legs.push_back(eng::MoveTo::create(kPathLegSeconds, p));
            hand->runAction(eng::Sequence::create(legs));
        }),
        eng::Delay::create(pause))));
    layer->addChild(hand, kHandZ);
}

void HeadManager::removeMoveHead() { EffectLayer::getInstance()->removeChildByName(kMoveHead, true); }

void HeadManager::setMoveHeadVisible(bool visible) {
    if (eng::Node* hand = EffectLayer::getInstance()->getChildByName(kMoveHead)) hand->setVisible(visible);
}

void HeadManager::addCircleHead(eng::Node* node) {
    if (refuseNull(node, "addCircleHead")) return;
    const eng::Vec2 p = node->getPosition();
    const float w = node->getContentSize().width, h = node->getContentSize().height;
    // The corners and the midpoints of a diamond around the node's position. For a node at (100,
    // 100) of size 80 x 40 the first three are (100, 120), (80, 110) and (60, 100).
    const eng::Vec2 local[8] = {
        {p.x, p.y + 0.5f * h},          {p.x - 0.25f * w, p.y + 0.25f * h}, {p.x - 0.5f * w, p.y},
        {p.x - 0.25f * w, p.y - 0.25f * h}, {p.x, p.y - 0.5f * h},          {p.x + 0.25f * w, p.y - 0.25f * h},
        {p.x + 0.5f * w, p.y},          {p.x + 0.25f * w, p.y + 0.25f * h},
    };
    eng::Vec2 world[8];
    for (int i = 0; i < 8; ++i) world[i] = parentToWorld(node, local[i]);

    eng::Sprite* hand = makeHand(kMovePicture, kCircleHead, kMoveAnchor);
    hand->setPosition(world[0]);
    std::vector<eng::Action*> legs;
    // The index wraps at 8, so the last leg returns to world[0] and the endless loop has no jump.
    // One round takes 8 x 0.1 = 0.8 s.
    for (int i = 1; i <= 8; ++i) legs.push_back(eng::MoveTo::create(kCircleLegSeconds, world[i % 8]));
    hand->runAction(eng::RepeatForever::create(eng::Sequence::create(legs)));
    EffectLayer::getInstance()->addChild(hand, kHandZ);
}

void HeadManager::removeCircleHead() { EffectLayer::getInstance()->removeChildByName(kCircleHead, true); }

void HeadManager::addGuideHead(eng::Node* node, HEADPOSITION position) {
    if (refuseNull(node, "addGuideHead")) return;
    eng::Sprite* mark = makeHand(kGuidePicture, kGuideHead, {0.5f, 0.5f});
    // removeGuideHead(node) finds the mark by this tag, so nodes that share a tag cannot be told
    // apart there.
    mark->setTag(node->getTag());
    const eng::Vec2 at = screenPoint(node);
    mark->setPosition(at);
    // The value 2 has no enumerator, hence the bare number. It gives the upside-down mark that
    // jumps downwards.
    if (position == HEAD_BOTTOM_LEFT || position == 2) {
        const bool down = position == 2;
        mark->setAnchorPoint({0.5f, 0.f});
        if (down) mark->setRotation(180.f);
        // The jump ends where it began, so repeating it never shifts the mark.
        mark->runAction(eng::RepeatForever::create(
            eng::JumpTo::create(kGuideJumpSeconds, at, down ? -kGuideJumpHeight : kGuideJumpHeight, 1)));
    }
    EffectLayer::getInstance()->addChild(mark, kHandZ);
}

void HeadManager::addGuideHeadWithRotate(eng::Node* node, float angle) {
    if (refuseNull(node, "addGuideHeadWithRotate")) return;
    eng::Sprite* mark = makeHand(kGuidePicture, kGuideHead, {0.5f, 0.5f});
    mark->setTag(node->getTag());
    mark->setPosition(screenPoint(node));
    mark->setRotation(angle);
    // The angle counts from straight up towards the right, matching the sprite's rotation: 0 gives
    // d = (0, 50), 90 gives (50, 0) and 30 gives about (25, 43.3).
    const float a = angle * kDegToRad;
    const eng::Vec2 d(std::sin(a) * kPokeDistance, std::cos(a) * kPokeDistance);
    mark->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveBy::create(kPokeSeconds, d), eng::MoveBy::create(kPokeSeconds, -d))));
    EffectLayer::getInstance()->addChild(mark, kHandZ);
}

// Looks the name up again after every removal, since a lookup yields one child at a time; this
// also avoids looping over a list that is changing.
void HeadManager::removeGuideHead() {
    EffectLayer* layer = EffectLayer::getInstance();
    while (eng::Node* mark = layer->getChildByName(kGuideHead)) layer->removeChild(mark, true);
}

void HeadManager::removeGuideHead(eng::Node* node) {
    if (!node) return;
    EffectLayer* layer = EffectLayer::getInstance();
    for (eng::Node* child : layer->getChildren()) {
        // The method returns straight after the removal, so the loop never continues over the
        // changed list. Other marks with the same tag stay until further calls.
        if (child->getName() == kGuideHead && child->getTag() == node->getTag()) {
            layer->removeChild(child, true);
            return;
        }
    }
}
