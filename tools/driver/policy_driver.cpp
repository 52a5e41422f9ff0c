/*
 * Opens the privacy panel from the title, drags its text and closes it, checking the result of
 * each step. The panel is searched for again on the running scene whenever it is needed, so no
 * pointer is kept between steps. Scrolling and closing expect the panel to be open already, as
 * opening it from the title leaves it.
 */
#include "tools/driver/policy_driver.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "services/yin_si_zheng_ce_heng_ping_view.h"
#include "shell/app/home_view.h"

namespace drive {

const char* const PolicyDriver::kStandardPolicy =
    "<p><strong>Privacy policy</strong></p>"
    "<p>This game collects no personal data.&nbsp;It keeps your settings on this device only.</p>"
    "<p>Promoted apps:<br/>the game asks our server for a list of other apps and their icons.</p>"
    "<p>Ads:<br/>ads are shown by the app's ad partners &amp; follow their own policies.</p>"
    "<p>Questions?<br/>Write to us from the app's store page.</p>"
    "<p></p>"
    "<p>1. What we store<br/>2. What we send<br/>3. How to ask us to delete it</p>"
    "<p>Thank you for playing!</p>";

YinSiZhengCeKuangView* PolicyDriver::panel() {
    eng::Scene* scene = eng::Engine::instance().runningScene();
    if (!scene) return nullptr;
    for (eng::Node* n : scene->getChildren())
        if (auto* p = dynamic_cast<YinSiZhengCeKuangView*>(n)) return p;
    return nullptr;
}

eng::Node* PolicyDriver::titlePolicyButton() const {
    HomeView* title = showing<HomeView>();
    if (!title) fail("not on the title screen");
    for (eng::Node* n : title->getChildren()) {
        auto* button = dynamic_cast<YinSiZhengCeHengPingView*>(n);
        // Hidden children are skipped, and if several are visible the last one wins. A button with
        // nothing shown does not end the search; the title's next child is tried.
        eng::Node* shown = nullptr;
        if (button && button->getUINode())
            if (eng::Node* row = button->getUINode()->getChildByName("yinsizhengce"))
                for (eng::Node* c : row->getChildren())
                    if (c->isVisible()) shown = c;
        if (shown) return shown;
    }
    fail("the title shows no policy button");
}

YinSiZhengCeKuangView* PolicyDriver::openFromTitle() {
    say("tap policy");
    tap(titlePolicyButton());
    // The panel can be there before its scroll view, so the wait asks for both.
    auto ready = [] {
        YinSiZhengCeKuangView* p = panel();
        return p && p->getScrollView() != nullptr;
    };
    if (!waitFor(ready, 3.0)) fail("the policy button opened no panel with the policy text");
    eng::ScrollView* scroll = panel()->getScrollView();
    // The lowest offset is the top of the text; dragging the text up raises y, which scrollText
    // checks.
    if (scroll->getContentOffset().y != scroll->minContainerOffset().y)
        fail("the policy text is not at its top");
    seconds(0.2);
    shot("policy");
    return panel();
}

void PolicyDriver::scrollText() {
    const eng::Size win = eng::Engine::instance().windowSize();
    eng::ScrollView* scroll = panel()->getScrollView();
    const float before = scroll->getContentOffset().y;
    say("drag policy text");
    press({win.width / 2, win.height / 4});
    // In a window 720 high the finger goes from 180 to 420 in six moves of 40, a third of the
    // height.
    for (int i = 1; i <= 6; ++i) moveTo({win.width / 2, win.height / 4 + win.height / 18 * i});
    release();
    if (!(scroll->getContentOffset().y > before)) fail("the policy text did not scroll");
    shot("policy_scrolled");
}

void PolicyDriver::closePanel() {
    say("tap policy close");
    tap(panel()->getCloseNode()->getChildByName("close"));
    // There is no wait here: the panel must be gone by the time the tap returns.
    if (panel()) fail("the policy panel did not close");
}

void PolicyDriver::playPolicyPanel() {
    openFromTitle();
    scrollText();
    closePanel();
}

}  // namespace drive
