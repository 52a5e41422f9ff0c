// The stroke painter on real pixels: the discs and line bands a stroke paints into the working
// copy (exactly which pixels, for the copy, cover and clear modes), the texture rebuilt on the
// draw lock rule, the edges of the picture, a shorter target, and the working copy reloaded.
#include <cmath>
#include <functional>
#include <string>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "toolkit/draw_manager.h"
#include "toolkit_session.h"

namespace {

constexpr const char* kBase = "toolkit_test/paint_base_40x30.png";   // flat dark blue
constexpr const char* kGoal = "toolkit_test/paint_goal_40x30.png";   // a gradient: every row differs
constexpr const char* kShort = "toolkit_test/paint_goal_40x10.png";  // white, only 10 rows
constexpr const char* kOther = "toolkit_test/paint_other_40x30.png";

// The painted picture: a 40 x 30 sprite at (100, 100), anchor (0, 0), scale 2, so node-space
// pixel (x, y) is the world point (100 + 2x, 100 + 2y); node pixel (x, y) is the picture's byte
// 4 x (x + 40 x (30 - y)), i.e. column x of row 30 - y counted from the top.
class PainterTest : public ToolkitSession {
protected:
    void SetUp() override {
        ToolkitSession::SetUp();
        stage = showView<BaseView>();
        sprite = eng::Sprite::create(kBase);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(100, 100);
        sprite->setScale(2.f);
        stage->addChild(sprite);
        base = decode(kBase);
        goal = decode(kGoal);
        frames(1);
    }
    static eng::RefPtr<eng::Image> decode(const char* file) {
        eng::RefPtr<eng::Image> image = eng::Image::create();
        EXPECT_TRUE(image->initWithImageFile(file)) << file;
        return image;
    }
    static DrawManager* painter() { return DrawManager::getInstance(); }
    static eng::Vec2 world(float x, float y) { return {100 + 2 * x, 100 + 2 * y}; }
    eng::Image* working() { return painter()->getInitImageIcon(kBase); }
    // One stroke segment from node point a to node point b.
    void stroke(eng::Vec2 a, eng::Vec2 b, DRAWTYPE type, int radius, bool autoLine, const char* target = kGoal) {
        painter()->onDrawBegan(world(a.x, a.y));
        painter()->drawImage(sprite, world(b.x, b.y), kBase, target, type, radius, autoLine);
    }
    // Every pixel of the working copy: `expected(column, row)` gives what it must hold.
    void expectPixels(const std::function<eng::Color4B(int, int)>& expected, const std::string& what) {
        int wrong = 0;
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 40; ++col)
                if (!(working()->pixel(col, row) == expected(col, row)) && ++wrong <= 5)
                    ADD_FAILURE() << what << ": pixel column " << col << ", row " << row << " (node y " << 30 - row
                                  << ")";
        EXPECT_EQ(wrong, 0) << what;
    }
    static bool inDisc(int x, int y, float cx, float cy, int r) {
        const float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
        return dx * dx + dy * dy < static_cast<float>(r * r);
    }

    BaseView* stage = nullptr;
    eng::Sprite* sprite = nullptr;
    eng::RefPtr<eng::Image> base, goal;
};

TEST_F(PainterTest, CopyPaintsExactlyTheStrictDiscOfTheRadius) {
    stroke({20, 15}, {20, 15}, DRAWTYPE_COPY, 5, false);
    expectPixels(
        [&](int col, int row) {
            const int y = 30 - row;
            return inDisc(col, y, 20, 15, 5) ? goal->pixel(col, row) : base->pixel(col, row);
        },
        "disc at (20, 15)");
    // Exactly r away is outside; r - 1 is inside.
    EXPECT_EQ(working()->pixel(25, 15), base->pixel(25, 15));
    EXPECT_EQ(working()->pixel(24, 15), goal->pixel(24, 15));
}

TEST_F(PainterTest, CoverBlendsByTheIntegerDistanceFromTheCentre) {
    const int r = 5;
    stroke({20, 15}, {20, 15}, DRAWTYPE_COVER, r, false);
    auto blend = [&](int col, int row, int d) {
        const float m = static_cast<float>(r - d) / r;
        const eng::Color4B w = base->pixel(col, row), t = goal->pixel(col, row);
        auto mix = [m](uint8_t a, uint8_t b) { return static_cast<uint8_t>(static_cast<int>((1 - m) * a + m * b)); };
        return eng::Color4B{mix(w.r, t.r), mix(w.g, t.g), mix(w.b, t.b), mix(w.a, t.a)};
    };
    // The centre takes the target exactly; r - 1 along the centre row mixes 1/r of it in.
    EXPECT_EQ(working()->pixel(20, 15), goal->pixel(20, 15));
    EXPECT_EQ(working()->pixel(24, 15), blend(24, 15, 4));
    EXPECT_EQ(working()->pixel(20, 12), blend(20, 12, 3));  // centre column, node y 18
    // Off both axes: (dx, dy) = (3, 3) is 4.24 away, taken as 4.
    EXPECT_EQ(working()->pixel(23, 12), blend(23, 12, 4));
    expectPixels(
        [&](int col, int row) {
            const int y = 30 - row, dx = col - 20, dy = y - 15;
            if (!inDisc(col, y, 20, 15, r)) return base->pixel(col, row);
            const int d = dx == 0 ? std::abs(dy) : dy == 0 ? std::abs(dx) : static_cast<int>(std::sqrt(float(dx * dx + dy * dy)));
            return blend(col, row, d);
        },
        "cover disc");
}

TEST_F(PainterTest, ClearMixesAFixedShareAndBuildsUpOverPasses) {
    stroke({20, 15}, {20, 15}, DRAWTYPE_CLEAR, 3, false);
    stroke({20, 15}, {20, 15}, DRAWTYPE_CLEAR, 3, false);
    const eng::Color4B w = base->pixel(20, 15), t = goal->pixel(20, 15);
    auto twice = [](uint8_t a, uint8_t b) {
        const int once = static_cast<int>(0.6f * a + 0.4f * b);
        return static_cast<uint8_t>(static_cast<int>(0.6f * once + 0.4f * b));
    };
    EXPECT_EQ(working()->pixel(20, 15), (eng::Color4B{twice(w.r, t.r), twice(w.g, t.g), twice(w.b, t.b), twice(w.a, t.a)}));
    EXPECT_EQ(working()->pixel(20, 10), base->pixel(20, 10));  // outside the disc
}

TEST_F(PainterTest, AutoFillsTheBandBetweenFarPointsAndWithoutItOnlyTheEndDisc) {
    stroke({3, 5}, {36, 25}, DRAWTYPE_COPY, 2, false);
    EXPECT_EQ(working()->pixel(20, 30 - 15), base->pixel(20, 15)) << "no band without auto";
    EXPECT_EQ(working()->pixel(36, 30 - 25), goal->pixel(36, 5)) << "the end disc";

    stroke({3, 5}, {36, 25}, DRAWTYPE_COPY, 2, true);
    for (int i = 0; i <= 20; ++i) {
        const float t = i / 20.f;
        const int x = static_cast<int>(3 + 33 * t), y = static_cast<int>(5 + 20 * t);
        EXPECT_EQ(working()->pixel(x, 30 - y), goal->pixel(x, 30 - y)) << "along the line at " << x << ", " << y;
    }
    EXPECT_EQ(working()->pixel(5, 30 - 25), base->pixel(5, 5)) << "far from the line";
    EXPECT_EQ(working()->pixel(36, 30 - 5), base->pixel(36, 25)) << "far from the line";
}

TEST_F(PainterTest, SegmentAreasFollowThePixelSteps) {
    painter()->setRadius(5);
    painter()->setDrawType(DRAWTYPE_COPY);
    painter()->setIsAuto(true);
    painter()->decodeDrawImage({10, 10}, {20, 12});
    const std::vector<DrawRect> rects = painter()->getRects();
    ASSERT_EQ(rects.size(), 12u);  // the disc at b, then one band per pixel of x
    EXPECT_TRUE(rects[0].isRound);
    EXPECT_EQ(rects[0].centreX, 20);
    EXPECT_EQ(rects[0].centreY, 12);
    EXPECT_EQ(rects[0].minX, 15);
    EXPECT_EQ(rects[0].maxY, 17);
    for (int s = 0; s <= 10; ++s) {
        const DrawRect& band = rects[1 + s];
        EXPECT_FALSE(band.isRound);
        EXPECT_EQ(band.centreX, 10 + s);
        EXPECT_EQ(band.centreY, static_cast<int>(10 + 0.2f * s)) << s;
        EXPECT_EQ(band.maxX - band.minX, 10) << "half-thickness 5 along x for the copy mode";
        EXPECT_EQ(band.minY, static_cast<int>(10 + 0.2f * s - 5)) << s;
    }

    // Equal points: the point itself once more. A vertical stroke steps along y.
    painter()->drawImage(sprite, world(0, 0), kBase, kGoal, DRAWTYPE_COPY, 5, false);  // empties the areas
    painter()->setIsAuto(true);
    painter()->decodeDrawImage({7, 8}, {7, 8});
    ASSERT_EQ(painter()->getRects().size(), 2u);
    EXPECT_EQ(painter()->getRects()[1].centreX, 7);
    painter()->drawImage(sprite, world(0, 0), kBase, kGoal, DRAWTYPE_COVER, 5, false);
    painter()->setIsAuto(true);
    painter()->decodeDrawImage({10, 10}, {10, 14});
    ASSERT_EQ(painter()->getRects().size(), 6u);
    for (int s = 0; s <= 4; ++s) {
        const DrawRect& band = painter()->getRects()[1 + s];
        EXPECT_EQ(band.centreX, 10);
        EXPECT_EQ(band.centreY, 10 + s);
        EXPECT_EQ(band.minY, band.maxY) << "no thickness outside the copy mode";
        EXPECT_EQ(band.maxX - band.minX, 10);
    }
}

// What the sprite shows is read from its texture's pixels: a disc of radius 3 at node (x, 5)
// paints columns x - 2 .. x + 2 of memory row 25.
TEST_F(PainterTest, TextureIsRebuiltOnTheThirdChangingCallAndAtOnceAfterIdleCalls) {
    const eng::Texture* file = sprite->getTexture();
    auto move = [&](float x, float y) {
        painter()->drawImage(sprite, world(x, y), kBase, kGoal, DRAWTYPE_COPY, 3, false);
    };
    auto shows = [&](int col, int row) { return sprite->getTexture()->pixel(col, row) == goal->pixel(col, row); };
    move(5, 5);
    move(6, 5);
    EXPECT_EQ(sprite->getTexture(), file);
    EXPECT_FALSE(shows(5, 25));
    move(7, 5);  // third changing call
    ASSERT_NE(sprite->getTexture(), file);
    EXPECT_TRUE(shows(3, 25) && shows(9, 25)) << "the strokes so far show";
    EXPECT_EQ(painter()->getDrawLockNum(), 0);
    move(8, 5);
    move(9, 5);
    EXPECT_FALSE(shows(10, 25) || shows(11, 25)) << "the fourth and fifth calls stay unseen";
    move(10, 5);  // sixth
    EXPECT_TRUE(shows(10, 25) && shows(11, 25) && shows(12, 25));
    EXPECT_EQ(painter()->getDrawLockNum(), 0);

    move(-50, -50);  // off the picture: nothing changes, no upload
    move(-60, -50);
    EXPECT_FALSE(painter()->getChanged());
    move(-70, -50);
    EXPECT_EQ(painter()->getDrawLockNum(), 3) << "a call that changes nothing never uploads";
    move(20, 20);  // changing, after idle calls: at once
    EXPECT_EQ(painter()->getDrawLockNum(), 0);
    EXPECT_TRUE(shows(20, 10));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(40, 30));
}

// Uploads after the first write the painter's own texture in place, unless someone else holds
// it: a copy of the sprite made on its texture keeps the picture it was given.
TEST_F(PainterTest, APaintedSpriteKeepsItsTextureObjectAcrossRebuilds) {
    const eng::Texture* file = sprite->getTexture();
    auto move = [&](float x, float y) {
        painter()->drawImage(sprite, world(x, y), kBase, kGoal, DRAWTYPE_COPY, 3, false);
    };
    for (int i = 0; i < 3; ++i) move(5, 5);
    eng::Texture* own = sprite->getTexture();
    ASSERT_NE(own, file);
    for (int x : {15, 16, 17, 25, 26, 27}) move(static_cast<float>(x), 5);
    EXPECT_EQ(sprite->getTexture(), own) << "two more uploads, one texture";
    EXPECT_EQ(own->pixel(27, 25), goal->pixel(27, 25));
    EXPECT_EQ(own->pixel(5, 25), goal->pixel(5, 25));
    EXPECT_EQ(file->pixel(27, 25), base->pixel(27, 25)) << "the picture's own texture is never written";

    eng::RefPtr<eng::Sprite> copy = eng::Sprite::createWithTexture(own);
    for (int i = 0; i < 3; ++i) move(35, 5);
    EXPECT_NE(sprite->getTexture(), own);
    EXPECT_EQ(sprite->getTexture()->pixel(35, 25), goal->pixel(35, 25));
    EXPECT_EQ(own->pixel(35, 25), base->pixel(35, 25)) << "the copy's picture is left as it was";
    EXPECT_EQ(copy->getTexture(), own);

    // Cleared and set back to its file, the sprite gets the painter's texture again, clean.
    eng::Texture* second = sprite->getTexture();
    painter()->clearDrawImage(kBase);
    sprite->setTexture(kBase);
    for (int i = 0; i < 3; ++i) move(20, 20);
    EXPECT_EQ(sprite->getTexture(), second);
    EXPECT_EQ(second->pixel(35, 25), base->pixel(35, 25));
    EXPECT_EQ(second->pixel(20, 10), goal->pixel(20, 10));
}

TEST_F(PainterTest, EdgesOfThePictureClipWithoutWrapping) {
    stroke({39, 15}, {39, 15}, DRAWTYPE_COPY, 5, false);  // against the right edge
    EXPECT_EQ(working()->pixel(39, 15), goal->pixel(39, 15));
    for (int row = 10; row <= 20; ++row) {
        EXPECT_EQ(working()->pixel(0, row), base->pixel(0, row)) << "no wrap into the next row, row " << row;
        EXPECT_EQ(working()->pixel(1, row), base->pixel(1, row)) << "no wrap, row " << row;
    }
    stroke({10, 0}, {10, 0}, DRAWTYPE_COPY, 1, false);  // node y = 0 paints nothing
    EXPECT_FALSE(painter()->getChanged());
    stroke({10, 30}, {10, 30}, DRAWTYPE_COPY, 1, false);  // node y = 30 is the top row
    EXPECT_EQ(working()->pixel(10, 0), goal->pixel(10, 0));
}

TEST_F(PainterTest, AShorterTargetIsNeverReadPastItsEnd) {
    eng::RefPtr<eng::Image> white = decode(kShort);
    stroke({20, 15}, {20, 15}, DRAWTYPE_COPY, 5, false, kShort);  // rows 11..19: beyond its 10 rows
    EXPECT_FALSE(painter()->getChanged());
    EXPECT_EQ(working()->pixel(20, 15), base->pixel(20, 15));
    stroke({20, 26}, {20, 26}, DRAWTYPE_COVER, 3, false, kShort);  // rows 2..6: inside it
    EXPECT_TRUE(painter()->getChanged());
    EXPECT_EQ(working()->pixel(20, 4), white->pixel(20, 4));
}

TEST_F(PainterTest, ANullSpriteIsIgnored) {
    painter()->onDrawBegan(world(1, 2));
    painter()->drawImage(nullptr, world(20, 15), kBase, kGoal, DRAWTYPE_COPY, 5, true);
    EXPECT_EQ(painter()->getLastPoint(), world(1, 2));
    EXPECT_EQ(painter()->getDrawLockNum(), 0);
    EXPECT_EQ(working()->pixel(20, 15), base->pixel(20, 15));
}

TEST_F(PainterTest, ClearDrawImageRestoresTheWorkingCopyAndLeavesTheSpriteAlone) {
    for (int i = 0; i < 3; ++i) stroke({20, 15}, {20, 15}, DRAWTYPE_COPY, 6, false);
    eng::Texture* shown = sprite->getTexture();
    ASSERT_EQ(shown->pixel(20, 15), goal->pixel(20, 15));
    eng::Image* copy = working();
    painter()->clearDrawImage(kBase);
    EXPECT_EQ(working(), copy) << "the same working copy, its pixels reloaded";
    expectPixels([&](int col, int row) { return base->pixel(col, row); }, "after clearDrawImage");
    EXPECT_EQ(sprite->getTexture(), shown);
    EXPECT_EQ(shown->pixel(20, 15), goal->pixel(20, 15));

    host().clearLog();
    painter()->clearDrawImage("toolkit_test/never_painted.png");  // never a working copy: nothing
    EXPECT_FALSE(host().logged("never_painted"));

    painter()->drawImageAll(kBase, kOther);
    eng::RefPtr<eng::Image> other = decode(kOther);
    expectPixels([&](int col, int row) { return other->pixel(col, row); }, "after drawImageAll");
}

TEST_F(PainterTest, WorkingCopiesAndTargetsAreSeparateCachedImages) {
    eng::Image* asWorking = painter()->getInitImageIcon(kGoal);
    eng::Image* asTarget = painter()->getDrawImageIcon(kGoal);
    EXPECT_NE(asWorking, asTarget);
    EXPECT_EQ(painter()->getInitImageIcon(kGoal), asWorking);
    EXPECT_EQ(painter()->getDrawImageIcon(kGoal), asTarget);
    EXPECT_TRUE(painter()->getInitImageIcon("toolkit_test/no_such_picture.png")->empty());
}

}  // namespace
