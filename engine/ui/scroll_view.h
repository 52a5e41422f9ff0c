// ScrollView: a view rectangle onto a larger container that the finger drags.
//
// Geometry: the view is the rectangle (0, 0, view size) in the scroll view's own space; the
// container is the scroll view's first child, anchor (0, 0), and the content offset is its
// position. setContentSize(s) sets the content (the container's size and this node's content
// size alike; the view size is separate). The offsets range over
//     min = view size - content size x container scale   (per axis),   max = (0, 0),
// and every offset the view takes (drags, setContentOffset, animations) is clamped per axis as
// max(min, min(max, v)), so a content smaller than the view sits at the min offset (its top
// at the view's top in a vertical view). No bounce and no inertia.
//
// Direction: Vertical (default) moves only y, Horizontal only x, Both either.
//
// Touch: onTouchBegan/Moved/Ended/Cancelled are entry points that code may call directly.
// Began accepts a touch only when this node and all its ancestors are visible and the point
// (window pixels) lies inside the view rectangle. One touch is followed at a time: another
// touch is refused while the followed one is still down in the touch dispatcher (a touch that
// began again with the same id and start is the same touch and is answered true). Leaving the
// running scene or pausing forgets the followed touch. Moved and ended for a touch that was not
// accepted are ignored. Drags use the distance from the last
// location this view handled, so a touch delivered twice (by the view's own listener and by a
// caller) moves the view once. The view's own scene-graph listener (on by default, never
// swallowing) calls the same entry points; setTouchEnabled(false) turns it off.
//
// onScrolled runs after every change of the offset. Cascading opacity/colour is on.
#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace eng {

class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical, Both };
    static constexpr float kAnimationTime = 0.5f;  // seconds of an animated offset change
    static constexpr int kOffsetActionTag = 0x5c011;

    static ScrollView* create(Size viewSize);
    ScrollView();
    ~ScrollView() override;

    void setViewSize(Size s);
    Size getViewSize() const { return viewSize_; }
    // The content: the container's size (and this node's content size).
    void setContentSize(Size s) override;
    Node* getContainer() const { return container_.get(); }

    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }

    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2(0.f, 0.f); }
    Vec2 getContentOffset() const;
    // Clamped; animated moves linearly over kAnimationTime (a new call replaces a running one).
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 clampOffset(Vec2 offset) const;

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }

    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);
    bool isTracking() const { return tracking_; }

    // True when this node and every ancestor are visible.
    bool isShownInTree() const;
    // True when the window point lies in the view rectangle.
    bool viewHolds(Vec2 windowPoint) const;

    std::function<void(ScrollView*)> onScrolled;

    void onEnter() override;
    void onExit() override;
    void pause() override;

    // True while the touch dispatcher still has touch `id` down.
    static bool touchStillDown(int id);

protected:
    // Called after every offset change; runs onScrolled.
    virtual void scrolled();
    // Moves the container (clamped) and reports the change.
    void applyOffset(Vec2 offset);
    void stopTracking() { tracking_ = false; }
    int trackedTouch() const { return touchId_; }
    // Whether the last accepted began started following a new touch.
    bool beganNew() const { return beganNew_; }

private:
    Size viewSize_;
    RefPtr<Node> container_;
    Direction direction_ = Direction::Vertical;
    RefPtr<TouchListener> listener_;
    bool touchEnabled_ = true;
    bool tracking_ = false;
    bool beganNew_ = false;
    int touchId_ = 0;
    Vec2 start_;
    Vec2 lastPoint_;  // last handled location, in this node's space
};

}  // namespace eng
