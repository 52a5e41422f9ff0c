// Node: the element of the scene graph.
//
// Transform: node-to-parent = translate(position) x rotate/skew x scale x translate(-anchor * size).
// Node space has its origin at the bottom-left of the content rectangle. Rotation is in degrees,
// clockwise positive; setRotation() sets both rotation skews, getRotation() answers the x one.
// With unequal rotation skews the local x axis turns clockwise by rotationY and the local
// y axis by rotationX.
//
// Children are kept in drawing order: local z, then arrival. Negative z draws before the parent.
// Changing the z of an attached child gives it a new arrival mark (top among equal z).
// Cost: a child that arrives in order (z at least the last child's) is appended; one that does
// not waits at the end until the order is next asked for, when all such late children are put
// in place at once (sorted among themselves and merged in, O(n + k log k) for k of them), so a
// whole tree built with mixed z costs about the same per child at any size.
//
// getOpacity() is the node's own byte; getDisplayedOpacity() multiplies down the tree below
// parents that cascade. Cascading is off for nodes made in code and on for layout-loaded nodes
// and widgets.
//
// Life cycle: onEnter() runs when the node joins the running scene, onExit() when it leaves
// (while still attached). Removal with clean-up stops the actions and timers of the whole
// subtree and drops its touch listeners; removal without clean-up keeps them, held while the
// node is outside the running scene. A node may remove itself, an ancestor or its owner from
// inside its own callbacks: the engine holds it until the call returns.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace eng {

class Action;
class Canvas;
struct ActionEntry;
class TouchListener;

// What the renderer hands a node's draw(): its world transform and displayed values.
struct DrawState {
    Affine world;
    uint8_t opacity = 255;
    Color3B color;
};

class Node : public Ref {
public:
    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    // ---- geometry
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }

    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    void setRotation(float deg) { rotationX_ = rotationY_ = deg; }
    float getRotation() const { return rotationX_; }
    void setRotationSkewX(float deg) { rotationX_ = deg; }
    void setRotationSkewY(float deg) { rotationY_ = deg; }
    float getRotationSkewX() const { return rotationX_; }
    float getRotationSkewY() const { return rotationY_; }

    // Shear in degrees (x: the y axis leans, y: the x axis leans).
    void setSkewX(float deg) { skewX_ = deg; }
    void setSkewY(float deg) { skewY_ = deg; }
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    // Local point to world (window) space and back, through every ancestor.
    Vec2 toWorld(Vec2 local) const;
    Vec2 toNode(Vec2 world) const;
    // Axis-aligned box, in the parent's space, of the transformed content rectangle.
    Rect getBoundingBox() const;

    // ---- appearance
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeEnabled(bool on) { cascade_ = on; }
    bool isCascadeEnabled() const { return cascade_; }

    // ---- identity
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }
    // Id a layout file gives the node; a layout timeline binds its tracks to nodes by it.
    // 0 (the default) means none.
    void setTimelineId(int id) { timelineId_ = id; }
    int getTimelineId() const { return timelineId_; }

    // ---- hierarchy
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    void addChild(Node* child, int localZ, const std::string& name);
    Node* getParent() const { return parent_; }
    // Snapshot in drawing order: callers may remove children while walking it.
    std::vector<Node*> getChildren() const { return childrenInOrder(); }
    const std::vector<Node*>& childrenInOrder() const {
        if (late_) sortChildren();
        return children_;
    }
    size_t getChildrenCount() const { return children_.size(); }
    // First direct child with that name / tag, in drawing order; no recursion.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    uint64_t arrivalOrder() const { return arrival_; }

    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);

    // ---- life cycle
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and timers of this node and its subtree, drops its listeners.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Pauses this node only (not its children): its actions, timers and touch listeners.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // ---- actions
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    void stopAllActions();
    size_t getNumberOfRunningActions() const;

    // ---- timers (they belong to the node: held, paused and cleaned up with it)
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    // Calls fn after `delay` (or after `interval` when delay is 0), then every `interval`,
    // `repeat` more times (kRepeatForever: without end). Replaces a timer with the same key.
    void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // ---- drawing (the renderer calls it with the node's world transform)
    virtual void draw(Canvas& canvas, const DrawState& state) {}

    // ---- bookkeeping used by the engine's subsystems
    std::vector<ActionEntry*>& actionEntries() { return actions_; }
    const std::vector<ActionEntry*>& actionEntries() const { return actions_; }
    void addListenerMark(int delta) { listenerMarks_ += delta; }
    int listenerMarks() const { return listenerMarks_; }
    // The first of the node's touch listeners (they are linked through the listeners, kept by
    // the touch dispatcher); null while it has none. A touch-down reaches a node's listeners
    // through it without a lookup.
    TouchListener* touchListeners() const { return touchListeners_; }
    int touchListenerCount() const { return touchListeners_ ? touchListenerCount_ : 0; }
    // Where the fields a scene walk reads (children, touch listeners) sit: only for prefetching.
    const void* walkedFields() const { return &children_; }
    void setTouchListeners(TouchListener* first, int count) {
        touchListeners_ = first;
        touchListenerCount_ = count;
    }
    int timerCount() const { return timers_; }
    void addTimerCount(int delta) { timers_ += delta; }
    // Changes whenever any node's children or their drawing order, or any node's running or
    // paused state changes: a touch-down's asking order is kept while it stays the same.
    static uint64_t sceneGeneration() { return sceneGeneration_; }

private:
    static void sceneChanged() { ++sceneGeneration_; }
    static inline uint64_t sceneGeneration_ = 0;

    void insertChild(Node* child);
    void eraseChild(Node* child);
    void sortChildren() const;
    void detachChild(Node* child, bool cleanup);

    // What stepping a move or a scale reads and writes of its node sits together at the front.
    Vec2 position_;
    float scaleX_ = 1.f, scaleY_ = 1.f;
    bool running_ = false;
    bool paused_ = false;
    bool visible_ = true;
    bool cascade_ = false;
    Vec2 anchor_;
    Size contentSize_;
    float rotationX_ = 0.f, rotationY_ = 0.f;
    float skewX_ = 0.f, skewY_ = 0.f;
    uint8_t opacity_ = 255;
    Color3B color_;
    int localZ_ = 0;
    int tag_ = -1;
    int timelineId_ = 0;
    uint64_t arrival_ = 0;
    std::string name_;
    Node* parent_ = nullptr;
    // Children that arrived out of order: children_[0, sorted) is in drawing order, the rest
    // arrived later (with a lower z than the last child's, or after such a child), in arrival
    // order, with their z in `z` (read while they were at hand, so that ordering them reads no
    // node). sortChildren() puts them in place when the order is asked for. Null when none.
    struct LateChildren {
        size_t sorted = 0;
        std::vector<int> z;
    };
    // What a touch-down's walk of the scene reads of every node sits together.
    mutable std::vector<Node*> children_;
    mutable std::unique_ptr<LateChildren> late_;
    TouchListener* touchListeners_ = nullptr;
    int touchListenerCount_ = 0;
    int listenerMarks_ = 0;
    std::vector<ActionEntry*> actions_;
    int timers_ = 0;
};

}  // namespace eng
