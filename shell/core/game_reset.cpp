/*
 * Collects reset functions in a function-local vector, which exists as soon as a static
 * initialiser elsewhere registers one.
 */
#include "shell/core/game_reset.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}
}  // namespace

void registerGameReset(std::function<void()> fn) { resets().push_back(std::move(fn)); }

void resetGameSingletons() {
    for (auto& fn : resets()) fn();
}
