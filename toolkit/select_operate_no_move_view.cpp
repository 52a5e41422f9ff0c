/*
 * Scales and turns the node while the finger moves, and takes the frame away on a tap.
 */
#include "toolkit/select_operate_no_move_view.h"

#include "engine/base/ref.h"

bool SelectOperateNoMoveView::onTouchBegan(eng::Touch* touch) {
    beginGesture(touch);
    return true;
}

void SelectOperateNoMoveView::onTouchMoved(eng::Touch* touch) {
    onScale(touch);
    onRotation(touch);
}

void SelectOperateNoMoveView::onTouchEnded(eng::Touch* touch) {
    if (!getParent() || !isTap(touch)) return;
    // Holds a reference until the method returns, since the removal may drop the last other one.
    eng::RefPtr<SelectOperateNoMoveView> self(this);
    removeFromParent(true);
}
