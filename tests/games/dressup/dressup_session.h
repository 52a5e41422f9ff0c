// A player's session in the dress-up game: the GameSession fixture over drive::DressUpDriver
// (tools/driver/dressup_driver.h). enter() boots the game as a returning player, walks from the
// title to the map, opens the makeup game (level 5) and takes its Next into the dress-up game;
// builtAt is when the dress-up view was built (the loading overlay then still stands for 1.7 s). The fixture
// adds what the tests look for on the effect layer and in the settings of the run.
#pragma once

#include <string>

#include "engine/fx/particle_system.h"
#include "engine/platform/audio_recorder.h"
#include "engine/render/sprite.h"
#include "engine/ui/picture_item.h"
#include "shell/app/button_layer.h"
#include "shell/core/data_manager.h"
#include "shell/core/effect_layer.h"
#include "tests/support/game_session.h"
#include "tools/driver/dressup_driver.h"

class DressUpSession : public GameSession<drive::DressUpDriver> {
  public:
    void openFromMap() override {
        leaveMakeup();
        builtAt = now();
        waitForScreen<QXGAMEZhuangBanView>(SCENE_ZHUANGBAN, "the dress-up scene", 3.0);
    }
    // Particle systems of the file on the effect layer.
    static int particles(const std::string& file) {
        int k = 0;
        for (eng::Node* c : EffectLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c)) k += p->getFile() == file;
        return k;
    }
    static DataManager* data() { return DataManager::getInstance(); }
    // The picture of the scene's sprite at the path.
    static std::string picture(const std::string& path) {
        auto* sprite = dynamic_cast<eng::Sprite*>(ui(path));
        return sprite ? sprite->fileName() : "(no sprite " + path + ")";
    }
    static float horseScale() { return ui("ren") ? ui("ren")->getScaleX() : -1.f; }
    // Runs frames until the engine time reaches t.
    void advanceTo(double t) {
        while (now() < t - 1e-6) host().frame();
    }

    double builtAt = 0.0;
};
