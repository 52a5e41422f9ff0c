// CompositeAction: the common base of actions made of other actions (Sequence, Spawn, Repeat,
// RepeatForever).
//
// A part's step may run game code (a Call) that stops the composite, restarts it (runs the same
// object again) or removes the node. Every start() and stop() moves the composite to a new
// "run"; after each part's step a composite checks that it is still in the run it began the step
// in and otherwise returns at once without touching anything else, so no later part runs.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/action.h"

namespace eng {

class CompositeAction : public Action {
public:
    void start(Node* target) override {
        Action::start(target);
        ++run_;
    }
    void stop() override { ++run_; }

protected:
    // A null part is logged (with the composite's name) and replaced by an empty Delay.
    static RefPtr<Action> checkedPart(Action* part, const char* composite);
    uint32_t run_ = 0;
};

}  // namespace eng
