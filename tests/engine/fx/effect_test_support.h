// Shared fixture for the effect tests: a fresh engine with a running scene, a temporary asset
// root where tests write their own pictures, log capture, and touch helpers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace eng {

class EffectTest : public ::testing::Test {
protected:
    using Phase = TouchDispatcher::Phase;

    void SetUp() override {
        Engine::instance().reset();
        char tmpl[] = "/tmp/hc_fx_XXXXXX";
        char* p = ::mkdtemp(tmpl);
        ASSERT_NE(p, nullptr);
        assetDir = p;
        Files::get().addAssetRoot(assetDir);
        previousSink = setLogSink([this](const LogLine& l) { logLines.push_back(l.text); });
        scene = Scene::create();
        Engine::instance().runFirstScene(scene);
    }
    void TearDown() override {
        Engine::instance().reset();
        setLogSink(std::move(previousSink));
        const std::string cmd = "rm -rf '" + assetDir + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << assetDir;
    }

    // Writes a w x h picture of one colour into the test's asset root.
    void makePicture(const std::string& name, int w, int h, Color4B color = {200, 100, 50, 255}) {
        RefPtr<Image> img = RefPtr<Image>::adopt(new Image);
        ASSERT_TRUE(img->initWithColor(w, h, color));
        ASSERT_TRUE(img->savePng(assetDir + "/" + name));
    }

    bool logged(const std::string& text) const {
        for (const std::string& l : logLines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    void down(Vec2 p, int id = 1) { TouchDispatcher::get().dispatch(Phase::Down, id, p); }
    void move(Vec2 p, int id = 1) { TouchDispatcher::get().dispatch(Phase::Move, id, p); }
    void up(Vec2 p, int id = 1) { TouchDispatcher::get().dispatch(Phase::Up, id, p); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::instance().runFrame(1.f / 60.f);
    }

    Scene* scene = nullptr;
    std::string assetDir;
    std::vector<std::string> logLines;
    LogSink previousSink;
};

}  // namespace eng
