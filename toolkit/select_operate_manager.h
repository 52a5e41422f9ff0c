// SelectOperateManager: keeps at most one selection frame on screen, either a SelectOperateView
// (move, scale, turn, throw away) or a SelectOperateNoMoveView (scale, turn), each a child of the
// node it edits. The scene switcher calls removeSelectOperate() at every scene change.
//
//   addSelectOperate(node, leftBottom, rightTop)
//       removes any frame shown, then makes a SelectOperateView with that allowed box (corners
//       in node's parent's space) and adds it to node (default z order) at the centre of node's
//       content size, scaled so that its width is max(node width, node height) + 10 in node's
//       units. A null node, or a frame that cannot be made, leaves no frame.
//   addSelectOperateNoMove(node)   the same with a SelectOperateNoMoveView and no box.
//   removeSelectOperate()          removes both frames from their parents, when set; both
//                                  pointers are null afterwards (nothing with no frame).
//   clearSelectOperate()           nulls both pointers without touching the views; a frame
//                                  calls it when it leaves the scene.
// The pointers are non-owning; a frame destroyed without having left the scene (one put on a
// node that never entered it) is forgotten too, so the manager never points at a frame that is
// gone.
//
// Life: created by the first getInstance(); never destroyed. A game reset nulls the pointers.
#pragma once

#include "engine/base/geometry.h"

namespace eng {
class Node;
}
class SelectOperateView;
class SelectOperateNoMoveView;

class SelectOperateManager {
public:
    static constexpr float kFrameMargin = 10.f;

    static SelectOperateManager* getInstance();

    void addSelectOperate(eng::Node* node, eng::Vec2 leftBottom, eng::Vec2 rightTop);
    void addSelectOperateNoMove(eng::Node* node);
    void removeSelectOperate();
    void clearSelectOperate();

    SelectOperateView* getSelectOperate() const { return frame_; }
    SelectOperateNoMoveView* getSelectOperateNoMove() const { return noMoveFrame_; }
    // Drops the pointer to that frame, if held (the frames' destructors).
    void forget(const eng::Node* frame);

private:
    SelectOperateManager() = default;
    // Adds the frame to node, centred and sized as above.
    static void place(eng::Node* frame, eng::Node* node);

    SelectOperateView* frame_ = nullptr;
    SelectOperateNoMoveView* noMoveFrame_ = nullptr;
};
