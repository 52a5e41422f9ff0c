// Repeat and RepeatForever: run one action round after round.
//
// A round ends when the inner action ends; the next round restarts it (start() again, so it reads
// its start values afresh) in the same step and gets the leftover time, so rounds keep their
// rhythm across frames. A round that used none of the time it was given (an instant action, a
// zero-length delay) ends the repeat's step for this frame: such rounds run once per frame,
// never in an endless loop. Repeat(action, n) ends with its n-th round, handing on its leftover;
// n = 0 ends on the first step without running the inner action. RepeatForever never ends.
// A null inner action is logged and run as an empty delay.
//
// If the inner action's step stops the repeat, the step returns at once.
#pragma once

#include "engine/action/composite_action.h"

namespace eng {

class Repeat : public CompositeAction {
public:
    static Repeat* create(Action* action, unsigned times);
    Repeat(Action* action, unsigned times);

    void start(Node* target) override;
    float step(float dt) override;
    void stop() override;
    Repeat* clone() const override;
    float getDuration() const override;
    const Action* activePart() const override { return times_ > 0 ? inner_.get() : nullptr; }
    Action* passesTo() const override { return times_ > 0 ? inner_.get() : nullptr; }

    Action* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }
    // Rounds ended since start.
    unsigned getRoundsDone() const { return rounds_; }

protected:
    static constexpr unsigned kEndless = 0xffffffffu;
    Repeat(Action* action, unsigned times, const char* name);

private:
    RefPtr<Action> inner_;
    unsigned times_;
    unsigned rounds_ = 0;
};

class RepeatForever : public Repeat {
public:
    static RepeatForever* create(Action* action);
    explicit RepeatForever(Action* action) : Repeat(action, kEndless, "RepeatForever") {}
    RepeatForever* clone() const override;
    float getDuration() const override { return kForever; }
};

}  // namespace eng
