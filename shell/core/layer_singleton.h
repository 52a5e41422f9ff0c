// The creation rule of the scene's layer singletons (MainLayer, ButtonLayer, EffectLayer,
// UiLayer): the first call allocates the layer without throwing and runs its initialisation;
// a failed initialisation deletes it and leaves the slot empty. The slot then keeps one
// reference on the layer (the scene holds another once the layer is added), so the pointer
// stays valid even before the layer has a parent. A game reset (shell/core/game_reset.h) drops
// that reference and empties the slot, so the next boot builds fresh layers.
#pragma once

#include <new>

#include "shell/core/game_reset.h"

template <class T, class Init>
T* layerSingleton(T*& slot, Init init) {
    if (slot) return slot;
    static bool registered = false;
    if (!registered) {
        registered = true;
        registerGameReset([&slot] {
            T* old = slot;
            slot = nullptr;
            if (old) old->release();
        });
    }
    T* layer = new (std::nothrow) T();
    if (!layer) return nullptr;
    if (!init(layer)) {
        delete layer;
        return nullptr;
    }
    slot = layer;
    return layer;
}
