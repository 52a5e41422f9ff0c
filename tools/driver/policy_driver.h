// Driving the privacy-policy panel (YinSiZhengCeKuangView, on the running scene) from the
// title's policy button (YinSiZhengCeHengPingView), against a PromoServer that serves the
// policy text (PromoServer::setPolicyHtml; serveStandardLists serves kStandardPolicy).
#pragma once

#include "services/yin_si_zheng_ce_kuang_view.h"
#include "tools/driver/driver.h"

namespace drive {

class PolicyDriver : public Driver {
public:
    // The HTML the standard promotion server serves as the policy.
    static const char* const kStandardPolicy;

    PolicyDriver() = default;
    explicit PolicyDriver(const Driver& on) : Driver(on) {}

    // The panel on the running scene, or null.
    static YinSiZhengCeKuangView* panel();
    // The title's policy button's shown child (the current language's); throws when there is
    // none.
    eng::Node* titlePolicyButton() const;

    // ---- the route's leg, on the title
    // Taps the title's policy button; waits (3 s at most) for the panel with its text scrolled
    // to the top; shot "policy".
    YinSiZhengCeKuangView* openFromTitle();
    // Drags the text up by a third of the window; shot "policy_scrolled".
    void scrollText();
    // Taps "close" and checks the panel has gone.
    void closePanel();
    // The three above in that order.
    void playPolicyPanel();
};

}  // namespace drive
