// Transforms, conversions and bounding boxes of nodes.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"

using namespace eng;

namespace {

// One row of the table. The text in what serves both as failure message and as test name, so it
// must stay unique after the name function has replaced its spaces. Equal rotX and rotY make a
// plain rotation.
struct Pose {
    const char* what;
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotX, rotY;
    Rect box;  // expected bounding box in the parent's space
};

// The engine is one shared object, so it is reset on both sides of a test to keep state from
// leaking into the next.
class NodeTransform : public ::testing::TestWithParam<Pose> {
protected:
    void SetUp() override { Engine::instance().reset(); }
    void TearDown() override { Engine::instance().reset(); }
};

// Separate from the table's fixture because these tests are plain TEST_F and take no parameter.
class NodeTransformRules : public ::testing::Test {
protected:
    void SetUp() override { Engine::instance().reset(); }
    void TearDown() override { Engine::instance().reset(); }
};

TEST_P(NodeTransform, BoundingBox) {
    const Pose& p = GetParam();
    RefPtr<Node> n = Node::create();
    n->setPosition(p.position);
    n->setAnchorPoint(p.anchor);
    n->setContentSize(p.size);
    n->setScale(p.scaleX, p.scaleY);
    n->setRotationSkewX(p.rotX);
    n->setRotationSkewY(p.rotY);
    Rect b = n->getBoundingBox();
    EXPECT_NEAR(b.minX(), p.box.minX(), 1e-3) << p.what;
    EXPECT_NEAR(b.minY(), p.box.minY(), 1e-3) << p.what;
    EXPECT_NEAR(b.size.width, p.box.size.width, 1e-3) << p.what;
    EXPECT_NEAR(b.size.height, p.box.size.height, 1e-3) << p.what;
}

// Scaled: the anchor lies at (50, 25), which scaling makes (100, 12.5), so the box starts at
// (-100, -12.5). Negative anchor: -1 x 10 and -0.5 x 10 push the box to (10, 5). Rotated 90: (100,
// 0) goes to (0, -100) and (0, 50) to (50, 0), hence 50 wide and 100 high. Rotated 45: the
// diagonal is 10 x 1.4142, half of it on each side of the anchor.
INSTANTIATE_TEST_SUITE_P(
    Table, NodeTransform,
    ::testing::Values(Pose{"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, 0, {10, 20, 100, 50}},
                      Pose{"centre anchor", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, 0, {50, 75, 100, 50}},
                      Pose{"scaled", {0, 0}, {0.5f, 0.5f}, {100, 50}, 2, 0.5f, 0, 0, {-100, -12.5f, 200, 25}},
                      Pose{"negative anchor", {0, 0}, {-1, -0.5f}, {10, 10}, 1, 1, 0, 0, {10, 5, 10, 10}},
                      Pose{"rotated 90", {0, 0}, {0, 0}, {100, 50}, 1, 1, 90, 90, {0, -100, 50, 100}},
                      Pose{"rotated 45 about centre", {0, 0}, {0.5f, 0.5f}, {10, 10}, 1, 1, 45, 45,
                           {-7.0710678f, -7.0710678f, 14.142136f, 14.142136f}},
                      Pose{"flipped by scale", {0, 0}, {0, 0}, {10, 20}, -1, 1, 0, 0, {-10, 0, 10, 20}},
                      Pose{"zero scale", {5, 5}, {0.5f, 0.5f}, {10, 10}, 0, 0, 0, 0, {5, 5, 0, 0}}),
    [](const ::testing::TestParamInfo<Pose>& info) {
        std::string name = info.param.what;
        // Test names may hold only letters, digits and underscores: "rotated 90" becomes
        // "rotated_90". The cast matters because isalnum is undefined for negative char values.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(NodeTransformRules, RotationIsClockwiseAndSkewsTurnTheirAxes) {
    RefPtr<Node> n = Node::create();
    n->setRotation(90);
    Vec2 x = n->nodeToParentTransform().applyVector({1, 0});
    EXPECT_NEAR(x.x, 0, 1e-6);
    EXPECT_NEAR(x.y, -1, 1e-6);  // clockwise: +x turns to -y
    EXPECT_FLOAT_EQ(n->getRotation(), 90);

    // Unequal skews: the x axis turns by the y skew, the y axis by the x skew.
    n->setRotationSkewX(0);
    n->setRotationSkewY(90);
    x = n->nodeToParentTransform().applyVector({1, 0});
    // The x axis now points to (0, -1) while the y axis stays at (0, 1), so the two lie on one
    // line.
    Vec2 y = n->nodeToParentTransform().applyVector({0, 1});
    EXPECT_NEAR(x.y, -1, 1e-6);
    EXPECT_NEAR(y.x, 0, 1e-6);
    EXPECT_NEAR(y.y, 1, 1e-6);
    EXPECT_FLOAT_EQ(n->getRotation(), 0);  // getRotation answers the x skew
}

TEST_F(NodeTransformRules, WorldConversionsGoThroughEveryAncestor) {
    RefPtr<Node> root = Node::create();
    Node* mid = Node::create();
    Node* leaf = Node::create();
    root->addChild(mid);
    mid->addChild(leaf);
    root->setPosition(100, 0);
    root->setScale(2);
    mid->setPosition(10, 10);
    mid->setRotation(90);
    leaf->setPosition(5, 0);

    const Vec2 w = leaf->toWorld({0, 0});
    // leaf origin in mid = (5,0); rotated 90 cw = (0,-5); + (10,10) = (10,5); x2 + (100,0) = (120,10)
    EXPECT_NEAR(w.x, 120, 1e-4);
    EXPECT_NEAR(w.y, 10, 1e-4);
    // The same steps undone from the outside in: (120 - 100, 10) / 2 = (10, 5), minus (10, 10) =
    // (0, -5), turned back = (5, 0), minus (5, 0) = (0, 0).
    const Vec2 back = leaf->toNode(w);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST_F(NodeTransformRules, ZeroScaleMapsTouchesFarAwayAndHitsNothing) {
    RefPtr<Node> n = Node::create();
    n->setContentSize({10, 10});
    n->setScale(0);
    // A zero scale has no inverse, so the conversion answers a fixed distant point on both axes.
    const Vec2 p = n->toNode({0, 0});
    EXPECT_EQ(p.x, kFarAway);
    EXPECT_EQ(p.y, kFarAway);
    // The box has shrunk to a single point at (0, 0), the very point asked about. It still misses,
    // because a rectangle without area contains nothing.
    EXPECT_FALSE(n->getBoundingBox().containsPoint({0, 0}));
    // The value must fit an int, since converting a float outside that range is undefined.
    EXPECT_EQ(static_cast<int>(p.x), -10000000);
}

TEST_F(NodeTransformRules, RectContainsIsInclusiveOnEveryEdge) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint({0, 0}));
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    // The exception to the inclusive edges: the point lies on this rectangle's line, but zero
    // width rules it out.
    EXPECT_FALSE(Rect(0, 0, 0, 10).containsPoint({0, 5}));
}

}  // namespace
