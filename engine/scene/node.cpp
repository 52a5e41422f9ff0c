/*
 * Computes a node's transforms and displayed colours on demand by walking up the parents, and
 * keeps the child list, life cycle, actions and timers of the scene graph. A parent holds one
 * reference to each attached child, while the child's pointer back is plain. Children are appended
 * at once and, if out of order, sorted when childrenInOrder() is next called. Entering runs from
 * parent to children, leaving from children to parent. Actions and timers live in the engine's
 * subsystems, which the node calls with the current frame index so that newly armed work can be
 * told from older work.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/action.h"
#include "engine/scene/engine.h"

namespace eng {
namespace {

// One counter serves all nodes and starts at 1, so an arrival mark of 0 belongs to a node that was
// never attached.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

}  // namespace

Node::Node() = default;

// A child may outlive its parent if others hold it, so its parent pointer is cleared before the
// reference is given back.
Node::~Node() {
    if (!children_.empty()) sceneChanged();
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    if (listenerMarks_ > 0) Engine::instance().notifyDestroyed(this);
}

// ---------------------------------------------------------------- transforms

Affine Node::nodeToParentTransform() const {
    // Example without rotation: size 100 x 50, anchor (0.5, 0.5), scale 2 and position (200, 100)
    // give a shift of (-100, -50) and a translation of (100, 50).
    Affine t;
    // Degrees are clockwise while sin and cos turn counter-clockwise, hence the minus. At 90
    // degrees a and b become 0 and -1, so the local x axis points down.
    const float rx = -rotationX_ * kDegToRad;
    const float ry = -rotationY_ * kDegToRad;
    // Rotation (with rotation skews) times scale.
    t.a = std::cos(ry) * scaleX_;
    t.b = std::sin(ry) * scaleX_;
    t.c = -std::sin(rx) * scaleY_;
    t.d = std::cos(rx) * scaleY_;
    // Shear sits between rotation and scale, so the matrix is built anew from its three factors.
    // Without skew the shorter form above gives the same result and needs no matrix products.
    if (skewX_ != 0.f || skewY_ != 0.f) {
        Affine rotation;
        rotation.a = std::cos(ry);
        rotation.b = std::sin(ry);
        rotation.c = -std::sin(rx);
        rotation.d = std::cos(rx);
        Affine shear;
        shear.b = std::tan(skewY_ * kDegToRad);
        shear.c = std::tan(skewX_ * kDegToRad);
        t = rotation * shear * Affine::scaling(scaleX_, scaleY_);
    }
    const Vec2 ap{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The anchor offset goes through rotation, skew and scale, so that the anchor point itself
    // lands on position_ whatever those are.
    const Vec2 shift = t.applyVector(-ap);
    t.tx = position_.x + shift.x;
    t.ty = position_.y + shift.y;
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies from the left, because a point passes through the nearest parent
    // first and the root last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Vec2 Node::toWorld(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Vec2 Node::toNode(Vec2 world) const { return worldToNodeTransform().apply(world); }

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---------------------------------------------------------------- appearance

uint8_t Node::getDisplayedOpacity() const {
    unsigned value = opacity_;
    // The flag is read on the parent, not on the node, and the first parent that does not cascade
    // ends the walk. Division truncates at each level: 128 below a cascading parent of 128 gives
    // 128 * 128 / 255 = 64. No factor exceeds 255, so the result fits a byte.
    for (const Node* p = parent_; p && p->cascade_; p = p->parent_) value = value * p->opacity_ / 255;
    return static_cast<uint8_t>(value);
}

Color3B Node::getDisplayedColor() const {
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascade_; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

// ---------------------------------------------------------------- hierarchy

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZ) {
    if (!child) {
        log("addChild: null child ignored");
        return;
    }
    // A move needs an explicit removal first; a refused child keeps its old parent and z, and no
    // reference is taken.
    if (child->parent_) {
        log("addChild: node \"%s\" already has a parent; ignored", child->name_.c_str());
        return;
    }
    if (child == this) {
        log("addChild: a node cannot be its own child; ignored");
        return;
    }
    child->retain();
    child->parent_ = this;
    // The z must be stored before insertChild(), which compares it and may copy it.
    child->localZ_ = localZ;
    insertChild(child);
    // Entering comes last, so the child's onEnter() already sees its parent and its place among
    // the siblings.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int localZ, int tag) {
    // The tag is set before attaching so that onEnter() can read it. A child that has a parent
    // keeps its tag, since the call below refuses it.
    if (child && !child->parent_) child->tag_ = tag;
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, const std::string& name) {
    if (child && !child->parent_) child->name_ = name;
    addChild(child, localZ);
}

// Places an already linked child. Once late children exist, every newcomer joins them, whatever
// its z, because the last element no longer marks the end of the order. Example: z 0 and 5 are in
// order; 3 opens the late part with sorted = 2, and a following 7 is late too.
void Node::insertChild(Node* child) {
    sceneChanged();
    child->arrival_ = nextArrival();
    // The newest arrival goes last among equal z: in order when no child has a higher z.
    if (!late_ && (children_.empty() || children_.back()->localZ_ <= child->localZ_)) {
        children_.push_back(child);
        return;
    }
    if (!late_) {
        late_ = std::make_unique<LateChildren>();
        // Taken before the push, so that it counts the ordered children without the new one.
        late_->sorted = children_.size();
    }
    children_.push_back(child);
    late_->z.push_back(child->localZ_);
}

// The child must be in the list, as the result of the search is not tested. References and the
// parent pointer are left to the caller, which lets setLocalZOrder() take a child out and put it
// back.
void Node::eraseChild(Node* child) {
    sceneChanged();
    auto at = std::find(children_.begin(), children_.end(), child);
    const size_t index = static_cast<size_t>(at - children_.begin());
    children_.erase(at);
    if (!late_) return;
    // The index tells which part lost a child: the ordered front shrinks its count, the late part
    // drops the matching z so that both stay aligned.
    if (index < late_->sorted)
        --late_->sorted;
    else
        late_->z.erase(late_->z.begin() + static_cast<std::ptrdiff_t>(index - late_->sorted));
    // With no late child left the list is in order again, and appending can resume.
    if (late_->z.empty()) late_.reset();
}

// Must be called with late_ set, as childrenInOrder() does. It is const because only the mutable
// list is rearranged; the generation was already raised when the children were inserted.
void Node::sortChildren() const {
    // Moving the record out leaves late_ null, which marks the list as ordered.
    const std::unique_ptr<LateChildren> lateChildren = std::move(late_);
    const std::vector<int>& zs = lateChildren->z;
    const size_t n = children_.size(), sorted = lateChildren->sorted, late = n - sorted;
    // Every late child arrived after all the sorted ones, and they are in arrival order among
    // themselves, so ordering by z alone, stably, gives the order by z, then arrival.
    auto above = [](int z, const Node* c) { return z < c->localZ_; };
    // With 32 children, up to two late ones take this path.
    if (late * 16 <= n) {
        // A few: each goes after the children of its z or less, as a single insertion would.
        for (size_t i = 0; i < late; ++i) {
            auto end = children_.begin() + static_cast<std::ptrdiff_t>(sorted + i);
            // The upper bound lies after equal z, which keeps arrival order, and the rotation
            // moves the late child there while shifting the rest up by one.
            std::rotate(std::upper_bound(children_.begin(), end, zs[i], above), end, end + 1);
        }
        return;
    }
    // Many: ordered among themselves on (z, node) pairs; over a small range of z (the usual few
    // layers) by counting, in linear time.
    std::vector<std::pair<int, Node*>> ordered(late);
    const auto [zMin, zMax] = std::minmax_element(zs.begin(), zs.end());
    // Computed in 64 bits, since the distance between two extreme int values does not fit an int.
    const int64_t low = *zMin, range = int64_t(*zMax) - low + 1;
    constexpr int64_t kCountingRange = 4096;
    if (range <= kCountingRange && range <= int64_t(late)) {
        // Late z of 2, 0, 2 give range 3 and counts 0, 1, 0, 2, summed to 0, 1, 1, 3. So z 0
        // starts at slot 0 and z 2 at slot 1, and the two children of z 2 fill slots 1 and 2 in
        // arrival order.
        std::vector<size_t> start(static_cast<size_t>(range) + 1, 0);
        for (int z : zs) ++start[static_cast<size_t>(z - low) + 1];
        for (size_t z = 1; z < start.size(); ++z) start[z] += start[z - 1];
        for (size_t i = 0; i < late; ++i) ordered[start[static_cast<size_t>(zs[i] - low)]++] = {zs[i], children_[sorted + i]};
    } else {
        for (size_t i = 0; i < late; ++i) ordered[i] = {zs[i], children_[sorted + i]};
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const std::pair<int, Node*>& a, const std::pair<int, Node*>& b) { return a.first < b.first; });
    }
    // Merged in from the back: each run of late children of one z goes after the sorted children
    // of that z or less (found by binary search, so the sorted ones are moved, hardly read).
    size_t prefixEnd = sorted, out = n, j = late;
    // The gap between out and prefixEnd equals j, so no ordered child is overwritten before it has
    // moved; the late ones were copied out above. When j reaches 0 the remaining front is already
    // in place.
    while (j > 0) {
        const int z = ordered[j - 1].first;
        const auto after =
            std::upper_bound(children_.begin(), children_.begin() + static_cast<std::ptrdiff_t>(prefixEnd), z, above);
        const size_t from = static_cast<size_t>(after - children_.begin());
        while (prefixEnd > from) children_[--out] = children_[--prefixEnd];
        while (j > 0 && ordered[j - 1].first == z) children_[--out] = ordered[--j].second;
    }
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : childrenInOrder())
        if (c->name_ == name) return c;
    return nullptr;
}

// The default tag is -1, so asking for -1 finds the first child without a tag of its own.
Node* Node::getChildByTag(int tag) const {
    for (Node* c : childrenInOrder())
        if (c->tag_ == tag) return c;
    return nullptr;
}

// Taking the child out and inserting it again keeps the order and the copied late z values true,
// which writing localZ_ alone would not. The parent's reference stays and no enter or exit hook
// runs. Setting the same z still moves the child above its equals.
void Node::setLocalZOrder(int z) {
    if (!parent_) {
        localZ_ = z;
        return;
    }
    parent_->eraseChild(this);
    localZ_ = z;
    parent_->insertChild(this);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) detachChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) detachChild(c, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Node*> snapshot = childrenInOrder();
    for (Node* c : snapshot)
        if (c->parent_ == this) detachChild(c, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keeps the child alive through its hooks and the parent's release below.
    RefPtr<Node> hold(child);
    // Leaving comes before unlinking, so onExit() can still reach the parent.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // The exit hooks may already have moved the child.
    if (child->parent_ != this) return;
    eraseChild(child);
    child->parent_ = nullptr;
    child->release();
}

// ---------------------------------------------------------------- life cycle

void Node::onEnter() {
    // Set before the children are entered: a child added by one of their hooks is then entered by
    // addChild(), and the loop below skips it.
    running_ = true;
    sceneChanged();
    Engine& e = Engine::instance();
    // Arming with the current frame holds kept timers back until a later frame.
    if (!actions_.empty()) e.actions().arm(this, e.frameIndex());
    if (timers_ > 0) e.scheduler().arm(this, e.frameIndex());
    if (children_.empty()) return;
    // Hooks may add, remove or move siblings, so the walk uses a copy that also holds references,
    // and each child's state is tested again.
    std::vector<RefPtr<Node>> snapshot(childrenInOrder().begin(), childrenInOrder().end());
    for (auto& c : snapshot)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
    if (!children_.empty()) {
        std::vector<RefPtr<Node>> snapshot(childrenInOrder().begin(), childrenInOrder().end());
        for (auto& c : snapshot)
            if (c->parent_ == this && c->running_) c->onExit();
    }
    // Cleared after the children have left, so their hooks still see a running parent.
    running_ = false;
    sceneChanged();
    if (listenerMarks_ > 0) Engine::instance().notifyExited(this);
}

void Node::cleanup() {
    stopAllActions();
    // Scheduled timers hold references to their node, so dropping them here also lets a removed
    // node be destroyed.
    unscheduleAllCallbacks();
    if (listenerMarks_ > 0) Engine::instance().notifyCleanedUp(this);
    if (children_.empty()) return;
    std::vector<RefPtr<Node>> snapshot(childrenInOrder().begin(), childrenInOrder().end());
    for (auto& c : snapshot) c->cleanup();
}

// Timers of a paused node are skipped before their elapsed time grows, so they go on from the same
// point after resume().
void Node::pause() {
    paused_ = true;
    sceneChanged();
    if (listenerMarks_ > 0) Engine::instance().notifyPaused(this);
}

void Node::resume() {
    paused_ = false;
    sceneChanged();
}

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Engine& e = Engine::instance();
    e.actions().add(this, action, e.frameIndex());
    return action;
}

void Node::stopAction(Action* action) {
    for (ActionEntry* entry : actions_)
        if (entry->action == action) {
            Engine::instance().actions().remove(entry);
            // Returning at once means the iterator is not used after the removal.
            return;
        }
}

void Node::stopActionByTag(int tag) {
    for (ActionEntry* entry : actions_)
        if (entry->action->getTag() == tag) {
            Engine::instance().actions().remove(entry);
            return;
        }
}

Action* Node::getActionByTag(int tag) const {
    for (ActionEntry* entry : actions_)
        if (entry->action->getTag() == tag) return entry->action;
    return nullptr;
}

void Node::stopAllActions() {
    if (!actions_.empty()) Engine::instance().actions().removeAllFor(this);
}

size_t Node::getNumberOfRunningActions() const { return actions_.size(); }

// ---------------------------------------------------------------- timers

void Node::scheduleUpdate() {
    Engine& e = Engine::instance();
    e.scheduler().scheduleUpdate(this, e.frameIndex());
}

void Node::unscheduleUpdate() { Engine::instance().scheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    Engine& e = Engine::instance();
    e.scheduler().schedule(this, std::move(fn), interval, repeat, delay, key, e.frameIndex());
}

// Without a delay, the first call comes after one interval.
void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    schedule(std::move(fn), interval, kRepeatForever, 0.f, key);
}

// Repeat 0 means a single call; with a delay of 0 as well, it comes in the next frame the node is
// served.
void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    schedule(std::move(fn), 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { Engine::instance().scheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const {
    return Engine::instance().scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    // The count includes a scheduled update() as well as keyed timers, so both are stopped here,
    // and nodes with neither skip the search.
    if (timers_ > 0) Engine::instance().scheduler().unscheduleAllFor(this);
}

}  // namespace eng
