// Shared by the layout tests: an engine reset per test, asset roots, and a log capture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace layout_test {

// Collects log lines while alive; restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture() {
        previous_ = eng::setLogSink([this](const eng::LogLine& l) { lines.push_back(l.text); });
    }
    ~LogCapture() { eng::setLogSink(previous_); }
    bool has(const std::string& text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }
    size_t countStartingWith(const std::string& prefix) const {
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& s) {
            return s.compare(0, prefix.size(), prefix) == 0;
        }));
    }
    std::vector<std::string> lines;

private:
    eng::LogSink previous_;
};

// Engine reset before and after; the test fixtures folder, the asset pack and the generated
// pictures as asset roots, plus the game's search paths.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::instance().reset();
        eng::Files& files = eng::Files::get();
        files.addAssetRoot(HC_TEST_DATA_DIR "/fixtures");
        files.addAssetRoot(HC_ASSET_DIR);
        files.addAssetRoot(HC_GEN_ASSET_DIR);
        files.addSearchPath("common");
        files.addSearchPath("sound");
        files.addSearchPath("particle");
    }
    void TearDown() override { eng::Engine::instance().reset(); }

    // A running scene to put loaded trees in, so that their actions step.
    eng::Scene* runScene() {
        eng::Scene* s = eng::Scene::create();
        eng::Engine::instance().runFirstScene(s);
        return s;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Engine::instance().runFrame(1.f / 60.f);
    }
};

}  // namespace layout_test
