// The feeding game's cutting, decorating and feeding, by touch: the blade tip above the finger
// tracing the guides, each fruit's parts after its cuts, a release mid-cut losing that cut, a
// re-pick right after the second cut, only the fruit whose turn it is pickable, the mouth's
// distance, the eating and the finale.
#include "engine/ui/picture_item.h"
#include "shell/app/button_layer.h"
#include "shell/core/screen_fit.h"
#include "tests/games/cooking_hair/feeding_session.h"

namespace {

class FeedingFruitTest : public FeedingSession {
  protected:
    // Lifts the finger and lets the copy's 0.3 s fly-back end (the effect layer takes the
    // touches while a copy is on it).
    void letGo() {
        release();
        seconds(0.35);
    }
    void waitKnife(int n) {
        ASSERT_TRUE(waitFor([n] { return view()->isKnifeReady && view()->fruitIndex == n; }, 8.0));
    }
    // Every guide the view holds.
    static int guides() {
        int k = 0;
        for (eng::Node* c : view()->getChildren()) k += c->getName() == QXGAMEWeiShiView::kGuideName;
        return k;
    }
    static bool shown(eng::Node* fruit, const char* part) { return fruit->getChildByName(part)->isVisible(); }
};

TEST_F(FeedingFruitTest, TheBladeTipTracesTheGuidesAndEachCutHidesItsParts) {
    playUpTo(Stage::Cutting);
    waitKnife(1);
    const float f = ScreenFit::getScreenSmallScale(1024, 680);
    EXPECT_NEAR(view()->getUINode()->getScaleX(), f * 1.3f, 1e-4f);  // zoomed on the board
    EXPECT_TRUE(hasChild("click_head"));
    ASSERT_TRUE(pick(ui("qieshuiguo/qx_dao")));
    EXPECT_FALSE(hasChild("click_head"));
    EXPECT_EQ(copy()->getAnchorPoint(), (eng::Vec2{0.5f, 0.4f}));
    ASSERT_NE(guide(), nullptr);
    EXPECT_NEAR(guide()->getScaleX(), f * 0.5f * 0.7f, 1e-4f);
    // The finger on the first checkpoint (the blade 0.2 of the copy's height above it) lights
    // nothing.
    moveTo(checkpoints(guide()).front());
    EXPECT_EQ(guide()->getNextTag(), 1);
    ASSERT_TRUE(traceWithKnife());
    eng::Node* grape = fruit(1);
    EXPECT_TRUE(shown(grape, "qie1"));
    EXPECT_FALSE(shown(grape, "1"));
    EXPECT_TRUE(shown(grape, "2"));
    EXPECT_EQ(playedSince("Brackenmere/qieshuiguoqiecai.mp3", 0.0), 1);
    // The second guide stands while the first fades; the cut goes on in the same drag.
    EXPECT_EQ(guides(), 2);
    seconds(0.6);
    EXPECT_EQ(guides(), 1);
    EXPECT_NEAR(guide()->getScaleX(), f * 0.75f * 0.5f, 1e-4f);
    ASSERT_TRUE(traceWithKnife());
    EXPECT_TRUE(shown(grape, "qie2"));
    EXPECT_FALSE(shown(grape, "2"));
    EXPECT_FALSE(shown(grape, "3"));
    EXPECT_EQ(copy()->isVisible(), true);  // the knife stays in the hand
    seconds(0.45);
    EXPECT_TRUE(view()->isKnifeReady);
    seconds(0.1);
    EXPECT_FALSE(view()->isKnifeReady);
    EXPECT_TRUE(view()->isFruitToPlate);
    EXPECT_TRUE(hasChild("move_head"));
    EXPECT_NEAR(view()->getUINode()->getScaleX(), f, 1e-4f);
    letGo();

    // The kiwi (tag 2) hides "1" and "2" at its first cut, "3" at its second.
    ASSERT_TRUE(pick(fruit(1)));
    tipTo(ui("qieshuiguo/panzi"));
    letGo();
    waitKnife(2);
    ASSERT_TRUE(pick(ui("qieshuiguo/qx_dao")));
    ASSERT_TRUE(traceWithKnife());
    eng::Node* kiwi = fruit(2);
    EXPECT_FALSE(shown(kiwi, "1"));
    EXPECT_FALSE(shown(kiwi, "2"));
    EXPECT_TRUE(shown(kiwi, "3"));
    seconds(0.6);
    ASSERT_TRUE(traceWithKnife());
    EXPECT_FALSE(shown(kiwi, "3"));
    release();
}

TEST_F(FeedingFruitTest, AReleaseMidCutLosesThatCutAndARePickAfterTheSecondCutIsRefused) {
    playUpTo(Stage::Cutting);
    waitKnife(1);
    ASSERT_TRUE(pick(ui("qieshuiguo/qx_dao")));
    const std::vector<eng::Vec2> points = checkpoints(guide());
    tipTo(points[0], 0.f, QXGAMEWeiShiView::kKnifeTipY);
    tipTo(points[1], 0.f, QXGAMEWeiShiView::kKnifeTipY);
    EXPECT_EQ(guide()->getNextTag(), 3);
    release();
    EXPECT_EQ(guides(), 0);
    EXPECT_EQ(view()->fruitCuts, 0);
    seconds(0.35);
    // The next pick makes a new guide for the same cut.
    ASSERT_TRUE(pick(ui("qieshuiguo/qx_dao")));
    EXPECT_EQ(guide()->getNextTag(), 1);
    ASSERT_TRUE(traceWithKnife());
    EXPECT_EQ(view()->fruitCuts, 1);
    // Lifted after the first cut: the second cut's guide goes too, and comes again at the pick.
    release();
    EXPECT_EQ(guides(), 0);
    seconds(0.35);
    ASSERT_TRUE(pick(ui("qieshuiguo/qx_dao")));
    ASSERT_TRUE(traceWithKnife());
    EXPECT_EQ(view()->fruitCuts, 2);
    // Picked again within the 0.5 s after the second cut: refused, no guide, no count.
    letGo();
    EXPECT_TRUE(view()->isKnifeReady);
    EXPECT_FALSE(pick(ui("qieshuiguo/qx_dao")));
    EXPECT_EQ(guides(), 0);
    moveTo(finger() + eng::Vec2{5.f, 5.f});
    release();
    EXPECT_EQ(view()->fruitCuts, 2);
    ASSERT_TRUE(waitFor([] { return view()->isFruitToPlate; }, 0.6));
    // The fruit goes on; its pieces drop onto the plate and the next fruit comes.
    ASSERT_TRUE(pick(fruit(1)));
    tipTo(ui("qieshuiguo/panzi"));
    const double laid = now();
    EXPECT_EQ(fruit(1)->getOpacity(), 0);
    eng::Node* onPlate = plateFruit(1);
    EXPECT_TRUE(onPlate->isVisible());
    release();
    const double settle = onPlate->getChildrenCount() * 0.1 + 1.0;
    advanceTo(laid + settle - 0.05);
    EXPECT_EQ(view()->fruitIndex, 1);
    advanceTo(laid + settle + 0.05);
    EXPECT_EQ(view()->fruitIndex, 2);
    EXPECT_EQ(view()->fruitCuts, 0);
}

// After the fifth fruit lands on the plate the cutting ends n x 0.1 + 1 s later (n its pieces):
// knife and board leave, plate and cake move into place, decorating opens 1.5 s after that.
TEST_F(FeedingFruitTest, CuttingEndsAfterTheFifthFruitSettlesAndDecoratingOpensLater) {
    playUpTo(Stage::Decorating);
    const double landed = playTimes("Brackenmere/daomianfen.mp3").back();
    const double ended = landed + plateFruit(5)->getChildrenCount() * 0.1 + 1.0;
    eng::Node* knife = ui("qieshuiguo/qx_dao");
    eng::Node* plate = ui("qieshuiguo/panzi");
    eng::Node* cake = ui("dangao/kaopan_da");
    const eng::Vec2 plateAt = plate->getPosition(), cakeAt = cake->getPosition();
    const float plateScale = plate->getScaleX();
    advanceTo(ended - 0.05);
    EXPECT_EQ(knife->getOpacity(), 255);
    EXPECT_EQ(view()->fruitIndex, 5);
    advanceTo(ended + 0.1);
    EXPECT_EQ(view()->fruitIndex, 6);
    EXPECT_LT(knife->getOpacity(), 255);
    advanceTo(ended + 1.45);
    EXPECT_FALSE(view()->isDecorating);
    EXPECT_EQ(knife->getOpacity(), 0);
    EXPECT_EQ(ui("qieshuiguo/zhenban")->getOpacity(), 0);
    advanceTo(ended + 1.55);
    EXPECT_TRUE(view()->isDecorating);
    EXPECT_NEAR(plate->getPositionX(), plateAt.x - 150.f, 0.01f);
    EXPECT_NEAR(plate->getScaleX(), plateScale * 1.3f, 1e-4f);
    EXPECT_NEAR(cake->getPositionX(), cakeAt.x + 150.f, 0.01f);
    EXPECT_NEAR(cake->getScaleX(), 0.85f, 1e-4f);
    EXPECT_TRUE(hasChild("move_head"));
}

TEST_F(FeedingFruitTest, OnlyTheFruitWhoseTurnItIsCanBePicked) {
    playUpTo(Stage::Cutting);
    // Cutting: the fruit cannot be taken before its two cuts.
    waitKnife(1);
    EXPECT_FALSE(pick(fruit(1)));
    release();
    cutFruit(1);
    seconds(0.35);
    for (int n = 2; n <= 5; ++n) {
        cutFruit(n);
        seconds(0.35);
    }
    ASSERT_TRUE(waitFor([] { return view()->isDecorating; }, 4.0));
    EXPECT_TRUE(hasChild("move_head"));  // a hand for the first fruit only
    // Decorating goes 5, 4, 3, 2, 1: another plate fruit is not taken.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(pick(plateFruit(n))) << n;
        release();
    }
    ASSERT_TRUE(pick(plateFruit(5)));
    tipTo(ui("dangao/kaopan_da"));
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_FALSE(hasChild("move_head"));
    EXPECT_TRUE(cakePlace(5)->isVisible());
    letGo();
    // While its pieces drop, no plate fruit is pickable at all.
    EXPECT_FALSE(pick(plateFruit(5)));
    release();
    EXPECT_FALSE(pick(plateFruit(4)));
    release();
    ASSERT_TRUE(waitFor([] { return view()->fruitsLeft == 4; }, 2.0));
    EXPECT_FALSE(hasChild("move_head"));
    ASSERT_TRUE(pick(plateFruit(4)));
    release();
}

TEST_F(FeedingFruitTest, TheCakeIsEatenWithin150OfTheMouthThenTheFinale) {
    playUpTo(Stage::Feeding);
    ASSERT_TRUE(
        waitFor([] { return dialogText(3)->isVisible() && dialogText(3)->getOpacity() == 255; }, 10.0));
    eng::Node* tray = ui("dangao/kaopan_da");
    EXPECT_NEAR(tray->getScaleX(), 1.f, 1e-4f);
    EXPECT_GT(worldOf(ui("qieshuiguo/panzi")).x, 1024.f);  // the plate has left
    tap(kEmptySpot);
    ASSERT_TRUE(waitFor([] { return view()->isFeedReady; }, 1.0));
    EXPECT_TRUE(hasChild("move_head"));
    const eng::Vec2 home = tray->getPosition();
    ASSERT_TRUE(pick(tray));
    const eng::Vec2 mouth = worldOf(ui("ma/zui"));
    tipTo(mouth + eng::Vec2{0.f, -151.f});
    EXPECT_TRUE(view()->isFeedReady);
    tipTo(mouth + eng::Vec2{0.f, -149.f});
    const double eaten = now();
    EXPECT_FALSE(view()->isFeedReady);
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_FALSE(hasChild("move_head"));
    EXPECT_EQ(view()->cakeHome, home);
    EXPECT_TRUE(audio().isLoopRunning("Brackenmere/chidongxi.mp3"));
    // The tray stands below the mouth while its contents fade and the horse chews.
    const eng::Vec2 atMouth = tray->getParent()->toNode(mouth) - eng::Vec2{0.f, 200.f};
    EXPECT_NEAR(tray->getPositionX(), atMouth.x, 0.01f);
    EXPECT_NEAR(tray->getPositionY(), atMouth.y, 0.01f);
    release();
    bool chewShown = false, chewHidden = false;
    while (now() < eaten + 1.4) {
        frame();
        (ui("ma/chi")->isVisible() ? chewShown : chewHidden) = true;
    }
    EXPECT_TRUE(chewShown && chewHidden);
    EXPECT_EQ(view()->getChildByName("qiaolin_view"), nullptr);
    advanceTo(eaten + 1.55);
    EXPECT_FALSE(audio().isLoopRunning("Brackenmere/chidongxi.mp3"));
    EXPECT_NE(view()->getChildByName("qiaolin_view"), nullptr);
    EXPECT_EQ(particles("wancheng/tongguan.plist"), 1);
    advanceTo(eaten + 2.2);
    EXPECT_EQ(tray->getPosition(), home);
    EXPECT_FALSE(ui("ma/chi")->isVisible());
    EXPECT_EQ(ui("ma/chi")->getNumberOfRunningActions(), 0u);
    for (eng::Node* c : tray->getChildren()) EXPECT_EQ(c->getOpacity(), 0) << c->getName();
    EXPECT_TRUE(ButtonLayer::getInstance()->getNextButton()->isVisible());
}

}  // namespace
