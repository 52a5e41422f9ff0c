// A player's session in the feeding game: the GameSession fixture over drive::FeedingDriver
// (tools/driver/feeding_driver.h). enter() boots as a returning player, walks to the map, plays
// the shopping game and taps its Next; the driver's steps then play the feeding game by touch.
// The fixture adds the shared fast-forwards (a step's chain played up to where a test starts)
// and what the tests look for on the effect layer.
#pragma once

#include <string>

#include "engine/fx/particle_system.h"
#include "games/cooking_hair/qxgame_wei_shi_view.h"
#include "shell/core/effect_layer.h"
#include "tests/support/game_session.h"
#include "toolkit/hua_dong.h"
#include "tools/driver/feeding_driver.h"

class FeedingSession : public GameSession<drive::FeedingDriver> {
  public:
    // Runs frames until the engine time reaches t.
    void advanceTo(double t) {
        while (now() < t - 1e-6) host().frame();
    }
    // The game played from its start up to (not including) the named stage.
    enum class Stage {
        Ingredients,
        Stirring,
        Bowl,
        Oven,
        Baking,
        TrayOut,
        Piping,
        Cutting,
        Decorating,
        Feeding
    };
    void playUpTo(Stage stage) {
        enter();
        openGame();
        if (stage == Stage::Ingredients) return;
        for (int n = 1; n <= 5; ++n) pourIngredient(n);
        if (stage == Stage::Stirring) return;
        stirAll();
        if (stage == Stage::Bowl) return;
        pourBatter();
        if (stage == Stage::Oven) return;
        openDoor();
        trayIn();
        closeDoor();
        if (stage == Stage::Baking) return;
        bake();
        openDoor();
        if (stage == Stage::TrayOut) return;
        trayOut();
        closeDoor();
        if (stage == Stage::Piping) return;
        pipeCream();
        if (stage == Stage::Cutting) return;
        for (int n = 1; n <= 5; ++n) cutFruit(n);
        if (stage == Stage::Decorating) return;
        for (int n = 5; n >= 1; --n) decorate(n);
    }
    // Particles of `file` on the effect layer / below `node`.
    static int particles(const std::string& file, eng::Node* in = nullptr) {
        int k = 0;
        for (eng::Node* c : (in ? in : EffectLayer::getInstance())->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c)) k += p->getFile() == file;
        return k;
    }
    static bool hasChild(const std::string& name) {
        return EffectLayer::getInstance()->getChildByName(name) != nullptr;
    }
};
