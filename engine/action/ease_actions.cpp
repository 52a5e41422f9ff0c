/*
 * Runs a wrapped action on this action's clock: step() advances time, and update() bends the
 * progress and passes it inward. Whether the inner action is an interval action is settled once,
 * at construction; if it is not, step() hands it the raw time instead.
 */
#include "engine/action/ease_actions.h"

#include <cmath>

#include "engine/base/log.h"

namespace eng {
namespace {

Action* orEmpty(Action* inner) {
    if (inner) return inner;
    logWrite(LogLevel::Warn, "action", "ease: null action replaced by an empty delay");
    return Delay::create(0.f);
}

float intervalDuration(Action* inner) {
    auto* interval = dynamic_cast<IntervalAction*>(inner);
    return interval ? interval->getDuration() : 0.f;
}

}  // namespace

Ease::Ease(Action* inner) : Ease(RefPtr<Action>(orEmpty(inner))) {}

// The base is initialised before inner_, so the duration is read before the pointer is moved away.
Ease::Ease(RefPtr<Action> inner) : IntervalAction(intervalDuration(inner.get())), inner_(std::move(inner)) {
    eased_ = dynamic_cast<IntervalAction*>(inner_.get()) != nullptr;
    if (!eased_)
        logWrite(LogLevel::Warn, "action",
                 "ease: wrapped action is not an interval action (instant or composite); it runs uneased");
}

void Ease::start(Node* target) {
    IntervalAction::start(target);
    inner_->start(target);
}

float Ease::step(float dt) {
    if (!eased_) {
        const float r = inner_->step(dt);
        // A negative result means still running; otherwise r is the time left over, passed on
        // through finish().
        return r < 0.f ? kRunning : finish(r);
    }
    return IntervalAction::step(dt);
}

void Ease::update(float t) {
    if (eased_) inner_->update(ease(t));
}

void Ease::stop() {
    // An inner action that has already finished is not stopped again.
    if (!inner_->isDone()) inner_->stop();
}

RateEase::RateEase(Action* inner, float rate) : Ease(inner), rate_(rate) {
    if (!(std::isfinite(rate) && rate > 0.f)) {
        logWrite(LogLevel::Warn, "action", "ease: bad rate %g; using 1", static_cast<double>(rate));
        rate_ = 1.f;
    }
}

}  // namespace eng
