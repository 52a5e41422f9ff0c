// MotionTrail: follows the node's position, keeping points at least the minimum segment apart
// for the fade time.
#include <gtest/gtest.h>

#include "engine/fx/motion_trail.h"
#include "effect_test_support.h"

using namespace eng;

namespace {

class MotionTrailTest : public EffectTest {};

TEST_F(MotionTrailTest, RecordsWhereTheNodeWentAndForgetsOldPoints) {
    MotionTrail* trail = MotionTrail::create(1.f, 4.f, 10.f, Color3B(255, 255, 0), "brush.png");
    EXPECT_TRUE(logged("missing picture: brush.png"));
    scene->addChild(trail);
    for (int i = 1; i <= 30; ++i) {
        trail->setPosition(static_cast<float>(i) * 2.f, 0.f);  // 2 px a frame: every other frame counts
        frames(1);
    }
    ASSERT_EQ(trail->points().size(), 15u);
    EXPECT_EQ(trail->points().front().at, Vec2(2, 0));
    EXPECT_EQ(trail->points().back().at, Vec2(58, 0));
    frames(60);  // standing still: the old points fade away
    ASSERT_EQ(trail->points().size(), 1u);
    EXPECT_EQ(trail->points().front().at, Vec2(60, 0));
}

}  // namespace
