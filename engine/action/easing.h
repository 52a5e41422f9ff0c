// Easing curves: functions from progress t in [0, 1] to eased progress. Every curve answers
// exactly 0 at t = 0 and exactly 1 at t = 1; back and elastic curves leave [0, 1] in between.
//
//   rateIn(t, r)     t^r
//   rateOut(t, r)    t^(1/r)
//   rateInOut(t, r)  0.5 (2t)^r for t < 0.5, else 1 - 0.5 (2 - 2t)^r
//   backIn           t^2 ((s + 1) t - s), s = kBackOvershoot (dips below 0 near the start)
//   backOut          1 + u^2 ((s + 1) u + s), u = t - 1 (overshoots 1 near the end)
//   backInOut        the two halves with s * 1.525, each scaled into half the range
//   expoIn           2^(10 (t - 1)), 0 at t = 0
//   expoOut          1 - 2^(-10 t), 1 at t = 1
//   expoInOut        0.5 * 2^(10 (2t - 1)) for t < 0.5, else 1 - 0.5 * 2^(-10 (2t - 1))
//   sineIn           1 - cos(t pi/2);  sineOut  sin(t pi/2);  sineInOut  0.5 (1 - cos(t pi))
//   elasticIn        -2^(10 u) sin((u - p/4) 2pi/p), u = t - 1, period p = kElasticPeriod
//   elasticOut       2^(-10 t) sin((t - p/4) 2pi/p) + 1
//   elasticInOut     the two halves of the same, each scaled into half the range
//   bounceOut        four parabolic bounces (7.5625 u^2 + {0, 0.75, 0.9375, 0.984375} at the
//                    breaks 1/2.75, 2/2.75, 2.5/2.75); bounceIn(t) = 1 - bounceOut(1 - t);
//                    bounceInOut: 0.5 bounceIn(2t) for t < 0.5, else 0.5 bounceOut(2t - 1) + 0.5
#pragma once

namespace eng {
namespace easing {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float expoIn(float t);
float expoOut(float t);
float expoInOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float elasticIn(float t);
float elasticOut(float t);
float elasticInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

}  // namespace easing
}  // namespace eng
