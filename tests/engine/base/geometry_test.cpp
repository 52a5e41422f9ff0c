// The value types: rectangles' hit and overlap rules, the affine transform's order of
// composition, its inverse (a singular one sends every point far away) and transformed bounds.
#include <gtest/gtest.h>

#include "engine/base/geometry.h"

namespace {

using eng::Affine;
using eng::Rect;
using eng::Vec2;

TEST(GeometryTest, RectHoldsItsEdgesAndAnEmptyRectHoldsNothing) {
    struct Case {
        Rect rect;
        Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {{10, 20, 30, 40}, {10, 20}, true},     // bottom-left corner
        {{10, 20, 30, 40}, {40, 60}, true},     // top-right corner
        {{10, 20, 30, 40}, {25, 40}, true},     // centre
        {{10, 20, 30, 40}, {40.01f, 30}, false},
        {{10, 20, 30, 40}, {9.99f, 30}, false},
        {{10, 20, 0, 40}, {10, 30}, false},     // zero width: a node scaled to 0 is never hit
        {{10, 20, 30, -5}, {20, 18}, false},    // negative height counts as empty
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rect.containsPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersects(Rect(10, 10, 5, 5)));  // touching corners
    EXPECT_FALSE(Rect(0, 0, 10, 10).intersects(Rect(10.5f, 0, 5, 5)));
    EXPECT_EQ(Rect(2, 4, 6, 8).midX(), 5.f);
    EXPECT_EQ(Rect(2, 4, 6, 8).maxY(), 12.f);
}

TEST(GeometryTest, ProductAppliesTheRightFactorFirst) {
    const Affine t = Affine::translation(100, 50);
    const Affine s = Affine::scaling(2, 3);
    EXPECT_EQ((t * s).apply({1, 1}), Vec2(102, 53));  // scaled, then moved
    EXPECT_EQ((s * t).apply({1, 1}), Vec2(202, 153));  // moved, then scaled
    EXPECT_EQ((t * s).applyVector({1, 1}), Vec2(2, 3));  // vectors ignore the translation
    EXPECT_EQ((Affine::identity() * t).apply({0, 0}), Vec2(100, 50));
}

TEST(GeometryTest, InverseUndoesTheTransformAndASingularOneSendsPointsFarAway) {
    Affine rotate;  // 90 degrees counter-clockwise
    rotate.a = 0, rotate.b = 1, rotate.c = -1, rotate.d = 0;
    const Affine m = Affine::translation(7, -3) * rotate * Affine::scaling(2, 0.5f);
    const Vec2 p{13, 21};
    const Vec2 back = m.inverse().apply(m.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);

    const Affine flat = Affine::scaling(0, 1);
    for (Vec2 q : {Vec2{0, 0}, Vec2{500, -500}}) {
        EXPECT_EQ(flat.inverse().apply(q), Vec2(eng::kFarAway, eng::kFarAway));
        EXPECT_FALSE(Rect(-1000, -1000, 2000, 2000).containsPoint(flat.inverse().apply(q)));
    }
}

TEST(GeometryTest, TransformedRectIsTheBoundingBoxOfItsCorners) {
    Affine rotate;
    rotate.a = 0, rotate.b = 1, rotate.c = -1, rotate.d = 0;
    EXPECT_EQ(rotate.applyRect(Rect(0, 0, 10, 4)), Rect(-4, 0, 4, 10));
    EXPECT_EQ((Affine::translation(5, 5) * Affine::scaling(-1, 2)).applyRect(Rect(1, 1, 2, 3)), Rect(2, 7, 2, 6));
}

}  // namespace
