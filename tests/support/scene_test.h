// Fixture for engine tests that need a running scene: a fresh engine, a temporary asset root
// where tests write their own pictures, log capture, touch helpers and frame stepping.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace test {

class SceneTest : public ::testing::Test {
protected:
    using Phase = TouchDispatcher::Phase;

    void SetUp() override {
        Engine::instance().reset();
        ASSERT_FALSE(assets_.path().empty());
        assetDir = assets_.path();
        Files::get().addAssetRoot(assetDir);
        logs_ = std::make_unique<LogCapture>();
        scene = Scene::create();
        Engine::instance().runFirstScene(scene);
    }
    void TearDown() override {
        Engine::instance().reset();
        logs_.reset();
    }

    // Writes a w x h picture of one colour into the test's asset root.
    void makePicture(const std::string& name, int w, int h, Color4B color = {200, 100, 50, 255}) {
        RefPtr<Image> img = RefPtr<Image>::adopt(new Image);
        ASSERT_TRUE(img->initWithColor(w, h, color));
        ASSERT_TRUE(img->savePng(assetDir + "/" + name));
    }

    bool logged(const std::string& text) const { return logs_ && logs_->contains(text); }
    const LogCapture& logs() const { return *logs_; }

    void down(Vec2 p, int id = 1) { TouchDispatcher::get().dispatch(Phase::Down, id, p); }
    void move(Vec2 p, int id = 1) { TouchDispatcher::get().dispatch(Phase::Move, id, p); }
    void up(Vec2 p, int id = 1) { TouchDispatcher::get().dispatch(Phase::Up, id, p); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::instance().runFrame(1.f / 60.f);
    }

    Scene* scene = nullptr;
    std::string assetDir;

private:
    TempFolder assets_;
    std::unique_ptr<LogCapture> logs_;
};

}  // namespace test
}  // namespace eng
