// A player's session in the shopping game, for the care tests: the GameSession fixture over
// drive::ShoppingDriver (tools/driver/shopping_driver.h). enter() boots the game as a returning
// player, walks from the title to the map and taps level 3; the driver opens the wishes, grabs
// shelf items, puts the copy's tip on a point (tipTo, default factors) and delivers whole
// wishes. The fixture adds what the tests look for on the effect layer.
#pragma once

#include <string>

#include "engine/fx/particle_system.h"
#include "engine/platform/audio_recorder.h"
#include "engine/ui/picture_item.h"
#include "games/care/qxgame_cai_gou_view.h"
#include "shell/app/button_layer.h"
#include "shell/app/screen_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "tests/support/game_session.h"
#include "tools/driver/shopping_driver.h"

class ShoppingSession : public GameSession<drive::ShoppingDriver> {
public:
    // The hint sparkles of group n on the effect layer.
    static int sparkles(int n) {
        int k = 0;
        for (eng::Node* c : EffectLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c))
                k += p->getFile() == "particle/particle_q.plist" && p->getTag() == n &&
                     p->getName() == group(n)->getName();
        return k;
    }
    // The ending's burst stands on the effect layer.
    static bool burst() {
        for (eng::Node* c : EffectLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c))
                if (p->getFile() == "wancheng/tongguan.plist") return true;
        return false;
    }
};
