// playthrough --assets DIR --generated DIR --out DIR [--languages]
//
// Plays the game's route headless, as a player would, in the engine's host with the asset pack
// and the scripted Java side (the splash ad closes 1 s after it is asked for):
//   first start: the consent view -> agree -> the logo -> the Java side reports the splash
//   closed -> the title screen -> its title revealed -> the language bubble opens the language
//   picker, which is closed again (tools/language_route.h) -> the start button tapped -> the level map -> level 1 tapped -> the treatment scene, played from its first dialogue
//   to its finale (tools/treatment_route.h) -> the Next button -> the map
//   (the marker on level 1) -> level 2 -> the spa, played from its first dialogue to its
//   finale (tools/spa_route.h) -> the top buttons folded out, the screenshot pop-up opened by the
//   save button, a photo saved (OUT/data/screenshot.png) and the pop-up closed, the buttons
//   folded in -> the Next button -> the
//   map -> level 3 -> the shopping, its ten wishes (tools/shopping_route.h) ->
//   the Next button -> the feeding game.
// It prints one line per scene change ("scene N name"), per call to the Java side
// ("java METHOD SIGNATURE [args]"), per tap ("tap WHAT") and per finale, writes a PNG
// screenshot of each scene into the out folder (NN_name.png) and ends with "route complete". The settings live in
// OUT/data, emptied at the start so that every run is a first start.
// With --languages it plays to the title only, then picks each of the 13 languages in the
// picker in turn and writes the title with the picker open in that language
// (NN_language_STEM.png); it ends with "languages complete".
//
// Exit status: 0 when the route reached its end; 1 with a line "route broken: REASON" when a
// step did not come within its time; 2 on bad arguments.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/host/host.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/picture_item.h"
#include "games/care/qxgame_jiu_zhi_view.h"
#include "games/care/qxgame_spa_view.h"
#include "services/yin_si_view.h"
#include "shell/app/button_layer.h"
#include "shell/app/game_application.h"
#include "shell/app/home_view.h"
#include "shell/app/loading_view.h"
#include "shell/app/logo_view.h"
#include "shell/app/map_view.h"
#include "shell/app/print_screen_view.h"
#include "shell/app/screen_manager.h"
#include "shell/app/scripted_java_answers.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "shell/core/ui_layer.h"
#include "tools/language_route.h"
#include "tools/shopping_route.h"
#include "tools/spa_route.h"
#include "tools/treatment_route.h"

namespace {

const char* sceneName(int scene) {
    static const char* names[] = {"none",   "logo",     "title",   "map",      "trophy",  "treatment", "spa",
                                  "shopping", "feeding", "hair",   "makeup",   "dressup", "saddle",    "show"};
    return scene >= 0 && scene <= 13 ? names[scene] : "unknown";
}

class Route {
public:
    Route(eng::Host& host, std::string out) : host_(host), out_(std::move(out)) {}

    // Runs frames until `done` holds (checked before each frame), reporting as it goes; false
    // after `seconds` without it.
    bool waitFor(const std::function<bool()>& done, float seconds) {
        const int limit = static_cast<int>(seconds * 60.f + 0.5f);
        for (int i = 0; i <= limit; ++i) {
            report();
            if (done()) return true;
            host_.frame();
        }
        report();
        return done();
    }
    void advance(float seconds) {
        waitFor([] { return false; }, seconds);
    }
    void report() {
        const auto& calls = eng::ScriptedJavaSide::get().calls();
        for (; reported_ < calls.size(); ++reported_) {
            const eng::JavaCall& c = calls[reported_];
            std::string args;
            for (const std::string& a : c.args) args += " \"" + a + "\"";
            std::printf("java %s %s%s\n", c.method.c_str(), c.signature.c_str(), args.c_str());
        }
        const int scene = ScreenManager::getInstance()->currentScene;
        if (scene != scene_) {
            scene_ = scene;
            std::printf("scene %d %s\n", scene, sceneName(scene));
        }
    }
    bool shot(const std::string& name) {
        char file[64];
        std::snprintf(file, sizeof file, "%02d_%s.png", ++shots_, name.c_str());
        const std::string path = out_ + "/" + file;
        const bool ok = host_.screenshot(path) || eng::saveScreenshot(path);
        std::printf("screenshot %s%s\n", file, ok ? "" : " (failed)");
        return ok;
    }
    template <class View>
    static bool showing() {
        return dynamic_cast<View*>(MainLayer::getInstance()->getUINode()) != nullptr;
    }
    // Taps the centre of a node, naming it in the output; false for a null node.
    bool tap(eng::Node* node, const char* what) {
        if (!node) return false;
        std::printf("tap %s\n", what);
        host_.tap(eng::Host::centreOf(node));
        return true;
    }
    static bool sceneIs(CURRENTSCENE scene) { return ScreenManager::getInstance()->currentScene == scene; }
    // The level of the map's path with that tag, or null.
    static eng::Node* mapLevel(int tag) {
        auto* map = dynamic_cast<MapView*>(MainLayer::getInstance()->getUINode());
        eng::Node* shu = map ? map->getUINode()->getChildByName("shu") : nullptr;
        return shu ? shu->getChildByTag(tag) : nullptr;
    }
    static bool overlayGone() {
        for (eng::Node* n : EffectLayer::getInstance()->getChildren())
            if (dynamic_cast<LoadingView*>(n)) return false;
        return true;
    }

private:
    eng::Host& host_;
    std::string out_;
    size_t reported_ = 0;
    int scene_ = 0;
    int shots_ = 0;
};

eng::Host* g_host = nullptr;

int broken(const char* reason) {
    if (g_host)
        for (const eng::LogLine& l : g_host->logLines()) std::printf("log [%s] %s\n", l.tag.c_str(), l.text.c_str());
    std::printf("route broken: %s\n", reason);
    return 1;
}

int play(const std::string& assets, const std::string& generated, const std::string& out, bool languages) {
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    std::filesystem::remove_all(out + "/data", ec);

    eng::HostConfig config;
    config.window = {1024, 680};
    config.dataDir = out + "/data";
    // Absolute roots: a file found under a relative root would be looked up again by its path.
    config.assetRoots = {std::filesystem::absolute(assets).string(), std::filesystem::absolute(generated).string()};
    ScriptedJavaAnswers answers;
    answers.splashCloseDelay = 1.0;
    eng::Host host(config, [answers] {
        configureScriptedJavaSide(answers);
        return createGameApplication();
    });
    g_host = &host;
    if (!host.boot()) return broken("the application did not launch");
    Route route(host, out);

    // First start: the consent view, and no scene yet.
    if (!route.waitFor(Route::showing<YinSiView>, 0.f)) return broken("no consent view on the first start");
    std::printf("consent view shown\n");
    route.advance(0.6f);
    route.shot("consent");
    if (!host.tapNode("agree")) return broken("no agree button");
    std::printf("consent: agree\n");

    // The logo, which asks for the splash ad; the Java side closes it.
    if (!route.waitFor(Route::showing<LogoView>, 1.f)) return broken("the logo did not start");
    route.advance(0.5f);
    route.shot("logo");
    if (!route.waitFor([] { return ScreenManager::getInstance()->currentScene == SCENE_HOME; }, 3.f))
        return broken("the splash close did not lead to the title");

    // The title, behind the loading overlay.
    if (!route.waitFor([] { return Route::showing<HomeView>() && Route::overlayGone(); }, 4.f))
        return broken("the title was not built");
    route.shot("title");

    // The title bar is revealed and the start button drops in; once it is ready, tap it.
    eng::Node* start = nullptr;
    auto startReady = [&start] {
        auto* title = dynamic_cast<HomeView*>(MainLayer::getInstance()->getUINode());
        start = title ? title->getUINode()->getChildByName("kaishi") : nullptr;
        return start && start->isVisible() && start->getOpacity() == 255;
    };
    if (!route.waitFor(startReady, 8.f)) return broken("the start button did not become ready");
    route.shot("title_ready");
    const RouteHooks hooks{[&route](const std::function<bool()>& done, float s) { return route.waitFor(done, s); },
                           [&route](const std::string& name) { route.shot(name); }};
    if (languages) {
        const std::string picked = playLanguageShots(host, hooks);
        if (!picked.empty()) return broken(("languages: " + picked).c_str());
        std::printf("languages complete\n");
        return 0;
    }
    const std::string picker = playLanguagePicker(host, hooks);
    if (!picker.empty()) return broken(("language picker: " + picker).c_str());
    if (!route.waitFor(startReady, 1.f)) return broken("the start button is not ready after the picker");
    route.tap(start, "start");
    if (!route.waitFor([] { return Route::sceneIs(SCENE_MAP); }, 2.f)) return broken("the start button did not lead to the map");

    // The map: levels pop in, taps are taken from 2.7 s after it entered.
    auto mapReady = [] { return Route::showing<MapView>() && Route::overlayGone(); };
    if (!route.waitFor(mapReady, 4.f)) return broken("the map was not built");
    route.advance(1.f);
    route.shot("map");
    if (!route.tap(Route::mapLevel(1), "level 1")) return broken("no level 1 on the map");
    if (!route.waitFor([] { return Route::sceneIs(SCENE_JIUZHI); }, 2.f)) return broken("level 1 did not open the treatment");
    if (!route.waitFor([] { return Route::showing<QXGAMEJiuZhiView>() && Route::overlayGone(); }, 4.f))
        return broken("the treatment scene was not built");
    route.shot("treatment");
    const std::string treated =
        playTreatmentRoute(host, {[&route](const std::function<bool()>& done, float s) { return route.waitFor(done, s); },
                                  [&route](const std::string& name) { route.shot(name); }});
    if (!treated.empty()) return broken(("treatment: " + treated).c_str());

    // Next leads back to the map, which shows the marker on level 1.
    ButtonLayer* buttons = ButtonLayer::getInstance();
    buttons->setNextVisible(true, false);  // a game may hold it back until it is done
    route.tap(buttons->getNextButton(), "next");
    if (!route.waitFor([] { return Route::sceneIs(SCENE_MAP); }, 1.f)) return broken("Next did not lead to the map");
    if (!route.waitFor(mapReady, 4.f)) return broken("the map was not built again");
    route.advance(1.f);
    route.shot("map_again");
    if (!route.tap(Route::mapLevel(2), "level 2")) return broken("no level 2 on the map");
    if (!route.waitFor([] { return Route::sceneIs(SCENE_SPA); }, 2.f)) return broken("level 2 did not open the spa");
    if (!route.waitFor([] { return Route::showing<QXGAMESpaView>() && Route::overlayGone(); }, 4.f))
        return broken("the spa scene was not built");
    route.shot("spa");
    const std::string spaDone =
        playSpaRoute(host, {[&route](const std::function<bool()>& done, float s) { return route.waitFor(done, s); },
                            [&route](const std::string& name) { route.shot(name); }});
    if (!spaDone.empty()) return broken(("spa: " + spaDone).c_str());

    // The settings button folds the column out and in; Next leads back to the map.
    route.tap(buttons->getSetOnButton(), "settings");
    route.advance(0.5f);
    route.shot("spa_menu");
    // The save button: the screenshot pop-up saves a photo through the Java side and closes.
    route.tap(buttons->getSaveButton(), "save");
    PrintScreenView* shotPopUp = nullptr;
    for (eng::Node* n : UiLayer::getInstance()->getChildren())
        if (auto* p = dynamic_cast<PrintScreenView*>(n)) shotPopUp = p;
    if (!shotPopUp) return broken("the save button opened no screenshot pop-up");
    eng::RefPtr<PrintScreenView> keepShot(shotPopUp);
    route.advance(0.5f);
    route.shot("screenshot");
    route.tap(shotPopUp->getUINode()->getChildByName("photo"), "photo");
    if (!route.waitFor([] { return eng::ScriptedJavaSide::get().callCount("savePrintScreen") == 1; }, 1.f) ||
        !std::filesystem::exists(out + "/data/screenshot.png"))
        return broken("the photo was not written and handed to the Java side");
    route.tap(shotPopUp->getUINode()->getChildByName("close"), "close");
    if (!route.waitFor([&shotPopUp] { return shotPopUp->getParent() == nullptr; }, 2.f))
        return broken("the screenshot pop-up did not close");
    route.tap(buttons->getSetOffButton(), "settings");
    route.advance(0.5f);
    route.tap(buttons->getNextButton(), "next");
    if (!route.waitFor([] { return Route::sceneIs(SCENE_MAP); }, 1.f)) return broken("Next did not lead from the spa to the map");
    if (!route.waitFor(mapReady, 4.f)) return broken("the map was not built a third time");
    route.shot("map_back");
    route.advance(0.5f);
    // Level 3: the shopping, played through its ten wishes; its Next leads to the feeding game.
    const std::string shopped =
        playShoppingRoute(host, {[&route](const std::function<bool()>& done, float s) { return route.waitFor(done, s); },
                                 [&route](const std::string& name) { route.shot(name); }});
    if (!shopped.empty()) return broken(("shopping: " + shopped).c_str());
    if (host.logged("missing picture") || host.logged("missing layout") || host.logged("missing particle")) {
        for (const eng::LogLine& l : host.logLines())
            if (l.text.find("missing") != std::string::npos && l.text.find("missing sound") == std::string::npos)
                std::printf("asset: %s\n", l.text.c_str());
    }
    std::printf("route complete\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets, generated, out;
    bool languages = false;
    bool bad = false;
    for (int i = 1; i < argc && !bad; ++i) {
        const bool valued = i + 1 < argc;
        if (!std::strcmp(argv[i], "--languages")) languages = true;
        else if (!std::strcmp(argv[i], "--assets") && valued) assets = argv[++i];
        else if (!std::strcmp(argv[i], "--generated") && valued) generated = argv[++i];
        else if (!std::strcmp(argv[i], "--out") && valued) out = argv[++i];
        else {
            std::fprintf(stderr, "playthrough: unknown option %s\n", argv[i]);
            bad = true;
        }
    }
    if (bad || assets.empty() || generated.empty() || out.empty()) {
        std::fprintf(stderr, "usage: playthrough --assets DIR --generated DIR --out DIR [--languages]\n");
        return 2;
    }
    return play(assets, generated, out, languages);
}
