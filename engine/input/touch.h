// Touches and touch listeners.
//
// A Touch carries its id and its locations in window pixels (origin bottom-left, y up).
// A one-by-one listener answers in onBegan whether it claims the touch; moved, ended and
// cancelled then go only to the listeners that claimed it. A swallowing listener that claims a
// touch hides it from every listener asked after it.
#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace eng {

class Node;
class TouchDispatcher;

class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 at) : id_(id), location_(at), previous_(at), start_(at) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 p) {
        previous_ = location_;
        location_ = p;
    }

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

// Aligned so that what a dispatch reads of every listener it asks (the flags and the begin
// handler, which come first) sits in one cache line.
class alignas(64) TouchListener : public Ref {
    friend class TouchDispatcher;
    Node* node_ = nullptr;  // scene-graph listener's node (not owned)
    bool swallow_ = false;
    bool enabled_ = true;
    bool registered_ = false;

public:
    static TouchListener* create() { return make<TouchListener>(); }

    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;

    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }
    // A listener disabled while it holds a touch gets nothing more for that touch, even if it is
    // enabled again before the touch ends.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    bool isRegistered() const { return registered_; }
    Node* node() const { return node_; }
    int fixedPriority() const { return fixedPriority_; }

private:
    TouchListener* nextOnNode_ = nullptr;  // the node's next listener (Node::touchListeners())
    int fixedPriority_ = 0;
    uint64_t order_ = 0;
};

}  // namespace eng
