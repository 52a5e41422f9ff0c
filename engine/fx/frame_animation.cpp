/*
 * Turns the progress of an interval action into a frame index and puts that frame on a sprite.
 * start() finds the sprite and saves its picture, update() switches frames, and update() or stop()
 * puts the picture back when the restore flag is on.
 */
#include "engine/fx/frame_animation.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/render/sprite.h"

namespace eng {

FrameAnimation* FrameAnimation::create(const std::vector<std::string>& files, float delay) {
    FrameAnimation* a = make<FrameAnimation>();
    for (const std::string& f : files) a->addFrame(f);
    a->setDelayPerUnit(delay);
    return a;
}

FrameAnimation* FrameAnimation::createWithFrames(const std::vector<SpriteFrame*>& frames, float delay) {
    FrameAnimation* a = make<FrameAnimation>();
    for (SpriteFrame* f : frames) a->addFrame(f);
    a->setDelayPerUnit(delay);
    return a;
}

void FrameAnimation::addFrame(const std::string& file) { frames_.emplace_back(SpriteFrame::create(file)); }

void FrameAnimation::addFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

AnimateFrames* AnimateFrames::create(FrameAnimation* animation) { return make<AnimateFrames>(animation); }

// The duration is worked out once, here, so frames and delay belong in the animation beforehand: 4
// frames at 0.3 s give 1.2 s.
AnimateFrames::AnimateFrames(FrameAnimation* animation)
    : IntervalAction(animation ? animation->getDuration() : 0.f), animation_(animation) {}

AnimateFrames* AnimateFrames::clone() const { return make<AnimateFrames>(animation_.get()); }

void AnimateFrames::start(Node* target) {
    IntervalAction::start(target);
    current_ = -1;
    sprite_ = dynamic_cast<Sprite*>(target);
    original_.reset();
    if (!sprite_) {
        log("frame animation: target is not a sprite; nothing to animate");
        return;
    }
    if (!animation_ || animation_->frameCount() == 0) {
        log("frame animation: no frames");
        // update() and stop() use animation_ unchecked, so a null sprite_ has to keep them away
        // from it.
        sprite_ = nullptr;
        return;
    }
    if (sprite_->getTexture()) original_ = SpriteFrame::createWithTexture(sprite_->getTexture(), sprite_->getTextureRect());
    originalSize_ = sprite_->getContentSize();
}

void AnimateFrames::update(float t) {
    if (!sprite_) return;
    const size_t n = animation_->frameCount();
    if (t >= 1.f && animation_->getRestoreOriginalFrame()) {
        restoreOriginal();
        return;
    }
    // Frame k from k x delay on; a small allowance keeps exact multiples on their frame.
    int k = static_cast<int>(std::floor(static_cast<double>(t) * static_cast<double>(n) + 1e-3));
    // With 4 frames, t = 0.5 gives frame 2, but t = 1 gives 4, one past the end, and is cut to 3.
    if (k >= static_cast<int>(n)) k = static_cast<int>(n) - 1;
    if (k < 0) k = 0;
    if (k != current_) {
        current_ = k;
        sprite_->setSpriteFrame(animation_->frame(static_cast<size_t>(k)));
    }
}

void AnimateFrames::stop() {
    if (sprite_ && animation_->getRestoreOriginalFrame()) restoreOriginal();
    IntervalAction::stop();
}

void AnimateFrames::restoreOriginal() {
    if (!sprite_) return;
    if (original_) {
        sprite_->setSpriteFrame(original_.get());
    } else {
        sprite_->setTexture(static_cast<Texture*>(nullptr));
    }
    // Comes after the picture, since setting a frame also changes the content size.
    sprite_->setContentSize(originalSize_);
    // Makes the next update() set its frame even when the index is the same as before.
    current_ = -1;
}

}  // namespace eng
