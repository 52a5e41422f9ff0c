// The widget tests run on the shared scene fixture.
#pragma once

#include "tests/support/scene_test.h"

namespace eng {
using WidgetTest = test::SceneTest;
}  // namespace eng
