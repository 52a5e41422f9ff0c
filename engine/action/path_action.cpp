/*
 * Moves the target along pathAt(t) plus shift_, the sum of outside moves found by comparing its
 * position with last_.
 */
#include "engine/action/path_action.h"

#include "engine/scene/node.h"

namespace eng {

void PathAction::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->getPosition();
    last_ = from_;
    shift_ = Vec2();
    begin(from_);
}

void PathAction::update(float t) {
    if (!target_) return;
    const Vec2 now = target_->getPosition();
    // Set to x = 10, found at x = 15: shift_.x grows by 5.
    if (now != last_) shift_ += now - last_;
    Vec2 p = pathAt(t);
    if (shift_ != Vec2()) p += shift_;
    target_->setPosition(p);
    last_ = p;
}

}  // namespace eng
