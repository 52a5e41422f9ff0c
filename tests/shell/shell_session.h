// A player's session with the game in the headless host, for the shell's tests.
//
// The engine, data folder, driver, host and scripted Java answers come from GameSession;
// nothing boots until the test calls bootGame(consent), which optionally stores "yinsi_agree"
// first, as an earlier run would have done.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/scripted_java_side.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "shell/core/base_view.h"
#include "tests/support/game_session.h"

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

class ShellSession : public GameSession<> {
protected:
    // Boots the game as a player starting the app. With consent, "yinsi_agree" is stored first.
    eng::Host& bootGame(bool consent = false, eng::Size window = {1024, 680}) {
        closeHost();
        if (consent) storeConsent();
        booted = bootHost(window);
        return host();
    }

    static eng::Scene* scene() { return eng::Engine::instance().runningScene(); }

    bool booted = false;
};
