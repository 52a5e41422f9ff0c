// Straight, jumping and curved position actions (all additive, see PathAction).
//
//   MoveBy(d, v)                   moves by v in d seconds.
//   MoveTo(d, p)                   moves to p (from the position at its start).
//   JumpBy(d, v, height, jumps)    moves by v while jumping: y offset = height * 4f(1 - f) with
//                                  f = frac(t * jumps); a negative height arcs downwards.
//   JumpTo(d, p, height, jumps)    the same towards p.
//   BezierBy(d, c1, c2, end)       cubic curve; control points and end relative to the start.
//   BezierTo(d, c1, c2, end)       cubic curve from the start over absolute c1, c2 to end.
// Eased t outside [0, 1] extends the path (straight line past the ends, and so on).
#pragma once

#include "engine/action/path_action.h"

namespace eng {

class MoveBy : public PathAction {
public:
    static MoveBy* create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta) : PathAction(duration), delta_(delta) {}
    MoveBy* clone() const override;

protected:
    Vec2 pathAt(float t) const override;

private:
    Vec2 delta_;
};

class MoveTo : public PathAction {
public:
    static MoveTo* create(float duration, Vec2 to);
    MoveTo(float duration, Vec2 to) : PathAction(duration), to_(to) {}
    MoveTo* clone() const override;

protected:
    Vec2 pathAt(float t) const override;

private:
    Vec2 to_;
};

class JumpBy : public PathAction {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, unsigned jumps);
    JumpBy(float duration, Vec2 delta, float height, unsigned jumps)
        : PathAction(duration), delta_(delta), height_(height), jumps_(jumps) {}
    JumpBy* clone() const override;

protected:
    void begin(Vec2 from) override { to_ = from + delta_; }
    Vec2 pathAt(float t) const override;

    Vec2 delta_;
    Vec2 to_;
    float height_;
    unsigned jumps_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 to, float height, unsigned jumps);
    JumpTo(float duration, Vec2 to, float height, unsigned jumps)
        : JumpBy(duration, Vec2(), height, jumps), goal_(to) {}
    JumpTo* clone() const override;

protected:
    void begin(Vec2 from) override {
        delta_ = goal_ - from;
        to_ = goal_;
    }

private:
    Vec2 goal_;
};

class BezierBy : public PathAction {
public:
    static BezierBy* create(float duration, Vec2 control1, Vec2 control2, Vec2 end);
    BezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end)
        : PathAction(duration), c1_(control1), c2_(control2), end_(end) {}
    BezierBy* clone() const override;

protected:
    void begin(Vec2 from) override;
    Vec2 pathAt(float t) const override;

    Vec2 c1_, c2_, end_;      // as given
    Vec2 p1_, p2_, p3_;       // absolute control points and end
};

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, Vec2 control1, Vec2 control2, Vec2 end);
    BezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end)
        : BezierBy(duration, control1, control2, end) {}
    BezierTo* clone() const override;

protected:
    void begin(Vec2 from) override;
};

}  // namespace eng
