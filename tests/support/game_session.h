// The fixture of the tests that boot the whole game: GameSession<D> is a GoogleTest fixture that
// is also a driver of type D (tools/driver/driver.h, or a per-screen driver such as
// drive::TreatmentDriver), so that a test reads as a player's session:
//
//   class TreatmentTest : public GameSession<drive::TreatmentDriver> {};
//   TEST_F(TreatmentTest, ...) { enter(); closeFirstDialog(); ASSERT_TRUE(pick("jiandao")); ... }
//
// Each test gets a fresh engine (reset in SetUp and TearDown) and a fresh temporary data folder
// (TempFolder, removed with its contents when the test ends), set as the driver's data folder.
// Nothing is booted by SetUp: a test calls storeConsent() to play a returning player, then
// bootHost() (or a driver's enter()). A driver step that cannot be done throws drive::Broken,
// which GoogleTest reports as the test's failure, stopping the test there.
#pragma once

#include <gtest/gtest.h>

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
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "tests/support/temp_folder.h"
#include "tools/driver/driver.h"

template <class D = drive::Driver>
class GameSession : public ::testing::Test, public D {
public:
    void SetUp() override {
        eng::Engine::instance().reset();
        ASSERT_FALSE(folder_.path().empty()) << "no temporary folder";
        this->setup().dataDir = folder_.path();
    }
    void TearDown() override {
        this->closeHost();
        eng::Engine::instance().reset();
    }

    // Builds the host on a window of that size (pixels) and boots the game; answers whether the
    // boot succeeded. A host already there is replaced.
    bool bootHost(eng::Size window = {1024, 680}) {
        this->setup().window = window;
        return this->boot();
    }
    // Boots as a returning player (consent stored) with the splash never answered, so the logo
    // scene stays up, and runs the first frame.
    void bootAtLogo() {
        this->storeConsent();
        this->answers().splashCloseDelay = std::nullopt;
        ASSERT_TRUE(bootHost());
        this->frames(1);
    }
    const std::string& dataDir() const { return folder_.path(); }

private:
    eng::test::TempFolder folder_;
};
