// The image region tools on real pixels, driven by taps on a view that uses them as a game
// would: the colouring fill (regions, outlines, other colours, soft alpha, the five probes), the
// bite eraser (the disc, the picture's edge, the shared cache) and the line drawer.
//
//   stage (BaseView on MainLayer)
//     picture: a sprite at (100, 100), anchor (0, 0), scale 2
// Node point (x, y) of the picture is the world point (100 + 2x, 100 + 2y); the pixel at column c,
// row r (from the top) of an H-row picture is node point (c + 0.5, H - r + 0.5).
#include <functional>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/line_drawing.h"
#include "toolkit/color_manager.h"
#include "toolkit/draw_line_manager.h"
#include "toolkit/eat_manager.h"
#include "toolkit_session.h"

namespace {

// A colouring or biting screen: each touch calls the tool at the finger.
class ToolStage : public BaseView {
public:
    bool onTouchBegan(eng::Touch* touch) override {
        if (onTap) onTap(touch);
        return true;
    }
    std::function<void(eng::Touch*)> onTap;
};

class ImageRegionTest : public ToolkitSession {
protected:
    void SetUp() override {
        ToolkitSession::SetUp();
        stage = showView<ToolStage>();
        frames(1);
    }
    eng::Sprite* addPicture(const std::string& file, eng::Vec2 at = {100, 100}) {
        eng::Sprite* s = eng::Sprite::create(file);
        s->setAnchorPoint({0, 0});
        s->setPosition(at);
        s->setScale(2.f);
        stage->addChild(s);
        return s;
    }
    static eng::RefPtr<eng::Image> decode(const std::string& file) {
        eng::RefPtr<eng::Image> image = eng::Image::create();
        EXPECT_TRUE(image->initWithImageFile(file)) << file;
        return image;
    }
    // The world point over pixel (column, row) of a picture `height` rows high at (100, 100).
    static eng::Vec2 over(int column, int row, int height) {
        return {100 + 2 * (column + 0.5f), 100 + 2 * (height - row + 0.5f)};
    }
    // Compares every pixel of `image` with `expected(column, row)`; reports the first few.
    static void expectPixels(const eng::Image* image, const std::function<eng::Color4B(int, int)>& expected,
                             const std::string& what) {
        int wrong = 0;
        for (int row = 0; row < image->height(); ++row)
            for (int col = 0; col < image->width(); ++col)
                if (!(image->pixel(col, row) == expected(col, row)) && ++wrong <= 5) {
                    const eng::Color4B p = image->pixel(col, row);
                    ADD_FAILURE() << what << ": column " << col << ", row " << row << " is " << int(p.r) << ","
                                  << int(p.g) << "," << int(p.b) << "," << int(p.a);
                }
        EXPECT_EQ(wrong, 0) << what;
    }
    static int countAlpha(const eng::Image* image, uint8_t alpha) {
        int n = 0;
        for (int row = 0; row < image->height(); ++row)
            for (int col = 0; col < image->width(); ++col) n += image->pixel(col, row).a == alpha;
        return n;
    }

    ToolStage* stage = nullptr;
};

constexpr eng::Color3B kGreen{0, 200, 0};
const eng::Color4B kGreenPixel{0, 200, 0, 255};

TEST_F(ImageRegionTest, TheFillPaintsOneConnectedRegionAndLeavesNoMarkAlpha) {
    struct Case {
        const char* what;
        std::string file;
        int column, row;    // the tapped pixel
        bool fivePoints;    // drawCircleColor instead of drawColor
        eng::Color3B colour;
        // The expected pixel, given its column, row and original value.
        std::function<eng::Color4B(int, int, eng::Color4B)> expected;
    };
    const auto inCell = [](int c, int r, int c0, int r0) { return c >= c0 && c < c0 + 4 && r >= r0 && r < r0 + 4; };
    const std::vector<Case> cases = {
        {"a red cell of the top row stops at the blue cells; red cells touching at a corner stay",
         "toolkit_test/colour_checker_16x16.png", 1, 1, false, kGreen,
         [&](int c, int r, eng::Color4B o) { return inCell(c, r, 0, 0) ? kGreenPixel : o; }},
        {"a blue cell in the middle", "toolkit_test/colour_checker_16x16.png", 6, 9, false, kGreen,
         [&](int c, int r, eng::Color4B o) { return inCell(c, r, 4, 8) ? kGreenPixel : o; }},
        {"a fill with the region's own colour ends and changes nothing", "toolkit_test/colour_checker_16x16.png", 1,
         1, false, eng::Color3B{255, 0, 0}, [](int, int, eng::Color4B o) { return o; }},
        {"a pixel without a same-coloured neighbour is painted", "toolkit_test/colour_dots_8x8.png", 3, 2, false,
         kGreen, [](int c, int r, eng::Color4B o) { return c == 3 && r == 2 ? kGreenPixel : o; }},
        {"a tap on the black outline changes nothing", "toolkit_test/colour_frame_30x30.png", 10, 14, false, kGreen,
         [](int, int, eng::Color4B o) { return o; }},
        {"the five probes: 10 units left of the tap lies the thin white border, which fills whole",
         "toolkit_test/colour_frame_30x30.png", 10, 14, true, kGreen,
         [](int, int, eng::Color4B o) { return o.r == 255 ? kGreenPixel : o; }},
        {"soft pixels of the same colour are never filled", "toolkit_test/colour_soft_12x12.png", 6, 6, false,
         eng::Color3B{200, 0, 200},
         [](int, int, eng::Color4B o) { return o.a == 255 ? eng::Color4B{200, 0, 200, 255} : o; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Sprite* picture = addPicture(c.file);
        eng::Texture* before = picture->getTexture();
        ColorManager::getInstance()->addColorImage(picture, c.file);
        stage->onTap = [&](eng::Touch* t) {
            if (c.fivePoints)
                ColorManager::getInstance()->drawCircleColor(t->getLocation(), c.colour);
            else
                ColorManager::getInstance()->drawColor(t->getLocation(), c.colour);
        };
        const eng::RefPtr<eng::Image> original = decode(c.file);
        host().tap(over(c.column, c.row, original->height()));
        const eng::Image* working = ColorManager::getInstance()->getImage();
        expectPixels(working, [&](int col, int row) { return c.expected(col, row, original->pixel(col, row)); },
                     "working picture");
        EXPECT_EQ(countAlpha(working, 254), 0) << "a mark is left";
        // What the sprite shows: the painted colours (the marks are restored after the texture).
        if (picture->getTexture() != before) {
            const eng::Texture* shown = picture->getTexture();
            const eng::Color4B p = shown->pixel(c.column, c.row);
            const eng::Color4B want = working->pixel(c.column, c.row);
            EXPECT_EQ(eng::Color3B(p.r, p.g, p.b), eng::Color3B(want.r, want.g, want.b));
        }
        picture->removeFromParent();
    }
}

TEST_F(ImageRegionTest, ProbesAndSinglePixelStepsFollowTheTarget) {
    eng::Sprite* picture = addPicture("toolkit_test/colour_frame_30x30.png");
    ColorManager* colour = ColorManager::getInstance();
    colour->addColorImage(picture, "toolkit_test/colour_frame_30x30.png");
    // Node point (x, y) is column x, row 30 - y.
    EXPECT_FALSE(colour->onClickColor(10, 15));  // black inside
    EXPECT_FALSE(colour->onClickColor(30, 15));  // right of the picture
    EXPECT_FALSE(colour->onClickColor(5, 0));    // row 30: below the picture
    EXPECT_TRUE(colour->onClickColor(0, 30));    // the top-left pixel: white border
    EXPECT_EQ(colour->getTarget(), eng::Color3B(255, 255, 255));
    EXPECT_TRUE(colour->drawImage(0, 30, kGreen));
    EXPECT_FALSE(colour->drawImage(0, 30, kGreen));  // marked: not twice
    EXPECT_FALSE(colour->drawImage(10, 15, kGreen));  // not the target
    EXPECT_EQ(colour->getImage()->pixel(0, 0).a, 254);
    colour->drawImageEnd();
    EXPECT_EQ(colour->getImage()->pixel(0, 0), kGreenPixel);
    EXPECT_EQ(countAlpha(colour->getImage(), 254), 0);
}

// Bites on the flat 40 x 30 picture: a disc of the given radius around node point (px, py).
TEST_F(ImageRegionTest, ABiteClearsTheDiscInsideThePictureOnly) {
    const std::string file = "toolkit_test/paint_base_40x30.png";
    struct Case {
        const char* what;
        float px, py;
        int radius;
    };
    const Case cases[] = {
        {"in the middle", 20, 15, 4},
        {"over the top-left corner", 1, 29, 5},
        {"over the bottom-right corner", 39, 1, 6},
        {"radius 0", 20, 15, 0},
        {"off the picture", -20, 15, 6},
    };
    const eng::RefPtr<eng::Image> original = decode(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EatManager::getInstance()->clearDrawImage(file);
        eng::Sprite* picture = addPicture(file);
        stage->onTap = [&](eng::Touch* t) { EatManager::getInstance()->onClick(t, c.radius, picture); };
        host().tap({100 + 2 * c.px, 100 + 2 * c.py});
        auto expected = [&](int col, int row) {
            const float x = static_cast<float>(col), y = static_cast<float>(30 - row);
            const float dx = x - c.px, dy = y - c.py;
            return dx * dx + dy * dy < static_cast<float>(c.radius * c.radius) ? eng::Color4B{0, 0, 0, 0}
                                                                                  : original->pixel(col, row);
        };
        expectPixels(EatManager::getInstance()->getImage(), expected, "bitten picture");
        const eng::Texture* shown = picture->getTexture();
        ASSERT_EQ(shown->width(), 40);
        int differs = 0;
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 40; ++col) differs += !(shown->pixel(col, row) == expected(col, row));
        EXPECT_EQ(differs, 0) << "what the sprite shows";
        EXPECT_EQ(picture->getContentSize(), eng::Size(40, 30));
        picture->removeFromParent();
    }
}

TEST_F(ImageRegionTest, SpritesOfOneFileShareTheirBitesUntilThePictureIsReloaded) {
    const std::string file = "toolkit_test/paint_base_40x30.png";
    eng::Sprite* left = addPicture(file);
    eng::Sprite* right = addPicture(file, {300, 100});
    EatManager* eat = EatManager::getInstance();
    eat->onClick(nullptr, 5, left);  // no touch: nothing
    eng::Touch bite(0, {100 + 2 * 20.f, 100 + 2 * 15.f});
    eat->onClick(&bite, 3, left);
    eng::Touch elsewhere(0, {0, 0});
    eat->onClick(&elsewhere, 0, right);  // the right sprite's next texture update
    EXPECT_EQ(right->getTexture()->pixel(20, 15).a, 0);
    EXPECT_EQ(eat->getCache().size(), 1u);

    eat->clearDrawImage(file);
    eat->onClick(&elsewhere, 0, left);
    EXPECT_EQ(left->getTexture()->pixel(20, 15).a, 255);

    // A sprite scaled to 0 maps every point to infinity: nothing is bitten, nothing fails.
    left->setScale(0.f);
    eat->onClick(&bite, 1000000, left);
    EXPECT_EQ(countAlpha(eat->getImage(), 0), 0);
}

TEST_F(ImageRegionTest, LinesAreDrawnInTheParentsSpaceWithTheGivenWidth) {
    eng::Node* board = eng::Node::create();
    board->setPosition(50, 50);
    stage->addChild(board);
    DrawLineManager* lines = DrawLineManager::getInstance();
    lines->addDraw(board);
    eng::LineDrawing* drawing = lines->getDrawNode();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->getParent(), board);
    EXPECT_FLOAT_EQ(drawing->getLineWidth(), 2.f);

    lines->onDrawBegin({60, 60});
    lines->onDrawMove({80, 70}, 5, eng::Color4F(1, 0, 0, 1));
    lines->onDrawMove({90, 90}, 3, eng::Color4F(0, 0, 1, 1));
    ASSERT_EQ(drawing->lines().size(), 2u);
    EXPECT_EQ(drawing->lines()[0].from, eng::Vec2(10, 10));
    EXPECT_EQ(drawing->lines()[0].to, eng::Vec2(30, 20));
    EXPECT_FLOAT_EQ(drawing->lines()[0].width, 5.f);
    EXPECT_EQ(drawing->lines()[1].from, eng::Vec2(30, 20));
    EXPECT_FLOAT_EQ(drawing->lines()[1].width, 3.f);

    lines->removeDraw();
    EXPECT_EQ(board->getChildrenCount(), 0u);
    EXPECT_EQ(lines->getDrawNode(), nullptr);
    lines->onDrawMove({0, 0}, 1, eng::Color4F());  // nothing kept: nothing happens

    // The board goes with its screen before the game removes the drawing.
    lines->addDraw(board);
    board->removeFromParent();
    frames(2);
    lines->removeDraw();
    EXPECT_EQ(lines->getDrawNode(), nullptr);
}

}  // namespace
