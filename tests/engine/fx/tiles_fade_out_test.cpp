// GridNode with TilesFadeOut: tiles vanish from the bottom-left to the top-right over 1.5 s,
// progress is readable, the drawn content follows the tiles, and the node stays afterwards.
#include <gtest/gtest.h>

#include "engine/fx/grid_node.h"
#include "engine/fx/tiles_fade_out.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "effect_test_support.h"

using namespace eng;

namespace {

class TilesTest : public EffectTest {
protected:
    // An 80 x 80 grid node covered by a red picture.
    GridNode* grid() {
        makePicture("red.png", 80, 80, Color4B(255, 0, 0, 255));
        GridNode* g = GridNode::create();
        g->setContentSize(Size(80, 80));
        Sprite* content = Sprite::create("red.png");
        content->setAnchorPoint(Vec2(0, 0));
        g->addChild(content);
        scene->addChild(g);
        return g;
    }
};

TEST_F(TilesTest, TilesVanishFromBottomLeftToTopRight) {
    GridNode* g = grid();
    g->runAction(TilesFadeOut::create(1.5f, 8, 8));
    frames(45);  // half way
    EXPECT_NEAR(g->effectProgress(), 0.5f, 1e-3f);
    EXPECT_EQ(g->gridCols(), 8);
    EXPECT_FLOAT_EQ(g->tileOpacity(0, 0), 0.f);
    EXPECT_NEAR(g->tileOpacity(3, 4), 0.5f, 0.01f);  // on the middle diagonal
    EXPECT_FLOAT_EQ(g->tileOpacity(7, 7), 1.f);
    EXPECT_GT(g->tileOpacity(5, 2), g->tileOpacity(2, 2));  // further right: later

    Canvas canvas(80, 80);
    canvas.clear(Color4B(0, 0, 0, 255));
    renderNode(canvas, scene, Affine::identity());
    EXPECT_EQ(canvas.pixel(5, 5), Color4B(0, 0, 0, 255));     // bottom-left tile gone
    EXPECT_EQ(canvas.pixel(75, 75), Color4B(255, 0, 0, 255));  // top-right tile still there
    EXPECT_NEAR(canvas.pixel(35, 45).r, 128, 3);               // tile (3, 4) half gone

    frames(44);
    EXPECT_GT(g->tileOpacity(7, 7), 0.f);
    frames(1);
    EXPECT_FLOAT_EQ(g->effectProgress(), 1.f);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_FLOAT_EQ(g->tileOpacity(c, r), 0.f) << c << "," << r;

    frames(60);
    EXPECT_EQ(g->getParent(), scene);  // the node stays until its owner removes it
    Canvas after(80, 80);
    after.clear(Color4B(0, 0, 0, 255));
    renderNode(after, scene, Affine::identity());
    EXPECT_EQ(after.pixel(75, 75), Color4B(0, 0, 0, 255));
}

TEST_F(TilesTest, WithoutAnEffectTheGridNodeDrawsItsContent) {
    grid();
    Canvas canvas(80, 80);
    canvas.clear(Color4B(0, 0, 0, 255));
    renderNode(canvas, scene, Affine::identity());
    EXPECT_EQ(canvas.pixel(5, 5), Color4B(255, 0, 0, 255));
    EXPECT_EQ(canvas.pixel(75, 75), Color4B(255, 0, 0, 255));
}

}  // namespace
