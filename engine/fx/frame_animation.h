// Frame animation: a sprite flips through pictures at a fixed delay.
//
//   FrameAnimation* anim = FrameAnimation::create({"horse/run1.png", "horse/run2.png"}, 0.3f);
//   anim->setRestoreOriginalFrame(true);
//   sprite->runAction(RepeatForever::create(AnimateFrames::create(anim)));
//
// FrameAnimation holds the frames (SpriteFrames loaded from picture files through the texture
// cache; a missing file logs "missing picture: NAME" and shows the placeholder), the delay per
// frame in seconds and the restore-original flag (default off).
//
// AnimateFrames is an interval action lasting frames x delay. On its first step it shows frame 0
// (the sprite's picture, texture rectangle and content size become the frame's), and frame k on
// the first step where its elapsed time reaches k x delay. When it ends: with restore on, the
// picture the sprite had when the action started is put back (texture, rectangle and content
// size); with restore off the last frame stays. Stopped early with restore on, it puts the
// original back too. Under Repeat / RepeatForever each loop starts again from frame 0, so with
// restore the original shows for an instant at the end of every loop and frame 0 follows in the
// same step. A target that is not a Sprite, or an animation without frames, changes nothing
// (logged once at start).
#pragma once

#include <string>
#include <vector>

#include "engine/action/interval_action.h"
#include "engine/base/ref.h"
#include "engine/render/sprite_frame.h"

namespace eng {

class Sprite;

class FrameAnimation : public Ref {
public:
    static FrameAnimation* create(const std::vector<std::string>& files, float delay);
    static FrameAnimation* createWithFrames(const std::vector<SpriteFrame*>& frames, float delay);
    FrameAnimation() = default;

    void addFrame(const std::string& file);
    void addFrame(SpriteFrame* frame);
    size_t frameCount() const { return frames_.size(); }
    SpriteFrame* frame(size_t i) const { return i < frames_.size() ? frames_[i].get() : nullptr; }

    // Seconds per frame; negative values count as 0.
    void setDelayPerUnit(float seconds) { delay_ = seconds < 0.f ? 0.f : seconds; }
    float getDelayPerUnit() const { return delay_; }
    float getDuration() const { return delay_ * static_cast<float>(frames_.size()); }
    void setRestoreOriginalFrame(bool on) { restore_ = on; }
    bool getRestoreOriginalFrame() const { return restore_; }

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0.f;
    bool restore_ = false;
};

class AnimateFrames : public IntervalAction {
public:
    static AnimateFrames* create(FrameAnimation* animation);
    explicit AnimateFrames(FrameAnimation* animation);

    FrameAnimation* getAnimation() const { return animation_.get(); }
    // Index of the frame shown, or -1 before the first step (and after a restore).
    int currentFrame() const { return current_; }

    void start(Node* target) override;
    void update(float t) override;
    void stop() override;
    AnimateFrames* clone() const override;

private:
    void restoreOriginal();

    RefPtr<FrameAnimation> animation_;
    Sprite* sprite_ = nullptr;
    RefPtr<SpriteFrame> original_;
    Size originalSize_;
    int current_ = -1;
};

}  // namespace eng
