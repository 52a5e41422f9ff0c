// The dress-up scene played by touch from the map (through the makeup game's Next): what it
// resets and draws at the start, the tool bar's entrance, the horse's zoom, touches on the scene
// and the two confirm buttons, a second visit, and a finger still down when Next's finale
// changes the scene.
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "shell/app/map_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/main_layer.h"
#include "tests/games/dressup/dressup_session.h"

namespace {

class DressUpSceneTest : public DressUpSession {
  protected:
    // Boots as a returning player and walks to the map; the look stored by earlier games is set
    // before the dress-up scene is entered.
    void enterWithLook() {
        bootReturning();
        reachMap();
        data()->setZhuangBanTouShiQXGAME(3);
        data()->setZhuangBanShouNaQXGAME(2);
        data()->setZhuangBanWeiZhuangQXGAME(6);
        data()->setZhuangBanXiangLianQXGAME(4);
        data()->setZhuangBanLianYiQXGAME(5);
        data()->setZhuangBanTouFaQXGAME(2);
        data()->setZhuangBanWeiBaQXGAME(3);
        leaveMakeup();
        builtAt = now();
    }
    // The bar's y (window pixels).
    static float barY() { return bar()->getPositionY(); }
};

TEST_F(DressUpSceneTest, StartResetsFiveChoicesKeepsManeAndTailAndBringsTheBarAfterASecond) {
    enterWithLook();
    ASSERT_FALSE(HasFatalFailure());
    QXGAMEZhuangBanView* v = view();
    EXPECT_EQ(data()->getZhuangBanTouShiQXGAME(), 0);
    EXPECT_EQ(data()->getZhuangBanShouNaQXGAME(), 0);
    EXPECT_EQ(data()->getZhuangBanWeiZhuangQXGAME(), 0);
    EXPECT_EQ(data()->getZhuangBanXiangLianQXGAME(), 0);
    EXPECT_EQ(data()->getZhuangBanLianYiQXGAME(), 0);
    EXPECT_EQ(data()->getZhuangBanTouFaQXGAME(), 2);
    EXPECT_EQ(data()->getZhuangBanWeiBaQXGAME(), 3);

    // The stored look drawn without particles: the five reset parts at picture 0, the mane and
    // the tail in their stored styles.
    const std::pair<const char*, const char*> drawn[] = {
        {"ren/toushi", "qx_5/qx_ma/qx_toushi0.png"},
        {"ren/shouna", "qx_5/qx_ma/qx_tuizhuang0.png"},
        {"ren/xianglian", "qx_5/qx_ma/qx_xiangquan0.png"},
        {"ren/weizhuang", "qx_5/qx_ma/qx_weibazhuang0.png"},
        {"ren/yifu", "qx_5/qx_ma/qx_yifu0.png"},
        {"ren/toufa", "qx_5/qx_ma/qx_liuhai2.png"},
        {"ren/toufahou", "qx_5/qx_ma/qx_toufa2.png"},
        {"ren/weiba", "qx_5/qx_ma/qx_weiba3.png"},
    };
    for (const auto& [path, file] : drawn) EXPECT_EQ(picture(path), file) << path;
    EXPECT_TRUE(ui("ren/toufa")->isVisible());
    EXPECT_FALSE(ui("ren/toufa_moren1")->isVisible());
    EXPECT_TRUE(ui("ren/weiba")->isVisible());
    EXPECT_FALSE(ui("ren/weiba_moren")->isVisible());
    EXPECT_EQ(playedSince("huanzhuang.mp3", 0.0) + playedSince("xiaochenggong.mp3", 0.0), 0);
    // The face captured when the makeup game was left by Next now stands on the horse's face.
    ASSERT_NE(data()->getSaveFaceYDQXGAME(), nullptr);
    ASSERT_EQ(ui("ren/face")->getChildren().size(), 1u);
    EXPECT_EQ(ui("ren/face")->getChildren().front(), static_cast<eng::Node*>(data()->getSaveFaceYDQXGAME()));

    EXPECT_EQ(v->getUIBgNode()->getLocalZOrder(), -2);
    EXPECT_FLOAT_EQ(horseScale(), 0.45f);
    EXPECT_FALSE(ui("dhk1")->isVisible());
    EXPECT_FALSE(ui("dhk2")->isVisible());
    EXPECT_EQ(particles("particle_ditu.plist"), 1);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(list()->listType, 0);
    for (bool done : bar()->finishList) EXPECT_FALSE(done);
    EXPECT_FALSE(bar()->isOkShown);
    EXPECT_FALSE(barOk()->isVisible());

    // The scene is entered behind the loading overlay (which takes every touch for 1.7 s); the
    // bar comes by itself 1.2 s after the start.
    advanceTo(builtAt + 1.15);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_FALSE(list()->isVisible());
    advanceTo(builtAt + 1.25);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_LT(barY(), -100.f);
    advanceTo(builtAt + 1.75);
    EXPECT_FLOAT_EQ(barY(), 0.f);
    EXPECT_TRUE(bar()->getTouchListener()->isEnabled());
    waitForScreen<QXGAMEZhuangBanView>(SCENE_ZHUANGBAN, "the dress-up scene", 3.0);
}

// The zoom of each category button: the head items to 0.85, the others back to 0.45, in 0.5 s.
TEST_F(DressUpSceneTest, HeadCategoriesZoomTheHorseAndTheOthersZoomItBack) {
    enter();
    waitForBar();
    tapCategory("xianglian");
    EXPECT_FLOAT_EQ(horseScale(), 0.85f);
    tapCategory("yifu");
    EXPECT_FLOAT_EQ(horseScale(), 0.45f);
    // Halfway through a zoom the horse is between the two scales.
    tap(button("toufa"));
    seconds(0.25);
    EXPECT_GT(horseScale(), 0.5f);
    EXPECT_LT(horseScale(), 0.85f);
    seconds(0.3);
    EXPECT_FLOAT_EQ(horseScale(), 0.85f);
}

TEST_F(DressUpSceneTest, TouchOutsideTheControlsSlidesTheListOutAndChangesNothingElse) {
    enter();
    waitForBar();
    tapCategory("toushi");
    ASSERT_TRUE(list()->isVisible());
    const int type = list()->listType;
    tap(kEmptySpot);
    seconds(0.7);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(list()->listType, type);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_FLOAT_EQ(barY(), 0.f);
    EXPECT_FLOAT_EQ(horseScale(), 0.85f);
    EXPECT_EQ(data()->getZhuangBanTouShiQXGAME(), 0);
}

// The list's own confirm button: the list slides out, the bar leaves for the rest of the visit,
// the horse returns to 0.45; the categories not yet chosen stay as they are and Next still leads
// on to the map.
TEST_F(DressUpSceneTest, ListConfirmSendsTheBarAwayForTheVisit) {
    enter();
    waitForBar();
    tapCategory("toufa");
    chooseItem(1);
    ASSERT_TRUE(listOk()->isVisible());
    const double t = now();
    tap(listOk());
    EXPECT_TRUE(audio().effectPlayedSince("duigou.mp3", t));
    seconds(0.7);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_FLOAT_EQ(horseScale(), 0.45f);
    seconds(3.0);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(data()->getZhuangBanTouFaQXGAME(), 1);
    EXPECT_EQ(data()->getZhuangBanXiangLianQXGAME(), 0);
    ASSERT_TRUE(ButtonLayer::getInstance()->getNextButton()->isVisible());
    nextToMap();
}

// Leaving by the map button and coming again: the five reset parts start at 0 again, the mane
// and the tail show what was chosen last; the bar's marks start afresh.
TEST_F(DressUpSceneTest, SecondVisitResetsTheFivePartsAndKeepsManeAndTail) {
    enter();
    waitForBar();
    tapCategory("xianglian");
    chooseItem(2);
    tapCategory("weiba");
    chooseItem(1);
    tapCategory("toufa");
    chooseItem(1);
    EXPECT_EQ(data()->getZhuangBanXiangLianQXGAME(), 2);
    EXPECT_EQ(data()->getZhuangBanWeiBaQXGAME(), 1);
    EXPECT_EQ(data()->getZhuangBanTouFaQXGAME(), 1);

    tap(ButtonLayer::getInstance()->getMapButton());
    waitForScreen<MapView>(SCENE_MAP, "the map", 6.0);
    seconds(1.0);
    openFromMap();
    EXPECT_EQ(data()->getZhuangBanXiangLianQXGAME(), 0);
    EXPECT_EQ(data()->getZhuangBanWeiBaQXGAME(), 1);
    EXPECT_EQ(data()->getZhuangBanTouFaQXGAME(), 1);
    for (bool done : bar()->finishList) EXPECT_FALSE(done);
    EXPECT_FALSE(bar()->isOkShown);
}

// A finger held on the item list while Next's finale changes the scene: the dress-up view goes
// with the finger down, and nothing is left behind: no dragged copy on the effect layer, the top
// buttons at their places, and the map takes taps once the finger lifts.
TEST_F(DressUpSceneTest, FingerHeldThroughTheFinaleSceneChangeLeavesNothingBehind) {
    enter();
    waitForBar();
    tapCategory("yifu");
    ButtonLayer* buttons = ButtonLayer::getInstance();
    const eng::Vec2 menuHome = buttons->getSetOnButton()->getParent()->getPosition();
    tap(buttons->getNextButton());
    press(worldOf(item(1)));
    moveTo(worldOf(item(1)) + eng::Vec2(0.f, 30.f));
    ASSERT_TRUE(waitFor([] { return showing<MapView>() != nullptr; }, 6.0));
    moveTo(worldOf(buttons->getNextButton()) - eng::Vec2(200.f, 100.f));
    seconds(2.0);
    release();
    EXPECT_EQ(EffectLayer::getInstance()->getChildByName("drop_view"), nullptr);
    EXPECT_EQ(buttons->getSetOnButton()->getParent()->getPosition(), menuHome);
    waitForScreen<MapView>(SCENE_MAP, "the map", 3.0);
    seconds(1.0);
    openFromMap();
    EXPECT_NE(view(), nullptr);
}

// The whole game by touch on windows of other shapes (a wide phone, a squarer tablet): every
// button, item and confirm button stays within reach.
TEST_F(DressUpSceneTest, PlaysToItsFinaleOnOtherWindowShapes) {
    for (const eng::Size window : {eng::Size{1332, 680}, eng::Size{1024, 768}}) {
        SCOPED_TRACE(window.width);
        setup().window = window;
        enter();
        playToFinale(2);
        EXPECT_EQ(data()->getZhuangBanXiangLianQXGAME(), 2);
        EXPECT_EQ(data()->getZhuangBanTouFaQXGAME(), 1);  // mane item 2 is locked
        EXPECT_TRUE(bar()->isOkShown);
        nextToMap();
        closeHost();
    }
}

}  // namespace
