/*
 * Tracks the frame on show through two pointers, while the frame itself lives as a child of the
 * edited node. Both add methods remove the old frame, then create, place and record the new one. A
 * frame reports back through clearSelectOperate when it leaves the scene and through forget when
 * it is destroyed.
 */
#include "toolkit/select_operate_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "shell/core/game_reset.h"
#include "toolkit/select_operate_no_move_view.h"
#include "toolkit/select_operate_view.h"

SelectOperateManager* SelectOperateManager::getInstance() {
    static SelectOperateManager* instance = [] {
        auto* m = new SelectOperateManager();
        // The reset assigns a fresh value into the same object, so pointers got from getInstance
        // stay valid.
        registerGameReset([m] { *m = SelectOperateManager(); });
        return m;
    }();
    return instance;
}

void SelectOperateManager::place(eng::Node* frame, eng::Node* node) {
    const eng::Size size = node->getContentSize();
    node->addChild(frame);
    frame->setPosition(size.width / 2.f, size.height / 2.f);
    const float own = frame->getContentSize().width;
    // The test avoids dividing by zero for a frame without width. A 100 x 60 node with a frame 200
    // wide gives (100 + 10) / 200 = 0.55.
    if (own > 0.f) frame->setScale((std::max(size.width, size.height) + kFrameMargin) / own);
}

void SelectOperateManager::addSelectOperate(eng::Node* node, eng::Vec2 leftBottom, eng::Vec2 rightTop) {
    // Comes before the null check, so a null node still clears the old frame, and before the new
    // pointer is stored, because the old frame's onExit nulls both.
    removeSelectOperate();
    if (!node) {
        eng::log("SelectOperateManager: no node for the frame");
        return;
    }
    SelectOperateView* frame = BaseView::createView<SelectOperateView>();
    if (!frame) return;
    frame->setLeftBottom(leftBottom);
    frame->setRightTop(rightTop);
    place(frame, node);
    frame_ = frame;
}

void SelectOperateManager::addSelectOperateNoMove(eng::Node* node) {
    removeSelectOperate();
    if (!node) {
        eng::log("SelectOperateManager: no node for the frame");
        return;
    }
    SelectOperateNoMoveView* frame = BaseView::createView<SelectOperateNoMoveView>();
    if (!frame) return;
    place(frame, node);
    noMoveFrame_ = frame;
}

void SelectOperateManager::removeSelectOperate() {
    // Removing a frame from the scene clears both pointers (its onExit); take them first.
    SelectOperateView* frame = frame_;
    SelectOperateNoMoveView* noMove = noMoveFrame_;
    frame_ = nullptr;
    noMoveFrame_ = nullptr;
    if (frame) frame->removeFromParent(true);
    if (noMove) noMove->removeFromParent(true);
}

void SelectOperateManager::clearSelectOperate() {
    frame_ = nullptr;
    noMoveFrame_ = nullptr;
}

void SelectOperateManager::forget(const eng::Node* frame) {
    if (frame_ == frame) frame_ = nullptr;
    if (noMoveFrame_ == frame) noMoveFrame_ = nullptr;
}
