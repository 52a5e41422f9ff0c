// SelectFrameView: what the two selection frames share (SelectOperateView: move, scale, turn,
// throw away; SelectOperateNoMoveView: scale, turn). A frame is a child of the node it edits
// ("the node": the frame's parent); every point below is taken into the space of the node's
// parent, where the node stands at (x, y).
//
//   onRun()          anchor (0.5, 0.5); a sprite of the frame's picture at its centre; the frame
//                    takes the sprite's content size.
//   beginGesture(t)  at touch-down: the touch location (window pixels), the node's scale and
//                    the finger's angle around the node are kept.
//   onScale(t)       the node's scale becomes max(rx, ry) x the start scale, limited to
//                    [kMinScale, kMaxScale]; rx = |s.x - x| / |s0.x - x| with s0 the touch-down
//                    point and s the touch now, ry the same on y. An axis whose start distance
//                    is 0 (the finger came down exactly on the node's x or y) counts as a
//                    factor of 1, so the scale stays a number.
//   onRotation(t)    the node's rotation becomes (the finger's angle now) - start angle.
//   getRotation(p)   the finger's angle for a point p: atan2(p.y - y, p.x - x) in degrees, taken
//                    as 360 - a when a > 0, then its absolute value: 0 to 360, growing clockwise
//                    from +x.
//   isTap(t)         the finger ended within kTapPixels of where it came down on both axes
//                    (window pixels, not scaled).
// Touches: BaseView's swallowing scene-graph listener; the frames claim every touch.
// Leaving the scene: SelectOperateManager::clearSelectOperate(), then the node's own leaving. A
// frame destroyed without leaving the scene is dropped from the manager too.
#pragma once

#include "engine/base/geometry.h"
#include "shell/core/base_view.h"

class SelectFrameView : public BaseView {
public:
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 2.f;
    static constexpr float kTapPixels = 30.f;

    ~SelectFrameView() override;

    void onRun() override;
    void onExit() override;

    void onScale(eng::Touch* touch);
    void onRotation(eng::Touch* touch);
    float getRotation(eng::Vec2 parentPoint) const;

    float getStartScale() const { return startScale_; }
    eng::Vec2 getTouchStart() const { return touchStart_; }
    float getStartAngle() const { return startAngle_; }

protected:
    explicit SelectFrameView(const char* picture) : picture_(picture) {}

    void beginGesture(const eng::Touch* touch);
    bool isTap(const eng::Touch* touch) const;
    // A window point in the space of the node's parent (the point itself without a parent).
    eng::Vec2 toParentSpace(eng::Vec2 window) const;

private:
    const char* picture_;
    float startScale_ = 0.f;
    eng::Vec2 touchStart_;
    float startAngle_ = 0.f;
};
