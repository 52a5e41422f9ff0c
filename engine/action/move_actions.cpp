/*
 * Supplies the paths for PathAction: each pathAt(t) computes a position, and PathAction::update()
 * adds outside moves and sets the node. The jump and curve classes fix their absolute points in
 * begin(), which runs on every start, so a restarted By action goes on from the node's new
 * position.
 */
#include "engine/action/move_actions.h"

#include <cmath>

namespace eng {

MoveBy* MoveBy::create(float duration, Vec2 delta) { return make<MoveBy>(duration, delta); }
MoveBy* MoveBy::clone() const { return make<MoveBy>(getDuration(), delta_); }
// At t = 1 this is from_ + delta_ exactly (delta_ * 1 is exact, fused or not).
Vec2 MoveBy::pathAt(float t) const { return from_ + delta_ * t; }

MoveTo* MoveTo::create(float duration, Vec2 to) { return make<MoveTo>(duration, to); }
MoveTo* MoveTo::clone() const { return make<MoveTo>(getDuration(), to_); }
// The end is returned as given, since from_ + (to_ - from_) can miss it by a rounding error.
Vec2 MoveTo::pathAt(float t) const { return t == 1.f ? to_ : from_ + (to_ - from_) * t; }

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, unsigned jumps) {
    return make<JumpBy>(duration, delta, height, jumps);
}
JumpBy* JumpBy::clone() const { return make<JumpBy>(getDuration(), delta_, height_, jumps_); }

Vec2 JumpBy::pathAt(float t) const {
    if (t == 1.f) return to_;
    const float u = t * static_cast<float>(jumps_);
    // f runs from 0 towards 1 within each jump. With 2 jumps, t = 0.25 gives u = 0.5 and f = 0.5,
    // so the offset is the full height; at t = 0.5, f is 0 and the path is back on the line.
    const float f = u - std::floor(u);
    Vec2 p = from_ + delta_ * t;
    p.y += height_ * 4.f * f * (1.f - f);
    return p;
}

JumpTo* JumpTo::create(float duration, Vec2 to, float height, unsigned jumps) {
    return make<JumpTo>(duration, to, height, jumps);
}
JumpTo* JumpTo::clone() const { return make<JumpTo>(getDuration(), goal_, height_, jumps_); }

BezierBy* BezierBy::create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return make<BezierBy>(duration, control1, control2, end);
}
BezierBy* BezierBy::clone() const { return make<BezierBy>(getDuration(), c1_, c2_, end_); }

void BezierBy::begin(Vec2 from) {
    p1_ = from + c1_;
    p2_ = from + c2_;
    p3_ = from + end_;
}

Vec2 BezierBy::pathAt(float t) const {
    if (t == 1.f) return p3_;
    const float u = 1.f - t;
    const float a = u * u * u, b = 3.f * t * u * u, c = 3.f * t * t * u, d = t * t * t;
    return from_ * a + p1_ * b + p2_ * c + p3_ * d;
}

BezierTo* BezierTo::create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return make<BezierTo>(duration, control1, control2, end);
}
BezierTo* BezierTo::clone() const { return make<BezierTo>(getDuration(), c1_, c2_, end_); }

// The points are already absolute; the start enters the curve only as from_ in the inherited
// pathAt().
void BezierTo::begin(Vec2 from) {
    p1_ = c1_;
    p2_ = c2_;
    p3_ = end_;
}

}  // namespace eng
