// The show stage from the map (level 7): what stands when it opens and when, the guess-you-like
// pop-up over dialogue 1, the whole stored look on the horse, the photo button after dialogue 1,
// and the background switch.
#include <string>

#include "engine/render/sprite.h"
#include "services/cai_ni_xi_huan_view.h"
#include "shell/core/data_manager.h"
#include "tests/games/dressup/show_session.h"

namespace {

using View = QXGAMEZhanShiView;

class ShowStageTest : public ShowSession {
  protected:
    static std::string picture(const std::string& path) {
        auto* sprite = dynamic_cast<eng::Sprite*>(ui(path));
        return sprite ? sprite->fileName() : "(no sprite " + path + ")";
    }
};

TEST_F(ShowStageTest, OpensWithTheHorseOnItsMarkersTheRatingButtonAndThePopUpAfterOnePointThreeSeconds) {
    enter();
    ASSERT_NE(view(), nullptr);
    // The horse and its shadow stand where the background's markers were; the markers are gone.
    EXPECT_EQ(ui("ren")->getPosition(), eng::Vec2(512, 320));
    EXPECT_EQ(ui("yingzi")->getPosition(), eng::Vec2(512, 118));
    EXPECT_EQ(stageBg()->getChildByName("node"), nullptr);
    EXPECT_EQ(stageBg()->getChildByName("node2"), nullptr);
    eng::Node* rate = view()->getChildByName(View::kRateName);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->getPosition(), eng::Vec2(22, 20));
    EXPECT_EQ(strip()->getLocalZOrder(), View::kStripZ);
    EXPECT_FALSE(ui("zhaoxiang")->isVisible());
    for (eng::Node* t : strip()->thumbnails()) EXPECT_FALSE(t->isVisible()) << t->getName();

    // Dialogue 1 after 1 s, the pop-up after 1.3 s (the overlay may still stand: time counts from
    // the stage's building).
    advanceTo(builtAt + 0.9);
    EXPECT_FALSE(ui("dhk1")->isVisible());
    advanceTo(builtAt + 1.1);
    EXPECT_TRUE(ui("dhk1")->isVisible());
    advanceTo(builtAt + 1.25);
    EXPECT_EQ(guess(), nullptr);
    advanceTo(builtAt + 1.4);
    EXPECT_NE(guess(), nullptr);
}

TEST_F(ShowStageTest, DialogueOneClosesOnlyAfterThePopUpAndThenBringsThePhotoButtonAndTheThumbnails) {
    enter();
    eng::Node* text = ui("dhk1/text");
    ASSERT_TRUE(waitFor([text] { return text->getOpacity() == 255 && guess(); }, 12.0))
        << "dialogue 1 not typed out under the pop-up";
    ASSERT_TRUE(waitFor(overlayGone, 2.0));
    // The photo button cannot be tapped while hidden, and the bubble does not close under the pop-up.
    tap(ui("zhaoxiang")->toWorld({0, 0}) + eng::Vec2(10, 10));
    tap(emptySpot());
    seconds(0.6);
    EXPECT_EQ(text->getOpacity(), 255) << "the bubble closed under the pop-up";
    EXPECT_EQ(camera(), nullptr);

    closeGuess();
    tap(emptySpot());
    EXPECT_EQ(text->getOpacity(), 254);
    seconds(0.45);
    EXPECT_FALSE(ui("zhaoxiang")->isVisible()) << "the photo button waits 0.5 s";
    seconds(0.1);
    EXPECT_TRUE(ui("zhaoxiang")->isVisible());
    for (eng::Node* t : strip()->thumbnails()) EXPECT_TRUE(t->isVisible()) << t->getName();
    EXPECT_FALSE(strip()->isReady);
    // A second touch on the stage does nothing more.
    tap(emptySpot());
    EXPECT_EQ(camera(), nullptr);
}

TEST_F(ShowStageTest, TheHorseWearsTheWholeStoredLookButNoSaddle) {
    bootReturning();
    DataManager* d = DataManager::getInstance();
    d->setZhuangBanTouShiQXGAME(2);
    d->setZhuangBanShouNaQXGAME(3);
    d->setZhuangBanXiangLianQXGAME(1);
    d->setZhuangBanWeiZhuangQXGAME(2);
    d->setZhuangBanTouFaQXGAME(2);
    d->setZhuangBanLianYiQXGAME(3);
    d->setZhuangBanWeiBaQXGAME(1);
    reachMap();
    openFromMap();
    EXPECT_EQ(picture("ren/toushi"), "qx_5/qx_ma/qx_toushi2.png");
    EXPECT_EQ(picture("ren/shouna"), "qx_5/qx_ma/qx_tuizhuang3.png");
    EXPECT_EQ(picture("ren/xianglian"), "qx_5/qx_ma/qx_xiangquan1.png");
    EXPECT_EQ(picture("ren/weizhuang"), "qx_5/qx_ma/qx_weibazhuang2.png");
    EXPECT_EQ(picture("ren/toufa"), "qx_5/qx_ma/qx_liuhai2.png");
    EXPECT_TRUE(ui("ren/toufa")->isVisible());
    EXPECT_FALSE(ui("ren/toufa_moren1")->isVisible());
    EXPECT_EQ(picture("ren/yifu"), "qx_5/qx_ma/qx_yifu3.png");
    EXPECT_EQ(picture("ren/weiba"), "qx_5/qx_ma/qx_weiba1.png");
    EXPECT_TRUE(ui("ren/weiba")->isVisible());
    // Without a makeup game in the run the face keeps the layout's own pictures.
    EXPECT_NE(ui("ren/face/lian"), nullptr);
    EXPECT_EQ(ui("ren/maan"), nullptr);
}

TEST_F(ShowStageTest, TheNewBackgroundSlidesInFromTheLeftEachTimeAndTheSameOneChangesNothing) {
    reachStrip();
    struct Step {
        int from, to;
    };
    for (const Step s : {Step{0, 2}, Step{2, 0}, Step{0, 2}}) {
        SCOPED_TRACE(::testing::Message() << s.from << " -> " << s.to);
        view()->changeSceneWithTag(s.to);
        eng::Node* next = stageBg()->getChildByTag(s.to);
        eng::Node* old = stageBg()->getChildByTag(s.from);
        EXPECT_EQ(view()->bgTag, s.to);
        EXPECT_EQ(next->getPosition(), eng::Vec2(View::kEnterX, View::kStageY));
        EXPECT_EQ(old->getPosition(), eng::Vec2(View::kStageX, View::kStageY));
        EXPECT_GT(next->getLocalZOrder(), old->getLocalZOrder());
        seconds(0.8);
        EXPECT_EQ(next->getPosition(), eng::Vec2(View::kStageX, View::kStageY));
        EXPECT_EQ(old->getPosition(), eng::Vec2(View::kLeaveX, View::kStageY));
    }
    view()->changeSceneWithTag(2);
    EXPECT_EQ(stageBg()->getChildByTag(2)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(stageBg()->getChildByTag(2)->getPosition(), eng::Vec2(View::kStageX, View::kStageY));
    // A tag the background layout lacks leaves the stage as it is.
    view()->changeSceneWithTag(9);
    EXPECT_EQ(view()->bgTag, 2);
}

}  // namespace
