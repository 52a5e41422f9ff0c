// Eased actions: an Ease wraps an interval action (MoveBy, ScaleTo, FadeTo, another Ease, ...)
// and runs it over the same duration, driving its update() with the eased progress instead of the
// plain one (see easing.h for the curves). Completion follows the usual interval rule and the
// last update is exactly update(1), so the wrapped action lands exactly on its target.
//
// Easings wrap single interval actions. Wrapping an instant or composite action (Call, Sequence,
// Spawn, Repeat, ...) is logged and the wrapped action then runs on its own timing, uneased.
// Ease the parts of a sequence one by one instead.
//
//   EaseIn(a, rate) / EaseOut(a, rate) / EaseInOut(a, rate)   power curves; rate > 0 (a rate
//                                                              <= 0 or not finite is logged, 1 used)
//   EaseBackIn/Out/InOut(a), EaseExpoIn/Out/InOut(a), EaseSineIn/Out/InOut(a),
//   EaseElasticIn/Out/InOut(a) (period 0.3), EaseBounceIn/Out/InOut(a)
#pragma once

#include "engine/action/easing.h"
#include "engine/action/interval_action.h"

namespace eng {

class Ease : public IntervalAction {
public:
    void start(Node* target) override;
    float step(float dt) override;
    bool stepIfNotEnding(float dt) override { return eased_ && IntervalAction::stepIfNotEnding(dt); }
    void update(float t) override;
    void stop() override;
    float getDuration() const override { return inner_->getDuration(); }
    const Action* activePart() const override { return inner_.get(); }
    Action* getInnerAction() const { return inner_.get(); }
    // The curve: eased progress for plain progress t.
    virtual float ease(float t) const = 0;

protected:
    explicit Ease(Action* inner);
    RefPtr<Action> inner_;
    // inner_ is an interval action, driven with the eased progress (otherwise it runs uneased).
    bool eased_ = false;

private:
    explicit Ease(RefPtr<Action> inner);
};

// An ease with a fixed curve.
template <float (*Curve)(float)>
class CurveEase : public Ease {
public:
    static CurveEase* create(Action* action) { return make<CurveEase>(action); }
    explicit CurveEase(Action* action) : Ease(action) {}
    CurveEase* clone() const override { return make<CurveEase>(inner_->clone()); }
    float ease(float t) const override { return Curve(t); }
    // Same as Ease::update, with the curve called directly.
    void update(float t) override {
        if (eased_) inner_->update(Curve(t));
    }
};

// An ease whose curve takes a rate.
class RateEase : public Ease {
public:
    float getRate() const { return rate_; }

protected:
    RateEase(Action* inner, float rate);
    float rate_;
};

template <float (*Curve)(float, float)>
class CurveRateEase : public RateEase {
public:
    static CurveRateEase* create(Action* action, float rate) { return make<CurveRateEase>(action, rate); }
    CurveRateEase(Action* action, float rate) : RateEase(action, rate) {}
    CurveRateEase* clone() const override { return make<CurveRateEase>(inner_->clone(), rate_); }
    float ease(float t) const override { return Curve(t, rate_); }
    // Same as Ease::update, with the curve called directly.
    void update(float t) override {
        if (eased_) inner_->update(Curve(t, rate_));
    }
};

using EaseIn = CurveRateEase<&easing::rateIn>;
using EaseOut = CurveRateEase<&easing::rateOut>;
using EaseInOut = CurveRateEase<&easing::rateInOut>;
using EaseBackIn = CurveEase<&easing::backIn>;
using EaseBackOut = CurveEase<&easing::backOut>;
using EaseBackInOut = CurveEase<&easing::backInOut>;
using EaseExpoIn = CurveEase<&easing::expoIn>;
using EaseExpoOut = CurveEase<&easing::expoOut>;
using EaseExpoInOut = CurveEase<&easing::expoInOut>;
using EaseSineIn = CurveEase<&easing::sineIn>;
using EaseSineOut = CurveEase<&easing::sineOut>;
using EaseSineInOut = CurveEase<&easing::sineInOut>;
using EaseElasticIn = CurveEase<&easing::elasticIn>;
using EaseElasticOut = CurveEase<&easing::elasticOut>;
using EaseElasticInOut = CurveEase<&easing::elasticInOut>;
using EaseBounceIn = CurveEase<&easing::bounceIn>;
using EaseBounceOut = CurveEase<&easing::bounceOut>;
using EaseBounceInOut = CurveEase<&easing::bounceInOut>;

}  // namespace eng
