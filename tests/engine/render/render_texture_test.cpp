// Render textures: passes (clear / keep), own-transform capture, state at visit time, the
// upright display sprite and its bottom-up texture, queued PNG saves, and the sprite's life cycle.
#include "engine/render/render_texture.h"

#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/scene/action.h"
#include "engine/scene/scene.h"
#include "tests/engine/render/render_test_util.h"

namespace eng {
namespace {

using namespace test;

Sprite* redSquareAt(float x, float y) {
    Sprite* s = Sprite::createWithTexture(textureOf(makeImage(2, 2, [](int, int) { return kRed; })));
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(x, y);
    return s;
}

RefPtr<Image> picture(RenderTexture* rt) { return RefPtr<Image>::adopt(rt->newImage()); }

// Counts its steps and never finishes.
class Ticker : public Action {
public:
    explicit Ticker(int* steps) : steps_(steps) {}
    float step(float) override {
        ++*steps_;
        return kRunning;
    }
    Action* clone() const override { return make<Ticker>(steps_); }

private:
    int* steps_;
};

class RenderTextureTest : public EngineTest {
protected:
    void frame() { Engine::instance().runFrame(1.f / 60); }
    TempFolder dir;
};

TEST_F(RenderTextureTest, DrawsVisitedNodesWithTheirOwnTransformOnly) {
    RenderTexture* rt = RenderTexture::create(20, 10, RenderTexture::PixelFormat::RGBA4444, 0x88F0);
    EXPECT_EQ(rt->pixelsWide(), 20);
    EXPECT_EQ(rt->getContentSize(), Size(20, 10));
    EXPECT_EQ(rt->getAnchorPoint(), Vec2(0, 0));
    EXPECT_TRUE(colorIs(picture(rt)->pixel(0, 0), kClear));

    //  far (100, 100) scale 3
    //    └─ red 2x2 at (5, 5): drawn at (5, 5) in the picture, the parent ignored
    Node* far = Node::create();
    far->setPosition(100, 100);
    far->setScale(3);
    Sprite* red = redSquareAt(5, 5);
    far->addChild(red);

    rt->beginWithClear(0, 0, 1, 1);
    rt->visit(red);
    rt->end();
    RefPtr<Image> img = picture(rt);
    ASSERT_EQ(img->width(), 20);
    ASSERT_EQ(img->height(), 10);
    // Drawing rows 5 and 6 are image rows 4 and 3 (top-down).
    EXPECT_TRUE(colorIs(img->pixel(5, 4), kRed));
    EXPECT_TRUE(colorIs(img->pixel(6, 3), kRed));
    EXPECT_TRUE(colorIs(img->pixel(5, 5), kBlue));
    EXPECT_TRUE(colorIs(img->pixel(5, 2), kBlue));
    EXPECT_TRUE(colorIs(img->pixel(7, 4), kBlue));
}

TEST_F(RenderTextureTest, BeginKeepsPixelsAndCaptureShowsStateAtVisit) {
    RenderTexture* rt = RenderTexture::create(10, 10);
    Sprite* s = redSquareAt(0, 0);
    rt->beginWithClear(0, 1, 0, 1);
    rt->visit(s);
    s->setPosition(6, 6);  // moved after the visit: the capture keeps (0, 0)
    rt->end();
    EXPECT_TRUE(colorIs(rt->canvas().pixel(0, 0), kRed));
    EXPECT_TRUE(colorIs(rt->canvas().pixel(6, 6), kGreen));

    rt->begin();  // keeps the earlier pixels
    rt->visit(s);
    s->setVisible(false);
    rt->visit(s);  // hidden: draws nothing
    rt->end();
    EXPECT_TRUE(colorIs(rt->canvas().pixel(0, 0), kRed));
    EXPECT_TRUE(colorIs(rt->canvas().pixel(6, 6), kRed));

    rt->beginWithClear(0.5f, 0, 0, 0.25f);  // clear rounds to bytes
    rt->end();
    EXPECT_TRUE(colorIs(rt->canvas().pixel(0, 0), {128, 0, 0, 64}));
}

TEST_F(RenderTextureTest, DisplaySpriteShowsThePictureUprightAtTheOrigin) {
    Engine::instance().setWindowSize(Size(60, 40));
    Scene* scene = Scene::create();
    Engine::instance().runFirstScene(scene);
    RenderTexture* rt = RenderTexture::create(20, 10);
    rt->setPosition(20, 10);
    scene->addChild(rt);
    rt->beginWithClear(0, 0, 1, 1);
    rt->visit(redSquareAt(5, 5));
    rt->end();

    Sprite* shown = rt->getSprite();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(rt->getChildrenCount(), 0u);  // not a child
    EXPECT_EQ(shown->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(shown->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(shown->isFlippedY());
    // Its texture stores the bottom row first: memory row 5 is drawing row 5.
    EXPECT_TRUE(colorIs(shown->getTexture()->pixel(5, 5), kRed));
    EXPECT_TRUE(colorIs(shown->getTexture()->pixel(5, 4), kBlue));

    // On screen the picture is centred on the render texture's position: [10, 30) x [5, 15).
    RefPtr<Image> screen = renderScene(scene);
    auto at = [&](int x, int y) { return screen->pixel(x, 39 - y); };
    EXPECT_TRUE(colorIs(at(15, 10), kRed));
    EXPECT_TRUE(colorIs(at(16, 11), kRed));
    EXPECT_TRUE(colorIs(at(15, 9), kBlue));
    EXPECT_TRUE(colorIs(at(15, 12), kBlue));
    EXPECT_TRUE(colorIs(at(10, 5), kBlue));
    EXPECT_TRUE(colorIs(at(9, 5), kBlack));
    EXPECT_TRUE(colorIs(at(30, 14), kBlack));

    shown->setOpacity(0);
    EXPECT_TRUE(colorIs(renderScene(scene)->pixel(15, 39 - 10), kBlack));
    shown->setOpacity(255);
    shown->setVisible(false);
    EXPECT_TRUE(colorIs(renderScene(scene)->pixel(15, 39 - 10), kBlack));

    // A sprite made directly on that texture is upside down unless flipped.
    Canvas c(20, 10);
    Sprite* direct = Sprite::createWithTexture(shown->getTexture());
    direct->setAnchorPoint(Vec2(0, 0));
    renderNode(c, direct, Affine::identity());
    EXPECT_TRUE(colorIs(c.pixel(5, 3), kRed));
    EXPECT_TRUE(colorIs(c.pixel(5, 5), kBlue));
    direct->setFlippedY(true);
    renderNode(c, direct, Affine::identity());
    EXPECT_TRUE(colorIs(c.pixel(5, 5), kRed));
    EXPECT_TRUE(colorIs(c.pixel(5, 3), kBlue));
}

TEST_F(RenderTextureTest, SaveToFileIsQueuedForTheRenderStep) {
    RefPtr<RenderTexture> rt = RenderTexture::create(8, 4);  // outlives the frames below
    rt->beginWithClear(0, 0, 1, 0.5f);
    rt->visit(redSquareAt(1, 1));
    rt->end();
    const std::string path = dir.file("Capture.PNG");
    const std::string opaque = dir.file("opaque.png");
    EXPECT_TRUE(rt->saveToFile(path));
    EXPECT_TRUE(rt->saveToFile(opaque, false));
    EXPECT_FALSE(std::filesystem::exists(path));  // not before the frame's render step

    rt->begin();  // drawn after the call but before the frame: part of the file
    rt->visit(redSquareAt(6, 2));
    rt->end();
    frame();
    ASSERT_TRUE(std::filesystem::exists(path));

    // Round trip: the file holds newImage()'s pixels, and shows upright as a sprite.
    Image back;
    ASSERT_TRUE(back.initWithImageFile(path));
    RefPtr<Image> now = picture(rt.get());
    ASSERT_EQ(back.dataLength(), now->dataLength());
    EXPECT_EQ(hashBytes(back.data(), back.dataLength()), hashBytes(now->data(), now->dataLength()));
    EXPECT_TRUE(colorIs(back.pixel(1, 2), kRed));
    EXPECT_TRUE(colorIs(back.pixel(6, 1), kRed));
    EXPECT_TRUE(colorIs(back.pixel(0, 0), {0, 0, 255, 128}));
    Sprite* again = Sprite::create(path);
    EXPECT_EQ(again->getContentSize(), Size(8, 4));
    Canvas c(8, 4);
    renderNode(c, again, Affine::translation(4, 2));
    EXPECT_TRUE(colorIs(c.pixel(1, 1), kRed));

    Image solid;
    ASSERT_TRUE(solid.initWithImageFile(opaque));
    EXPECT_TRUE(colorIs(solid.pixel(0, 0), kBlue));

    // Only PNG is written; a failed write is logged in the render step.
    LogCapture log;
    EXPECT_FALSE(rt->saveToFile(dir.file("capture.jpg")));
    EXPECT_TRUE(log.contains("capture.jpg"));
    EXPECT_TRUE(rt->saveToFile(dir.file("missing/folder/x.png")));
    const size_t before = log.lines.size();
    frame();
    EXPECT_FALSE(std::filesystem::exists(dir.file("capture.jpg")));
    EXPECT_GT(log.lines.size(), before);
    EXPECT_TRUE(log.contains("missing/folder/x.png"));
}

TEST_F(RenderTextureTest, QueuedSaveKeepsTheRenderTextureAlive) {
    const std::string path = dir.file("orphan.png");
    {
        RefPtr<RenderTexture> rt = RenderTexture::create(4, 4);
        rt->beginWithClear(1, 0, 0, 1);
        rt->end();
        EXPECT_TRUE(rt->saveToFile(path));
    }
    frame();  // the pool drains after the render step
    Image back;
    ASSERT_TRUE(back.initWithImageFile(path));
    EXPECT_TRUE(colorIs(back.pixel(3, 3), kRed));
}

TEST_F(RenderTextureTest, DisplaySpriteEntersAndLeavesWithItsRenderTexture) {
    Scene* scene = Scene::create();
    Engine::instance().runFirstScene(scene);
    RefPtr<RenderTexture> rt = RenderTexture::create(4, 4);
    int steps = 0;
    rt->getSprite()->runAction(make<Ticker>(&steps));
    frame();
    EXPECT_EQ(steps, 0);  // not in the running scene yet
    scene->addChild(rt.get());
    EXPECT_TRUE(rt->getSprite()->isRunning());
    frame();
    frame();
    EXPECT_EQ(steps, 2);
    rt->removeFromParent();  // with clean-up
    EXPECT_FALSE(rt->getSprite()->isRunning());
    EXPECT_EQ(rt->getSprite()->getNumberOfRunningActions(), 0u);
    frame();
    EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace eng
