// Skeletal animation views on a 1334 x 750 window: one preload per run, views scaled and placed
// like layouts, the named animation's timing and events on the engine's stand-in, and a missing
// armature that leaves the view empty.
#include <cmath>
#include <string>
#include <vector>

#include "engine/fx/skeleton.h"
#include "shell/core/main_layer.h"
#include "tests/support/game_session.h"
#include "toolkit/skeleton_anim_manager.h"
#include "toolkit/skeleton_anim_view.h"

namespace {

constexpr float kW = 1334, kH = 750;
// The window is wider in proportion than the 1024 x 680 design, so fit takes the height ratio (750
// / 680, about 1.103) and cover the width ratio (1334 / 1024, about 1.303). The two differ, so a
// view using the wrong one fails the checks.
const float kFit = std::min(kW / 1024, kH / 680), kCover = std::max(kW / 1024, kH / 680);

class SkeletonAnimTest : public GameSession<> {
protected:
    void SetUp() override {
        GameSession<>::SetUp();
        storeConsent();
        answers().splashCloseDelay = std::nullopt;
        // A fatal failure here keeps the test body from running, so no test works on a host that
        // did not boot.
        ASSERT_TRUE(bootHost({kW, kH}));
        frames(1);
    }
    // Takes plain ints so that a table can also pass values the manager does not know, such as 0.
    // The view is put under the UI node, where it is advanced with the scene; a null result is
    // handed back for the caller to check.
    SkeletonAnimView* make(const std::string& name, int align, int scale, int times) {
        SkeletonAnimView* v = SkeletonAnimManager::getInstance()->getActionNodeFromSkeleton(
            name, static_cast<ALIGNTYPE>(align), static_cast<SCALETYPE>(scale), times);
        if (v) MainLayer::getInstance()->getUINode()->addChild(v);
        return v;
    }
};

TEST_F(SkeletonAnimTest, ViewsAreScaledAndPlacedByTypeLikeLayouts) {
    struct Case {
        int align, scale;
        float sx, sy;
        float x, y;
    };
    const float fx = kW / 1024, fy = kH / 680;
    // 340 is half the design height. Type 6 therefore puts the centre that far, scaled, below the
    // top edge: 750 - 1.303 * 340 is about 307. Type 10 measures up from the bottom: 1.103 * 340 =
    // 375.
    const Case cases[] = {
        {0, 0, 1, 1, 0, 0},  // neither known: unscaled at (0, 0)
        {2, 3, kFit, kFit, kW / 2, kH / 2},
        {6, 2, kCover, kCover, kW / 2, kH - kCover * 340},
        {10, 4, fx, fy, kW / 2, fy * 340},
        {3, 5, fx, fx, 0, 0},  // bottom-left is not a skeleton placement
        {2, 6, fy, fy, kW / 2, kH / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("align " + std::to_string(c.align) + ", scale " + std::to_string(c.scale));
        SkeletonAnimView* v = make("shui", c.align, c.scale, 0);
        ASSERT_NE(v, nullptr);
        EXPECT_FLOAT_EQ(v->getScaleX(), c.sx);
        EXPECT_FLOAT_EQ(v->getScaleY(), c.sy);
        EXPECT_NEAR(v->getPositionX(), c.x, 1e-3);
        EXPECT_NEAR(v->getPositionY(), c.y, 1e-3);
        ASSERT_NE(v->getDisplay(), nullptr);
        // The placement is carried by the view alone; an offset on the display as well would be
        // added to it.
        EXPECT_EQ(v->getDisplay()->getPosition(), eng::Vec2(0, 0));
    }
}

TEST_F(SkeletonAnimTest, TheViewPlaysTheNamedAnimationsTimingAndEvents) {
    SkeletonAnimManager* first = SkeletonAnimManager::getInstance();
    EXPECT_EQ(SkeletonAnimManager::getInstance(), first);
    // Checked before any view is made: getting the manager is enough to load both files.
    EXPECT_TRUE(eng::SkeletonFactory::get().isSkeletonLoaded(SkeletonAnimManager::kSkeletonFile));
    EXPECT_TRUE(eng::SkeletonFactory::get().isAtlasLoaded(SkeletonAnimManager::kAtlasFile));

    SkeletonAnimView* v = make("shui", 2, 3, 2);
    eng::SkeletonNode* display = v->getDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->armatureName(), "shui_armature");
    ASSERT_EQ(display->plays().size(), 1u);
    EXPECT_EQ(display->plays()[0].animation, "shui_animation");
    EXPECT_EQ(display->plays()[0].count, 2);
    // The two waits bracket the event: "splash" must come after 0.7 s and by 0.8 s.
    seconds(0.7);
    EXPECT_TRUE(display->events().empty());
    seconds(0.1);
    EXPECT_EQ(display->events(), (std::vector<std::string>{"splash"}));
    // Now 3.1 s in all, just past the end of the second loop at 3.0 s. The first loop ends with
    // "loopComplete", the last one with "complete".
    seconds(2.3);  // two loops of 1.5 s
    EXPECT_EQ(display->events(), (std::vector<std::string>{"splash", "loopComplete", "splash", "complete"}));
    EXPECT_TRUE(display->isCompleted());
}

TEST_F(SkeletonAnimTest, AMissingArmatureIsLoggedAndTheViewStaysEmpty) {
    SkeletonAnimView* v = make("nope", 2, 3, 1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getChildrenCount(), 0u);
    EXPECT_TRUE(host().logged("SkeletonAnimView: no armature nope_armature: nothing shown"));
    seconds(1);  // nothing to advance, nothing fails
}

TEST_F(SkeletonAnimTest, ANewRunPreloadsAgain) {
    ASSERT_NE(make("shui", 2, 3, 0)->getDisplay(), nullptr);
    ASSERT_TRUE(host().restart());  // the engine's factory starts empty
    frames(1);
    // This must come before the next make(), which gets the manager and so loads the files again.
    EXPECT_FALSE(eng::SkeletonFactory::get().isSkeletonLoaded(SkeletonAnimManager::kSkeletonFile));
    SkeletonAnimView* v = make("shui", 2, 3, 0);
    ASSERT_NE(v->getDisplay(), nullptr);
}

}  // namespace
