// SceneTest: the running-scene fixture (tests/support/running_scene.h) plus a temporary asset
// root where tests write their own pictures, log capture and touch helpers that dispatch at once.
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
#include "tests/support/running_scene.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace test {

class SceneTest : public RunningScene {
protected:
    using Phase = TouchDispatcher::Phase;

    void SetUp() override {
        RunningScene::SetUp();
        ASSERT_FALSE(assets_.path().empty());
        assetDir = assets_.path();
        Files::get().addAssetRoot(assetDir);
        logs_ = std::make_unique<LogCapture>();
    }
    void TearDown() override {
        RunningScene::TearDown();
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

    std::string assetDir;

private:
    TempFolder assets_;
    std::unique_ptr<LogCapture> logs_;
};

}  // namespace test
}  // namespace eng
