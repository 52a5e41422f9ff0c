// Every action kind and easing of the engine, in one include.
//
// Actions are made with their static create(...), which answers an autoreleased object (run it
// at once or keep a RefPtr), and copied with clone() (also autoreleased, unstarted). Timing rules
// (frames, leftover time, completion) are in interval_action.h, sequence.h, spawn.h and repeat.h;
// when an action is first stepped and the order of actions within a frame are the
// ActionManager's (engine/scene/action_manager.h).
#pragma once

#include "engine/action/appearance_actions.h"
#include "engine/action/cardinal_spline.h"
#include "engine/action/ease_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_action.h"
#include "engine/action/move_actions.h"
#include "engine/action/repeat.h"
#include "engine/action/sequence.h"
#include "engine/action/spawn.h"
#include "engine/action/transform_actions.h"
