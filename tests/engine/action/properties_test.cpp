// Rotation, scale, opacity, colour and visibility actions in between their ends.
#include "action_fixture.h"

namespace eng::test {
namespace {

using Properties = ActionTest;

// The start is reduced with fmod 360 and the difference is brought into the range above -180 up to
// and including 180. The end is start plus difference, not reduced again: 350 -> 10 is -340,
// becomes +20 and ends at 370, with 350 + 20 / 60 = 350.333 after one frame. 765 starts as 45, so
// one frame later it stands at 45 - 0.75 = 44.25.
TEST_F(Properties, RotateToTakesTheShorterWay) {
    struct Row {
        float from, to;
        float end;      // rotation when done
        float after1;   // rotation after 1 of 60 frames
    };
    const Row rows[] = {
        {0.f, 90.f, 90.f, 1.5f},
        {0.f, 180.f, 180.f, 3.f},       // exactly 180: clockwise
        {0.f, -180.f, 180.f, 3.f},      // also clockwise
        {180.f, 0.f, 360.f, 183.f},     // difference -180 becomes +180
        {180.f, 360.f, 360.f, 183.f},   // 0 -> 180 -> 360 loops keep one direction
        {360.f, 180.f, 180.f, 3.f},     // start taken modulo 360
        {0.f, 270.f, -90.f, -1.5f},
        {350.f, 10.f, 370.f, 350.333333f},
        {765.f, 0.f, 0.f, 44.25f},
        {-90.f, 180.f, -180.f, -91.5f}, // fmod keeps the sign: -90 -> 180 is -90
    };
    for (const Row& r : rows) {
        SetUp();
        node->setRotation(r.from);
        node->runAction(RotateTo::create(1.f, r.to));
        frames(1);
        EXPECT_NEAR(node->getRotation(), r.after1, 1e-3f) << r.from << " -> " << r.to;
        frames(59);
        // The end must be hit exactly, without a tolerance, and on both skew axes.
        EXPECT_EQ(node->getRotation(), r.end) << r.from << " -> " << r.to;
        EXPECT_EQ(node->getRotationSkewY(), r.end) << r.from << " -> " << r.to;
    }
}

// Each axis picks its own shorter way, so the two may turn by different amounts. RotateBy then
// adds the same -25 to both: halfway that is -12.5, from 20 to 7.5 and from 380 to 367.5.
TEST_F(Properties, RotateToPerAxisAndRotateByAddToBothSkews) {
    node->setRotationSkewX(10.f);
    node->setRotationSkewY(350.f);
    node->runAction(RotateTo::create(0.5f, 20.f, 20.f));  // x: +10; y: 350 -> 20 is +30
    frames(15);
    EXPECT_NEAR(node->getRotationSkewX(), 15.f, 1e-3f);
    EXPECT_NEAR(node->getRotationSkewY(), 365.f, 1e-3f);
    frames(15);
    EXPECT_EQ(node->getRotationSkewX(), 20.f);
    EXPECT_EQ(node->getRotationSkewY(), 380.f);

    node->runAction(RotateBy::create(0.5f, -25.f));
    frames(15);
    EXPECT_NEAR(node->getRotationSkewX(), 7.5f, 1e-3f);
    EXPECT_NEAR(node->getRotationSkewY(), 367.5f, 1e-3f);
}

// The factor applies to the scale found when the step starts, not when it is created: 3 * 0.8 =
// 2.4, where the node's scale at creation would give 1.6. Steps last 6 frames, so frame 9 is the
// middle of the second.
TEST_F(Properties, ScaleByMultipliesTheScaleAtItsOwnStart) {
    node->setScale(2.f);
    node->runAction(Sequence::create(ScaleTo::create(0.1f, 3.f), ScaleBy::create(0.1f, 0.8f), ScaleBy::create(0.1f, 1.25f)));
    frames(9);
    EXPECT_NEAR(node->getScale(), 3.f * 0.9f, 1e-4f);  // halfway from 3 to 2.4
    frames(9);
    // The product is written in the order in which the steps multiply, so that exact float
    // comparison holds.
    EXPECT_EQ(node->getScale(), 3.f * 0.8f * 1.25f);
    EXPECT_EQ(node->getScaleY(), 3.f * 0.8f * 1.25f);
}

// Opacity is worked out from the start value and the elapsed time, then truncated. Subtracting
// from the already truncated opacity would drift: 250 - 4.25 gives 245 in frame 2 of the fade out,
// not 246.
TEST_F(Properties, FadeValuesAreTruncated) {
    struct Row {
        uint8_t from;
        // A function instead of an action, so that each row's action is created after its own
        // SetUp.
        Action* (*make)();
        std::vector<int> opacities;  // after frames 1, 2, 3
    };
    const Row rows[] = {
        {0, []() -> Action* { return FadeIn::create(1.f); }, {4, 8, 12}},                // 4.25, 8.5, 12.75
        {255, []() -> Action* { return FadeOut::create(1.f); }, {250, 246, 242}},        // 250.75, 246.5, 242.25
        {100, []() -> Action* { return FadeTo::create(0.05f, 2); }, {67, 34, 2}},        // 67.33, 34.67, 2
        {1, []() -> Action* { return FadeTo::create(0.1f, 0); }, {0, 0, 0}},             // 0.83, 0.67, 0.5
    };
    for (const Row& r : rows) {
        SetUp();
        node->setOpacity(r.from);
        node->runAction(r.make());
        for (int want : r.opacities) {
            frames(1);
            EXPECT_EQ(node->getOpacity(), want) << "from " << int(r.from) << " frame " << frameIndex();
        }
    }
}

// After one frame red is 4.25 and green 250.75, both cut down, and blue has no distance to go.
TEST_F(Properties, TintIsTruncatedPerChannel) {
    node->setColor({0, 255, 100});
    node->runAction(TintTo::create(1.f, 255, 0, 100));
    frames(1);
    EXPECT_EQ(node->getColor(), Color3B(4, 250, 100));
    Node* other = Node::create();
    scene->addChild(other);
    other->setColor({10, 250, 128});
    // Halfway, red would be 10 - 15 = -5 and green 250 + 15 = 265. Without the clamp, such values
    // would wrap around in a byte.
    other->runAction(TintBy::create(0.1f, -30, 30, -101));  // channels clamp at 0 and 255
    frames(3);
    EXPECT_EQ(other->getColor(), Color3B(0, 255, 77));  // b: 128 - 50.5
}

TEST_F(Properties, BlinkIsVisibleExactlyInTheSecondHalfOfEachBlink) {
    // Blink(1, 2): visible for frac(2t) > 0.5, i.e. t in (0.25, 0.5) and (0.75, 1).
    node->runAction(Blink::create(1.f, 2));
    struct Sample {
        int frame;
        bool visible;
    };
    // Frames 15, 30 and 45 are left out because they fall exactly on a switch, where float
    // rounding would decide. Frame 60 ends the action and leaves the node visible, as it was at
    // the start.
    const Sample samples[] = {{1, false}, {14, false}, {16, true}, {29, true}, {31, false},
                              {44, false}, {46, true}, {59, true}, {60, true}};
    int at = 0;
    for (const Sample& s : samples) {
        // Sample frames are absolute, so only the difference is run; the table must stay in
        // ascending order.
        frames(s.frame - at);
        at = s.frame;
        EXPECT_EQ(node->isVisible(), s.visible) << "frame " << s.frame;
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Blink remembers the visibility it started with and puts it back when stopped, whichever half it
// is in. The first case goes from hidden back to visible, the second from visible back to hidden.
TEST_F(Properties, BlinkRestoresVisibilityWhenStoppedOrWhenItsSequenceIsStopped) {
    node->setVisible(true);
    node->runAction(Blink::create(1.f, 3));
    frames(5);  // t = 1/12: first half of the first blink
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());

    RefPtr<Node> hidden(Node::create());
    scene->addChild(hidden.get());
    hidden->setVisible(false);
    // The 2 s delay keeps the round open. The cleanup has to pass through the repeat and the spawn
    // for the blink to restore its node.
    hidden->runAction(RepeatForever::create(Spawn::create(Blink::create(1.f, 3), Delay::create(2.f))));
    frames(15);  // t = 0.25: second half of the first blink
    EXPECT_TRUE(hidden->isVisible());
    hidden->removeFromParent(true);
    // The RefPtr keeps the node readable after the scene has let go of it.
    EXPECT_FALSE(hidden->isVisible());
}

}  // namespace
}  // namespace eng::test
