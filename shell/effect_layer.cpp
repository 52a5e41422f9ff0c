/*
 * Keeps a touch listener registered for as long as the layer is entered. onEnter builds a new
 * listener that forwards its four events to the layer's methods, and onExit unregisters it and
 * drops the pointer. The callbacks hold a bare this, so the listener must not outlive the layer in
 * the dispatcher.
 */
#include "shell/effect_layer.h"

#include "engine/input/touch_dispatcher.h"
#include "shell/layer_singleton.h"

namespace {
EffectLayer* g_effectLayer = nullptr;
}

EffectLayer* EffectLayer::getInstance() {
    return layerSingleton(g_effectLayer, [](EffectLayer*) { return true; });
}

void EffectLayer::onEnter() {
    eng::TouchDispatcher& dispatcher = eng::TouchDispatcher::get();
    // Without this, a second onEnter would leave the earlier listener registered beside the new
    // one.
    if (listener_ && listener_->isRegistered()) dispatcher.removeListener(listener_);
    listener_ = eng::TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onBegan = [this](eng::Touch& t) { return onTouchBegan(&t); };
    listener_->onMoved = [this](eng::Touch& t) { onTouchMoved(&t); };
    listener_->onEnded = [this](eng::Touch& t) { onTouchEnded(&t); };
    listener_->onCancelled = [this](eng::Touch& t) { onTouchCancelled(&t); };
    dispatcher.addListener(listener_, kPriority);
    eng::Layer::onEnter();
}

void EffectLayer::onExit() {
    if (listener_) {
        eng::TouchDispatcher::get().removeListener(listener_);
        listener_ = nullptr;
    }
    eng::Layer::onExit();
}

// The touch position plays no part: the layer claims a touch wherever it lands while the named
// child exists.
bool EffectLayer::onTouchBegan(eng::Touch* touch) { return getChildByName(kDropViewName) != nullptr; }
