/*
 * Maps progress to eased progress with pure functions that share no state. Every curve returns t
 * itself at 0 and 1 before its formula runs. The curves built from two halves meet at 0.5 when t =
 * 0.5, so they do not jump there.
 */
#include "engine/action/easing.h"

#include <cmath>

namespace eng {
namespace easing {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// x^r, with a fast path for the small whole rates the game uses.
float power(float x, float r) {
    if (r == 2.f) return x * x;
    if (r == 3.f) return x * x * x;
    if (r == 4.f) {
        const float x2 = x * x;
        return x2 * x2;
    }
    return std::pow(x, r);
}

// Needed because some formulas miss the ends: 2^(10 (t - 1)) is about 0.001 at t = 0, not 0.
bool atEnds(float t) { return t == 0.f || t == 1.f; }

}  // namespace

float rateIn(float t, float rate) { return atEnds(t) ? t : power(t, rate); }

// The rate must not be 0 here; RateEase replaces such a rate by 1.
float rateOut(float t, float rate) { return atEnds(t) ? t : std::pow(t, 1.f / rate); }

float rateInOut(float t, float rate) {
    if (atEnds(t)) return t;
    if (t < 0.5f) return 0.5f * power(2.f * t, rate);
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875, mirrored about the middle.
    return 1.f - 0.5f * power(2.f - 2.f * t, rate);
}

float backIn(float t) {
    if (atEnds(t)) return t;
    const float s = kBackOvershoot;
    return t * t * ((s + 1.f) * t - s);
}

float backOut(float t) {
    if (atEnds(t)) return t;
    const float s = kBackOvershoot;
    const float u = t - 1.f;
    return u * u * ((s + 1.f) * u + s) + 1.f;
}

float backInOut(float t) {
    if (atEnds(t)) return t;
    const float s = kBackOvershoot * 1.525f;
    float u = t * 2.f;
    if (u < 1.f) return 0.5f * (u * u * ((s + 1.f) * u - s));
    // Over the second half u now runs from -1 to 0, as backOut's u does.
    u -= 2.f;
    return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
}

float expoIn(float t) { return atEnds(t) ? t : std::exp2(10.f * (t - 1.f)); }

float expoOut(float t) { return atEnds(t) ? t : 1.f - std::exp2(-10.f * t); }

float expoInOut(float t) {
    if (atEnds(t)) return t;
    if (t < 0.5f) return 0.5f * std::exp2(10.f * (2.f * t - 1.f));
    return 1.f - 0.5f * std::exp2(-10.f * (2.f * t - 1.f));
}

float sineIn(float t) { return atEnds(t) ? t : 1.f - std::cos(t * kPi * 0.5f); }

float sineOut(float t) { return atEnds(t) ? t : std::sin(t * kPi * 0.5f); }

float sineInOut(float t) { return atEnds(t) ? t : 0.5f * (1.f - std::cos(t * kPi)); }

float elasticIn(float t) {
    if (atEnds(t)) return t;
    const float p = kElasticPeriod;
    const float u = t - 1.f;
    return -std::exp2(10.f * u) * std::sin((u - p / 4.f) * 2.f * kPi / p);
}

float elasticOut(float t) {
    if (atEnds(t)) return t;
    const float p = kElasticPeriod;
    return std::exp2(-10.f * t) * std::sin((t - p / 4.f) * 2.f * kPi / p) + 1.f;
}

float elasticInOut(float t) {
    if (atEnds(t)) return t;
    const float p = kElasticPeriod;
    const float u = 2.f * t - 1.f;
    // At u = 0 the wave is -1, so both branches below approach 0.5 there.
    const float wave = std::sin((u - p / 4.f) * 2.f * kPi / p);
    if (u < 0.f) return -0.5f * std::exp2(10.f * u) * wave;
    return 0.5f * std::exp2(-10.f * u) * wave + 1.f;
}

float bounceOut(float t) {
    if (atEnds(t)) return t;
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        // Measures t from the middle of this arc, where the curve is lowest. For example, t = 0.5
        // becomes about -0.045, which gives 0.765625.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Turns bounceOut around in both time and value: t = 0.5 gives 1 - 0.765625 = 0.234375.
float bounceIn(float t) { return atEnds(t) ? t : 1.f - bounceOut(1.f - t); }

float bounceInOut(float t) {
    if (atEnds(t)) return t;
    if (t < 0.5f) return 0.5f * bounceIn(2.f * t);
    return 0.5f * bounceOut(2.f * t - 1.f) + 0.5f;
}

}  // namespace easing
}  // namespace eng
