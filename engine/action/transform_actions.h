// Scale, rotation and skew actions. Each reads its start values from the node when it starts and
// sets exactly its end values at t = 1; in between the values are linear in t (eased t outside
// [0, 1] overshoots, e.g. a back-eased scale may dip below 0).
//
//   ScaleTo(d, s) / ScaleTo(d, sx, sy)   to the given scale; 0 and d = 0 allowed.
//   ScaleBy(d, f)                        to the start scale times f (both axes).
//   RotateTo(d, a) / RotateTo(d, ax, ay) to the angle (degrees, clockwise) by the shorter way:
//       per axis the start rotation skew is taken modulo 360 (std::fmod, keeping its sign), the
//       difference to the target is brought into (-180, 180] (exactly 180 turns clockwise) and
//       the node ends on start mod 360 + difference, which equals the target when no turn
//       past 0/360 was needed and the target +- 360 otherwise. RotateTo(d, a) drives both
//       rotation skews (each from its own start).
//   RotateBy(d, a)                       adds a degrees to both rotation skews.
//   SkewTo(d, sx, sy) / SkewBy(d, dx, dy) shear angles in degrees, to / by.
#pragma once

#include "engine/action/interval_action.h"

namespace eng {

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY) : IntervalAction(duration), endX_(scaleX), endY_(scaleY) {}
    void start(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    float startX_ = 1.f, startY_ = 1.f, endX_, endY_;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    ScaleBy(float duration, float factor) : ScaleTo(duration, 1.f, 1.f), factor_(factor) {}
    void start(Node* target) override;
    ScaleBy* clone() const override;

private:
    float factor_;
};

class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float angle);
    static RotateTo* create(float duration, float angleX, float angleY);
    RotateTo(float duration, float angleX, float angleY) : IntervalAction(duration), goalX_(angleX), goalY_(angleY) {}
    void start(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    struct Axis {
        float from = 0.f, delta = 0.f, to = 0.f;
    };
    static Axis plan(float current, float goal);
    float goalX_, goalY_;
    Axis x_, y_;
};

class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float duration, float angle);
    RotateBy(float duration, float angle) : IntervalAction(duration), angle_(angle) {}
    void start(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;

private:
    float angle_;
    float startX_ = 0.f, startY_ = 0.f;
};

class SkewTo : public IntervalAction {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    SkewTo(float duration, float skewX, float skewY) : IntervalAction(duration), endX_(skewX), endY_(skewY) {}
    void start(Node* target) override;
    void update(float t) override;
    SkewTo* clone() const override;

protected:
    float startX_ = 0.f, startY_ = 0.f, endX_, endY_;
};

class SkewBy : public SkewTo {
public:
    static SkewBy* create(float duration, float deltaX, float deltaY);
    SkewBy(float duration, float deltaX, float deltaY) : SkewTo(duration, 0.f, 0.f), dx_(deltaX), dy_(deltaY) {}
    void start(Node* target) override;
    SkewBy* clone() const override;

private:
    float dx_, dy_;
};

}  // namespace eng
