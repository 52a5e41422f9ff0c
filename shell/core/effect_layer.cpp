/*
 * Ties a touch listener to the layer's time in the scene and lets it claim new touches during a
 * drag.
 */
#include "shell/core/effect_layer.h"
#include "shell/core/touch_binding.h"

#include "engine/input/touch_dispatcher.h"
#include "shell/core/layer_singleton.h"

namespace {
EffectLayer* g_effectLayer = nullptr;
}

EffectLayer* EffectLayer::getInstance() {
    return layerSingleton(g_effectLayer, [](EffectLayer*) { return true; });
}

void EffectLayer::onEnter() {
    eng::TouchDispatcher& dispatcher = eng::TouchDispatcher::get();
    // Entering again without an exit in between would otherwise leave the earlier listener
    // registered beside the new one.
    if (listener_ && listener_->isRegistered()) dispatcher.removeListener(listener_);
    listener_ = eng::TouchListener::create();
    bindTouchOperations(listener_, this);
    dispatcher.addListener(listener_, kPriority);
    eng::Layer::onEnter();
}

void EffectLayer::onExit() {
    if (listener_) {
        eng::TouchDispatcher::get().removeListener(listener_);
        // Cleared because the dispatcher owned the listener: onEnter would otherwise call
        // isRegistered() through the old pointer.
        listener_ = nullptr;
    }
    eng::Layer::onExit();
}

bool EffectLayer::onTouchBegan(eng::Touch* touch) { return getChildByName(kDropViewName) != nullptr; }
