/*
 * Loops one inner action on a node, giving each round the time the last one left over. start()
 * resets the round count, step() runs rounds until the time or the count is used up, and stop()
 * reaches the inner action too.
 */
#include "engine/action/repeat.h"

namespace eng {

Repeat* Repeat::create(Action* action, unsigned times) { return make<Repeat>(action, times); }

Repeat::Repeat(Action* action, unsigned times) : Repeat(action, times, "Repeat") {}

Repeat::Repeat(Action* action, unsigned times, const char* name)
    : inner_(checkedPart(action, name)), times_(times) {}

void Repeat::start(Node* target) {
    CompositeAction::start(target);
    rounds_ = 0;
    if (times_ > 0) inner_->start(target);
}

float Repeat::step(float dt) {
    if (times_ == 0) return finish(dt);
    // The inner step may stop this repeat; a changed run_ then tells the loop to leave the rounds
    // alone.
    const uint32_t run = run_;
    float left = dt;
    for (;;) {
        const float r = inner_->step(left);
        if (run != run_ || r < 0.f) return kRunning;
        // Stops at kEndless, so the count of an endless repeat cannot wrap to 0.
        if (rounds_ < kEndless) ++rounds_;
        if (times_ != kEndless && rounds_ >= times_) return finish(r);
        // Restarted before the time check, so the next frame finds a started round.
        inner_->start(target_);
        // A round that used no time: the next one waits for the next frame.
        if (r >= left) return kRunning;
        left = r;
    }
}

void Repeat::stop() {
    CompositeAction::stop();
    if (times_ > 0 && !inner_->isDone()) inner_->stop();
}

Repeat* Repeat::clone() const { return make<Repeat>(inner_->clone(), times_); }

float Repeat::getDuration() const {
    if (times_ == 0) return 0.f;
    if (times_ == kEndless) return kForever;
    return inner_->getDuration() * static_cast<float>(times_);
}

RepeatForever* RepeatForever::create(Action* action) { return make<RepeatForever>(action); }

RepeatForever* RepeatForever::clone() const { return make<RepeatForever>(getInnerAction()->clone()); }

}  // namespace eng
