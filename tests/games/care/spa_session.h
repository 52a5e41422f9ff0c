// A player's session in the spa, for the care tests: the GameSession fixture over
// drive::SpaDriver (tools/driver/spa_driver.h). enter() boots the game as a returning player,
// walks from the title to the map and taps level 2; the driver's steps then play the scene by
// touch and time, and playUntil(step) reaches any step of the spa.
#pragma once

#include "engine/host/host.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "games/care/qxgame_spa_mian_mo_view.h"
#include "games/care/qxgame_spa_mo_sha_view.h"
#include "games/care/qxgame_spa_tool_view.h"
#include "games/care/qxgame_spa_view.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "tests/support/game_session.h"
#include "tools/driver/spa_driver.h"

using SpaSession = GameSession<drive::SpaDriver>;
