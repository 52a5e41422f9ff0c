// The hair tool panel by touch: the step gate, picks hiding it, releases bringing it back unless
// busy, the return rule, the page turns (the perm iron's exactly once), both curlers at steps 8
// and 9, and setUIVisible.
#include <functional>

#include "engine/render/sprite.h"
#include "tests/games/cooking_hair/hair_session.h"

namespace {

using HairPanelTest = HairSession;

// Runs `seconds` of frames and answers how often the panel stopped taking picks (a page turn
// begins each time).
int turnsDuring(drive::Driver& d, double seconds) {
    int turns = 0;
    bool could = HairSession::bar()->isCanTouch;
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
        d.frame();
        const bool can = HairSession::bar()->isCanTouch;
        turns += could && !can;
        could = can;
    }
    return turns;
}

TEST_F(HairPanelTest, AToolOfAnotherStepIsShakenAndNothingIsDragged) {
    enter();
    playUntil(1);
    eng::Node* shampoo = tool("xifalu");
    const float x = shampoo->getPositionX();
    const double at = now();
    EXPECT_FALSE(pick(shampoo));
    EXPECT_EQ(copy(), nullptr);
    EXPECT_EQ(playedSince("unuse.mp3", at), 1);
    frames(1);
    EXPECT_NE(shampoo->getPositionX(), x) << "shaking";
    release();
    seconds(0.4);
    EXPECT_EQ(shampoo->getPositionX(), x);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_TRUE(bar()->isCanShow);

    // The step's tool is dragged and the panel slides out.
    ASSERT_TRUE(pick("jiandao"));
    EXPECT_NE(copy(), nullptr);
    EXPECT_FALSE(bar()->isCanShow);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_FALSE(tool("jiandao")->isVisible()) << "the scissors do not stay";
    release();
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->step, 1) << "released with dots left";
}

TEST_F(HairPanelTest, TheDryerTurnsToPageTwoOnlyOnItsFirstReleaseAtStepSix) {
    enter();
    playUntil(5);
    ASSERT_TRUE(pick("chuifengji"));
    EXPECT_TRUE(loopPlaying(QXGAMETouFaToolView::kDryerLoop));
    release();
    EXPECT_FALSE(loopPlaying(QXGAMETouFaToolView::kDryerLoop));
    EXPECT_EQ(turnsDuring(*this, 1.5), 0) << "released before step 6";
    seconds(0.4);
    playDryer();
    EXPECT_EQ(bar()->page(), 2);
    EXPECT_FLOAT_EQ(bar()->findBar("tool")->getPositionX(), -1024.f);
    // A touch during a turn reaches the scene view and picks nothing.
    EXPECT_TRUE(bar()->isCanTouch);
}

TEST_F(HairPanelTest, AReleaseWhileBusyLeavesThePanelOutUntilTheEffectEnds) {
    enter();
    playUntil(7);
    ASSERT_TRUE(pick("hufasu"));
    tipOn("hufasu", ui("sy/hufasudi_node")->getChildByTag(1));
    EXPECT_TRUE(bar()->isBusy);
    EXPECT_FALSE(copy()->isVisible());
    release();
    seconds(1.2);
    EXPECT_FALSE(bar()->isVisible()) << "busy: the release does not bring it back";
    seconds(0.2);
    EXPECT_FALSE(bar()->isBusy);
    EXPECT_TRUE(bar()->isVisible()) << "the dab's end brings it back";

    // With the finger still down, the dab's end shows the copy again instead.
    seconds(0.4);
    ASSERT_TRUE(pick("hufasu"));
    tipOn("hufasu", ui("sy/hufasudi_node")->getChildByTag(2));
    ASSERT_FALSE(copy()->isVisible());
    seconds(1.4);
    EXPECT_TRUE(copy()->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    release();
}

TEST_F(HairPanelTest, BothCurlersWorkAtStepsEightAndNineInAnyOrder) {
    enter();
    playUntil(8);
    ASSERT_TRUE(pick("juanfaqi2"));
    EXPECT_TRUE(tool("juanfaqi2")->isVisible()) << "a curler stays in its box";
    EXPECT_TRUE(curlers()->isVisible());
    seconds(0.2);
    tipOn("juanfaqi2", curler(3));
    EXPECT_EQ(curler(3)->getOpacity(), 255);
    EXPECT_EQ(curlers()->getChildByName("toufa3")->getOpacity(), 255);
    seconds(0.6);
    release();
    seconds(0.5);
    bar()->step = 9;  // the second curler's tag admits both as well
    ASSERT_TRUE(pick("juanfaqi1"));
    tipOn("juanfaqi1", curler(1));
    seconds(0.6);
    tipOn("juanfaqi1", curler(2));
    seconds(0.6);
    release();
    EXPECT_EQ(bar()->step, 10);
    seconds(0.5);
    EXPECT_EQ(ui("ren/qx_toufa")->getOpacity(), 0) << "under the curled overlays";
}

TEST_F(HairPanelTest, TheIronReleasedBeforeItsLastAnimationTurnsThePageOnce) {
    enter();
    playUntil(10);
    ASSERT_TRUE(pick("tangfa"));
    std::vector<eng::Node*> spots = ui("sy/tangfa_node")->getChildren();
    for (size_t k = 0; k < spots.size(); ++k) {
        ASSERT_TRUE(waitFor([] { return copy() && copy()->isVisible(); }, 3.0));
        tipOn("tangfa", spots[k]);
        if (k + 1 < spots.size()) seconds(0.1);
    }
    release();  // the last spot's animation still runs
    EXPECT_EQ(bar()->step, 10);
    EXPECT_EQ(turnsDuring(*this, 4.5), 1);
    EXPECT_EQ(bar()->step, 11);
    EXPECT_EQ(bar()->page(), 4);
    EXPECT_FLOAT_EQ(bar()->findBar("tool")->getPositionX(), -3072.f);
    EXPECT_TRUE(bar()->isCanTouch);
}

TEST_F(HairPanelTest, TheIronReleasedAfterItsLastAnimationTurnsThePageOnce) {
    enter();
    playUntil(10);
    ASSERT_TRUE(pick("tangfa"));
    for (eng::Node* spot : ui("sy/tangfa_node")->getChildren()) {
        ASSERT_TRUE(waitFor([] { return copy() && copy()->isVisible(); }, 3.0));
        tipOn("tangfa", spot);
    }
    EXPECT_EQ(turnsDuring(*this, 2.7), 0);
    EXPECT_EQ(bar()->step, 11);
    EXPECT_TRUE(copy()->isVisible()) << "the finger is down: the drag goes on";
    release();
    EXPECT_EQ(turnsDuring(*this, 3.0), 1);
    EXPECT_EQ(bar()->page(), 4);
}

TEST_F(HairPanelTest, SetUIVisibleSlidesThePanelAndSwitchesItsListener) {
    enter();
    playUntil(1);
    bar()->setUIVisible(true);  // already visible: nothing
    EXPECT_TRUE(bar()->getTouchListener()->isEnabled());
    bar()->setUIVisible(false);
    EXPECT_FALSE(bar()->getTouchListener()->isEnabled());
    seconds(0.55);
    EXPECT_FALSE(bar()->isVisible());
    bar()->setUIVisible(true);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_FALSE(bar()->getTouchListener()->isEnabled());
    seconds(0.55);
    EXPECT_TRUE(bar()->getTouchListener()->isEnabled());
    EXPECT_FLOAT_EQ(bar()->findBar("tool")->getPositionY(), 0.f);
}

}  // namespace
