// Layout loading and screen fitting: the scale factors and every scale rule and placement on
// windows of the design's aspect (1024 x 680, 2048 x 1360) and a wider one (1920 x 1080).
#include <cmath>

#include "engine/layout/timeline.h"
#include "engine/platform/files.h"
#include "shell/app/screen_manager.h"
#include "shell/core/reader_manager.h"
#include "shell_session.h"

namespace {

constexpr const char* kLayout = "fit/plain.csb";

// The sizes are floats so that divisions such as win.w / 1024 keep their fraction.
struct Window {
    float w, h;
};

// Boots the shell once for each test and window. GetParam() already holds the window in SetUp, so
// the boot takes its size from there and a test body only has to read the same value back.
class FittingTest : public ShellSession, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        ShellSession::SetUp();
        answers().splashCloseDelay = std::nullopt;
        bootGame(true, {GetParam().w, GetParam().h});
        // kLayout is a path relative to this root, so the root has to be added before a test loads
        // the layout.
        eng::Files::get().addAssetRoot(std::string(HC_TEST_DATA_DIR) + "/fixtures");
    }
};

TEST_P(FittingTest, ScaleFactorsFollowTheWindow) {
    const Window win = GetParam();
    const float sx = win.w / 1024, sy = win.h / 680;
    EXPECT_FLOAT_EQ(ScreenManager::getScreenBigScale(1024, 680), std::max(sx, sy));
    EXPECT_FLOAT_EQ(ScreenManager::getScreenSmallScale(1024, 680), std::min(sx, sy));
    EXPECT_FLOAT_EQ(ScreenManager::getScreenFullScaleX(1024), sx);
    EXPECT_FLOAT_EQ(ScreenManager::getScreenFullScaleY(680), sy);
    // The portrait design of the screenshot pop-up.
    EXPECT_FLOAT_EQ(ScreenManager::getScreenSmallScale(680, 1024), std::min(win.w / 680, win.h / 1024));
}

// Loads the layout afresh for each pair of 7 scale rules and 11 placements, 77 nodes per window.
// The expected values are worked out here from the window alone, without ScreenManager, so an
// error in its factors cannot cancel itself out.
TEST_P(FittingTest, EveryScaleRuleAndPlacement) {
    const Window win = GetParam();
    const float W = win.w, H = win.h;
    const float cover = std::max(W / 1024, H / 680), fit = std::min(W / 1024, H / 680);
    // A rule pairs a scale type with the x and y factors it must give. The cast value 0 is
    // expected to leave the layout at scale 1, like SCALE_NONE.
    struct Rule {
        SCALETYPE type;
        float sx, sy;
    } rules[] = {{SCALE_NONE, 1, 1},          {SCALE_COVER, cover, cover}, {SCALE_FIT, fit, fit},
                 {SCALE_STRETCH, W / 1024, H / 680}, {SCALE_FULL_WIDTH, W / 1024, W / 1024},
                 {SCALE_FULL_HEIGHT, H / 680, H / 680}, {SCALETYPE(0), 1, 1}};
    for (const Rule& r : rules) {
        // On 1920 x 1080, SCALE_COVER gives w2 = 1920 and h2 = 1275, so H - h2 is -195 and a
        // top-aligned layout starts below the window's lower edge. SCALE_FIT gives w2 = 1626.4 and
        // h2 = 1080, which leaves 293.6 free across the width.
        const float w2 = r.sx * 1024, h2 = r.sy * 680;  // the scaled design
        // With anchor {0, 0} the position is the layout's lower left corner, so right and top
        // placements subtract the scaled size from the window. The two rows with an anchor of 0.5
        // name the layout's middle instead and do not need the scaled size on that axis.
        struct Place {
            ALIGNTYPE align;
            eng::Vec2 anchor, position;
        } places[] = {
            {ALIGN_NONE, {0, 0}, {0, 0}},
            {ALIGNTYPE(0), {0, 0}, {0, 0}},
            {ALIGN_CENTER, {0.5f, 0.5f}, {W / 2, H / 2}},
            {ALIGN_BOTTOM_LEFT, {0, 0}, {0, 0}},
            {ALIGN_TOP_LEFT, {0, 0}, {0, H - h2}},
            {ALIGN_LEFT_CENTER, {0, 0}, {0, (H - h2) / 2}},
            {ALIGN_TOP_CENTER, {0, 0}, {(W - w2) / 2, H - h2}},
            {ALIGN_BOTTOM_RIGHT, {0, 0}, {W - w2, 0}},
            {ALIGN_TOP_RIGHT, {0, 0}, {W - w2, H - h2}},
            {ALIGN_RIGHT_CENTER, {0, 0}, {W - w2, (H - h2) / 2}},
            {ALIGN_BOTTOM_CENTER, {0.5f, 0}, {W / 2, 0}},
        };
        for (const Place& p : places) {
            eng::Node* node = ReaderManager::getNodeFromStudio(kLayout, p.align, r.type, 1024, 680);
            // A null node ends the whole test here, before the lines below would dereference it.
            ASSERT_NE(node, nullptr);
            // Lasts until the end of this pass of the loop, so a failed check below names the
            // scale and placement it belongs to.
            SCOPED_TRACE(::testing::Message() << "scale " << r.type << " align " << p.align);
            EXPECT_FLOAT_EQ(node->getScaleX(), r.sx);
            EXPECT_FLOAT_EQ(node->getScaleY(), r.sy);
            EXPECT_EQ(node->getAnchorPoint(), p.anchor);
            // An absolute tolerance is used because differences such as H - h2 should come to 0
            // but can keep a small rounding rest, and a relative comparison is too strict near
            // zero.
            EXPECT_NEAR(node->getPositionX(), p.position.x, 1e-3);
            EXPECT_NEAR(node->getPositionY(), p.position.y, 1e-3);
            // The node comes back unattached; adding it to a parent is left to the caller.
            EXPECT_EQ(node->getParent(), nullptr);
        }
    }
}

TEST_P(FittingTest, CoverAndFitBoxesAgainstTheWindow) {
    const Window win = GetParam();
    // A fitted, centred layout lies inside the window and touches it on two sides; a covering
    // one holds the window and meets it on two sides.
    eng::Node* fit = ReaderManager::getNodeFromStudio(kLayout, ALIGN_CENTER, SCALE_FIT, 1024, 680);
    eng::Node* cover = ReaderManager::getNodeFromStudio(kLayout, ALIGN_CENTER, SCALE_COVER, 1024, 680);
    // On 1920 x 1080 the fitted box runs from 146.8 to 1773.2 across and fills the height, while
    // the covering box fills the width and runs from -97.5 to 1177.5 in height.
    const eng::Rect f = fit->getBoundingBox(), c = cover->getBoundingBox();
    EXPECT_GE(f.minX(), -1e-3);
    EXPECT_GE(f.minY(), -1e-3);
    EXPECT_LE(f.maxX(), win.w + 1e-3);
    EXPECT_LE(f.maxY(), win.h + 1e-3);
    // Either side may be the one that touches: the height on the wide window, both on windows of
    // the design's aspect.
    EXPECT_TRUE(std::fabs(f.size.width - win.w) < 1e-2 || std::fabs(f.size.height - win.h) < 1e-2);
    EXPECT_LE(c.minX(), 1e-3);
    EXPECT_LE(c.minY(), 1e-3);
    EXPECT_GE(c.maxX(), win.w - 1e-3);
    EXPECT_GE(c.maxY(), win.h - 1e-3);
}

// The last argument names each case, such as "1920x1080". The casts to int matter because
// std::to_string on a float would add a decimal point, which GoogleTest does not accept in a test
// name.
INSTANTIATE_TEST_SUITE_P(Windows, FittingTest,
                         ::testing::Values(Window{1024, 680}, Window{2048, 1360}, Window{1920, 1080}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::to_string(int(info.param.w)) + "x" + std::to_string(int(info.param.h));
                         });

using LayoutLoadTest = ShellSession;

// Boots three times within one test, so the factors must follow the latest window and not keep
// those of an earlier one. The first two windows give exactly 1 and 2, which allows exact
// comparison.
TEST_F(LayoutLoadTest, FactorsOnTheNamedWindows) {
    answers().splashCloseDelay = std::nullopt;
    bootGame(true, {1024, 680});
    EXPECT_EQ(ScreenManager::getScreenBigScale(1024, 680), 1.f);
    EXPECT_EQ(ScreenManager::getScreenSmallScale(1024, 680), 1.f);
    bootGame(true, {2048, 1360});
    EXPECT_EQ(ScreenManager::getScreenBigScale(1024, 680), 2.f);
    EXPECT_EQ(ScreenManager::getScreenSmallScale(1024, 680), 2.f);
    EXPECT_EQ(ScreenManager::getScreenFullScaleX(1024), 2.f);
    EXPECT_EQ(ScreenManager::getScreenFullScaleY(680), 2.f);
    bootGame(true, {1920, 1080});
    EXPECT_FLOAT_EQ(ScreenManager::getScreenBigScale(1024, 680), 1.875f);
    EXPECT_NEAR(ScreenManager::getScreenSmallScale(1024, 680), 1.588f, 1e-3);
}

TEST_F(LayoutLoadTest, TimelineStartsOnTheNodeUnderItsTag) {
    answers().splashCloseDelay = std::nullopt;
    bootGame(true);
    eng::Files::get().addAssetRoot(std::string(HC_TEST_DATA_DIR) + "/fixtures");
    eng::Node* once = ReaderManager::getActionNodeFromStudio(kLayout, ALIGN_CENTER, SCALE_FIT, false, 1024, 680);
    eng::Node* looped = ReaderManager::getActionNodeFromStudio(kLayout, ALIGN_CENTER, SCALE_FIT, true, 1024, 680);
    // Both nodes join the running scene before any frame passes, since the checks below depend on
    // their timelines advancing.
    scene()->addChild(once);
    scene()->addChild(looped);
    // One lookup uses the constant and the other the plain number, so the test also fails if the
    // tag's value changes.
    auto* t1 = dynamic_cast<eng::Timeline*>(once->getActionByTag(ReaderManager::kTimelineTag));
    auto* t2 = dynamic_cast<eng::Timeline*>(looped->getActionByTag(1101));
    ASSERT_TRUE(t1 && t2);
    EXPECT_FALSE(t1->isLooping());
    EXPECT_TRUE(t2->isLooping());
    // Enough frames to pass the end of one run: without looping the dot stays at 60, with looping
    // it has started over and is at 30.
    frames(45);
    EXPECT_FLOAT_EQ(once->getChildByName("dot")->getPositionX(), 60.f);   // held on its last frame
    EXPECT_FLOAT_EQ(looped->getChildByName("dot")->getPositionX(), 30.f);  // half-way round again
    EXPECT_EQ(once->getActionByTag(1101), t1);                              // still findable

    // This call hands out the timeline alone: already tagged and playing, but with no target until
    // the caller runs it on a node.
    eng::Timeline* bare = ReaderManager::getActionFromStudio(kLayout, true);
    EXPECT_EQ(bare->getTag(), 1101);
    EXPECT_TRUE(bare->isPlaying());
    EXPECT_EQ(bare->getTarget(), nullptr);
}

TEST_F(LayoutLoadTest, MissingLayoutGivesAnEmptyNodeOfTheDesignSize) {
    answers().splashCloseDelay = std::nullopt;
    bootGame(true, {2048, 1360});
    eng::Node* node = ReaderManager::getNodeFromStudio("fit/none.csb", ALIGN_CENTER, SCALE_FIT, 1024, 680);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(host().logged("missing layout: fit/none.csb"));
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(node->getContentSize(), eng::Size(1024, 680));
    // Half of 2048 x 1360 is 1024 x 680, so the centre of this window happens to have the same
    // numbers as the design size checked above. The content size stays unscaled; the factor of 2
    // is held in the node's scale.
    EXPECT_EQ(node->getPosition(), eng::Vec2(1024, 680));
    EXPECT_EQ(node->getScale(), 2.f);
    EXPECT_NE(ReaderManager::getActionNodeFromStudio("fit/none.csb", ALIGN_CENTER, SCALE_FIT, true, 1024, 680),
              nullptr);
}

TEST_F(LayoutLoadTest, NodeScalesAndAncestorVisibility) {
    answers().splashCloseDelay = std::nullopt;
    bootGame(true);
    eng::Node* layer = eng::Node::create();
    layer->setScale(2.f, 3.f);
    eng::Node* mid = eng::Node::create();
    mid->setScale(0.5f, 2.f);
    eng::Node* leaf = eng::Node::create();
    leaf->setScale(3.f, 1.f);
    layer->addChild(mid);
    mid->addChild(leaf);
    scene()->addChild(layer);
    // The factors multiply up through the ancestors, the node's own included: 3 * 0.5 * 2 = 3
    // across and 1 * 2 * 3 = 6 in height.
    EXPECT_FLOAT_EQ(ScreenManager::getScreenNodeScaleX(leaf), 3.f);
    EXPECT_FLOAT_EQ(ScreenManager::getScreenNodeScaleY(leaf), 6.f);

    leaf->setVisible(false);
    EXPECT_TRUE(ScreenManager::getScreenNodeVisible(leaf));  // its own visibility is not looked at
    leaf->setVisible(true);
    layer->setVisible(false);
    EXPECT_FALSE(ScreenManager::getScreenNodeVisible(leaf));
    EXPECT_FALSE(ScreenManager::getScreenNodeVisible(mid));
    // The hidden layer itself still counts as visible, because only the nodes above it are asked.
    EXPECT_TRUE(ScreenManager::getScreenNodeVisible(layer));
}

}  // namespace
