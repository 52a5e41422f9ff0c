/*
 * Turns progress into a position by blending the four points around the current segment. The point
 * list is fixed at construction, and pathAt() settles the cases of no point, one point and the end
 * before it blends.
 */
#include "engine/action/cardinal_spline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace eng {

CardinalSplineTo* CardinalSplineTo::create(float duration, std::vector<Vec2> points, float tension) {
    return make<CardinalSplineTo>(duration, std::move(points), tension);
}

CardinalSplineTo::CardinalSplineTo(float duration, std::vector<Vec2> points, float tension)
    : PathAction(duration), points_(std::move(points)), tension_(tension) {
    if (points_.empty()) logWrite(LogLevel::Warn, "action", "CardinalSplineTo: no points; the node stays put");
}

CardinalSplineTo* CardinalSplineTo::clone() const {
    return make<CardinalSplineTo>(getDuration(), points_, tension_);
}

Vec2 CardinalSplineTo::pathAt(float t) const {
    const size_t n = points_.size();
    if (n == 0) return from_;
    if (n == 1) return points_[0];
    if (t == 1.f) return points_[n - 1];
    const long last = static_cast<long>(n) - 1;
    const float x = t * static_cast<float>(last);
    // At least two points remain here, so the upper bound is never negative. Four points at t =
    // 0.5 give x = 1.5, k = 1 and u = 0.5. Progress outside 0 to 1 stays on an end segment, with u
    // running past its usual range.
    const long k = std::clamp(static_cast<long>(std::floor(x)), 0L, last - 1);
    const float u = x - static_cast<float>(k);
    auto at = [&](long i) { return points_[static_cast<size_t>(std::clamp(i, 0L, last))]; };
    const float s = (1.f - tension_) * 0.5f;
    const float u2 = u * u, u3 = u2 * u;
    const float b0 = s * (-u3 + 2.f * u2 - u);
    const float b1 = (2.f - s) * u3 + (s - 3.f) * u2 + 1.f;
    const float b2 = (s - 2.f) * u3 + (3.f - 2.f * s) * u2 + s * u;
    const float b3 = s * (u3 - u2);
    // The four weights sum to 1 for any tension, so shifting every point shifts the curve equally.
    return at(k - 1) * b0 + at(k) * b1 + at(k + 1) * b2 + at(k + 2) * b3;
}

}  // namespace eng
