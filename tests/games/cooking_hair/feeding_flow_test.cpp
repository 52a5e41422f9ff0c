// The feeding game as a whole, by touch from the shopping game's Next: the set-up and the
// opening, dialogue 2 and the egg after it, the chain of steps to the finale and the Next button
// back to the map, and leaving in the middle of the chain.
#include "engine/platform/audio_recorder.h"
#include "engine/ui/picture_item.h"
#include "engine/ui/text.h"
#include "shell/app/button_layer.h"
#include "shell/app/map_view.h"
#include "shell/core/language_manager.h"
#include "shell/core/sound_manager.h"
#include "tests/games/cooking_hair/feeding_session.h"
#include "toolkit/par_manager.h"
#include "tools/driver/shopping_driver.h"

namespace {

class FeedingFlowTest : public FeedingSession {
  protected:
    void leaveByNext() {
        tap(ButtonLayer::getInstance()->getNextButton());
        waitForScreen<MapView>(SCENE_MAP, "the map", 5.0);
    }
    void leaveMidStep(const std::string& pendingSound);
};

TEST_F(FeedingFlowTest, SetUpHidesTheGameAndTheOpeningSlidesInBeforeDialogueTwo) {
    // What the view shows in the frame after it was built, before any of its actions ran.
    bootReturning();
    reachMap();
    drive::ShoppingDriver(*this).playToNext();
    ASSERT_TRUE(waitFor([] { return view() != nullptr; }, 2.0));
    builtAt = now();
    std::vector<std::pair<std::string, bool>> shownAtBuild;
    for (eng::Node* n : view()->getUINode()->getChildren())
        shownAtBuild.emplace_back(n->getName(), n->isVisible());
    const eng::Vec2 bowlAtBuild = ui("jiaoban/wan")->getPosition(), horseAtBuild = ui("ma")->getPosition(),
                    tableAtBuild = ui("zhuozi")->getPosition();
    ASSERT_FALSE(shownAtBuild.empty());
    for (const auto& [name, shown] : shownAtBuild)
        EXPECT_EQ(shown, name == "dhk_root" || name == "shiwu") << name;
    QXGAMEWeiShiView* v = view();
    EXPECT_TRUE(v->getUIBgNode()->getChildByName("qx_3")->isVisible());
    EXPECT_FALSE(v->getUIBgNode()->getChildByName("qx_3chaoshi")->isVisible());
    EXPECT_EQ(v->getUIBgNode()->getLocalZOrder(), -2);
    EXPECT_TRUE(ButtonLayer::getInstance()->getNextButton()->isVisible());
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(ingredient(n)->isVisible()) << n;
    EXPECT_EQ(ui("jiaoban/wan/qian")->getLocalZOrder(), 10);
    EXPECT_FALSE(ui("ma/chi")->isVisible());

    // From 1.2 s: the horse from the right (W/2), the table from the left (W, 0.75 s later), the
    // bowl from below (H/2, 1.5 s later), each in 0.5 s with the tool sound as it starts.
    const float W = 1024.f, H = 680.f;
    advanceTo(builtAt + 1.1);
    EXPECT_FALSE(ui("ma")->isVisible());
    ASSERT_TRUE(waitFor([] { return view()->findUI("ma")->isVisible(); }, 0.3));
    const double opened = now() - 1.0 / 60.0;
    EXPECT_NEAR(opened - builtAt, 1.2, 0.02);
    EXPECT_GT(ui("ma")->getPositionX(), horseAtBuild.x + W / 2.f - 40.f);
    EXPECT_FLOAT_EQ(ui("zhuozi")->getPositionX(), tableAtBuild.x - W);
    EXPECT_FLOAT_EQ(ui("jiaoban/wan")->getPositionY(), bowlAtBuild.y - H / 2.f);
    advanceTo(opened + 2.1);
    EXPECT_NEAR(ui("ma")->getPositionX(), horseAtBuild.x, 0.01f);
    EXPECT_NEAR(ui("zhuozi")->getPositionX(), tableAtBuild.x, 0.01f);
    EXPECT_NEAR(ui("jiaoban/wan")->getPositionY(), bowlAtBuild.y, 0.01f);
    std::vector<double> sounds;
    for (double t : playTimes("daojuchuxian.mp3"))
        if (t >= builtAt) sounds.push_back(t - opened);
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_NEAR(sounds[0], 0.0, 0.05);
    EXPECT_NEAR(sounds[1], 0.75, 0.05);
    EXPECT_NEAR(sounds[2], 1.5, 0.05);

    // Nothing is taken before the start (3.7 s after the build): a touch does nothing at all.
    advanceTo(opened + 2.45);
    EXPECT_FALSE(v->isStarted);
    tap(kEmptySpot);
    EXPECT_FALSE(dialogText(2)->getParent()->isVisible());
    advanceTo(opened + 2.55);
    EXPECT_TRUE(v->isStarted);
    EXPECT_TRUE(dialogText(2)->getParent()->isVisible());
    EXPECT_EQ(BaseView::getYingZi(ui("jiaoban/wan"))->getOpacity(), 255);
    EXPECT_EQ(dialogText(2)->getOpacity(), 254);

    // Typed out, any touch closes it; the egg flies in 0.5 s later, and a touch meanwhile does
    // nothing.
    ASSERT_TRUE(waitFor([] { return dialogText(2)->getOpacity() == 255; }, 8.0));
    EXPECT_EQ(static_cast<eng::Text*>(dialogText(2))->getString(),
              LanguageManager::getInstance()->getInfo("3_2"));
    tap(kEmptySpot);
    const double closed = now();
    advanceTo(closed + 0.3);
    tap(centreOf(ingredient(1)));
    EXPECT_EQ(copy(), nullptr);
    advanceTo(closed + 0.45);
    EXPECT_FALSE(ingredient(1)->isVisible());
    advanceTo(closed + 0.55);
    EXPECT_TRUE(ingredient(1)->isVisible());
    EXPECT_TRUE(audio().effectPlayedSince("daojuchuxian.mp3", closed + 0.45));
}

TEST_F(FeedingFlowTest, PlaysFromTheShoppingNextToTheFinaleAndBackToTheMap) {
    enter();
    playToFinale();
    QXGAMEWeiShiView* v = view();
    EXPECT_EQ(v->fruitsLeft, 0);
    EXPECT_EQ(v->fruitIndex, 6);
    EXPECT_EQ(v->fruitCuts, 2);
    EXPECT_EQ(v->stirCount, 255);
    EXPECT_EQ(v->doorEventsTaken, 4);
    // The finale lies between the background (z -2) and the UI layout (z 0).
    eng::Node* finale = v->getChildByName("qiaolin_view");
    ASSERT_NE(finale, nullptr);
    EXPECT_EQ(finale->getLocalZOrder(), -1);
    EXPECT_EQ(v->getUINode()->getLocalZOrder(), 0);
    leaveByNext();
}

// Leaving by Next in the middle of a timed step leaves nothing running: no pending follow-up
// plays its sound or puts a hand on the next screen, no loop keeps going.
void FeedingFlowTest::leaveMidStep(const std::string& pendingSound) {
    leaveByNext();
    const double left = now();
    seconds(6.0);
    if (!pendingSound.empty()) {
        EXPECT_EQ(playedSince(pendingSound, left), 0);
    }
    EXPECT_TRUE(audio().loopsRunning().empty());
    EXPECT_FALSE(hasChild("click_head"));
    EXPECT_FALSE(hasChild("move_head"));
    EXPECT_FALSE(hasChild(ParManager::kGuideName));
}

TEST_F(FeedingFlowTest, LeavingDuringAPourRunsNoPendingStep) {
    playUpTo(Stage::Ingredients);
    seconds(1.0);
    ASSERT_TRUE(pick(ingredient(1)));
    tipTo(ui("jiaoban/dao_area"));
    release();
    seconds(0.8);  // the top buttons slide back after a drag
    leaveMidStep("xiaochenggong.mp3");
}

TEST_F(FeedingFlowTest, LeavingWhileBakingRunsNoPendingStep) {
    playUpTo(Stage::Baking);
    ASSERT_TRUE(waitFor([] { return view()->isSwitchReady; }, 2.0));
    tap(ui("kao/kaoxiang/landeng"));
    seconds(1.0);
    EXPECT_TRUE(audio().isLoopRunning("Brackenmere/kaoxiangyunxing.mp3"));
    leaveMidStep("");  // the full bar would put a tapping hand on the red light
}

}  // namespace
