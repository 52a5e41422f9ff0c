// A player's session in the treatment scene, for the care tests: the GameSession fixture over
// drive::TreatmentDriver (tools/driver/treatment_driver.h). enter() boots the game as a
// returning player, walks from the title to the map and taps level 1; the driver's steps then
// play the scene by touch (pick a tool, its tip onto a target, release) and time.
#pragma once

#include "engine/platform/audio_recorder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/picture_item.h"
#include "games/care/qxgame_jiu_zhi_er_duo_view.h"
#include "games/care/qxgame_jiu_zhi_gu_tou_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_jian_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_view.h"
#include "games/care/qxgame_jiu_zhi_tool_view.h"
#include "games/care/qxgame_jiu_zhi_view.h"
#include "shell/app/button_layer.h"
#include "shell/app/home_view.h"
#include "shell/app/loading_view.h"
#include "shell/app/map_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "tests/support/game_session.h"
#include "tools/driver/treatment_driver.h"

using TreatmentSession = GameSession<drive::TreatmentDriver>;
