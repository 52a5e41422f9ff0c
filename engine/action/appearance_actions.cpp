/*
 * Changes a node's opacity, colour or visibility over an interval. Each start() records the node's
 * current value, and update() works from that record and the progress alone, so rounding does not
 * build up from frame to frame. A clone carries only the constructor arguments; its recorded value
 * comes from its own start().
 */
#include "engine/action/appearance_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace eng {
namespace {

// from + (to - from) * t, cut towards zero and clamped into a byte.
uint8_t channel(int from, int to, float t) {
    // Skipping the arithmetic at the end keeps truncation from leaving the channel one below its
    // target. The clamp serves TintBy, whose target can leave the byte range: 200 plus 100 is 300,
    // stored as 255.
    if (t == 1.f) return static_cast<uint8_t>(std::clamp(to, 0, 255));
    const float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
    // Written negated so that NaN also lands here; converting it to uint8_t would be undefined.
    if (!(v > 0.f)) return 0;
    if (v >= 255.f) return 255;
    return static_cast<uint8_t>(v);
}

}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return make<FadeTo>(duration, opacity); }
FadeTo* FadeTo::clone() const { return make<FadeTo>(getDuration(), to_); }

void FadeTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(channel(from_, to_, t));
}

FadeIn* FadeIn::create(float duration) { return make<FadeIn>(duration); }
FadeIn* FadeIn::clone() const { return make<FadeIn>(getDuration()); }
FadeOut* FadeOut::create(float duration) { return make<FadeOut>(duration); }
FadeOut* FadeOut::clone() const { return make<FadeOut>(getDuration()); }

TintTo* TintTo::create(float duration, Color3B color) { return make<TintTo>(duration, color); }
TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return make<TintTo>(duration, Color3B(r, g, b));
}
TintTo* TintTo::clone() const { return make<TintTo>(getDuration(), to_); }

void TintTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(channel(from_.r, to_.r, t), channel(from_.g, to_.g, t), channel(from_.b, to_.b, t)));
}

TintBy* TintBy::create(float duration, int dr, int dg, int db) { return make<TintBy>(duration, dr, dg, db); }
TintBy* TintBy::clone() const { return make<TintBy>(getDuration(), dr_, dg_, db_); }

void TintBy::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(channel(from_.r, from_.r + dr_, t), channel(from_.g, from_.g + dg_, t),
                              channel(from_.b, from_.b + db_, t)));
}

Blink* Blink::create(float duration, unsigned blinks) { return make<Blink>(duration, blinks); }
Blink* Blink::clone() const { return make<Blink>(getDuration(), blinks_); }

void Blink::start(Node* target) {
    IntervalAction::start(target);
    wasVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_) return;
    // At t = 1 a whole number of blinks leaves a fraction of 0, which the rule below would show as
    // hidden.
    if (t == 1.f) {
        target_->setVisible(wasVisible_);
        return;
    }
    const float u = t * static_cast<float>(blinks_);
    // With 2 blinks, t = 0.4 gives u = 0.8 (visible) and t = 0.6 gives u = 1.2 (hidden).
    target_->setVisible(u - std::floor(u) > 0.5f);
}

void Blink::stop() {
    if (target_) target_->setVisible(wasVisible_);
}

}  // namespace eng
