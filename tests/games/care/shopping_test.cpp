// The shopping game played by touch from the level map: the set-up and the entrance, the first
// dialogue, the ten wishes in their order, the hint, pick, shake and drop rules, the follow-up
// of each delivered item, the ending and the Next button to the feeding game.
#include <cmath>
#include <set>

#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "games/cooking_hair/qxgame_wei_shi_view.h"
#include "shell/core/language_manager.h"
#include "tests/games/care/shopping_session.h"

namespace {

class ShoppingTest : public ShoppingSession {
protected:
    // Runs frames until the engine time reaches t.
    void advanceTo(double t) {
        while (now() < t - 1e-6) host().frame();
    }
    static constexpr float kFrame = 1.f / 60.f;
};

TEST_F(ShoppingTest, SetUpHidesTheScenePlaysTheEntranceAndOpensDialogueOne) {
    enter();
    ASSERT_FALSE(HasFatalFailure());
    QXGAMECaiGouView* view = shop();
    EXPECT_EQ(view->count, 0);
    EXPECT_FALSE(view->inputOn);
    EXPECT_FALSE(view->getUIBgNode()->getChildByName("qx_3")->isVisible());
    EXPECT_TRUE(view->getUIBgNode()->getChildByName("qx_3chaoshi")->isVisible());
    EXPECT_EQ(view->getUIBgNode()->getLocalZOrder(), -2);
    for (const char* path : {"ma", "ma/xfk", "kuang", "dhk_root/dhk1"}) EXPECT_FALSE(sui(path)->isVisible()) << path;
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(basketItem(n)->isVisible()) << n;
    EXPECT_FALSE(ButtonLayer::getInstance()->getNextButton()->isVisible());
    EXPECT_EQ(view->getToolBar(), nullptr);

    const float W = 1024.f;
    const eng::Vec2 horseRest = sui("ma")->getPosition(), basketRest = sui("kuang")->getPosition();
    // The horse comes in from 1.2 s: W/2 to the right, back in 0.5 s; the basket waits 1 s more.
    advanceTo(builtAt + 1.2 + 2 * kFrame);
    EXPECT_TRUE(sui("ma")->isVisible());
    EXPECT_GT(sui("ma")->getPositionX(), horseRest.x + W / 4.f);
    EXPECT_TRUE(sui("kuang")->isVisible());
    EXPECT_FLOAT_EQ(sui("kuang")->getPositionX(), basketRest.x + W);
    EXPECT_TRUE(audio().effectPlayedSince("daojuchuxian.mp3", builtAt + 1.1));
    advanceTo(builtAt + 1.75);
    EXPECT_NEAR(sui("ma")->getPositionX(), horseRest.x, 0.01f);
    advanceTo(builtAt + 2.15);
    EXPECT_FLOAT_EQ(sui("kuang")->getPositionX(), basketRest.x + W);
    advanceTo(builtAt + 3.0);
    EXPECT_NEAR(sui("kuang")->getPositionX(), basketRest.x, 0.01f);
    EXPECT_EQ(playedSince("daojuchuxian.mp3", builtAt), 2);

    // Dialogue 1 opens 3.2 s after the scene was built, with the text "3_1".
    advanceTo(builtAt + 3.15);
    EXPECT_FALSE(sui("dhk_root/dhk1")->isVisible());
    advanceTo(builtAt + 3.25);
    EXPECT_TRUE(sui("dhk_root/dhk1")->isVisible());
    EXPECT_EQ(sui("dhk_root")->getTag(), 3);
    // While it types, a touch on the shelf neither closes it nor drags nor shakes.
    const double t = now();
    host().tap(eng::Host::centreOf(item(1)));
    EXPECT_EQ(copy(), nullptr);
    EXPECT_FALSE(audio().effectPlayedSince("unuse.mp3", t));
    EXPECT_EQ(dialogText()->getOpacity(), 254);
    ASSERT_TRUE(waitFor([] { return dialogText()->getOpacity() == 255; }, 8.f));
    EXPECT_EQ(static_cast<eng::Text*>(dialogText())->getString(), LanguageManager::getInstance()->getInfo("3_1"));
    EXPECT_FALSE(view->inputOn);
    EXPECT_FALSE(sui("ma/xfk")->isVisible());

    // Typed out, a touch on a shelf item only closes the bubble; the first wish follows 0.5 s later.
    host().tap(eng::Host::centreOf(item(1)));
    const double closed = now();
    EXPECT_EQ(copy(), nullptr);
    EXPECT_EQ(view->count, 0);
    advanceTo(closed + 0.45);
    EXPECT_FALSE(sui("ma/xfk")->isVisible());
    advanceTo(closed + 0.55);
    EXPECT_EQ(view->count, 1);
    EXPECT_TRUE(sui("ma/xfk")->isVisible());
    EXPECT_FALSE(view->inputOn);  // the bubble grows for 0.5 s first
    EXPECT_TRUE(audio().effectPlayedSince("doudou.mp3", closed));
    ASSERT_TRUE(waitFor([] { return shop()->inputOn; }, 0.6f));
    EXPECT_NEAR(sui("ma/xfk")->getScaleX(), 1.f, 0.01f);
    advanceTo(now() + 0.75);
    EXPECT_GT(sui("ma/xfk")->getScaleX(), 1.04f);  // the bubble pulses
    // Dialogue 1 never opens again.
    host().advance(2.f);
    EXPECT_FALSE(sui("dhk_root/dhk1")->isVisible() && sui("dhk_root/dhk1")->getScaleX() > 0.f);
}

// Each wish shows its picture in order; the item that follows the delivery of tag n comes after
// the settling (0.75 + 0.5 s) and the follow-up of its row.
TEST_F(ShoppingTest, TenWishesInOrderEachWithTheFollowUpOfItsRow) {
    enter();
    openWishes();
    ASSERT_FALSE(HasFatalFailure());
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(shop()->count, n);
        EXPECT_EQ(icon()->getTag(), n);
        EXPECT_EQ(static_cast<eng::Sprite*>(icon())->fileName(), "qx_3caigou/qx_ma/qx_xf" + std::to_string(n) + ".png");
        eng::Node* b = basketItem(n);
        const eng::Vec2 rest = b->getPosition();
        const float restTurn = b->getRotationSkewX();
        eng::Node* basket = sui("kuang");

        ASSERT_TRUE(grab(n));
        const double t0 = now();
        tipTo(zone());
        ASSERT_FALSE(shop()->inputOn);
        release();
        EXPECT_TRUE(b->isVisible());
        EXPECT_FLOAT_EQ(b->getRotation(), 0.f);
        advanceTo(t0 + 0.75 + kFrame);
        EXPECT_NEAR(b->getPositionY(), 260.f, 1.f);
        EXPECT_NEAR(b->getPositionX(), rest.x, 1.f);
        advanceTo(t0 + 1.25 + kFrame);
        EXPECT_NEAR(b->getPositionX(), rest.x, 0.01f);
        EXPECT_NEAR(b->getPositionY(), rest.y, 0.01f);
        const bool hop = n == 1 || n == 2 || n == 3 || n == 7 || n == 9;
        if (hop) {
            advanceTo(t0 + 1.75 + kFrame);
            EXPECT_NEAR(b->getPositionY(), 160.f, 1.f);
            EXPECT_NEAR(b->getRotationSkewX(), restTurn * 1.5f, 0.5f);
        }
        if (n == 5) {
            EXPECT_GT(basket->getNumberOfRunningActions(), 0u);  // the basket squashes
        }
        const double wait = hop ? 1.0 : n == 5 ? 0.5 : 0.0;
        if (n < 10) {
            ASSERT_TRUE(waitFor([n] { return shop()->count == n + 1; }, 3.f));
            EXPECT_NEAR(now() - t0, 1.25 + wait, 3 * kFrame);
            // doudou: the hop's two and the new wish's one; the basket's one; the new wish's.
            EXPECT_EQ(playedSince("doudou.mp3", t0), hop ? 3 : n == 5 ? 2 : 1);
            EXPECT_EQ(playedSince("xiaochenggong.mp3", t0), 1);
            ASSERT_TRUE(waitFor([] { return shop()->inputOn; }, 0.6f));
            EXPECT_NEAR(b->getPositionY(), rest.y, 0.01f);
            EXPECT_NEAR(b->getRotationSkewX(), restTurn, 0.01f);
            EXPECT_EQ(basket->getScaleX(), 1.f);
        }
    }
    host().advance(3.f);
    EXPECT_EQ(shop()->count, 10);
    EXPECT_EQ(icon()->getTag(), 10);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_TRUE(basketItem(n)->isVisible()) << n;
        EXPECT_EQ(item(n)->getOpacity(), 0) << n;
    }
}

TEST_F(ShoppingTest, TapsOnTheBubbleLeaveOneSparkleOnTheWantedGroupUntilTheDelivery) {
    enter();
    openWishes();
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 4; ++i) host().tap(eng::Host::centreOf(icon()));
    EXPECT_EQ(copy(), nullptr);
    EXPECT_EQ(sparkles(1), 1);
    for (int n = 2; n <= 10; ++n) EXPECT_EQ(sparkles(n), 0);
    // A release outside the zone keeps the sparkle; the delivery takes it away.
    ASSERT_TRUE(grab(1));
    tipTo(zone() + eng::Vec2{0.f, 150.f});
    release();
    EXPECT_EQ(sparkles(1), 1);
    host().advance(0.5f);
    ASSERT_TRUE(grab(1));
    tipTo(zone());
    EXPECT_EQ(sparkles(1), 0);
    release();
    ASSERT_TRUE(waitFor([] { return shop()->inputOn && shop()->count == 2; }, 3.f));
    host().tap(eng::Host::centreOf(icon()));
    EXPECT_EQ(sparkles(2), 1);
}

TEST_F(ShoppingTest, AnItemOfAnotherGroupShakesAndIsNotTakenOnePerOverlappingGroup) {
    enter();
    openWishes();
    ASSERT_FALSE(HasFatalFailure());
    double t = now();
    host().press(eng::Host::centreOf(item(2)));
    host().frame();
    EXPECT_EQ(copy(), nullptr);
    EXPECT_TRUE(audio().effectPlayedSince("unuse.mp3", t));
    EXPECT_GT(item(2)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(item(1)->getNumberOfRunningActions(), 0u);
    host().release(eng::Host::centreOf(item(2)));
    host().advance(0.5f);

    // Item 3 lies on item 2 under the finger: one item of each of the two groups shakes.
    const eng::Vec2 at = worldOf(item(2));
    item(3)->setPosition(group(3)->toNode(at));
    host().tap(at);
    EXPECT_EQ(copy(), nullptr);
    EXPECT_GT(item(2)->getNumberOfRunningActions(), 0u);
    EXPECT_GT(item(3)->getNumberOfRunningActions(), 0u);
    for (int n : {1, 4, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(item(n)->getNumberOfRunningActions(), 0u) << n;

    // A later group that is hit itself shakes as a whole and ends the scan: the groups before it
    // (2 and 3 under the finger) stay still.
    host().advance(0.5f);
    group(4)->setContentSize({2000.f, 2000.f});
    group(4)->setAnchorPoint({0.5f, 0.5f});
    host().tap(at);
    EXPECT_EQ(copy(), nullptr);
    EXPECT_GT(group(4)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(item(2)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(item(3)->getNumberOfRunningActions(), 0u);
    host().advance(0.5f);
    group(4)->setContentSize({0.f, 0.f});

    // The wanted item under another group's item is still dragged.
    host().advance(0.5f);
    item(1)->setPosition(group(1)->toNode(at));
    host().press(at);
    host().frame();
    ASSERT_NE(copy(), nullptr);
    EXPECT_EQ(shop()->getDropNode(), item(1));
    EXPECT_FALSE(item(1)->isVisible());
    EXPECT_FALSE(shadow(1)->isVisible());
    host().release(at);
    host().frame();
}

TEST_F(ShoppingTest, TheWantedItemDeliversOnTheFirstMoveWithinOneHundredUnitsOfTheZone) {
    enter();
    openWishes();
    ASSERT_FALSE(HasFatalFailure());
    // Farther than 100 units: the copy flies back, the item shows again and the wish stays.
    ASSERT_TRUE(grab(1));
    tipTo(zone() + eng::Vec2{0.f, 101.f});
    EXPECT_TRUE(shop()->inputOn);
    EXPECT_TRUE(copy()->isVisible());
    release();
    ASSERT_TRUE(waitFor([] { return copy() == nullptr; }, 1.f));
    EXPECT_TRUE(item(1)->isVisible());
    EXPECT_EQ(item(1)->getOpacity(), 255);
    EXPECT_EQ(shop()->count, 1);
    EXPECT_TRUE(shop()->inputOn);

    // Dragged again: the move that brings the tip within 100 units delivers, finger still down.
    ASSERT_TRUE(grab(1));
    tipTo(zone() + eng::Vec2{0.f, 150.f});
    EXPECT_TRUE(shop()->inputOn);
    tipTo(zone() + eng::Vec2{0.f, 99.f});
    const eng::Vec2 tip = zone() + eng::Vec2{0.f, 99.f};
    EXPECT_FALSE(shop()->inputOn);
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_EQ(item(1)->getOpacity(), 0);
    EXPECT_EQ(shadow(1)->getOpacity(), 0);
    eng::Node* b = basketItem(1);
    EXPECT_TRUE(b->isVisible());
    const eng::Vec2 placed = b->getParent()->toWorld(b->getPosition());
    EXPECT_NEAR(placed.x, tip.x, 2.f);
    EXPECT_NEAR(placed.y, tip.y, 2.f);
    // Further moves do nothing more; the release flies the hidden copy back.
    tipTo(zone());
    release();
    host().advance(0.5f);
    EXPECT_EQ(copy(), nullptr);
    EXPECT_TRUE(item(1)->isVisible());  // shown again by the fly-back, still transparent
    EXPECT_EQ(item(1)->getOpacity(), 0);
    EXPECT_EQ(shadow(1)->getOpacity(), 0);
    // Touches during the delivery are not taken: no drag, no shake.
    const double t = now();
    host().tap(eng::Host::centreOf(item(2)));
    EXPECT_EQ(copy(), nullptr);
    EXPECT_FALSE(audio().effectPlayedSince("unuse.mp3", t));
    // The delivered item cannot be dragged again.
    ASSERT_TRUE(waitFor([] { return shop()->inputOn; }, 3.f));
    host().press(eng::Host::centreOf(item(1)));
    host().frame();
    EXPECT_EQ(copy(), nullptr);
    host().release(eng::Host::centreOf(item(1)));
    host().frame();
}

TEST_F(ShoppingTest, OnlyADraggedNodeNamedShiwuIsDelivered) {
    enter();
    openWishes();
    ASSERT_FALSE(HasFatalFailure());
    item(1)->setName("other");
    eng::Node* other = group(1)->getChildByName("other");
    press(eng::Host::centreOf(other));
    ASSERT_NE(copy(), nullptr);
    host().advance(0.6f);
    tipTo(zone());
    EXPECT_TRUE(shop()->inputOn);
    EXPECT_TRUE(copy()->isVisible());
    EXPECT_FALSE(basketItem(1)->isVisible());
    release();
    host().advance(0.5f);
    EXPECT_EQ(shop()->count, 1);
    EXPECT_EQ(other->getOpacity(), 255);
    // A press on the wanted group's shadow drags nothing.
    other->setName("shiwu");
    host().press(worldOf(shadow(1)) + eng::Vec2{0.f, -7.f});
    host().frame();
    EXPECT_EQ(copy(), nullptr);
}

TEST_F(ShoppingTest, AWishWhoseGroupIsMissingGivesNoHintAndNoDrag) {
    enter();
    openWishes();
    ASSERT_FALSE(HasFatalFailure());
    const eng::Vec2 at = eng::Host::centreOf(item(1));
    group(1)->removeFromParent(true);
    host().tap(eng::Host::centreOf(icon()));
    int hints = 0;
    for (eng::Node* c : EffectLayer::getInstance()->getChildren())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(c)) hints += p->getFile() == "particle/particle_q.plist";
    EXPECT_EQ(hints, 0);
    host().tap(at);
    EXPECT_EQ(copy(), nullptr);
    host().advance(2.f);
    EXPECT_EQ(shop()->count, 1);
    EXPECT_TRUE(shop()->inputOn);
}

TEST_F(ShoppingTest, AfterTheTenthItemTheHorseAndBasketLeaveTheBurstAndNextFollowAndNextLeadsToFeeding) {
    enter();
    openWishes();
    ASSERT_FALSE(HasFatalFailure());
    for (int n = 1; n < 10; ++n) {
        deliverWish();
        ASSERT_FALSE(HasFatalFailure());
    }
    const eng::Vec2 horseRest = sui("ma")->getPosition(), basketRest = sui("kuang")->getPosition();
    ASSERT_TRUE(grab(10));
    tipTo(zone());
    const double delivered = now();
    release();
    const double ending = delivered + 1.25;  // tag 10: the next wish step comes at once
    advanceTo(ending + 2 * kFrame);
    EXPECT_TRUE(audio().effectPlayedSince("daojuchuxian.mp3", ending - kFrame));
    EXPECT_FALSE(shop()->inputOn);
    advanceTo(ending + 0.6);
    EXPECT_NEAR(sui("ma")->getPositionX(), horseRest.x + 512.f, 0.01f);
    EXPECT_FLOAT_EQ(sui("kuang")->getPositionX(), basketRest.x);
    advanceTo(ending + 1.9);
    EXPECT_NEAR(sui("kuang")->getPositionX(), basketRest.x + 1024.f, 0.01f);
    EXPECT_FALSE(burst());
    EXPECT_FALSE(ButtonLayer::getInstance()->getNextButton()->isVisible());
    advanceTo(ending + 2.0 + 2 * kFrame);
    EXPECT_TRUE(burst());
    EXPECT_TRUE(audio().effectPlayedSince("zhizuowancheng.mp3", ending + 1.9));
    advanceTo(ending + 3.45);
    EXPECT_FALSE(ButtonLayer::getInstance()->getNextButton()->isVisible());
    advanceTo(ending + 3.5 + 2 * kFrame);
    EXPECT_TRUE(ButtonLayer::getInstance()->getNextButton()->isVisible());
    EXPECT_TRUE(audio().effectPlayedSince("chuxian.mp3", ending + 3.4));

    // No eleventh wish, and no touch is taken.
    host().advance(2.f);
    EXPECT_EQ(shop()->count, 10);
    EXPECT_EQ(icon()->getTag(), 10);
    const double t = now();
    host().tap(eng::Host::centreOf(icon()));
    host().tap(eng::Host::centreOf(sui("huojia_bj")));
    EXPECT_EQ(sparkles(10), 0);
    EXPECT_FALSE(audio().effectPlayedSince("unuse.mp3", t));
    EXPECT_EQ(copy(), nullptr);

    host().tap(eng::Host::centreOf(ButtonLayer::getInstance()->getNextButton()));
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_WEISHI);
    EXPECT_TRUE(waitFor([] { return showing<QXGAMEWeiShiView>() != nullptr && overlayGone(); }, 3.f));
}

TEST_F(ShoppingTest, TheLayoutsHoldEveryGroupItemAndPictureAndPlayingAsksForNoMissingAsset) {
    enter();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* path : {"dhk_root", "ma", "ma/xfk", "ma/xfk/icon", "kuang", "kuang/chufa_area", "kuang/shiwu", "huojia"})
        EXPECT_NE(sui(path), nullptr) << path;
    std::set<int> groups, basket;
    for (eng::Node* g : sui("huojia")->getChildren()) groups.insert(g->getTag());
    for (eng::Node* b : sui("kuang/shiwu")->getChildren()) basket.insert(b->getTag());
    const std::set<int> tenTags = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(groups, tenTags);
    EXPECT_EQ(basket, tenTags);
    for (int n = 1; n <= 10; ++n) {
        ASSERT_NE(item(n), nullptr) << n;
        EXPECT_EQ(item(n)->getTag(), n);
        EXPECT_EQ(BaseView::getYingZi(item(n)), shadow(n)) << n;
        EXPECT_TRUE(eng::Files::get().exists("qx_3caigou/qx_ma/qx_xf" + std::to_string(n) + ".png")) << n;
        // Every shelf item lies out of the drop zone's reach of its own press.
        EXPECT_GT((worldOf(item(n)) - zone()).length(), 150.f) << n;
    }
    openWishes();
    ASSERT_FALSE(HasFatalFailure());
    for (int n = 1; n <= 10; ++n) {
        deliverWish();
        ASSERT_FALSE(HasFatalFailure());
    }
    host().advance(4.f);
    for (const eng::LogLine& l : host().logLines()) {
        const bool missing = (l.text.find("missing") != std::string::npos && l.text.find("missing sound") == std::string::npos) ||
                             l.text.find("bad layout") != std::string::npos || l.text.find("shopping:") != std::string::npos;
        EXPECT_FALSE(missing) << l.text;
    }
}

}  // namespace
