// EffectLayer: the third layer of the scene, for guide hands, particles, the dragged copy
// ("drop_view") and the loading overlay.
//
// While the layer is in the scene it has a one-by-one, swallowing touch listener with the fixed
// priority kPriority (-3): onTouchBegan claims a touch exactly when the layer has a child named
// "drop_view", so while a drag is under way no view under it sees a new touch (pop-ups with
// priorities -4 and lower are still asked first). The other touch operations do nothing.
// Leaving the scene removes the listener.
//
// Life: as MainLayer's (shell/core/layer_singleton.h): created by the first getInstance(), kept
// until a game reset.
#pragma once

#include "engine/input/touch.h"
#include "engine/scene/scene.h"

class EffectLayer : public eng::Layer {
public:
    static constexpr int kPriority = -3;
    static constexpr const char* kDropViewName = "drop_view";

    static EffectLayer* getInstance();

    EffectLayer() = default;

    void onEnter() override;
    void onExit() override;

    virtual bool onTouchBegan(eng::Touch* touch);
    virtual void onTouchMoved(eng::Touch* touch) {}
    virtual void onTouchEnded(eng::Touch* touch) {}
    virtual void onTouchCancelled(eng::Touch* touch) {}

private:
    eng::TouchListener* listener_ = nullptr;  // owned by the dispatcher while registered
};
