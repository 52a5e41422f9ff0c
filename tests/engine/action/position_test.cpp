// Position actions: additive paths, jump arcs, bezier and cardinal spline points.
#include "action_fixture.h"

namespace eng::test {
namespace {

using Position = ActionTest;

// These actions add their change since the last step to the current position instead of writing an
// absolute one, so a shift made halfway stays in the result. MoveTo (100, 40) shifted by (100,
// -50) ends at (200, -10).
TEST_F(Position, SetPositionMidwayShiftsTheRestOfThePath) {
    struct Row {
        const char* name;
        // The table creates the actions up front, while frames run between the rows; the RefPtr
        // keeps the later ones alive until their turn.
        RefPtr<Action> action;
        Vec2 end;  // untouched end point
    };
    const Row rows[] = {
        {"MoveBy", MoveBy::create(1.f, {60.f, 0.f}), {60.f, 0.f}},
        {"MoveTo", MoveTo::create(1.f, {100.f, 40.f}), {100.f, 40.f}},
        {"JumpBy", JumpBy::create(1.f, {60.f, 0.f}, 80.f, 1), {60.f, 0.f}},
        {"JumpTo", JumpTo::create(1.f, {-60.f, 10.f}, 30.f, 1), {-60.f, 10.f}},
        {"BezierBy", BezierBy::create(1.f, {0.f, 50.f}, {50.f, 50.f}, {50.f, 0.f}), {50.f, 0.f}},
        {"BezierTo", BezierTo::create(1.f, {0.f, 50.f}, {50.f, 50.f}, {70.f, -5.f}), {70.f, -5.f}},
        {"CardinalSplineTo", CardinalSplineTo::create(1.f, {{0.f, 0.f}, {30.f, 30.f}, {90.f, 10.f}}, 0.f), {90.f, 10.f}},
    };
    for (const Row& r : rows) {
        // The rows share one node. Resetting it to the origin is enough because each row also
        // checks that its action has ended.
        node->setPosition(0.f, 0.f);
        node->runAction(r.action.get());
        frames(30);
        node->setPosition(node->getPosition() + Vec2(100.f, -50.f));
        frames(30);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << r.name;
        EXPECT_NEAR(node->getPositionX(), r.end.x + 100.f, 1e-3f) << r.name;
        EXPECT_NEAR(node->getPositionY(), r.end.y - 50.f, 1e-3f) << r.name;
    }
}

// At frame 30 the first move is halfway (5 + 30 = 35), the 0.5 s move is complete (+30) and the
// jump is at f = 0.5, its full 40. By frame 60 the jump has come back to 0 and only the two moves
// remain: (65, 35).
TEST_F(Position, ConcurrentPositionActionsAddUp) {
    node->setPosition(5.f, 5.f);
    node->runAction(MoveBy::create(1.f, {60.f, 0.f}));
    node->runAction(MoveBy::create(0.5f, {0.f, 30.f}));
    node->runAction(JumpBy::create(1.f, {0.f, 0.f}, 40.f, 1));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 35.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 5.f + 30.f + 40.f, 1e-3f);  // the jump is at its top
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 65.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 35.f, 1e-3f);
}

// With 2 jumps, frame 6 is t = 0.1 and f = 0.2, which gives 80 * 4 * 0.2 * 0.8 = 51.2. At frame
// 30, t * jumps is 1 and f is 0, so the node is on the ground between its jumps. A negative height
// turns the arc downwards.
TEST_F(Position, JumpArcFollowsHeightTimesFourFOneMinusF) {
    struct Row {
        float height;
        unsigned jumps;
        int frame;       // of a 1 s jump
        float yOffset;   // height * 4 f (1 - f), f = frac(t * jumps)
    };
    const Row rows[] = {
        {50.f, 1, 15, 37.5f},  {50.f, 1, 30, 50.f},  {50.f, 1, 45, 37.5f},
        {-50.f, 1, 30, -50.f}, {80.f, 2, 15, 80.f},  {80.f, 2, 30, 0.f},  {80.f, 2, 6, 80.f * 4 * 0.2f * 0.8f},
    };
    for (const Row& r : rows) {
        SetUp();
        node->setPosition(0.f, 100.f);
        node->runAction(JumpBy::create(1.f, {60.f, 0.f}, r.height, r.jumps));
        frames(r.frame);
        // The horizontal part is linear and does not depend on the number of jumps: one unit per
        // frame.
        EXPECT_NEAR(node->getPositionX(), 60.f * r.frame / 60.f, 1e-3f);
        EXPECT_NEAR(node->getPositionY(), 100.f + r.yOffset, 2e-3f) << r.height << " x" << r.jumps << " @" << r.frame;
    }
}

TEST_F(Position, BezierPassesItsCubicPoints) {
    node->setPosition(10.f, 10.f);
    // The points are offsets from the start (10, 10). At t = 0.5, x is (3 * 100 + 100) / 8 = 50
    // and y is (3 * 100 + 3 * 100) / 8 = 75.
    node->runAction(BezierBy::create(1.f, {0.f, 100.f}, {100.f, 100.f}, {100.f, 0.f}));
    frames(30);  // t = 0.5: (P0 + 3 P1 + 3 P2 + P3) / 8 relative to the start
    EXPECT_NEAR(node->getPositionX(), 10.f + 50.f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 10.f + 75.f, 1e-3f);

    Node* other = Node::create();
    scene->addChild(other);
    other->setPosition(0.f, 0.f);
    // With the start at the origin the P0 term drops out. x is 14.0625 + 3.125 = 17.1875 and y is
    // (27 + 9) / 64 * 100 = 56.25.
    other->runAction(BezierTo::create(1.f, {0.f, 100.f}, {100.f, 100.f}, {200.f, 0.f}));
    frames(15);  // t = 0.25: 27/64 P0 + 27/64 P1 + 9/64 P2 + 1/64 P3
    EXPECT_NEAR(other->getPositionX(), 9.f / 64.f * 100.f + 200.f / 64.f, 1e-3f);
    EXPECT_NEAR(other->getPositionY(), 36.f / 64.f * 100.f, 1e-3f);
}

// Frame 36 is 0.6 s, halfway through segment 1 from (100, 0) to (100, 100), whose outer neighbours
// are (0, 0) and (0, 100). At tension 0, x is 9/16 * 100 + 9/16 * 100 = 112.5, a bulge beyond the
// knots. Tension 0.5 halves the bulge to 6.25 and tension 1 removes it.
TEST_F(Position, CardinalSplineSegmentsAndTension) {
    // Four segments over 1.6 s, so each segment lasts 0.4 s (24 frames).
    const std::vector<Vec2> pts = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    struct Row {
        float tension;
        int frame;
        Vec2 want;
    };
    const Row rows[] = {
        {0.f, 1, {2.33652f, -0.08319f}},     // segment 0 near its start (end point repeated as P0)
        {0.f, 12, {50.f, -6.25f}},           // middle of segment 0: -1/16 P0 + 9/16 P1 + 9/16 P2 - 1/16 P3
        {0.f, 24, {100.f, 0.f}},             // on a knot
        {0.f, 36, {112.5f, 50.f}},           // middle of segment 1
        {0.f, 48, {100.f, 100.f}},
        {1.f, 36, {100.f, 50.f}},            // tension 1: straight between the knots
        {0.5f, 36, {106.25f, 50.f}},         // s = 0.25: -1/32, 17/32, 17/32, -1/32
    };
    for (const Row& r : rows) {
        SetUp();
        // Spline points are absolute, so the distance from the start to the first point must be
        // gone after one step. This differs from a shift made while the spline runs, which is
        // kept.
        node->setPosition(500.f, 500.f);  // the first step moves onto the curve
        node->runAction(CardinalSplineTo::create(1.6f, pts, r.tension));
        frames(r.frame);
        EXPECT_NEAR(node->getPositionX(), r.want.x, 2e-3f) << "tension " << r.tension << " @" << r.frame;
        EXPECT_NEAR(node->getPositionY(), r.want.y, 2e-3f) << "tension " << r.tension << " @" << r.frame;
    }
}

// An empty list leaves the node where it is and logs one line, however many frames it runs. A
// single point is reached in the first frame rather than at the end of the 0.5 s.
TEST_F(Position, DegenerateSplines) {
    captureLog();
    node->setPosition(7.f, 8.f);
    node->runAction(CardinalSplineTo::create(0.5f, {}, 0.f));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(7.f, 8.f));
    EXPECT_EQ(logLines.size(), 1u);
    node->runAction(CardinalSplineTo::create(0.5f, {{3.f, 4.f}}, 0.f));
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(3.f, 4.f));
}

}  // namespace
}  // namespace eng::test
