// The effect tests run on the shared scene fixture.
#pragma once

#include "tests/support/scene_test.h"

namespace eng {
using EffectTest = test::SceneTest;
}  // namespace eng
