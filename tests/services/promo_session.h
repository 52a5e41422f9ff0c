// A player's session with the promotion client and its views: the game booted as a returning
// player (consent given) on the title screen, with the engine's real HTTP client (libcurl)
// against a PromoServer on 127.0.0.1 that the fixture starts and points the game at.
//
// Time: frame() runs one frame of 1/60 s; while a request is on the wire it first waits one
// frame interval of real time, so the network keeps pace with the game clock (a loopback reply
// then arrives within a frame or two). play(s) and waitNet(...) are built on it.
//
// The standard lists (serveStandardLists): an exit list of 5 apps, a new-apps list of 4 (the
// page has 6 new-apps slots) and a hot list of 9 (a full row and a partial one), all with
// real PNG icons served from the generated asset pack ("promo_server/icon_NN.png").
#pragma once

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/platform/http_client.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/scene/scene.h"
#include "games/care/qxgame_jiu_zhi_view.h"
#include "services/app_manager.h"
#include "services/cai_ni_xi_huan_view.h"
#include "services/promotion_server.h"
#include "shell/app/home_view.h"
#include "shell/core/ui_layer.h"
#include "tests/support/game_session.h"
#include "tools/promo_server.h"

class PromoSession : public GameSession {
public:
    void SetUp() override {
        GameSession::SetUp();
        server = std::make_unique<PromoServer>(std::string(HC_GEN_ASSET_DIR) + "/promo_server");
        ASSERT_TRUE(server->running());
    }
    void TearDown() override {
        GameSession::TearDown();
        server.reset();
        setPromotionServer(kPromotionServerDefault);
    }

    using App = PromoServer::App;

    static std::vector<App> makeApps(const std::string& prefix, int count, int firstIcon, int firstId = 1) {
        std::vector<App> out;
        for (int i = 0; i < count; ++i) {
            char icon[32];
            std::snprintf(icon, sizeof icon, "icon_%02d.png", firstIcon + i);
            out.push_back({firstId + i, prefix + std::to_string(i + 1), "org.promo." + prefix + std::to_string(i + 1),
                           icon});
        }
        return out;
    }
    void serveStandardLists() {
        server->setList(APP_LIST_TUICHU, makeApps("exit", 5, 1, 100));
        server->setList(APP_LIST_XIN, makeApps("new", 4, 6, 200));
        server->setList(APP_LIST_HUOBAO, makeApps("hot", 9, 10, 300));
    }

    // Boots as a returning player with the real HTTP client and waits for the title screen.
    void bootAtTitle() {
        storeConsent();
        ASSERT_TRUE(bootHost());
        host().config().realHttp = true;
        ASSERT_TRUE(host().restart());
        ASSERT_TRUE(setPromotionServer(server->base()));
        ASSERT_TRUE(waitFor([] { return showing<HomeView>() && overlayGone(); }, 8.f)) << "no title";
    }
    // The Java side reports the installed apps (comma-separated package names).
    void reportInstalledApps(const std::string& packages) {
        eng::ScriptedJavaSide::get().callNative("APPListManager", "setAppList", packages);
    }
    // Boots at the title, serves the standard lists and waits until every icon has arrived.
    void bootWithEverythingLoaded(const std::string& installed = "") {
        serveStandardLists();
        ASSERT_NO_FATAL_FAILURE(bootAtTitle());
        reportInstalledApps(installed);
        ASSERT_TRUE(waitNet([] { return allIconsIn(); }, 10.f)) << "the icons did not all arrive";
    }

    void frame() {
        if (eng::HttpClient::get().inFlight() > 0) std::this_thread::sleep_for(std::chrono::microseconds(16667));
        host().frame();
    }
    void play(double s) {
        for (int i = 0, n = static_cast<int>(std::lround(s * 60.0)); i < n; ++i) frame();
    }
    template <class Done>
    bool waitNet(Done done, float limit) {
        for (int i = 0, n = static_cast<int>(limit * 60.f + 0.5f); i <= n; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    // From the title to the treatment (scene 5) by touch: banners are shown from scene 4 on.
    void reachTreatment() {
        ASSERT_NO_FATAL_FAILURE(reachMap());
        ASSERT_NO_FATAL_FAILURE(tapLevel(1));
        ASSERT_TRUE(waitFor([] { return showing<QXGAMEJiuZhiView>() && overlayGone(); }, 8.f)) << "no treatment";
    }
    // The guess-you-like pop-up as the show stage opens it: allocated, initialised, added to
    // UiLayer.
    static CaiNiXiHuanView* openGuessPopup() {
        CaiNiXiHuanView* popup = BaseView::createView<CaiNiXiHuanView>();
        UiLayer::getInstance()->addChild(popup);
        return popup;
    }

    static AppManager& apps() { return *AppManager::getInstance(); }
    static bool allIconsIn() {
        AppManager& a = apps();
        if (!a.tuichuReceived || !a.xinReceived || !a.huobaoReceived) return false;
        for (const auto* list : {&a.tuichuApps, &a.xinApps, &a.huobaoApps})
            for (const APP_TYPE& app : *list)
                if (!app.image) return false;
        return true;
    }
    static eng::Scene* scene() { return eng::Engine::instance().runningScene(); }

    // The Back key, pressed and released, and one frame for it to arrive.
    void pressBack() {
        host().pressKey(eng::kKeyBack);
        host().releaseKey(eng::kKeyBack);
        frame();
    }
    // Taps the centre of a node (press, a frame, release, a frame).
    void tapNode(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        host().tap(eng::Host::centreOf(node));
    }
    // The arguments of every call of a Java method so far, in order.
    static std::vector<std::string> javaArgs(const std::string& method) {
        std::vector<std::string> out;
        for (const eng::JavaCall& c : eng::ScriptedJavaSide::get().calls())
            if (c.method == method) out.push_back(c.args.empty() ? "" : c.args.front());
        return out;
    }
    static int javaCount(const std::string& method) {
        int n = 0;
        for (const eng::JavaCall& c : eng::ScriptedJavaSide::get().calls()) n += c.method == method;
        return n;
    }
    // How many log lines so far contain the fragment.
    int logCount(const std::string& fragment) {
        int n = 0;
        for (const eng::LogLine& l : host().logLines()) n += l.text.find(fragment) != std::string::npos;
        return n;
    }

    std::unique_ptr<PromoServer> server;
};
