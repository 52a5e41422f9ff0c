/*
 * Animates scale, rotation and skew: start() reads the node's current values, and update(t) writes
 * a blend of start and end straight to the node. Unlike the position actions these do not add up:
 * each update overwrites what others set since the last one. The By variants of scale and skew
 * reuse the To update and only work out their end values at start.
 */
#include "engine/action/transform_actions.h"

#include <cmath>

#include "engine/scene/node.h"

namespace eng {
namespace {

// b is returned as is at t = 1, since a + (b - a) can differ from b in the last bits.
float lerp(float a, float b, float t) { return t == 1.f ? b : a + (b - a) * t; }

}  // namespace

// ---------------------------------------------------------------- scale

ScaleTo* ScaleTo::create(float duration, float scale) { return make<ScaleTo>(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return make<ScaleTo>(duration, scaleX, scaleY);
}
ScaleTo* ScaleTo::clone() const { return make<ScaleTo>(getDuration(), endX_, endY_); }

void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) { return make<ScaleBy>(duration, factor); }
ScaleBy* ScaleBy::clone() const { return make<ScaleBy>(getDuration(), factor_); }

void ScaleBy::start(Node* target) {
    ScaleTo::start(target);
    // Must follow ScaleTo::start(), which reads the start scale. Each start multiplies anew:
    // repeated twice with factor 2, scale 1 goes to 2, then 4.
    endX_ = startX_ * factor_;
    endY_ = startY_ * factor_;
}

// ---------------------------------------------------------------- rotation

RotateTo* RotateTo::create(float duration, float angle) { return make<RotateTo>(duration, angle, angle); }
RotateTo* RotateTo::create(float duration, float angleX, float angleY) {
    return make<RotateTo>(duration, angleX, angleY);
}
RotateTo* RotateTo::clone() const { return make<RotateTo>(getDuration(), goalX_, goalY_); }

// From 350 to goal 10, the difference -340 becomes +20 and the end becomes 370, so the node turns
// on through 360. From 0 to goal -180 the difference becomes +180, a clockwise turn.
RotateTo::Axis RotateTo::plan(float current, float goal) {
    Axis a;
    a.from = std::fmod(current, 360.f);
    a.delta = goal - a.from;
    a.to = goal;
    if (a.delta > 180.f) {
        a.delta -= 360.f;
        a.to = goal - 360.f;
    } else if (a.delta <= -180.f) {
        a.delta += 360.f;
        a.to = goal + 360.f;
    }
    return a;
}

void RotateTo::start(Node* target) {
    IntervalAction::start(target);
    x_ = plan(target->getRotationSkewX(), goalX_);
    y_ = plan(target->getRotationSkewY(), goalY_);
}

void RotateTo::update(float t) {
    if (!target_) return;
    target_->setRotationSkewX(t == 1.f ? x_.to : x_.from + x_.delta * t);
    target_->setRotationSkewY(t == 1.f ? y_.to : y_.from + y_.delta * t);
}

RotateBy* RotateBy::create(float duration, float angle) { return make<RotateBy>(duration, angle); }
RotateBy* RotateBy::clone() const { return make<RotateBy>(getDuration(), angle_); }

void RotateBy::start(Node* target) {
    IntervalAction::start(target);
    startX_ = target->getRotationSkewX();
    startY_ = target->getRotationSkewY();
}

// Needs no special case at t = 1: angle_ * 1 is exact, so the end is start + angle_.
void RotateBy::update(float t) {
    if (!target_) return;
    target_->setRotationSkewX(startX_ + angle_ * t);
    target_->setRotationSkewY(startY_ + angle_ * t);
}

// ---------------------------------------------------------------- skew

SkewTo* SkewTo::create(float duration, float skewX, float skewY) { return make<SkewTo>(duration, skewX, skewY); }
SkewTo* SkewTo::clone() const { return make<SkewTo>(getDuration(), endX_, endY_); }

void SkewTo::start(Node* target) {
    IntervalAction::start(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

void SkewTo::update(float t) {
    if (!target_) return;
    target_->setSkewX(lerp(startX_, endX_, t));
    target_->setSkewY(lerp(startY_, endY_, t));
}

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) { return make<SkewBy>(duration, deltaX, deltaY); }
SkewBy* SkewBy::clone() const { return make<SkewBy>(getDuration(), dx_, dy_); }

// The constructor leaves the end angles at 0; they are set here from the skew that SkewTo::start()
// has just read.
void SkewBy::start(Node* target) {
    SkewTo::start(target);
    endX_ = startX_ + dx_;
    endY_ = startY_ + dy_;
}

}  // namespace eng
