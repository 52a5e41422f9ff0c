/*
 * Keeps the clock for timed actions: start() zeroes it, and step() adds dt and hands update() the
 * share of the duration that has passed. Once the end is reached, step() sends update(1) and
 * passes the remaining time to finish().
 */
#include "engine/action/interval_action.h"

#include <cmath>

#include "engine/base/log.h"

namespace eng {
namespace {

float sanitizedDuration(float d) {
    if (std::isfinite(d) && d >= 0.f) return d;
    logWrite(LogLevel::Warn, "action", "bad action duration %g; using 0", static_cast<double>(d));
    return 0.f;
}

}  // namespace

IntervalAction::IntervalAction(float duration) : duration_(sanitizedDuration(duration)) {}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0.0;
}

float IntervalAction::step(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= static_cast<double>(duration_) - static_cast<double>(kTimeEpsilon)) {
        update(1.f);
        return finish(static_cast<float>(elapsed_ - duration_));
    }
    // With dt >= 0 a zero duration has already ended above, so the division is defined.
    update(static_cast<float>(elapsed_ / duration_));
    return kRunning;
}

// When the action would end in this frame, answers false with elapsed_ and the target untouched,
// so step() can still be given the same dt.
bool IntervalAction::stepIfNotEnding(float dt) {
    // The same arithmetic as step(), so both agree on the frame an action ends in.
    const double elapsed = elapsed_ + dt;
    if (elapsed >= static_cast<double>(duration_) - static_cast<double>(kTimeEpsilon)) return false;
    elapsed_ = elapsed;
    update(static_cast<float>(elapsed_ / duration_));
    return true;
}

Delay* Delay::create(float duration) { return make<Delay>(duration); }

Delay* Delay::clone() const { return make<Delay>(getDuration()); }

}  // namespace eng
