/*
 * Ties one touch listener's registration to the view's time in the scene. Both overrides call
 * eng::Node's version directly, which bypasses BaseView's.
 */
#include "shell/core/sui_view.h"

#include "engine/input/touch_dispatcher.h"

void SUIView::onEnter() {
    addFixedListener(kPriority);
    eng::Node::onEnter();
}

void SUIView::onExit() {
    removeFixedListener();
    eng::Node::onExit();
}

void SUIView::addFixedListener(int priority) {
    eng::TouchDispatcher& dispatcher = eng::TouchDispatcher::get();
    // Without this, a second call would leave the earlier listener registered beside the new one.
    if (suiListener_ && suiListener_->isRegistered()) dispatcher.removeListener(suiListener_);
    suiListener_ = eng::TouchListener::create();
    bindTouchHandlers(suiListener_);
    dispatcher.addListener(suiListener_, priority);
}

void SUIView::removeFixedListener() {
    if (suiListener_) {
        eng::TouchDispatcher::get().removeListener(suiListener_);
        suiListener_ = nullptr;
    }
}
