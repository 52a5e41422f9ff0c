// A player's session with the promotion client and its views: a GameSession on the promotion
// driver (tools/driver/promotion_driver.h) with a PromoServer on 127.0.0.1 that the fixture
// starts for each test, and the engine's real HTTP client (libcurl) pointed at it by
// bootAtTitle(). While a request is on the wire each frame also waits one frame interval of
// real time (GameSetup::realHttp), so a loopback reply arrives within a frame or two.
//
// serveStandardLists() serves the driver's standard lists (5 exit apps, 4 new, 9 hot, real PNG
// icons); a test changes any of them with server->setList / setIcon before or after the boot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/scripted_java_side.h"
#include "games/care/qxgame_jiu_zhi_view.h"
#include "services/cai_ni_xi_huan_view.h"
#include "services/more_games_view.h"
#include "services/promotion_server.h"
#include "shell/app/home_view.h"
#include "shell/core/ui_layer.h"
#include "tests/support/game_session.h"
#include "tools/driver/promo_server.h"
#include "tools/driver/promotion_driver.h"

using drive::PromoServer;

class PromoSession : public GameSession<drive::PromotionDriver> {
public:
    void SetUp() override {
        GameSession::SetUp();
        server = std::make_unique<PromoServer>(iconFolder());
        ASSERT_TRUE(server->running());
    }
    void TearDown() override {
        GameSession::TearDown();
        server.reset();
        setPromotionServer(kPromotionServerDefault);
    }

    using App = PromoServer::App;

    void serveStandardLists() { PromotionDriver::serveStandardLists(*server); }

    // Boots as a returning player with the real HTTP client and waits for the title screen.
    void bootAtTitle() {
        storeConsent();
        setup().realHttp = true;
        ASSERT_TRUE(bootHost());
        pointAt(*server);
        ASSERT_TRUE(waitFor([] { return showing<HomeView>() && overlayGone(); }, 8.0)) << "no title";
    }
    // Takes the title's more-games button (and its carousel, which asks for the icons of its own
    // slots) off the title screen, so that only the icon driver asks for icons.
    static void removeTitleMoreGames() {
        HomeView* title = showing<HomeView>();
        if (!title) return;
        for (eng::Node* n : std::vector<eng::Node*>(title->getChildren()))
            if (dynamic_cast<MoreGamesView*>(n)) n->removeFromParent();
    }
    // Boots at the title, serves the standard lists and waits until every icon has arrived.
    void bootWithEverythingLoaded(const std::string& installed = "") {
        serveStandardLists();
        ASSERT_NO_FATAL_FAILURE(bootAtTitle());
        reportInstalledApps(installed);
        ASSERT_TRUE(waitFor(allIconsIn, 10.0)) << "the icons did not all arrive";
    }

    // From the title to the treatment (scene 5) by touch: banners are shown from scene 4 on.
    void reachTreatment() {
        reachMap();
        tapLevel(1);
        ASSERT_TRUE(waitFor([] { return showing<QXGAMEJiuZhiView>() && overlayGone(); }, 8.0))
            << "no treatment";
    }
    // The guess-you-like pop-up as the show stage opens it: allocated, initialised, added to
    // UiLayer.
    static CaiNiXiHuanView* openGuessPopup() {
        CaiNiXiHuanView* popup = BaseView::createView<CaiNiXiHuanView>();
        UiLayer::getInstance()->addChild(popup);
        return popup;
    }

    // The arguments of every call of a Java method so far, in order.
    static std::vector<std::string> javaArgs(const std::string& method) {
        std::vector<std::string> out;
        for (const eng::JavaCall& c : java().calls())
            if (c.method == method) out.push_back(c.args.empty() ? "" : c.args.front());
        return out;
    }
    // How many log lines so far contain the fragment.
    int logCount(const std::string& fragment) {
        int n = 0;
        for (const eng::LogLine& l : host().logLines()) n += l.text.find(fragment) != std::string::npos;
        return n;
    }

    std::unique_ptr<PromoServer> server;
};
