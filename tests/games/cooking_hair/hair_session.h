// A player's session in the hair scene: the GameSession fixture over drive::HairDriver
// (tools/driver/hair_driver.h). enter() boots the game as a returning player, walks from the
// title to the map and taps level 4; the driver's steps then play the scene by touch and time,
// and playUntil(step) reaches any step of the game.
#pragma once

#include "shell/core/data_manager.h"
#include "shell/core/sound_manager.h"
#include "tests/support/game_session.h"
#include "tools/driver/hair_driver.h"

using HairSession = GameSession<drive::HairDriver>;

// Whether the looping effect `name` is playing now.
inline bool loopPlaying(const char* name) {
    for (const auto& l : SoundManager::getInstance()->getLoopEffects())
        if (l.name == name) return true;
    return false;
}
