// Sprites: the ways to make one, what setTexture changes, frames, flips, and what it draws.
#include "engine/render/sprite.h"

#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "tests/engine/render/render_test_util.h"

namespace eng {
namespace {

using namespace test;

// Pictures in a temporary asset root:
//   quad.png   2x2 quadrant picture (red green / blue white)
//   strip.png  4x2, columns red, green, blue, white
//   other.png  6x3, all green
class SpriteTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(quadrantImage()->savePng(dir.file("quad.png")));
        const Color4B cols[4] = {kRed, kGreen, kBlue, kWhite};
        ASSERT_TRUE(makeImage(4, 2, [&](int x, int) { return cols[x]; })->savePng(dir.file("strip.png")));
        ASSERT_TRUE(makeImage(6, 3, [](int, int) { return kGreen; })->savePng(dir.file("other.png")));
        Files::get().addAssetRoot(dir.path());
    }
    // Draws the sprite with its bottom-left corner at (1, 1) of a black canvas.
    Canvas show(Sprite* s, int w = 12, int h = 8) {
        Canvas c(w, h);
        c.clear(kBlack);
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(1, 1);
        renderNode(c, s, Affine::identity());
        return c;
    }
    TempFolder dir;
};

TEST_F(SpriteTest, WaysToMakeOne) {
    Sprite* file = Sprite::create("quad.png");
    EXPECT_EQ(file->getContentSize(), Size(2, 2));
    EXPECT_EQ(file->getTextureRect(), Rect(0, 0, 2, 2));
    EXPECT_EQ(file->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(file->isCascadeEnabled());
    EXPECT_EQ(file->fileName(), "quad.png");
    EXPECT_EQ(file->getTexture()->filePath(), dir.file("quad.png"));
    EXPECT_EQ(file->getTexture(), TextureCache::instance().get("quad.png"));

    Sprite* empty = Sprite::create();
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    EXPECT_EQ(empty->getTexture(), nullptr);
    Canvas c = show(empty);
    EXPECT_TRUE(colorIs(c.pixel(1, 1), kBlack));

    // A rectangle in texture pixels, origin top-left: columns 1-2 of the strip.
    Sprite* part = Sprite::create("strip.png", Rect(1, 0, 2, 2));
    EXPECT_EQ(part->getContentSize(), Size(2, 2));
    c = show(part);
    EXPECT_TRUE(colorIs(c.pixel(1, 1), kGreen));
    EXPECT_TRUE(colorIs(c.pixel(2, 2), kBlue));
    EXPECT_TRUE(colorIs(c.pixel(3, 1), kBlack));

    Texture* t = TextureCache::instance().get("other.png");
    Sprite* onTexture = Sprite::createWithTexture(t);
    EXPECT_EQ(onTexture->getContentSize(), Size(6, 3));
    EXPECT_EQ(onTexture->fileName(), dir.file("other.png"));
    EXPECT_EQ(Sprite::createWithTexture(t, Rect(0, 0, 1, 2))->getContentSize(), Size(1, 2));

    SpriteFrame* frame = SpriteFrame::create("strip.png", Rect(3, 0, 1, 1));
    Sprite* framed = Sprite::createWithFrame(frame);
    EXPECT_EQ(framed->getTexture(), frame->getTexture());
    EXPECT_EQ(framed->getContentSize(), Size(1, 1));
    EXPECT_EQ(framed->fileName(), "strip.png");
    EXPECT_TRUE(colorIs(show(framed).pixel(1, 1), kWhite));
    EXPECT_EQ(SpriteFrame::create("quad.png")->getRect(), Rect(0, 0, 2, 2));

    // A sub-rectangle of a missing picture: the whole placeholder.
    LogCapture log;
    Sprite* ghost = Sprite::create("ghost.png", Rect(5, 5, 3, 3));
    EXPECT_EQ(ghost->getContentSize(), Size(32, 32));
    EXPECT_TRUE(log.contains("missing picture: ghost.png"));
    RefPtr<Sprite> bare = RefPtr<Sprite>::adopt(new Sprite);
    EXPECT_FALSE(bare->initWithFile("ghost.png"));
    EXPECT_TRUE(bare->initWithFile("quad.png"));
}

TEST_F(SpriteTest, SetTextureByFileOrByTexture) {
    Sprite* s = Sprite::create("strip.png", Rect(0, 0, 1, 1));
    s->setTexture("other.png");  // picture, rectangle and size all follow the file
    EXPECT_EQ(s->getContentSize(), Size(6, 3));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 6, 3));
    EXPECT_EQ(s->fileName(), "other.png");

    // A texture of the same size: only the texture changes.
    RefPtr<Image> img = makeImage(6, 3, [](int, int) { return kBlue; });
    Texture* painted = textureOf(img);
    s->setTextureRect(Rect(1, 1, 2, 2));
    s->setContentSize(Size(4, 4));
    s->setTexture(painted);
    EXPECT_EQ(s->getTexture(), painted);
    EXPECT_EQ(s->getTextureRect(), Rect(1, 1, 2, 2));
    EXPECT_EQ(s->getContentSize(), Size(4, 4));
    EXPECT_TRUE(colorIs(show(s).pixel(4, 4), kBlue));

    // An empty sprite takes the whole texture and its size.
    Sprite* empty = Sprite::create();
    empty->setTexture(painted);
    EXPECT_EQ(empty->getTextureRect(), Rect(0, 0, 6, 3));
    EXPECT_EQ(empty->getContentSize(), Size(6, 3));

    s->setTexture(static_cast<Texture*>(nullptr));
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_TRUE(colorIs(show(s).pixel(2, 2), kBlack));
}

TEST_F(SpriteTest, DrawsItsRectangleStretchedTintedAndFaded) {
    Sprite* s = Sprite::create("quad.png");
    s->setContentSize(Size(6, 4));  // each texel becomes 3x2 pixels
    Canvas c = show(s);
    EXPECT_TRUE(colorIs(c.pixel(1, 4), kRed));
    EXPECT_TRUE(colorIs(c.pixel(3, 3), kRed));
    EXPECT_TRUE(colorIs(c.pixel(4, 3), kGreen));
    EXPECT_TRUE(colorIs(c.pixel(6, 1), kWhite));
    EXPECT_TRUE(colorIs(c.pixel(3, 2), kBlue));
    EXPECT_TRUE(colorIs(c.pixel(7, 1), kBlack));
    EXPECT_TRUE(colorIs(c.pixel(1, 5), kBlack));

    s->setColor(Color3B(0, 255, 0));
    s->setOpacity(128);
    c = show(s);
    EXPECT_TRUE(colorIs(c.pixel(6, 1), {0, 128, 0, 255}));  // white texel tinted green, half opaque
    EXPECT_TRUE(colorIs(c.pixel(1, 4), kBlack));            // red texel tinted green is black
}

TEST_F(SpriteTest, FlipsMirrorInsideTheBoxOnly) {
    Sprite* s = Sprite::create("strip.png");
    s->setPosition(20, 10);
    s->setRotation(30);
    const Rect box = s->getBoundingBox();
    s->setFlippedX(true);
    s->setFlippedY(true);
    EXPECT_EQ(s->getBoundingBox(), box);
    EXPECT_TRUE(s->isFlippedX());

    s->setRotation(0);
    s->setFlippedY(false);
    Canvas c = show(s);
    EXPECT_TRUE(colorIs(c.pixel(1, 1), kWhite));  // columns mirrored: white first
    EXPECT_TRUE(colorIs(c.pixel(4, 2), kRed));
    EXPECT_TRUE(colorIs(c.pixel(5, 1), kBlack));
}

}  // namespace
}  // namespace eng
