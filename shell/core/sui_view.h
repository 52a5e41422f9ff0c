// SUIView: a BaseView for pop-ups that take touches before the screen under them.
//
// On entering the scene it registers its own one-by-one, swallowing listener (bound to the same
// touch operations) with the fixed priority kPriority (-4): asked before every scene-graph
// listener and before EffectLayer's -3, after the screenshot pop-up's -5 and the cross-promotion
// pop-ups' -9 to -11. The BaseView listener is never made, so clearEvent() does nothing here.
// Leaving the scene removes the listener.
//
// A subclass that replaces onEnter and onExit (a pop-up with a priority of its own) uses
// addFixedListener(priority) and removeFixedListener() for the same listener.
#pragma once

#include "shell/core/base_view.h"

class SUIView : public BaseView {
public:
    static constexpr int kPriority = -4;

    void onEnter() override;
    void onExit() override;
    eng::TouchListener* getSUIListener() const { return suiListener_; }

protected:
    // Registers a fresh swallowing one-by-one listener bound to the touch operations at the
    // fixed priority, replacing an earlier one.
    void addFixedListener(int priority);
    void removeFixedListener();

private:
    eng::TouchListener* suiListener_ = nullptr;  // owned by the dispatcher while registered
};
