// Process-wide game singletons live as long as the process. The headless host starts the game
// again in the same process (a restart on the same data folder, a fresh boot per test), which a
// real device would do in a new process; so every singleton that holds state or engine objects
// registers a reset here, and the application object's constructor runs them all before launch.
#pragma once

#include <functional>

// Registers fn to run at every resetGameSingletons(). Call it once per singleton, typically from
// a static initialiser or the first getInstance().
void registerGameReset(std::function<void()> fn);

// Runs every registered reset, in registration order.
void resetGameSingletons();
