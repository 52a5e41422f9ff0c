// A player's session with the game in the headless host, for the toolkit's tests.
//
// Each test gets a fresh engine and data folder and boots the game with consent given; the logo
// scene stays up (the splash is never answered), so the toolkit's views are built directly and
// handed to MainLayer as the scene switcher would, then driven by touches and time.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/host.h"
#include "engine/platform/audio.h"
#include "engine/platform/kv_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "shell/base_view.h"
#include "shell/effect_layer.h"
#include "shell/game_application.h"
#include "shell/main_layer.h"
#include "shell/scripted_java_answers.h"

class ToolkitSession : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::instance().reset();
        char pattern[] = "/tmp/toolkit_test_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dataDir_ = made;
        eng::KeyValueStore::get().setDataDir(dataDir_);
        eng::KeyValueStore::get().setBool("yinsi_agree", true);
        eng::Engine::instance().reset();
        answers.splashCloseDelay = std::nullopt;
        eng::HostConfig config;
        config.dataDir = dataDir_;
        config.assetRoots = {HC_ASSET_DIR, HC_GEN_ASSET_DIR};
        host_ = std::make_unique<eng::Host>(config, [this] {
            configureScriptedJavaSide(answers);
            return createGameApplication();
        });
        ASSERT_TRUE(host_->boot());
        frames(1);
    }

    void TearDown() override {
        host_.reset();
        eng::Engine::instance().reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    eng::Host& host() { return *host_; }
    static eng::Scene* scene() { return eng::Engine::instance().runningScene(); }
    static EffectLayer* effects() { return EffectLayer::getInstance(); }
    static eng::AudioRecorder& audio() { return *eng::Audio::get().recorder(); }
    static double now() { return eng::Engine::instance().time(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host_->frame();
    }
    // Runs whole frames for `seconds` (1/60 s each).
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

    // Builds a view with the usual view creation and makes it the current screen view.
    template <class T>
    T* showView() {
        T* view = BaseView::createView<T>();
        MainLayer::getInstance()->addUINode(view);
        return view;
    }

    // EffectLayer's children named `name`, in drawing order.
    static std::vector<eng::Node*> effectChildren(const std::string& name) {
        std::vector<eng::Node*> out;
        for (eng::Node* n : effects()->getChildren())
            if (n->getName() == name) out.push_back(n);
        return out;
    }

    ScriptedJavaAnswers answers;

private:
    std::unique_ptr<eng::Host> host_;
    std::string dataDir_;
};

// Float comparison for positions and scales that went through actions.
#define EXPECT_NEAR_VEC(v, ex, ey)        \
    do {                                  \
        EXPECT_NEAR((v).x, (ex), 1e-3f);  \
        EXPECT_NEAR((v).y, (ey), 1e-3f);  \
    } while (0)
