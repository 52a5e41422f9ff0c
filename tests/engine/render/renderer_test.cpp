// The renderer on small scene graphs: transforms (anchor, rotation, nesting), drawing order
// (negative z, arrival), hidden subtrees, cascading opacity and colour, and the window picture.
#include "engine/render/renderer.h"

#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "tests/engine/render/render_test_util.h"

namespace eng {
namespace {

using namespace test;

Sprite* solid(int w, int h, Color4B c) {
    return Sprite::createWithTexture(textureOf(makeImage(w, h, [c](int, int) { return c; })));
}

// Records what the renderer hands to draw().
class Probe : public Node {
public:
    explicit Probe(std::vector<std::string>* journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void draw(Canvas&, const DrawState& s) override {
        journal_->push_back(id_);
        last = s;
    }
    DrawState last;

private:
    std::vector<std::string>* journal_;
    std::string id_;
};

class RendererTest : public EngineTest {
protected:
    Canvas render(Node* root, int w = 40, int h = 40) {
        Canvas c(w, h);
        c.clear(kBlack);
        renderNode(c, root, Affine::identity());
        return c;
    }
};

TEST_F(RendererTest, SpriteAnchorPositionAndRotation) {
    //  the 2x2 quadrant picture scaled 5x, centred at (20, 20): covers [15, 25)
    struct Case {
        const char* what;
        float rotation;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    } cases[] = {
        {"upright", 0, kRed, kGreen, kBlue, kWhite},
        {"90 clockwise", 90, kBlue, kRed, kWhite, kGreen},
        {"180", 180, kWhite, kBlue, kGreen, kRed},
        {"-90", -90, kGreen, kWhite, kRed, kBlue},
    };
    for (const Case& k : cases) {
        Sprite* s = Sprite::createWithTexture(textureOf(quadrantImage()));
        EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
        s->setPosition(20, 20);
        s->setScale(5);
        s->setRotation(k.rotation);
        Canvas c = render(s);
        EXPECT_TRUE(colorIs(c.pixel(15, 24), k.topLeft)) << k.what;
        EXPECT_TRUE(colorIs(c.pixel(24, 24), k.topRight)) << k.what;
        EXPECT_TRUE(colorIs(c.pixel(15, 15), k.bottomLeft)) << k.what;
        EXPECT_TRUE(colorIs(c.pixel(24, 15), k.bottomRight)) << k.what;
        EXPECT_TRUE(colorIs(c.pixel(14, 20), kBlack)) << k.what;
        EXPECT_TRUE(colorIs(c.pixel(25, 20), kBlack)) << k.what;
    }

    Sprite* corner = solid(3, 2, kRed);
    corner->setAnchorPoint(Vec2(0, 0));
    corner->setPosition(10, 10);
    Canvas c = render(corner);
    EXPECT_TRUE(colorIs(c.pixel(10, 10), kRed));
    EXPECT_TRUE(colorIs(c.pixel(12, 11), kRed));
    EXPECT_TRUE(colorIs(c.pixel(13, 11), kBlack));
    EXPECT_TRUE(colorIs(c.pixel(12, 12), kBlack));
}

TEST_F(RendererTest, NestedTransformsCompose) {
    //  root (50,30) scale 2 rotated 90
    //    └─ sprite 2x2 red, anchor (0,0), at (5, 5)
    Node* root = Node::create();
    root->setPosition(50, 30);
    root->setScale(2);
    root->setRotation(90);
    Sprite* s = solid(2, 2, kRed);
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(5, 5);
    root->addChild(s);
    Canvas c = render(root, 80, 60);
    // Local (5..7, 5..7) scaled to (10..14), turned clockwise: x' = y, y' = -x.
    int red = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) red += c.pixel(x, y) == kRed;
    EXPECT_EQ(red, 16);
    EXPECT_TRUE(colorIs(c.pixel(60, 16), kRed));
    EXPECT_TRUE(colorIs(c.pixel(63, 19), kRed));
    EXPECT_TRUE(colorIs(c.pixel(64, 19), kBlack));
    // The base transform stands in for the root's parents.
    Canvas shifted(80, 60);
    shifted.clear(kBlack);
    renderNode(shifted, root, Affine::translation(-10, 0));
    EXPECT_TRUE(colorIs(shifted.pixel(50, 16), kRed));
    EXPECT_TRUE(colorIs(shifted.pixel(60, 16), kBlack));
}

TEST_F(RendererTest, DrawingOrderNegativeZHiddenSubtrees) {
    std::vector<std::string> order;
    //  root
    //    ├─ a (z 1)        ├─ b (z -1)      ├─ c (z 0)   ├─ d (z 0, added after c)
    //    └─ hidden (z 0) ── e
    Probe* root = make<Probe>(&order, "root");
    root->addChild(make<Probe>(&order, "a"), 1);
    root->addChild(make<Probe>(&order, "b"), -1);
    root->addChild(make<Probe>(&order, "c"), 0);
    root->addChild(make<Probe>(&order, "d"), 0);
    Probe* hidden = make<Probe>(&order, "hidden");
    hidden->addChild(make<Probe>(&order, "e"));
    hidden->setVisible(false);
    root->addChild(hidden, 0);
    render(root);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "root", "c", "d", "a"}));

    // Pixels: a negative-z child goes under its parent, a positive one over it.
    Sprite* parent = solid(10, 10, kRed);
    parent->setAnchorPoint(Vec2(0, 0));
    parent->setPosition(10, 10);
    Sprite* under = solid(10, 10, kBlue);
    under->setAnchorPoint(Vec2(0, 0));
    under->setPosition(5, 5);
    Sprite* over = solid(4, 4, kGreen);
    over->setAnchorPoint(Vec2(0, 0));
    parent->addChild(under, -1);
    parent->addChild(over, 1);
    Canvas c = render(parent);
    EXPECT_TRUE(colorIs(c.pixel(16, 16), kRed));   // parent over the blue child
    EXPECT_TRUE(colorIs(c.pixel(22, 22), kBlue));  // the child's part outside its parent
    EXPECT_TRUE(colorIs(c.pixel(11, 11), kGreen));
    parent->setVisible(false);
    Canvas none = render(parent);
    EXPECT_TRUE(colorIs(none.pixel(22, 22), kBlack));  // the whole subtree is hidden
}

TEST_F(RendererTest, DisplayedOpacityAndColourCascade) {
    std::vector<std::string> order;
    //  parent (opacity 128, colour (255,128,0))
    //    └─ mid (opacity 255, own colour white)
    //         └─ leaf probe (opacity 200)
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 128, 0));
    Node* mid = Node::create();
    Probe* leaf = make<Probe>(&order, "leaf");
    leaf->setOpacity(200);
    parent->addChild(mid);
    mid->addChild(leaf);

    render(parent);  // cascading is off for nodes made in code
    EXPECT_EQ(leaf->last.opacity, 200);
    EXPECT_EQ(leaf->last.color, Color3B::white());

    parent->setCascadeEnabled(true);
    mid->setCascadeEnabled(true);
    render(parent);
    EXPECT_EQ(leaf->last.opacity, leaf->getDisplayedOpacity());
    EXPECT_EQ(leaf->last.opacity, 200 * 255 / 255 * 128 / 255);
    EXPECT_EQ(leaf->last.color, Color3B(255, 128, 0));
    EXPECT_EQ(leaf->getOpacity(), 200);  // own value untouched

    // On pixels: a white sprite under a cascading half-opaque red parent.
    Sprite* top = solid(4, 4, kWhite);  // sprites cascade
    top->setAnchorPoint(Vec2(0, 0));
    top->setOpacity(128);
    top->setColor(Color3B(255, 0, 0));
    Sprite* child = solid(4, 4, kWhite);
    child->setAnchorPoint(Vec2(0, 0));
    child->setPosition(10, 0);
    top->addChild(child);
    Canvas c = render(top);
    EXPECT_TRUE(colorIs(c.pixel(1, 1), {128, 0, 0, 255}));
    EXPECT_TRUE(colorIs(c.pixel(11, 1), {128, 0, 0, 255}));
}

TEST_F(RendererTest, WindowPictureAndScreenshot) {
    TempFolder dir;
    Engine::instance().setWindowSize(Size(30, 20));
    Scene* scene = Scene::create();
    Sprite* s = solid(2, 1, kGreen);
    s->setAnchorPoint(Vec2(0, 0));
    scene->addChild(s);  // bottom-left corner of the window
    Engine::instance().runFirstScene(scene);

    Image* img = renderScene(scene);
    ASSERT_EQ(img->width(), 30);
    ASSERT_EQ(img->height(), 20);
    EXPECT_TRUE(colorIs(img->pixel(0, 19), kGreen));  // image rows are top-down
    EXPECT_TRUE(colorIs(img->pixel(1, 19), kGreen));
    EXPECT_TRUE(colorIs(img->pixel(2, 19), kBlack));
    EXPECT_TRUE(colorIs(img->pixel(0, 0), kBlack));

    ASSERT_TRUE(saveScreenshot(dir.file("shot.png")));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(dir.file("shot.png")));
    ASSERT_EQ(back.dataLength(), img->dataLength());
    EXPECT_EQ(hashBytes(back.data(), back.dataLength()), hashBytes(img->data(), img->dataLength()));

    Image* black = renderScene(nullptr);
    EXPECT_EQ(black->width(), 30);
    EXPECT_TRUE(colorIs(black->pixel(0, 19), kBlack));
}

TEST_F(RendererTest, ScreenshotWithoutSceneFails) {
    TempFolder dir;
    LogCapture log;
    EXPECT_FALSE(saveScreenshot(dir.file("none.png")));
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace eng
