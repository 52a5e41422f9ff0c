// The hair-style pop-up by touch: its first 0.5 s, OK only after a choice, the ad-locked styles,
// the ring moving with the choice, mane and tail always the last choice, and "select_over".
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "shell/core/reward_video_manager.h"
#include "tests/games/cooking_hair/hair_session.h"

namespace {

class HairStyleTest : public HairSession {
  protected:
    // Up to the moment the pop-up has been built (its touches still off).
    void openPopup() {
        enter();
        ASSERT_TRUE(waitForTypedOut());
        tap(kEmptySpot);
        ASSERT_TRUE(waitFor([] { return popup() != nullptr; }, 1.0));
    }
    static eng::Node* style(int n) { return popupNode("bg/qx_faxing" + std::to_string(n)); }
    static int mane() { return DataManager::getInstance()->getZhuangBanTouFaQXGAME(); }
    static int tail() { return DataManager::getInstance()->getZhuangBanWeiBaQXGAME(); }
};

TEST_F(HairStyleTest, TouchesInTheFirstHalfSecondAreSwallowedAndIgnored) {
    openPopup();
    tap(style(1));
    EXPECT_EQ(popup()->lastChoice, 0);
    EXPECT_EQ(mane(), 0);
    EXPECT_EQ(style(1)->getChildByName(QXGAMETouFaXuanZeView::kRing), nullptr);
    seconds(0.5);
    tap(style(1));
    EXPECT_EQ(popup()->lastChoice, 1);
    EXPECT_EQ(mane(), 1);
}

TEST_F(HairStyleTest, OkCannotBeTappedBeforeAChoiceAndClosesThePopUpIntoStepOne) {
    openPopup();
    seconds(0.6);
    tap(popupNode("btn_ok"));  // hidden: the tap is taken and does nothing
    seconds(0.6);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(bar()->step, 0);

    const double chosenAt = now();
    tap(style(2));
    eng::Node* ok = popupNode("btn_ok");
    EXPECT_TRUE(ok->isVisible());
    EXPECT_EQ(playedSince("chuxian.mp3", chosenAt), 1) << "OK pops in with its sparkle";
    seconds(0.5);
    EXPECT_NEAR(ok->getScaleX(), 1.f, 0.01f) << "popped in";
    seconds(0.5);
    EXPECT_GT(ok->getScaleX(), 1.02f) << "and pulses from 0.5 s on";

    tap(ok);
    QXGAMETouFaXuanZeView* closing = popup();
    ASSERT_NE(closing, nullptr);
    EXPECT_FALSE(closing->isCanTouch);
    EXPECT_EQ(playedSince(QXGAMETouFaXuanZeView::kOkSound, now() - 0.1), 1);
    seconds(0.4);
    EXPECT_EQ(bar()->step, 0) << "select_over comes when the pop-up has shrunk";
    seconds(0.2);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(bar()->step, 1);
    EXPECT_TRUE(bar()->isCanTouch);
    EXPECT_TRUE(bar()->isVisible());
    auto* hair = dynamic_cast<eng::Sprite*>(ui("ren/qx_weiba"));
    const std::string file = hair->getTexture()->filePath();
    EXPECT_NE(file.find("qx_4/qx_ma/qx_weibaluan2.png"), std::string::npos) << file;
}

TEST_F(HairStyleTest, LockedStylesCarryBadgesDoNothingWithoutAReadyAdAndOpenAfterTheirAd) {
    openPopup();
    seconds(0.6);
    EXPECT_EQ(style(1)->getChildByName(RewardVideoManager::kBadgeName), nullptr);
    EXPECT_EQ(style(2)->getChildByName(RewardVideoManager::kBadgeName), nullptr);
    ASSERT_NE(style(3)->getChildByName(RewardVideoManager::kBadgeName), nullptr);
    ASSERT_NE(style(4)->getChildByName(RewardVideoManager::kBadgeName), nullptr);

    DataManager::getInstance()->setInterstitialSuccess(false);
    RewardVideoManager::getInstance()->setRewardVideoSuccess(false);
    tap(style(3));
    tap(style(4));
    EXPECT_EQ(javaCalls("showInterstitial"), 0);
    EXPECT_EQ(javaCalls("showRewardVideo"), 0);
    EXPECT_EQ(popup()->lastChoice, 0);
    EXPECT_EQ(mane(), 0);
    EXPECT_FALSE(popupNode("btn_ok")->isVisible()) << "the style stays unchosen";

    // With an interstitial ready, style 3 starts it (and is still not chosen by the tap).
    DataManager::getInstance()->setInterstitialSuccess(true);
    tap(style(3));
    EXPECT_EQ(javaCalls("showInterstitial"), 1);
    EXPECT_EQ(mane(), 0);
    // The ad watched to its end unlocks the style for the run: its badge goes, a tap chooses it.
    RewardVideoManager::getInstance()->onRewardVideoClose(true);
    seconds(0.3);
    EXPECT_EQ(style(3)->getChildByName(RewardVideoManager::kBadgeName), nullptr);
    tap(style(3));
    EXPECT_EQ(mane(), 3);
    EXPECT_EQ(tail(), 3);
    EXPECT_NE(style(4)->getChildByName(RewardVideoManager::kBadgeName), nullptr) << "style 4 stays locked";
}

TEST_F(HairStyleTest, TheRingFollowsTheChoiceAndTheTailAlwaysEqualsTheMane) {
    openPopup();
    DataManager::getInstance()->setZhuangBanWeiBaQXGAME(7);  // as another game may have left it
    seconds(0.6);
    tap(style(1));
    EXPECT_EQ(mane(), 1);
    EXPECT_EQ(tail(), 1);
    EXPECT_NE(style(1)->getChildByName(QXGAMETouFaXuanZeView::kRing), nullptr);
    tap(style(2));
    EXPECT_EQ(mane(), 2);
    EXPECT_EQ(tail(), 2);
    EXPECT_EQ(style(1)->getChildByName(QXGAMETouFaXuanZeView::kRing), nullptr) << "the ring left style 1";
    EXPECT_NE(style(2)->getChildByName(QXGAMETouFaXuanZeView::kRing), nullptr);
    tap(style(2));  // again: its ring is taken off and put back
    int rings = 0;
    for (eng::Node* c : style(2)->getChildren()) rings += c->getName() == QXGAMETouFaXuanZeView::kRing;
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(popup()->lastChoice, 2);
}

}  // namespace
