// IntervalAction: an action that runs over a duration and drives update(t) with t = elapsed /
// duration. Delay: an interval that changes nothing.
//
// Timing (seconds): each step adds dt to the elapsed time (kept in double precision, so long
// intervals such as 120 s still end on their exact frame). The action ends on the first step
// where elapsed >= duration - Action::kTimeEpsilon, calling update(1) exactly once at that point,
// and answers the leftover max(0, elapsed - duration). Before that each step calls
// update(elapsed / duration), a value in [0, 1). A duration of 0 ends on its first step with
// the whole dt as leftover; a negative or non-finite duration is logged and treated as 0.
//
// start(target) resets the elapsed time; subclasses read their start values from the target
// there (for an action run directly on a node that is the moment of runAction; inside a
// sequence it is the moment the sequence reaches it).
//
// An action object drives one node at a time; use clone() to run the same action elsewhere.
#pragma once

#include "engine/scene/action.h"

namespace eng {

class IntervalAction : public Action {
public:
    void start(Node* target) override;
    float step(float dt) override;
    bool stepIfNotEnding(float dt) override;
    float getDuration() const override { return duration_; }
    // Seconds stepped since start.
    float getElapsed() const { return static_cast<float>(elapsed_); }

protected:
    explicit IntervalAction(float duration);

private:
    float duration_;
    double elapsed_ = 0.0;
};

class Delay : public IntervalAction {
public:
    static Delay* create(float duration);
    Delay* clone() const override;
    explicit Delay(float duration) : IntervalAction(duration) {}
};

}  // namespace eng
