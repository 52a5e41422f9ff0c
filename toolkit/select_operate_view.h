// SelectOperateView: the selection frame that lets the player move, scale and turn one node of a
// screen with one finger, and throw it away by dragging it out of an allowed box.
// SelectOperateManager::addSelectOperate puts it up as a child of the node; the gesture, the
// picture's frame and the leaving rule are SelectFrameView's. The box corners are in the node's
// parent's space.
//
// Touch (every touch is claimed, wherever it is):
//   - began: the gesture starts; the click node is cleared, and becomes the node when the touch
//     hits it (BaseView::getIsClickNode): the touch then moves the node.
//   - moved: with the click node, onMove: the node goes to the touch (in its parent's space) and
//     is hidden once that point reaches or passes the box (x <= left bottom x, x >= right top
//     x, y <= left bottom y or y >= right top y); it stays hidden when the finger comes back.
//     Without it, onScale then onRotation.
//   - ended (and cancelled): a hidden node is removed from its parent, the frame with it.
//     Otherwise a tap (the finger ended within 30 window pixels of where it came down on both
//     axes) removes the frame.
#pragma once

#include "engine/base/geometry.h"
#include "toolkit/select_frame_view.h"

class SelectOperateView : public SelectFrameView {
public:
    static constexpr const char* kPicture = "selectflag.png";

    SelectOperateView() : SelectFrameView(kPicture) {}

    virtual eng::Vec2 getLeftBottom() const { return leftBottom_; }
    virtual void setLeftBottom(eng::Vec2 point) { leftBottom_ = point; }
    virtual eng::Vec2 getRightTop() const { return rightTop_; }
    virtual void setRightTop(eng::Vec2 point) { rightTop_ = point; }

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    void onMove(eng::Touch* touch);

private:
    eng::Vec2 leftBottom_;
    eng::Vec2 rightTop_;
};
