// Opacity, colour and visibility actions.
//
//   FadeTo(d, o)     own opacity from its value at the start to o; values in between are
//                    truncated (start + (o - start) * t, cut towards zero, clamped to 0-255).
//   FadeIn(d)        FadeTo(d, 255).   FadeOut(d)   FadeTo(d, 0).
//   TintTo(d, c)     colour from its value at the start to c, per channel as FadeTo.
//   TintBy(d, dr, dg, db)  colour by the (signed) deltas, per channel clamped to 0-255.
//   Blink(d, n)      n blinks: the node is visible exactly when frac(t * n) > 0.5 (so hidden on
//                    the first half of each blink); its visibility from the start is restored
//                    when the blink ends or is stopped.
#pragma once

#include "engine/action/interval_action.h"
#include "engine/base/geometry.h"

namespace eng {

class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity) : IntervalAction(duration), to_(opacity) {}
    void start(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

private:
    uint8_t from_ = 255;
    uint8_t to_;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    FadeIn* clone() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    FadeOut* clone() const override;
};

class TintTo : public IntervalAction {
public:
    static TintTo* create(float duration, Color3B color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    TintTo(float duration, Color3B color) : IntervalAction(duration), to_(color) {}
    void start(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    Color3B from_;
    Color3B to_;
};

class TintBy : public IntervalAction {
public:
    static TintBy* create(float duration, int dr, int dg, int db);
    TintBy(float duration, int dr, int dg, int db) : IntervalAction(duration), dr_(dr), dg_(dg), db_(db) {}
    void start(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;

private:
    int dr_, dg_, db_;
    Color3B from_;
};

class Blink : public IntervalAction {
public:
    static Blink* create(float duration, unsigned blinks);
    Blink(float duration, unsigned blinks) : IntervalAction(duration), blinks_(blinks) {}
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;

private:
    unsigned blinks_;
    bool wasVisible_ = true;
};

}  // namespace eng
