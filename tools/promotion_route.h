// The play-through's promotion leg, against a loopback promotion server (tools/promo_server.h).
//
// startPromotion(server): points the game at the server, serves its three lists (5 apps for
// the exit dialog, 4 new apps, 9 hot apps, icons from the generated asset pack) and reports
// the installed apps (none) as the Java side does after the launch.
//
// playPromotionRoute(host, hooks), on the title screen: waits for the lists and every icon,
// presses the Back key, shows the exit dialog with its three apps (screenshot "exit_dialog"),
// taps its "more_apps", shows the more-apps page with the new row and both hot rows filled
// (screenshot "more_apps"), closes the page, then the dialog. Answers "" at its end, otherwise
// what did not happen. While a request is on the wire each of its waits also sleeps one frame
// interval of real time, so that the network keeps pace with the game clock.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "engine/host/host.h"
#include "engine/input/keyboard.h"
#include "engine/platform/http_client.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "services/app_manager.h"
#include "services/app_view.h"
#include "services/promotion_server.h"
#include "services/tui_chu_view.h"
#include "tools/promo_server.h"
#include "tools/route_common.h"

inline void startPromotion(PromoServer& server) {
    auto apps = [](const char* prefix, int count, int firstIcon) {
        std::vector<PromoServer::App> out;
        for (int i = 0; i < count; ++i) {
            char icon[32];
            std::snprintf(icon, sizeof icon, "icon_%02d.png", firstIcon + i);
            const std::string name = std::string(prefix) + " " + std::to_string(i + 1);
            out.push_back({100 * firstIcon + i, name, std::string("org.promo.") + prefix + std::to_string(i + 1), icon});
        }
        return out;
    };
    setPromotionServer(server.base());
    server.setList(APP_LIST_TUICHU, apps("Exit", 5, 1));
    server.setList(APP_LIST_XIN, apps("New", 4, 6));
    server.setList(APP_LIST_HUOBAO, apps("Hot", 9, 10));
    eng::ScriptedJavaSide::get().callNative("APPListManager", "setAppList", std::string(""));
}

inline std::string playPromotionRoute(eng::Host& host, const RouteHooks& hooks) {
    auto wait = [&hooks](const std::function<bool()>& done, float seconds) {
        return hooks.waitFor(
            [&done] {
                if (eng::HttpClient::get().inFlight() > 0) std::this_thread::sleep_for(std::chrono::microseconds(16667));
                return done();
            },
            seconds);
    };
    auto tap = [&host](eng::Node* node, const char* what) {
        std::printf("tap %s\n", what);
        host.tap(eng::Host::centreOf(node));
    };
    auto everythingIn = [] {
        AppManager* a = AppManager::getInstance();
        if (!a->tuichuReceived || !a->xinReceived || !a->huobaoReceived) return false;
        for (const auto* list : {&a->tuichuApps, &a->xinApps, &a->huobaoApps})
            for (const APP_TYPE& app : *list)
                if (!app.image) return false;
        return true;
    };
    if (!wait(everythingIn, 15.f)) return "the promoted apps and their icons did not arrive";
    std::printf("promotion: lists and icons arrived\n");

    std::printf("key back\n");
    host.pressKey(eng::kKeyBack);
    host.releaseKey(eng::kKeyBack);
    TuiChuView* dialog = nullptr;
    auto dialogFilled = [&dialog] {
        dialog = dynamic_cast<TuiChuView*>(eng::Engine::instance().runningScene()->getChildByName("tuichu_view"));
        return dialog && dialog->getPicker().filledCount() == 3 && dialog->getNumberOfRunningActions() == 0;
    };
    if (!wait(dialogFilled, 2.f)) return "the Back key did not open the exit dialog with three apps";
    hooks.shot("exit_dialog");

    tap(dialog->getUINode()->getChildByName("more_apps"), "more_apps");
    AppView* page = nullptr;
    auto pageFilled = [&page] {
        page = dynamic_cast<AppView*>(eng::Engine::instance().runningScene()->getChildByName("app_view"));
        if (!page || page->getCengCount() != 2) return false;
        eng::Node* rows = page->getUINode()->getChildByName("gundong")->getChildByName("gengduo");
        eng::Node* last = rows->getChildByTag(1);
        return last && last->getChildByName("gengduo")->getChildren()[2]->isVisible() &&
               page->getNumberOfRunningActions() == 0;
    };
    if (!wait(pageFilled, 5.f)) return "the more-apps page did not fill its rows";
    wait([] { return false; }, 0.5f);  // the last icons fade in
    hooks.shot("more_apps");

    tap(page->getCloseNode()->getChildByName("close"), "close the more-apps page");
    if (!wait([] { return !eng::Engine::instance().runningScene()->getChildByName("app_view"); }, 1.5f))
        return "the more-apps page did not close";
    tap(dialog->getUINode()->getChildByName("close"), "close the exit dialog");
    if (!wait([] { return !eng::Engine::instance().runningScene()->getChildByName("tuichu_view"); }, 1.f))
        return "the exit dialog did not close";
    return "";
}
