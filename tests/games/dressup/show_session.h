// A player's session on the show stage: the GameSession fixture over drive::ShowDriver
// (tools/driver/show_driver.h). enter() boots the game as a returning player, walks from the
// title to the map and taps level 7; builtAt is when the stage was built. The helpers reach the
// stage's two layout nodes, the screen-effect emitters on MainLayer and the fitting factors.
#pragma once

#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/scene/engine.h"
#include "shell/core/main_layer.h"
#include "shell/core/screen_fit.h"
#include "tests/support/game_session.h"
#include "tools/driver/show_driver.h"

class ShowSession : public GameSession<drive::ShowDriver> {
  public:
    // The stage as it stands after dialogue 1: pop-up closed, bubble closed, strip ready.
    void reachStrip() {
        enter();
        closeGuess();
        closeFirstDialog();
    }
    static eng::Node* stageBg() { return view()->getUIBgNode(); }
    static eng::Node* stageUI() { return view()->getUINode(); }
    // The emitters named `name` on MainLayer.
    static std::vector<eng::ParticleSystem*> emitters(const std::string& name) {
        std::vector<eng::ParticleSystem*> out;
        for (eng::Node* n : MainLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(n); p && p->getName() == name) out.push_back(p);
        return out;
    }
    static int allEmitters() {
        int k = 0;
        for (eng::Node* n : MainLayer::getInstance()->getChildren())
            k += dynamic_cast<eng::ParticleSystem*>(n) != nullptr;
        return k;
    }
    // Runs frames until the engine time reaches t.
    void advanceTo(double t) {
        while (now() < t - 1e-6) host().frame();
    }
    static float cover() { return ScreenFit::getScreenBigScale(1024, 680); }
    static float fit() { return ScreenFit::getScreenSmallScale(1024, 680); }
    static eng::Size window() { return eng::Engine::instance().windowSize(); }
};
