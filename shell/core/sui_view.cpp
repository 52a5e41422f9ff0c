#include "shell/core/sui_view.h"

#include "engine/input/touch_dispatcher.h"

void SUIView::onEnter() {
    eng::TouchDispatcher& dispatcher = eng::TouchDispatcher::get();
    if (suiListener_ && suiListener_->isRegistered()) dispatcher.removeListener(suiListener_);
    suiListener_ = eng::TouchListener::create();
    bindTouchHandlers(suiListener_);
    dispatcher.addListener(suiListener_, kPriority);
    eng::Node::onEnter();
}

void SUIView::onExit() {
    if (suiListener_) {
        eng::TouchDispatcher::get().removeListener(suiListener_);
        suiListener_ = nullptr;
    }
    eng::Node::onExit();
}
