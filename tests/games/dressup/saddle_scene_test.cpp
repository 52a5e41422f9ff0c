// The saddle-making scene from the map (level 6), played by touch after the cut-out: the spray
// gun's arrival and departure by category, its strokes on and off the saddle, the painted pixels,
// a touch on nothing hiding the list, and the finished saddle dragged onto the horse (a miss
// returns it; the drop completes before the finger lifts and leads to the finale).
#include <cmath>

#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/node_path.h"
#include "games/dressup/func.h"
#include "shell/core/data_manager.h"
#include "shell/core/effect_layer.h"
#include "tests/support/game_session.h"
#include "toolkit/draw_manager.h"
#include "tools/driver/route.h"
#include "tools/driver/saddle_driver.h"

namespace {

using drive::SaddleDriver;
using View = QXGAMEZhiZuoMaAnView;

class SaddleSceneTest : public GameSession<SaddleDriver> {
  protected:
    // From the map to the work table with the bar in.
    void reachTable() {
        enter();
        closeFirstDialog();
        cutOut();
    }
    eng::Sprite* gun() { return dynamic_cast<eng::Sprite*>(ui("penqi")); }
    static eng::Vec2 gunRest() { return {View::kGunX, View::kGunY}; }
    // The pixel of a sprite's texture under a window point.
    static eng::Color4B pixelAt(eng::Sprite* s, eng::Vec2 world) {
        const eng::Vec2 p = s->toNode(world);
        const int h = static_cast<int>(s->getContentSize().height);
        return s->getTexture()->pixel(static_cast<int>(p.x), h - 1 - static_cast<int>(p.y));
    }
    // Each channel within 2 (the cover pass rounds its blend).
    static bool near(eng::Color4B a, eng::Color4B b) {
        auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
        return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
    }
};

TEST_F(SaddleSceneTest, AColourBringsTheGunInAndASecondOneOnlyChangesItsPicture) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    EXPECT_FALSE(gun()->isVisible());
    choose(1, 1);
    EXPECT_TRUE(view()->isShowPenQi);
    EXPECT_TRUE(gun()->isVisible());
    EXPECT_EQ(gun()->getPosition(), gunRest());
    EXPECT_EQ(gun()->fileName(), "qx_6/qx_shiyong/qx_penqi1.png");
    EXPECT_EQ(DataManager::getInstance()->getZhuangShiYanSeQXGAME(), 1);
    const int toolSounds = playedSince("daojuchuxian.mp3", 0.0);
    tapEntry(2);
    frames(2);
    EXPECT_EQ(gun()->fileName(), "qx_6/qx_shiyong/qx_penqi2.png");
    EXPECT_EQ(gun()->getPosition(), gunRest());  // it did not slide in again
    EXPECT_EQ(playedSince("daojuchuxian.mp3", 0.0), toolSounds);
    seconds(0.25);
    EXPECT_GT(std::abs(gun()->getRotation()), 1.f);  // still rocking
}

TEST_F(SaddleSceneTest, PatternGemAndDecorationButtonsSendTheGunOutTheColourButtonDoesNot) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    choose(1, 1);
    openCategory(1);
    EXPECT_EQ(gun()->getPosition(), gunRest());
    const float out = View::kGunX + eng::Engine::instance().windowSize().width;
    for (int k : {2, 3, 4}) {
        openCategory(k);
        EXPECT_FALSE(view()->isShowPenQi);
        EXPECT_TRUE(gun()->isVisible());  // off screen, not hidden
        EXPECT_NEAR(gun()->getPositionX(), out, 0.01f);
        openCategory(1);  // the gun stays out until a colour is chosen again
        EXPECT_NEAR(gun()->getPositionX(), out, 0.01f);
        tapEntry(1);
        seconds(0.6);
        EXPECT_EQ(gun()->getPosition(), gunRest());
    }
}

TEST_F(SaddleSceneTest, TheNozzleOffTheSaddlePaintsWithoutTheSpraySound) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    choose(1, 1);
    seconds(0.6);
    ASSERT_TRUE(pick(gun()));
    eng::Node* copy = SaddleDriver::copy();
    ASSERT_NE(copy, nullptr);
    // The mist hangs at the nozzle of the copy.
    ASSERT_FALSE(copy->getChildren().empty());
    EXPECT_FLOAT_EQ(copy->getChildren().back()->getRotation(), -44.f);
    const double start = now();
    const eng::Vec2 off{150.f, 600.f};
    tipTo(off, View::kGunTipX, View::kGunTipY);
    EXPECT_EQ(playedSince(View::kSpraySound, start), 0);
    EXPECT_NEAR(DrawManager::getInstance()->getLastPoint().x, off.x, 0.5f);
    EXPECT_NEAR(DrawManager::getInstance()->getLastPoint().y, off.y, 0.5f);
    // Over the saddle it sprays, at most once per 0.3 s.
    const eng::Vec2 on = worldOf(ui("di/maan"));
    for (int i = 0; i < 6; ++i) tipTo(on + eng::Vec2(3.f * i, 0.f), View::kGunTipX, View::kGunTipY);
    EXPECT_EQ(playedSince(View::kSpraySound, start), 1);
    release();
}

TEST_F(SaddleSceneTest, SprayingPaintsTheSaddleAndItsBorderWithTheChosenColour) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    choose(1, 2);  // colour 2, blue
    auto* colour = dynamic_cast<eng::Sprite*>(ui("di/maan/yanse"));
    auto* border = dynamic_cast<eng::Sprite*>(ui("di/maan/ransebian"));
    const eng::Vec2 c = worldOf(ui("di/maan"));
    const eng::Vec2 rim = border->getParent()->toWorld({200.f, 12.f});   // on the border ring, below
    EXPECT_EQ(pixelAt(colour, c), eng::Color4B(0xFA, 0xFA, 0xFA, 255));  // blank
    spray(5);
    EXPECT_TRUE(near(pixelAt(colour, c), eng::Color4B(0x1E, 0x88, 0xE5, 255)));
    // The border strokes follow the same nozzle; a stroke along the lower rim paints it.
    ASSERT_TRUE(pick(gun()));
    for (float x = -60.f; x <= 60.f; x += 4.f) tipTo(rim + eng::Vec2(x, 0.f), View::kGunTipX, View::kGunTipY);
    release();
    EXPECT_TRUE(near(pixelAt(border, rim), eng::Color4B(0x1E, 0x88, 0xE5, 255)));
}

TEST_F(SaddleSceneTest, ATouchOnNothingHidesTheList) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    openCategory(3);
    tap(kEmptySpot);
    seconds(0.7);
    EXPECT_FALSE(list()->isVisible());
}

TEST_F(SaddleSceneTest, TheFinishedSaddleMissingTheHorseReturnsAndOnItEndsTheGame) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    decorate();
    finishSaddle();
    eng::Node* saddle = ui("di/maan");
    eng::Node* place = ui("ren/maan");
    const float scale = saddle->getScaleX();
    EXPECT_TRUE(place->isVisible());
    EXPECT_FALSE(gun()->getPositionX() < View::kGunX + 1.f);  // sent out
    // Released elsewhere: back on the table, and draggable again.
    ASSERT_TRUE(pick(saddle));
    tipTo(kEmptySpot, View::kSaddleTipX, View::kSaddleTipY);
    release();
    seconds(0.5);
    EXPECT_EQ(copy(), nullptr);
    EXPECT_TRUE(saddle->isVisible());
    EXPECT_FLOAT_EQ(saddle->getScaleX(), scale);
    EXPECT_EQ(finale(), nullptr);
    // Onto the horse: the drop happens on the move, before the finger lifts.
    ASSERT_TRUE(pick(saddle));
    const double start = now();
    tipTo(place, View::kSaddleTipX, View::kSaddleTipY);
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_EQ(saddle->getScaleX(), 0.f);
    EXPECT_EQ(playedSince("wancheng.mp3", start), 1);
    release();
    seconds(0.9);
    EXPECT_EQ(finale(), nullptr);
    seconds(0.2);
    EXPECT_NE(finale(), nullptr);
    EXPECT_EQ(playedSince("zhizuowancheng.mp3", start), 1);
    EXPECT_EQ(ui("di")->getOpacity(), 0);
}

TEST_F(SaddleSceneTest, OkFreezesTheSaddleAsPaintedAndPutsItsGhostOnTheHorse) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    choose(1, 3);
    ASSERT_EQ(DataManager::getInstance()->getZhuangShiYanSeQXGAME(), 0);  // item 3 is locked
    choose(1, 1);
    seconds(0.6);
    // Paint the lower half of the border ring, clear of the pattern, gem and decoration.
    eng::Node* board = ui("di/maan");
    const eng::Vec2 rim = board->toWorld({200.f, 12.f});
    const eng::Vec2 unpainted = board->toWorld({12.f, 150.f});
    ASSERT_TRUE(pick(gun()));
    for (float x = -60.f; x <= 60.f; x += 4.f) tipTo(rim + eng::Vec2(x, 0.f), View::kGunTipX, View::kGunTipY);
    release();
    choose(2, 1);
    choose(3, 1);
    choose(4, 1);
    eng::Node* decoration = ui("di/maan/zhuangshi");
    ASSERT_NE(decoration, nullptr);
    auto* handle = dynamic_cast<func*>(decoration->getChildByName(func::kNodeName));
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(handle->isFuncOpen);
    seconds(1.1);
    const double start = now();
    tap(barUI("btn_ok"));
    EXPECT_EQ(playedSince(View::kDoneSound, start), 1);
    EXPECT_FALSE(handle->isFuncOpen);  // closed at once
    EXPECT_FALSE(view()->isShowPenQi);
    seconds(0.5);
    EXPECT_EQ(playedSince("xiaochenggong.mp3", start), 1);  // the finishing burst
    EXPECT_NE(decoration->getChildByName(func::kNodeName), nullptr);
    seconds(0.4);
    EXPECT_EQ(decoration->getChildByName(func::kNodeName), nullptr);  // handles gone at 0.9 s
    EXPECT_EQ(DataManager::getInstance()->getSaveFaceBYQXGAME(), nullptr);
    seconds(0.1);
    eng::RenderTexture* frozen = DataManager::getInstance()->getSaveFaceBYQXGAME();
    ASSERT_NE(frozen, nullptr);  // the snapshot at 1 s
    // The snapshot holds what was painted: the sprayed rim in the colour, the rest of the ring
    // in the blank border's grey.
    auto shot = [frozen](eng::Vec2 p) {
        return frozen->canvas().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(near(shot(rim), eng::Color4B(0xE5, 0x39, 0x35, 255)));
    EXPECT_TRUE(near(shot(unpainted), eng::Color4B(0x9E, 0x9E, 0x9E, 255)));
    EXPECT_FALSE(view()->isCanDropMaAn);
    seconds(0.2);
    eng::Node* place = ui("ren/maan");
    ASSERT_TRUE(view()->isCanDropMaAn);
    EXPECT_TRUE(place->isVisible());
    ASSERT_EQ(place->getChildrenCount(), 1u);
    EXPECT_EQ(place->getChildren()[0], frozen);
    EXPECT_EQ(frozen->getName(), "render");
    EXPECT_NE(EffectLayer::getInstance()->getChildByName("move_head"), nullptr);
    // The ghost pulses between 150 and 80.
    const int first = frozen->getSprite()->getOpacity();
    EXPECT_LT(first, 20);
    seconds(0.75);
    EXPECT_NEAR(frozen->getSprite()->getOpacity(), 150, 3);
    seconds(0.75);
    EXPECT_NEAR(frozen->getSprite()->getOpacity(), 80, 3);
}

// One finger holds a turn button of the decoration's handle while another chooses a new
// decoration: the old decoration goes with its handle, and its turn and looping sound go with it.
TEST_F(SaddleSceneTest, ANewDecorationChosenDuringATurnEndsTheTurnAndItsSound) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    choose(4, 1);
    seconds(1.1);  // the new handle takes touches after 1 s
    auto* handle = dynamic_cast<func*>(ui("di/maan/zhuangshi/func_node"));
    ASSERT_NE(handle, nullptr);
    eng::Node* turn = eng::findNodeByPath(handle, "func_node/bg/turn_left");
    ASSERT_NE(turn, nullptr);
    const eng::Vec2 held = centreOf(turn);
    host().press(held, 1);
    seconds(0.3);
    ASSERT_TRUE(audio().isLoopRunning(func::kTurnSound));
    tapEntry(2);
    frames(2);
    EXPECT_EQ(DataManager::getInstance()->getZhuangShiZhuangShiQXGAME(), 2);
    eng::Node* second = ui("di/maan/zhuangshi");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getRotation(), 0.f);
    EXPECT_FALSE(audio().isLoopRunning(func::kTurnSound));
    host().release(held, 1);
    seconds(1.0);
    EXPECT_FALSE(audio().isLoopRunning(func::kTurnSound));
    EXPECT_EQ(second->getRotation(), 0.f);
}

// The decoration's handle on the work table: a tap on the table only closes it (the list stays),
// a press on the decoration opens it again, "ok" confirms with a pulse, and a drag off the
// saddle's outline removes the decoration while its stored number stays.
TEST_F(SaddleSceneTest, TheDecorationHandleClosesOpensConfirmsAndIsDraggedOffTheSaddle) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    choose(4, 1);
    eng::Node* decoration = ui("di/maan/zhuangshi");
    ASSERT_NE(decoration, nullptr);
    auto* handle = dynamic_cast<func*>(decoration->getChildByName(func::kNodeName));
    ASSERT_NE(handle, nullptr);
    seconds(1.1);
    ASSERT_TRUE(listShown());
    tap(kEmptySpot);
    seconds(0.7);
    EXPECT_FALSE(handle->isFuncOpen);
    EXPECT_TRUE(listShown());  // the handle took the tap: nothing else happened
    seconds(0.4);
    tap(decoration);
    EXPECT_TRUE(handle->isFuncOpen);
    EXPECT_EQ(decoration->getLocalZOrder(), 1);
    seconds(1.1);
    eng::Node* ok = eng::findNodeByPath(handle, "func_node/bg/ok");
    ASSERT_NE(ok, nullptr);
    const double start = now();
    const float scale = decoration->getScale();
    tap(ok);
    EXPECT_FALSE(handle->isFuncOpen);
    EXPECT_EQ(playedSince("queren.mp3", start), 1);
    seconds(0.25);
    EXPECT_NEAR(decoration->getScale(), scale * 1.05f, 0.01f);
    seconds(0.3);
    EXPECT_NEAR(decoration->getScale(), scale, 0.01f);
    seconds(0.6);
    tap(decoration);
    seconds(1.1);
    ASSERT_TRUE(handle->isFuncOpen);
    eng::RefPtr<eng::Node> keep(decoration);
    const eng::Vec2 from = centreOf(decoration);
    press(from);
    for (int i = 1; i <= 40 && keep->getParent(); ++i)
        moveTo(from + eng::Vec2(0.f, 12.f * static_cast<float>(i)));
    EXPECT_FALSE(handle->isFuncOpen);
    seconds(0.4);
    EXPECT_EQ(keep->getParent(), nullptr);
    release();
    EXPECT_EQ(ui("di/maan/zhuangshi"), nullptr);
    EXPECT_EQ(DataManager::getInstance()->getZhuangShiZhuangShiQXGAME(), 1);
}

TEST_F(SaddleSceneTest, ANewVisitPaintsOnAFreshSaddle) {
    ASSERT_NO_FATAL_FAILURE(reachTable());
    choose(1, 1);
    spray(5);
    auto colourAt = [this](eng::Vec2 p) {
        return pixelAt(dynamic_cast<eng::Sprite*>(ui("di/maan/yanse")), p);
    };
    const eng::Vec2 c = worldOf(ui("di/maan"));
    ASSERT_TRUE(near(colourAt(c), eng::Color4B(0xE5, 0x39, 0x35, 255)));
    drive::nextToMap(*this, "map");
    openFromMap();
    closeFirstDialog();
    cutOut();
    choose(1, 1);
    seconds(0.6);
    // One dab far from the centre uploads the whole working copy: the earlier paint is gone.
    ASSERT_TRUE(pick(gun()));
    tipTo(c + eng::Vec2(-150.f, 0.f), View::kGunTipX, View::kGunTipY);
    tipTo(c + eng::Vec2(-150.f, 2.f), View::kGunTipX, View::kGunTipY);
    tipTo(c + eng::Vec2(-150.f, 4.f), View::kGunTipX, View::kGunTipY);
    release();
    EXPECT_TRUE(near(colourAt(c), eng::Color4B(0xFA, 0xFA, 0xFA, 255)));
    EXPECT_TRUE(near(colourAt(c + eng::Vec2(-150.f, 2.f)), eng::Color4B(0xE5, 0x39, 0x35, 255)));
}

}  // namespace
