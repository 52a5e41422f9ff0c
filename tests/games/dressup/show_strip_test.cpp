// The show stage's strip by touch: the thumbnails sliding in after dialogue 1 and refusing taps
// for 2 s, the chosen thumbnail's circling particle, a background choice, the screen effects'
// two emitters (gone with the stage), and the ad-locked thumbnails.
#include "shell/core/reward_video_manager.h"
#include "tests/games/dressup/show_session.h"
#include "toolkit/par_manager.h"
#include "tools/driver/route.h"

namespace {

using Strip = QXGAMEZhanShiToolView;

class ShowStripTest : public ShowSession {
  protected:
    static eng::Node* ring(int tag) { return thumb(tag)->getChildByName(ParManager::kHuanRaoName); }
};

TEST_F(ShowStripTest, ThumbnailsSlideInOneByOneAndTakeNoTapForTwoSeconds) {
    enter();
    closeGuess();
    ASSERT_TRUE(waitFor([] { return ui("dhk1/text")->getOpacity() == 255; }, 12.0));
    const eng::Vec2 rest = thumb(3)->getPosition();
    tap(emptySpot());
    ASSERT_TRUE(waitFor([] { return thumb(3)->isVisible(); }, 1.0)) << "the thumbnails did not come";
    const double shown = now();
    EXPECT_EQ(thumb(3)->getPosition(), rest + eng::Vec2(Strip::kSlideOffset, 0));
    // Thumbnail 1 moves after 0.25 s, 2 after 0.5 s, each with the tool-appear sound; 3 waits.
    seconds(0.6);
    EXPECT_EQ(playedSince("daojuchuxian.mp3", shown), 2);
    EXPECT_LT(thumb(1)->getPositionX(), rest.x + Strip::kSlideOffset);
    EXPECT_EQ(thumb(3)->getPosition(), rest + eng::Vec2(Strip::kSlideOffset, 0));
    seconds(0.7);
    EXPECT_EQ(thumb(3)->getPosition(), rest);
    // Still within 2 s of the call: a tap changes nothing.
    tap(thumb(2));
    EXPECT_EQ(view()->bgTag, 0);
    EXPECT_EQ(strip()->selectTag, 0);
    ASSERT_TRUE(waitFor([] { return strip()->isReady; }, 1.0));
    EXPECT_NEAR(now() - shown, Strip::kReadyDelay, 0.05);
    tap(thumb(2));
    EXPECT_EQ(view()->bgTag, 2);
    EXPECT_EQ(strip()->selectTag, 2);
}

TEST_F(ShowStripTest, TheThumbnailChosenLastOnlyBouncesAndKeepsItsParticle) {
    reachStrip();
    choose(3);
    ASSERT_NE(ring(3), nullptr);
    const eng::Node* particle = ring(3);
    seconds(1.0);
    const double before = now();
    choose(3);
    EXPECT_EQ(ring(3), particle) << "the circling particle stays";
    EXPECT_EQ(playedSince("xiaochenggong.mp3", before), 0);
    EXPECT_GT(thumb(3)->getNumberOfRunningActions(), 0u) << "the squash bounce";
    EXPECT_EQ(stageBg()->getChildByTag(3)->getNumberOfRunningActions(), 0u) << "no new slide";
    EXPECT_EQ(view()->bgTag, 3);
}

TEST_F(ShowStripTest, EffectOnEffectLeavesExactlyTwoEmittersAndABackgroundChoiceKeepsThem) {
    reachStrip();
    choose(5);
    ASSERT_EQ(emitters(Strip::kPar1).size(), 1u);
    ASSERT_EQ(emitters(Strip::kPar2).size(), 1u);
    eng::ParticleSystem* p1 = emitters(Strip::kPar1)[0];
    eng::ParticleSystem* p2 = emitters(Strip::kPar2)[0];
    const eng::Size w = window();
    // Opposite edges at mid-height (a frame's travel after the tap), turned, emitting without
    // end, crossing every 2 s.
    const float step = w.width / (Strip::kSweepSeconds * 60.f) + 0.5f;
    EXPECT_NEAR(p1->getPositionX(), w.width, step);
    EXPECT_NEAR(p2->getPositionX(), 0.f, step);
    EXPECT_FLOAT_EQ(p1->getPositionX() + p2->getPositionX(), w.width);
    EXPECT_FLOAT_EQ(p1->getPositionY(), w.height / 2);
    EXPECT_FLOAT_EQ(p2->getPositionY(), w.height / 2);
    EXPECT_FLOAT_EQ(p1->getRotation(), 90.f);
    EXPECT_FLOAT_EQ(p1->getDuration(), -1.f);
    EXPECT_FLOAT_EQ(p2->getScaleX(), fit());
    EXPECT_EQ(p1->getFile(), "huanzhuang/particle_hz1.plist");
    seconds(2.0);
    EXPECT_NEAR(p1->getPositionX(), 0.f, step);
    EXPECT_NEAR(p2->getPositionX(), w.width, step);

    choose(7);
    EXPECT_EQ(allEmitters(), 2);
    ASSERT_EQ(emitters(Strip::kPar2).size(), 1u);
    eng::ParticleSystem* second = emitters(Strip::kPar2)[0];
    EXPECT_EQ(second->getFile(), "huanzhuang/particle_hz3.plist");
    EXPECT_FLOAT_EQ(second->getScaleX(), 2.f * fit());
    EXPECT_FLOAT_EQ(emitters(Strip::kPar1)[0]->getScaleX(), fit());
    EXPECT_EQ(ring(5), nullptr);
    ASSERT_NE(ring(7), nullptr);

    // A background while the effect runs: the same two emitters go on, the ring moves.
    choose(4);
    EXPECT_EQ(allEmitters(), 2);
    EXPECT_EQ(emitters(Strip::kPar2)[0], second);
    EXPECT_EQ(view()->bgTag, 4);
    EXPECT_EQ(ring(7), nullptr);
    EXPECT_NE(ring(4), nullptr);

    // The emitters end with the stage.
    drive::nextToMap(*this, "map");
    EXPECT_EQ(allEmitters(), 0);
}

TEST_F(ShowStripTest, ALockedThumbnailIsNotTakenUntilItsVideoCompletes) {
    reachStrip();
    RewardVideoManager* locks = RewardVideoManager::getInstance();
    for (int tag : {1, 6})
        EXPECT_NE(thumb(tag)->getChildByName(RewardVideoManager::kBadgeName), nullptr) << tag;
    for (int tag : {2, 3, 4, 5, 7, 8})
        EXPECT_EQ(thumb(tag)->getChildByName(RewardVideoManager::kBadgeName), nullptr) << tag;

    locks->setRewardVideoSuccess(false);
    choose(1);
    EXPECT_EQ(javaCalls("showRewardVideo"), 0);
    locks->setRewardVideoSuccess(true);
    choose(6);
    EXPECT_EQ(javaCalls("showRewardVideo"), 1);
    EXPECT_EQ(strip()->selectTag, 0);
    EXPECT_EQ(view()->bgTag, 0);
    EXPECT_EQ(allEmitters(), 0);
    EXPECT_EQ(ring(6), nullptr);

    locks->onRewardVideoClose(true);
    seconds(0.3);
    EXPECT_EQ(thumb(6)->getChildByName(RewardVideoManager::kBadgeName), nullptr);
    EXPECT_NE(thumb(1)->getChildByName(RewardVideoManager::kBadgeName), nullptr)
        << "thumbnail 1 stays locked";
    choose(6);
    EXPECT_EQ(strip()->selectTag, 6);
    EXPECT_EQ(emitters(Strip::kPar2).size(), 1u);
    // The badge of thumbnail 1 survives the next choice's clean-up.
    EXPECT_NE(thumb(1)->getChildByName(RewardVideoManager::kBadgeName), nullptr);
}

}  // namespace
