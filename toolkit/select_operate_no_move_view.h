// SelectOperateNoMoveView: the selection frame that only scales and turns its node.
// SelectOperateManager::addSelectOperateNoMove puts it up as a child of the node; the gesture,
// the picture's frame and the leaving rule are SelectFrameView's.
//
// Touch (every touch is claimed, wherever it is):
//   - began: the gesture starts.
//   - moved: onScale then onRotation.
//   - ended (and cancelled): a tap (the finger ended within 30 window pixels of where it came
//     down on both axes) removes the frame.
#pragma once

#include "toolkit/select_frame_view.h"

class SelectOperateNoMoveView : public SelectFrameView {
public:
    static constexpr const char* kPicture = "selectflag_nomove.png";

    SelectOperateNoMoveView() : SelectFrameView(kPicture) {}

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
};
