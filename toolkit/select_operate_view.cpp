/*
 * Chooses at touch-down whether the whole touch moves the node or scales and turns it, and does
 * any removal when the touch ends. The click node carries that choice between the handlers.
 */
#include "toolkit/select_operate_view.h"

#include "engine/base/ref.h"
#include "engine/input/touch.h"

bool SelectOperateView::onTouchBegan(eng::Touch* touch) {
    // Needed for a moving touch too, because isTap compares with the start point kept here.
    beginGesture(touch);
    setClickNode(nullptr);
    eng::Node* node = getParent();
    if (node && getIsClickNode(node, touch->getLocation())) setClickNode(node);
    return true;
}

void SelectOperateView::onTouchMoved(eng::Touch* touch) {
    if (getClickNode()) {
        onMove(touch);
        return;
    }
    onScale(touch);
    onRotation(touch);
}

void SelectOperateView::onTouchEnded(eng::Touch* touch) {
    eng::Node* node = getParent();
    if (!node) return;
    eng::RefPtr<SelectOperateView> self(this);
    // Invisibility is the mark onMove leaves; it is tested before the tap, so a node dragged out
    // goes even if the finger ended near its start.
    if (!node->isVisible()) node->removeFromParent(true);
    else if (isTap(touch)) removeFromParent(true);
}

void SelectOperateView::onMove(eng::Touch* touch) {
    eng::Node* node = getParent();
    if (!node) return;
    const eng::Vec2 p = toParentSpace(touch->getLocation());
    node->setPosition(p);
    if (p.x <= leftBottom_.x || p.x >= rightTop_.x || p.y <= leftBottom_.y || p.y >= rightTop_.y) node->setVisible(false);
}
