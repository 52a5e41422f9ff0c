// The common base of the test fixtures that boot the whole game in the headless host.
//
// Each test gets a fresh engine (reset in SetUp and TearDown) and a fresh temporary data folder,
// removed with its contents in TearDown. Nothing is booted by SetUp: a fixture calls
// storeConsent() when the test plays a returning player, then bootHost(), which builds an
// eng::Host on the source assets and the generated ones, with the scripted Java side configured
// from `answers` before the game application is made (on every launch the host performs).
// The helpers then speak in frames of 1/60 s, as the host runs them, and in touches:
// reachMap() and tapLevel(n) walk from the title to a level as a player would.
//
// Helpers that check (ASSERT_*) stop at their first failure; callers wrap them in
// ASSERT_NO_FATAL_FAILURE so that the test stops there too.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/host.h"
#include "engine/platform/audio.h"
#include "engine/platform/audio_recorder.h"
#include "engine/platform/kv_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "shell/app/game_application.h"
#include "shell/app/home_view.h"
#include "shell/app/loading_view.h"
#include "shell/app/map_view.h"
#include "shell/app/scripted_java_answers.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"

class GameSession : public ::testing::Test {
public:
    void SetUp() override {
        eng::Engine::instance().reset();
        char pattern[] = "/tmp/game_test_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dataDir_ = made;
    }
    void TearDown() override {
        host_.reset();
        eng::Engine::instance().reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Stores "yinsi_agree" in the data folder, as an earlier run would have done, then resets the
    // engine so that the next boot starts clean.
    void storeConsent() {
        eng::KeyValueStore::get().setDataDir(dataDir_);
        eng::KeyValueStore::get().setBool("yinsi_agree", true);
        eng::Engine::instance().reset();
    }
    // Builds the host (window in pixels) and boots it; answers whether the boot succeeded. A host
    // already there is replaced.
    bool bootHost(eng::Size window = {1024, 680}) {
        eng::HostConfig config;
        config.window = window;
        config.dataDir = dataDir_;
        config.assetRoots = {HC_ASSET_DIR, HC_GEN_ASSET_DIR};
        host_ = std::make_unique<eng::Host>(config, [this] {
            configureScriptedJavaSide(answers);
            return createGameApplication();
        });
        return host_->boot();
    }
    // Boots as a returning player (consent stored) with the splash never answered, so the logo
    // scene stays up, and runs the first frame.
    void bootAtLogo() {
        storeConsent();
        answers.splashCloseDelay = std::nullopt;
        ASSERT_TRUE(bootHost());
        frames(1);
    }
    // Destroys the host (no-op without one); the engine and the data folder stay.
    void closeHost() { host_.reset(); }

    eng::Host& host() { return *host_; }
    const std::string& dataDir() const { return dataDir_; }
    static eng::AudioRecorder& audio() { return *eng::Audio::get().recorder(); }
    // How often the sound effect `file` was played since `t` (seconds of frames).
    static int playedSince(const std::string& file, double t) {
        int n = 0;
        for (const std::string& f : audio().effectsPlayedSince(t)) n += f == file;
        return n;
    }
    // Seconds of frames run so far.
    static double now() { return eng::Engine::instance().time(); }
    // Runs whole frames.
    void frames(int n) {
        for (int i = 0; i < n; ++i) host_->frame();
    }
    // Runs whole frames for `s` seconds (rounded to the nearest frame).
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }
    // Runs frames until `done` holds; false once `limit` seconds of frames have run without it.
    bool waitFor(const std::function<bool()>& done, float limit) {
        for (int i = 0, n = static_cast<int>(limit * 60.f + 0.5f); i <= n; ++i) {
            if (done()) return true;
            host_->frame();
        }
        return done();
    }

    // No loading overlay stands on the effect layer.
    static bool overlayGone() {
        for (eng::Node* n : EffectLayer::getInstance()->getChildren())
            if (dynamic_cast<LoadingView*>(n)) return false;
        return true;
    }
    // MainLayer's current view as a View, or null when another view (or none) stands.
    template <class View>
    static View* showing() {
        return dynamic_cast<View*>(MainLayer::getInstance()->getUINode());
    }
    // A node's position in window pixels.
    static eng::Vec2 worldOf(const eng::Node* n) {
        return n->getParent() ? n->getParent()->toWorld(n->getPosition()) : n->getPosition();
    }

    // From the boot on: waits for the title, taps its start button once it has faded in, waits
    // for the level map and runs the second after which the map takes taps.
    void reachMap() {
        ASSERT_TRUE(waitFor([] { return showing<HomeView>() && overlayGone(); }, 8.f)) << "no title";
        eng::Node* start = nullptr;
        ASSERT_TRUE(waitFor(
            [&] {
                start = host_->find("kaishi");
                return start && start->isVisible() && start->getOpacity() == 255;
            },
            10.f))
            << "the start button never became ready";
        host_->tap(eng::Host::centreOf(start));
        ASSERT_TRUE(waitFor([] { return showing<MapView>() && overlayGone(); }, 8.f)) << "no map";
        host_->advance(1.f);  // the map takes taps 2.7 s after it entered
    }
    // Taps level `n` (1 based) on the level map.
    void tapLevel(int n) {
        eng::Node* shu = host_->find("shu");
        ASSERT_NE(shu, nullptr);
        eng::Node* level = shu->getChildByTag(n);
        ASSERT_NE(level, nullptr);
        host_->tap(eng::Host::centreOf(level));
    }

    // What the scripted Java side answers; read at every launch.
    ScriptedJavaAnswers answers;

private:
    std::unique_ptr<eng::Host> host_;
    std::string dataDir_;
};
