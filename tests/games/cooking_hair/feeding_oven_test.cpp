// The feeding game's bowl, oven and piping, by touch: the batter poured within 200 of the tip,
// the door guides and their events (each taken once, in order), both tray drops decided by the
// finger's point, the switch, the baking bar and the red light (out-of-turn taps ignored), the
// nozzle inside the cake's box.
#include "engine/ui/loading_bar.h"
#include "shell/core/sound_manager.h"
#include "tests/games/cooking_hair/feeding_session.h"

namespace {

class FeedingOvenTest : public FeedingSession {
  protected:
    static float bakeBar() { return static_cast<eng::LoadingBar*>(ui("kao/jdt/loading"))->getPercent(); }
    static eng::Node* ovenTray() { return ui("kao/kaoxiang/kaopan"); }
    static eng::Node* tableTray() { return ui("dao/kaopan"); }
};

TEST_F(FeedingOvenTest, TheBowlPoursWhenTheTraysPlateIsWithin200OfTheTip) {
    playUpTo(Stage::Bowl);
    ASSERT_TRUE(waitFor([] { return view()->isBowlReady; }, 2.0));
    EXPECT_TRUE(hasChild("move_head"));
    const eng::Vec2 plate = worldOf(ui("dao/kaopan/panzi"));
    ASSERT_TRUE(pick(ui("jiaoban/wan")));
    tipTo(plate + eng::Vec2{0.f, 202.f});
    EXPECT_TRUE(copy()->isVisible());
    tipTo(plate + eng::Vec2{0.f, 198.f});
    const double poured = now();
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_FALSE(hasChild("move_head"));
    EXPECT_EQ(ui("jiaoban/wan")->getScaleX(), 0.f);
    EXPECT_EQ(playedSince("Brackenmere/daoyou.mp3", poured - 0.05), 1);
    EXPECT_NE(ui("dao/kaopan/panzi/3_daoJiaoban_anim"), nullptr);
    release();
    advanceTo(poured + 2.05);
    EXPECT_EQ(ui("dao/kaopan/panzi/3_daoJiaoban_anim"), nullptr);
    EXPECT_TRUE(ui("dao/kaopan/panzi/mianhu")->isVisible());
    EXPECT_TRUE(ui("kao")->isVisible());  // the oven comes in
}

// Each door event is taken once and only in the order kaimen, guanmen, kaimen2, guanmen2: a
// repeated completion (or an early one) runs no follow-up again.
TEST_F(FeedingOvenTest, DoorEventsAreTakenOnceEachAndInOrder) {
    playUpTo(Stage::Oven);
    QXGAMEWeiShiView* v = view();
    v->callback("guanmen");  // early
    v->callback("game_huadong_ing");
    seconds(1.2);
    EXPECT_EQ(v->doorEventsTaken, 0);
    EXPECT_FALSE(v->isSwitchReady);
    openDoor();
    EXPECT_TRUE(v->isTrayInReady);
    const double opened = now();
    v->callback("kaimen");  // again
    seconds(1.2);
    EXPECT_EQ(v->doorEventsTaken, 1);
    EXPECT_EQ(playedSince("Brackenmere/bingxiangmen.mp3", opened), 0);
    trayIn();
    closeDoor();
    bake();
    openDoor();
    trayOut();
    closeDoor();
    EXPECT_EQ(v->doorEventsTaken, 4);
    // The oven has left and the cake tray moved by (290, 0) once; a second "guanmen2" changes
    // nothing.
    seconds(1.5);
    eng::Node* cake = ui("dangao/kaopan_da");
    const eng::Vec2 placed = cake->getPosition();
    EXPECT_FLOAT_EQ(cake->getScaleX(), 0.8f);
    EXPECT_EQ(ui("kao/kaoxiang")->getOpacity(), 0);
    const double closed = now();
    v->callback("guanmen2");
    seconds(2.0);
    EXPECT_EQ(cake->getPosition(), placed);
    EXPECT_EQ(playedSince("Brackenmere/bingxiangmen.mp3", closed), 0);
    EXPECT_EQ(playedSince("daojuchuxian.mp3", closed), 0);
}

// Both tray drops test the finger's own point: the tip on the target does nothing.
TEST_F(FeedingOvenTest, BothTrayDropsAreDecidedByTheFingerPoint) {
    playUpTo(Stage::Oven);
    openDoor();
    ASSERT_TRUE(pick(tableTray()));
    EXPECT_TRUE(ovenTray()->isVisible());  // the oven's place blinks while the tray is dragged
    tipTo(worldOf(ovenTray()) + eng::Vec2{60.f, 0.f});
    ASSERT_TRUE(BaseView::getIsClickNode(ovenTray(), finger() + DropView::tipOffset(copy())));
    EXPECT_TRUE(view()->isTrayInReady);
    EXPECT_TRUE(copy()->isVisible());
    EXPECT_LT(ovenTray()->getOpacity(), 255);
    moveTo(worldOf(ovenTray()));
    EXPECT_FALSE(view()->isTrayInReady);
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_EQ(ovenTray()->getOpacity(), 255);
    EXPECT_EQ(ovenTray()->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(ui("kao/kaoxiang/kaopan/panzi/kaohao")->isVisible());  // raw until the door closes
    release();
    EXPECT_EQ(tableTray()->getOpacity(), 0);
    closeDoor();
    EXPECT_TRUE(ui("kao/kaoxiang/kaopan/panzi/kaohao")->isVisible());
    EXPECT_FALSE(ui("kao/kaoxiang/kaopan/panzi/mianhu")->isVisible());
    bake();
    openDoor();
    EXPECT_FALSE(tableTray()->isVisible());
    EXPECT_TRUE(ui("dao/kaopan/panzi/kaohao")->isVisible());
    EXPECT_EQ(particles("Brackenmere/kaoxiangzhengqi.plist"), 1);

    ASSERT_TRUE(pick(ovenTray()));
    tipTo(worldOf(tableTray()) + eng::Vec2{60.f, 0.f});
    ASSERT_TRUE(BaseView::getIsClickNode(tableTray(), finger() + DropView::tipOffset(copy())));
    EXPECT_TRUE(view()->isTrayOutReady);
    moveTo(worldOf(tableTray()));
    EXPECT_FALSE(view()->isTrayOutReady);
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_EQ(ovenTray()->getOpacity(), 0);
    EXPECT_EQ(tableTray()->getOpacity(), 0);
    EXPECT_TRUE(ui("dangao")->isVisible());
    for (const char* hidden : {"naiyou", "putao", "fanqie", "biaohua"})
        EXPECT_FALSE(ui("dangao/kaopan_da")->getChildByName(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(ui("dangao/kaopan_da/kaohao")->isVisible());
    release();
}

TEST_F(FeedingOvenTest, TheBarFillsIn392SecondsAndOutOfTurnTapsOnTheLightsDoNothing) {
    playUpTo(Stage::Oven);
    openDoor();
    trayIn();
    // The switch before the door is closed: nothing.
    double t = now();
    tap(ui("kao/kaoxiang/landeng"));
    EXPECT_EQ(playedSince("Brackenmere/queren.mp3", t), 0);
    EXPECT_TRUE(ui("kao/kaoxiang/landeng")->isVisible());
    closeDoor();
    EXPECT_TRUE(hasChild("click_head"));

    tap(ui("kao/kaoxiang/landeng"));
    const double on = now() - 2.0 / 60.0;  // the press's frame
    EXPECT_FALSE(hasChild("click_head"));
    EXPECT_FALSE(ui("kao/kaoxiang/landeng")->isVisible());
    EXPECT_TRUE(ui("kao/kaoxiang/hongdeng")->isVisible());
    EXPECT_FLOAT_EQ(bakeBar(), 2.f);
    EXPECT_TRUE(audio().isLoopRunning("Brackenmere/kaoxiangyunxing.mp3"));
    // The red light while baking: nothing.
    t = now();
    tap(ui("kao/kaoxiang/hongdeng"));
    EXPECT_EQ(playedSince("Brackenmere/queren.mp3", t), 0);
    EXPECT_TRUE(ui("kao/kaoxiang/hongdeng")->isVisible());
    advanceTo(on + 3.85);
    EXPECT_LT(bakeBar(), 100.f);
    EXPECT_FALSE(view()->isLightReady);
    EXPECT_TRUE(audio().isLoopRunning("Brackenmere/kaoxiangyunxing.mp3"));
    advanceTo(on + 3.98);
    EXPECT_FLOAT_EQ(bakeBar(), 100.f);
    EXPECT_TRUE(view()->isLightReady);
    EXPECT_FALSE(audio().isLoopRunning("Brackenmere/kaoxiangyunxing.mp3"));
    EXPECT_TRUE(hasChild("click_head"));
    seconds(0.5);
    EXPECT_FLOAT_EQ(bakeBar(), 100.f);  // the bar stopped
    EXPECT_EQ(ui("kao/jdt")->getOpacity(), 0);

    tap(ui("kao/kaoxiang/hongdeng"));
    EXPECT_FALSE(view()->isLightReady);
    EXPECT_FALSE(ui("kao/kaoxiang/hongdeng")->isVisible());
    EXPECT_TRUE(ui("kao/kaoxiang/landeng")->isVisible());
    EXPECT_FLOAT_EQ(bakeBar(), 0.f);
    EXPECT_EQ(guide()->getShuoMing(), "kaimen2");
    // The switch again, out of turn: no second baking.
    seconds(0.5);
    tap(ui("kao/kaoxiang/landeng"));
    seconds(0.5);
    EXPECT_FLOAT_EQ(bakeBar(), 0.f);
    EXPECT_FALSE(audio().isLoopRunning("Brackenmere/kaoxiangyunxing.mp3"));
}

TEST_F(FeedingOvenTest, TheBagPipesOnlyWithItsNozzleInsideTheCake) {
    playUpTo(Stage::Piping);
    eng::Node* bag = ui("dangao/kaopan_da/biaohua");
    ASSERT_TRUE(waitFor([bag] { return bag->isVisible(); }, 3.0));
    seconds(0.9);
    ASSERT_TRUE(pick(bag));
    EXPECT_EQ(copy()->getAnchorPoint(), (eng::Vec2{0.5f, 0.75f}));
    eng::Node* cake = ui("dangao/kaopan_da/kaohao");
    moveTo(worldOf(cake));  // the finger on the cake: the nozzle is below its box
    EXPECT_TRUE(copy()->isVisible());
    tipTo(cake, 0.f, QXGAMEWeiShiView::kBagTipY);
    const double piped = now();
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_EQ(bag->getScaleX(), 0.f);
    EXPECT_NE(ui("dangao/kaopan_da/3_biaohua_anim"), nullptr);
    release();
    advanceTo(piped + 1.95);
    EXPECT_FALSE(ui("dangao/kaopan_da/naiyou")->isVisible());
    advanceTo(piped + 2.05);
    EXPECT_TRUE(ui("dangao/kaopan_da/naiyou")->isVisible());
    EXPECT_EQ(ui("dangao/kaopan_da/3_biaohua_anim"), nullptr);
    const eng::Vec2 before = ui("dangao/kaopan_da")->getPosition();
    advanceTo(piped + 2.95);
    EXPECT_FALSE(ui("qieshuiguo")->isVisible());
    advanceTo(piped + 3.6);
    EXPECT_TRUE(ui("qieshuiguo")->isVisible());
    EXPECT_NEAR(ui("dangao/kaopan_da")->getPositionX(), before.x - 340.f, 0.01f);
}

// A bag caught during its fly-in and emptied at once stays out of the window, unseen.
TEST_F(FeedingOvenTest, ABagPipedDuringItsFlyInStaysOut) {
    playUpTo(Stage::Piping);
    eng::Node* bag = ui("dangao/kaopan_da/biaohua");
    ASSERT_TRUE(waitFor([bag] { return bag->isVisible(); }, 3.0));
    seconds(0.4);
    ASSERT_TRUE(pick(bag, 0.1));
    tipTo(ui("dangao/kaopan_da/kaohao"), 0.f, QXGAMEWeiShiView::kBagTipY);
    ASSERT_FALSE(copy()->isVisible());
    const float out = bag->getPositionX();
    release();
    seconds(1.0);
    EXPECT_FLOAT_EQ(bag->getPositionX(), out);
    EXPECT_EQ(bag->getScaleX(), 0.f);
}

}  // namespace
