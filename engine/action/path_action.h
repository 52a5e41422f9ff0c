// PathAction: the common base of the actions that move a node's position along a path
// (MoveTo/By, JumpTo/By, BezierTo/By, CardinalSplineTo).
//
// Position actions are additive: each update moves the node by the path's change since the
// previous update, starting from wherever the node is now. A setPosition (or another position
// action) in between therefore shifts the rest of the path by the same amount, and two position
// actions on one node add up. Left alone, the node lands exactly on the path's end point.
// Positions are in the parent's space.
#pragma once

#include "engine/action/interval_action.h"
#include "engine/base/geometry.h"

namespace eng {

class PathAction : public IntervalAction {
public:
    void start(Node* target) override;
    void update(float t) override;

protected:
    explicit PathAction(float duration) : IntervalAction(duration) {}
    // Called by start() with the node's position: compute the path's fixed points here.
    virtual void begin(Vec2 from) {}
    // The node's position at progress t on the untouched path; exact end point at t = 1.
    virtual Vec2 pathAt(float t) const = 0;

    Vec2 from_;

private:
    Vec2 last_;    // position this action set last
    Vec2 shift_;   // sum of the moves others made since start
};

}  // namespace eng
