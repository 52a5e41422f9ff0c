// LoadingBar: percent clamping, picture replacement and filling from the left.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/ui/loading_bar.h"
#include "widget_test_support.h"

using namespace eng;

namespace {

// Checks a bar through its getters and through the pixels it draws. Pictures are written as files
// first and then loaded by name, so sizes come from real pictures, apart from one name left
// missing on purpose. The drawing test calls draw() directly on a small canvas, with no scene
// involved.
class LoadingBarTest : public WidgetTest {};

TEST_F(LoadingBarTest, ClampsPercentToZeroToHundred) {
    makePicture("bar.png", 100, 10);
    LoadingBar* bar = LoadingBar::create("bar.png", 250.f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.f);
    // NAN has a row because ordering comparisons with it are false, so a clamp built on
    // comparisons alone could let it through; it must read as 0.
    const struct {
        float in, out;
    } cases[] = {{-5.f, 0.f}, {0.f, 0.f}, {37.5f, 37.5f}, {100.f, 100.f}, {100.5f, 100.f}, {NAN, 0.f}, {INFINITY, 100.f}};
    for (auto c : cases) {
        bar->setPercent(c.in);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.out) << c.in;
    }
}

TEST_F(LoadingBarTest, ContentSizeFollowsThePicture) {
    makePicture("short.png", 40, 8);
    makePicture("long.png", 120, 16);
    LoadingBar* bar = LoadingBar::create("short.png", 50);
    EXPECT_EQ(bar->getContentSize(), Size(40, 8));
    bar->loadTexture("long.png");
    EXPECT_EQ(bar->getContentSize(), Size(120, 16));
    EXPECT_FLOAT_EQ(bar->getPercent(), 50.f);

    bar->loadTexture("nowhere.png");
    EXPECT_TRUE(logged("missing picture: nowhere.png"));
    EXPECT_EQ(bar->getContentSize(), Size(32, 32));  // the placeholder
}

TEST_F(LoadingBarTest, FillsFromTheLeftWithoutSqueezing) {
    // Left half red, right half blue: at 50 % only red shows, over the left half.
    RefPtr<Image> img = RefPtr<Image>::adopt(new Image);
    img->initWithColor(20, 4, Color4B(255, 0, 0, 255));
    for (int y = 0; y < 4; ++y)
        for (int x = 10; x < 20; ++x) img->setPixel(x, y, Color4B(0, 0, 255, 255));
    ASSERT_TRUE(img->savePng(assetDir + "/halves.png"));

    // Half of 20 columns is 10, so column 9 is the last one filled. Squeezing the whole picture
    // into those 10 columns would put blue at column 9.
    LoadingBar* bar = LoadingBar::create("halves.png", 50);
    Canvas canvas(20, 4);
    bar->draw(canvas, DrawState{});
    EXPECT_EQ(canvas.pixel(2, 1), Color4B(255, 0, 0, 255));
    EXPECT_EQ(canvas.pixel(9, 1), Color4B(255, 0, 0, 255));
    EXPECT_EQ(canvas.pixel(10, 1).a, 0);
    EXPECT_EQ(canvas.pixel(18, 1).a, 0);

    // A fresh canvas is needed, as the first still holds the red half.
    Canvas empty(20, 4);
    bar->setPercent(0);
    bar->draw(empty, DrawState{});
    EXPECT_EQ(empty.pixel(0, 0).a, 0);
}

}  // namespace
