// CardinalSplineTo(d, points, tension): moves the node through the points (in the parent's
// space) on a cardinal spline, additively like every position action (see PathAction): the
// first update moves the node onto the curve's start, points[0].
//
// With n points, progress t lies on segment k = floor(t * (n - 1)) (clamped to [0, n - 2]) at
// u = t * (n - 1) - k, between P1 = points[k] and P2 = points[k + 1], with P0 = points[k - 1] and
// P3 = points[k + 2] (the end points repeated past either end), s = (1 - tension) / 2:
//   P(u) = s(-u^3 + 2u^2 - u) P0 + ((2 - s)u^3 + (s - 3)u^2 + 1) P1
//        + ((s - 2)u^3 + (3 - 2s)u^2 + su) P2 + s(u^3 - u^2) P3
// Tension 0 gives the Catmull-Rom curve. t = 1 lands exactly on the last point. A single point
// holds the node there; an empty list is logged and leaves the node where it is.
#pragma once

#include <vector>

#include "engine/action/path_action.h"

namespace eng {

class CardinalSplineTo : public PathAction {
public:
    static CardinalSplineTo* create(float duration, std::vector<Vec2> points, float tension);
    CardinalSplineTo(float duration, std::vector<Vec2> points, float tension);
    CardinalSplineTo* clone() const override;

    const std::vector<Vec2>& getPoints() const { return points_; }
    float getTension() const { return tension_; }

protected:
    Vec2 pathAt(float t) const override;

private:
    std::vector<Vec2> points_;
    float tension_;
};

}  // namespace eng
