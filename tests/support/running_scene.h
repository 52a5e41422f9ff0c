// RunningScene: the one running-scene fixture of the tests below the game. Each test gets a
// fresh engine (reset before and after it) running an empty scene, `scene`, and steps frames
// itself (1/60 s each unless the test gives its own step). Tests that need more (a temporary
// asset root, log capture) build on it: scene_test.h.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace eng {
namespace test {

class RunningScene : public ::testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.f / 60.f;

    void SetUp() override {
        Engine::instance().reset();
        scene = Scene::create();
        Engine::instance().runFirstScene(scene);
    }
    void TearDown() override { Engine::instance().reset(); }

    // Runs n frames of dt seconds each.
    static void frames(int n, float dt = kFrameSeconds) {
        for (int i = 0; i < n; ++i) Engine::instance().runFrame(dt);
    }

    Scene* scene = nullptr;
};

}  // namespace test
}  // namespace eng
