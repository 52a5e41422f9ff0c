// Driving the promotion pages: the exit dialog that the Back key opens once consent is given
// (TuiChuView, "tuichu_view" on the running scene), the more-apps page that its "more_apps"
// opens (AppView, "app_view"), and the lists of promoted apps they show, served by a
// PromoServer on 127.0.0.1 through the real HTTP client (GameSetup::realHttp).
//
// The standard lists (serveStandardLists): an exit list of 5 apps, a new-apps list of 4 (the
// page has 6 new-apps slots) and a hot list of 9 (a full row and a partial one), named
// "exitN", "newN", "hotN" with packages "org.promo.exitN" ..., ids from 100, 200 and 300, and
// real PNG icons from the generated asset pack ("promo_server/icon_NN.png": exit 1-5, new 6-9,
// hot 10-18), and the policy text PolicyDriver::kStandardPolicy.
#pragma once

#include <string>
#include <vector>

#include "services/add_more_view.h"
#include "services/app_manager.h"
#include "services/app_view.h"
#include "services/tui_chu_view.h"
#include "tools/driver/driver.h"
#include "tools/driver/promo_server.h"

namespace eng {
class Scene;
}

namespace drive {

class PromotionDriver : public Driver {
  public:
    PromotionDriver() = default;
    explicit PromotionDriver(const Driver& on) : Driver(on) {}

    // ---- the server
    // The folder of the icons a PromoServer serves: "promo_server" under the first asset root
    // that holds it; throws when none does.
    std::string iconFolder() const;
    // `count` apps named prefix1, prefix2, ... (package "org.promo." + name), with the icons
    // icon_NN.png from `firstIcon` on and ids from `firstId` on.
    static std::vector<PromoServer::App> makeApps(const std::string& prefix, int count, int firstIcon,
                                                  int firstId = 1);
    static void serveStandardLists(PromoServer& server);
    // Points the game at the server (setPromotionServer); throws when refused.
    static void pointAt(const PromoServer& server);
    // The Java side reports the installed apps (comma-separated package names), which starts
    // the list requests.
    static void reportInstalledApps(const std::string& packages);
    // On a running server: serves the standard lists, points the game at it and reports no app
    // installed, as the Java side does after the launch.
    static void startPromotion(PromoServer& server);

    // ---- what the game holds
    static AppManager& apps();
    // The three lists received and every app's icon in.
    static bool allIconsIn();
    static eng::Scene* scene();
    // The exit dialog / the more-apps page on the running scene, or null.
    static TuiChuView* exitDialog();
    static AppView* moreAppsPage();
    // The carousel of the title's more-games button, or null (not on the title).
    static AddMoreView* titleCarousel();

    // ---- keys
    // The Back key, pressed and released, and one frame for it to arrive.
    void pressBack();

    // ---- the route's leg, on the title after startPromotion
    // Waits (15 s at most) for the lists and every icon.
    void awaitEverything();
    // The Back key; waits (2 s at most) for the dialog with three apps, settled; shot
    // "exit_dialog".
    TuiChuView* openExitDialog();
    // Taps the dialog's "more_apps"; waits (5 s at most) for the page with its new row and both
    // hot rows filled, and 0.5 s for the last icons to fade in; shot "more_apps".
    AppView* openMoreApps();
    // Taps the page's close button and waits (1.5 s at most) for it to go.
    void closeMoreApps();
    // Taps the dialog's "close" and waits (1 s at most) for it to go.
    void closeExitDialog();
    // All of the above in that order.
    void playExitDialog();
    // On the title: waits (3 s at most) for the more-games carousel with its three apps and
    // 0.5 s more; shot "more_games".
    void showMoreGames();
};

}  // namespace drive
