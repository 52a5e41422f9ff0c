// The saddle cut-out pop-up, reached from the map (level 6) and played by touch: the knife's
// half-second wait, the board fading move by move with the saddle, its shadow and the progress
// bar, the wood chips every seventh step, the rate-limited cutting sound, a release before the
// board is done, and the single "tool_show" on the close.
#include <algorithm>
#include <vector>

#include "engine/base/ref.h"
#include "engine/fx/particle_system.h"
#include "engine/ui/loading_bar.h"
#include "shell/core/effect_layer.h"
#include "tests/support/game_session.h"
#include "tools/driver/saddle_driver.h"

namespace {

using drive::SaddleDriver;
using View = QXGAMEZhiZuoMaAnTCView;

class SaddleCutOutTest : public GameSession<SaddleDriver> {
  protected:
    // From the map to the pop-up, its knife in place and ready.
    void openReady() {
        enter();
        closeFirstDialog();
        ASSERT_TRUE(waitFor([] { return popup()->isCanTouch; }, 0.6));
        seconds(1.0);
    }
    eng::Node* board() { return popupUI("bg/muban"); }
    eng::Node* knife() { return popupUI("bg/dao"); }
    float percent() { return dynamic_cast<eng::LoadingBar*>(popupUI("jdt/loading"))->getPercent(); }
    // One cutting move of the knife's blade onto the board's centre.
    void cutOnce(int i) {
        tipTo(worldOf(board()) + eng::Vec2(i % 2 ? 1.f : -1.f, 0.f), View::kTipX, View::kTipY);
    }
    // Chips on the effect layer not seen before; each is kept (so no later one takes its address).
    int newChips() {
        int n = 0;
        for (eng::Node* c : EffectLayer::getInstance()->getChildren()) {
            auto* p = dynamic_cast<eng::ParticleSystem*>(c);
            if (!p || p->getFile() != View::kChips) continue;
            if (std::find(seen.begin(), seen.end(), p) != seen.end()) continue;
            EXPECT_FLOAT_EQ(p->getDuration(), View::kChipSeconds);
            EXPECT_TRUE(p->isAutoRemoveOnFinish());
            seen.emplace_back(p);
            ++n;
        }
        return n;
    }
    std::vector<eng::RefPtr<eng::ParticleSystem>> seen;
};

TEST_F(SaddleCutOutTest, TouchesInTheFirstHalfSecondPickNothing) {
    enter();
    closeFirstDialog();
    ASSERT_FALSE(popup()->isCanTouch);
    EXPECT_FALSE(knife()->isVisible());
    EXPECT_EQ(board()->getOpacity(), 255);
    EXPECT_EQ(popupUI("bg/maan")->getOpacity(), 0);
    EXPECT_FALSE(popupUI("jdt")->isVisible());
    EXPECT_FALSE(pick(worldOf(knife()), 0.1));  // on the knife's place, before 0.5 s
    release();
    EXPECT_EQ(copy(), nullptr);
    EXPECT_FALSE(list()->isVisible());  // the scene below got nothing
    ASSERT_TRUE(waitFor([] { return popup()->isCanTouch; }, 0.5));
    EXPECT_TRUE(knife()->isVisible());
    EXPECT_EQ(playedSince("daojuchuxian.mp3", now() - 0.1), 1);
}

TEST_F(SaddleCutOutTest, EveryMoveOverTheBoardCutsOneStepWithChipsEverySeventh) {
    ASSERT_NO_FATAL_FAILURE(openReady());
    ASSERT_TRUE(pick(knife()));
    // The first pick fades the progress bar in.
    EXPECT_TRUE(popupUI("jdt")->isVisible());
    EXPECT_EQ(popupUI("jdt")->getOpacity(), 255);
    std::vector<int> chipsAt;
    for (int i = 0; i < 255; ++i) {
        cutOnce(i);
        const int left = board()->getOpacity();
        ASSERT_EQ(left, 254 - i);
        ASSERT_EQ(popupUI("bg/maan")->getOpacity(), 255 - left);
        ASSERT_EQ(popupUI("bg/yingzi")->getOpacity(), 255 - left);
        if (newChips() > 0) chipsAt.push_back(left);
    }
    std::vector<int> expected;
    for (int o = 252; o >= 0; o -= 7) expected.push_back(o);
    EXPECT_EQ(chipsAt, expected);
    EXPECT_FLOAT_EQ(percent(), 100.f);
    EXPECT_EQ(knife()->getScaleX(), 0.f);
    // The cutting sound never comes closer than 0.3 s (255 moves take 4.25 s of frames).
    const std::vector<double> cuts = playTimes(View::kCutSound);
    ASSERT_GE(cuts.size(), 10u);
    for (size_t i = 1; i < cuts.size(); ++i) EXPECT_GE(cuts[i] - cuts[i - 1], 0.3 - 1e-6);
    // Further moves over the transparent board change nothing.
    cutOnce(0);
    EXPECT_EQ(board()->getOpacity(), 0);
}

TEST_F(SaddleCutOutTest, AReleaseBeforeTheBoardIsDoneOnlyReturnsTheKnife) {
    ASSERT_NO_FATAL_FAILURE(openReady());
    ASSERT_TRUE(pick(knife()));
    for (int i = 0; i < 100; ++i) cutOnce(i);
    release();
    seconds(1.0);
    EXPECT_EQ(copy(), nullptr);
    EXPECT_TRUE(knife()->isVisible());
    EXPECT_EQ(board()->getOpacity(), 155);
    ASSERT_NE(popup(), nullptr);
    EXPECT_FALSE(popup()->isClosingScheduled());
    // A second pick leaves the bar as it is and cutting goes on.
    ASSERT_TRUE(pick(knife()));
    cutOnce(0);
    EXPECT_EQ(board()->getOpacity(), 154);
    release();
}

TEST_F(SaddleCutOutTest, TheReleaseAfterTheCutClosesThePopUpOnceAndTheTableRises) {
    ASSERT_NO_FATAL_FAILURE(openReady());
    const eng::Vec2 tablePlace = ui("di")->getPosition();
    ASSERT_TRUE(pick(knife()));
    for (int i = 0; i < 255; ++i) cutOnce(i);
    release();
    ASSERT_TRUE(popup()->isClosingScheduled());
    // Touches after the closing was scheduled change nothing more.
    tap(worldOf(board()));
    seconds(0.4);
    ASSERT_NE(popup(), nullptr);  // 0.5 s, then the 0.5 s scale exit
    EXPECT_FALSE(ui("di")->isVisible());
    ASSERT_TRUE(waitFor([] { return popup() == nullptr; }, 0.8));
    EXPECT_TRUE(ui("di")->isVisible());
    EXPECT_TRUE(bar()->isVisible());
    seconds(0.6);
    EXPECT_EQ(ui("di")->getPosition(), tablePlace);  // risen once, by 500 units
    EXPECT_EQ(ui("di")->getOpacity(), 255);
    EXPECT_NEAR(bar()->getPositionY(), 0.f, 0.01f);
}

}  // namespace
