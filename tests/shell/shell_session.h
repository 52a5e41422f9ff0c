// A player's session with the game in the headless host, for the shell's tests.
//
// Each test gets a fresh engine, a fresh data folder and the scripted Java side configured
// before every launch (ScriptedJavaAnswers). bootGame(consent) optionally stores "yinsi_agree"
// first, as an earlier run would have done.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/host/host.h"
#include "engine/platform/audio.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "shell/base_view.h"
#include "shell/game_application.h"
#include "shell/scripted_java_answers.h"

// A view that claims every touch and counts what it gets.
class ProbeView : public BaseView {
public:
    bool onTouchBegan(eng::Touch*) override {
        ++began;
        return claims;
    }
    void onTouchEnded(eng::Touch*) override { ++ended; }
    bool claims = true;
    int began = 0;
    int ended = 0;
};

class ShellSession : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::instance().reset();
        char pattern[] = "/tmp/shell_test_XXXXXX";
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

    // Boots the game as a player starting the app. With consent, "yinsi_agree" is stored first.
    eng::Host& bootGame(bool consent = false, eng::Size window = {1024, 680}) {
        host_.reset();
        if (consent) {
            eng::KeyValueStore::get().setDataDir(dataDir_);
            eng::KeyValueStore::get().setBool("yinsi_agree", true);
            eng::Engine::instance().reset();
        }
        eng::HostConfig config;
        config.window = window;
        config.dataDir = dataDir_;
        config.assetRoots = {HC_ASSET_DIR, HC_GEN_ASSET_DIR};
        host_ = std::make_unique<eng::Host>(config, [this] {
            configureScriptedJavaSide(answers);
            return createGameApplication();
        });
        booted = host_->boot();
        return *host_;
    }

    eng::Host& host() { return *host_; }
    static eng::Scene* scene() { return eng::Engine::instance().runningScene(); }
    static eng::ScriptedJavaSide& java() { return eng::ScriptedJavaSide::get(); }
    static eng::AudioRecorder& audio() { return *eng::Audio::get().recorder(); }
    // Seconds of frames run so far.
    static double now() { return eng::Engine::instance().time(); }
    // Runs whole frames.
    void frames(int n) {
        for (int i = 0; i < n; ++i) host_->frame();
    }

    ScriptedJavaAnswers answers;
    bool booted = false;

private:
    std::unique_ptr<eng::Host> host_;
    std::string dataDir_;
};
