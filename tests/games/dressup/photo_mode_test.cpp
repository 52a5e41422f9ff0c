// Photo mode on the show stage by touch: the stage's controls gone while it is open, the knob
// held in its range with the zoom following it, the shutter's photo (taken wherever the finger is
// lifted, without the overlay, at the zoom, which stays), and cancel putting the stage back
// exactly, on the design window and on one 1332 pixels wide (whose centre x is 666).
#include <algorithm>
#include <cmath>

#include "engine/render/image.h"
#include "shell/app/print_screen_view.h"
#include "shell/core/print_screen_manager.h"
#include "tests/games/dressup/show_session.h"

namespace {

using Camera = ZhaoXiangView;

class PhotoModeTest : public ShowSession {
  protected:
    void reachCamera(eng::Size window = {1024, 680}) {
        setup().window = window;
        reachStrip();
        openCamera();
    }
    struct Stage {
        float bgScale, uiScale;
        eng::Vec2 uiPosition;
    };
    static Stage stage() {
        return {stageBg()->getScaleX(), stageUI()->getScaleX(), stageUI()->getPosition()};
    }
    static void expectZoom(float k, eng::Vec2 rest) {
        EXPECT_FLOAT_EQ(stageBg()->getScaleX(), cover() + k);
        EXPECT_FLOAT_EQ(stageUI()->getScaleX(), fit() + k);
        EXPECT_FLOAT_EQ(stageUI()->getScaleY(), fit() + k);
        EXPECT_NEAR(stageUI()->getPositionY(), rest.y + k * window().height * Camera::kRiseFactor, 1e-3);
        EXPECT_FLOAT_EQ(stageUI()->getPositionX(), rest.x);
    }
};

TEST_F(PhotoModeTest, OpeningHidesTheStageControlsAndCancelBringsThemBack) {
    reachStrip();
    auto* rating = dynamic_cast<BaseView*>(view()->getChildByName(QXGAMEZhanShiView::kRateName));
    ASSERT_NE(rating, nullptr);
    const eng::Vec2 rateButton = centreOf(rating->getUINode()->getChildByName("common"));
    tap(rateButton);
    frames(2);
    EXPECT_EQ(javaCalls("onCommon"), 1) << "the stage's rating button";
    openCamera();
    ASSERT_NE(camera(), nullptr);
    tap(rateButton);
    frames(2);
    EXPECT_EQ(javaCalls("onCommon"), 1) << "the hidden rating button was touched";
    EXPECT_FALSE(ui("zhaoxiang")->isVisible());
    EXPECT_FALSE(strip()->isVisible());
    EXPECT_FALSE(view()->getChildByName(QXGAMEZhanShiView::kRateName)->isVisible());
    // A thumbnail's place is not taken while the strip is hidden.
    choose(2);
    EXPECT_EQ(view()->bgTag, 0);
    cancelCamera();
    EXPECT_TRUE(ui("zhaoxiang")->isVisible());
    EXPECT_TRUE(strip()->isVisible());
    EXPECT_TRUE(view()->getChildByName(QXGAMEZhanShiView::kRateName)->isVisible());
    choose(2);
    EXPECT_EQ(view()->bgTag, 2);
}

TEST_F(PhotoModeTest, TheKnobStaysInItsRangeAndTheZoomFollowsIt) {
    reachCamera();
    const Stage rest = stage();
    EXPECT_FLOAT_EQ(knobY(), Camera::kKnobTop);
    const double start = now();
    dragKnob(-40.f, 30);  // half a second of moves
    EXPECT_NEAR(knobY(), -40.f, 1e-3);
    expectZoom(0.4f, rest.uiPosition);
    EXPECT_EQ(playedSince(Camera::kKnobSound, start), 2) << "at most once per 0.3 s";
    dragKnob(-300.f);
    EXPECT_FLOAT_EQ(knobY(), Camera::kKnobBottom);
    expectZoom(1.16f, rest.uiPosition);
    dragKnob(500.f);
    EXPECT_FLOAT_EQ(knobY(), Camera::kKnobTop);
    EXPECT_FLOAT_EQ(stageBg()->getScaleX(), rest.bgScale);
    EXPECT_FLOAT_EQ(stageUI()->getScaleX(), rest.uiScale);
    EXPECT_EQ(stageUI()->getPosition(), rest.uiPosition);
}

TEST_F(PhotoModeTest, AShutterTouchReleasedElsewhereTakesThePhotoWithoutTheOverlayAndKeepsTheZoom) {
    reachCamera();
    const Stage rest = stage();
    dragKnob(-50.f);
    eng::Node* shutter = cameraUI("zhaoxiang");
    const eng::Vec2 on = centreOf(shutter);
    press(on);
    moveTo({200.f, 600.f});
    frame();
    release();
    ASSERT_NE(printScreen(), nullptr);
    EXPECT_FALSE(strip()->isVisible()) << "the strip is hidden from the save on";
    EXPECT_TRUE(camera()->isVisible()) << "the overlay is back behind the pop-up";
    expectZoom(0.5f, rest.uiPosition);
    // The capture shows the stage where the shutter stands, not the shutter's red.
    eng::RenderTexture* capture = PrintScreenManager::getInstance()->getCapture();
    ASSERT_NE(capture, nullptr);
    eng::Image* picture = capture->newImage();
    ASSERT_NE(picture, nullptr);
    const int row = static_cast<int>(window().height - on.y);
    const uint8_t* px = picture->data() + (row * picture->width() + static_cast<int>(on.x)) * 4;
    EXPECT_FALSE(px[0] == 0xE5 && px[1] == 0x39 && px[2] == 0x35) << "the shutter is in the photo";
    picture->release();

    savePhoto();
    EXPECT_NE(camera(), nullptr) << "photo mode stays open after the photo";
    expectZoom(0.5f, rest.uiPosition);
    EXPECT_FLOAT_EQ(knobY(), -50.f);
}

class PhotoModeCancelTest : public PhotoModeTest, public ::testing::WithParamInterface<eng::Size> {};

TEST_P(PhotoModeCancelTest, CancelAfterZoomsRestoresTheStageExactly) {
    reachCamera(GetParam());
    const Stage rest = stage();
    // The stretched backdrop's frame keeps its shape: the larger stretch on both axes.
    eng::Node* frame = camera()->getUIBgNode()->getChildByName("kuang");
    const float larger = std::max(ScreenFit::getScreenFullScaleX(1024), ScreenFit::getScreenFullScaleY(680));
    EXPECT_NEAR(ScreenFit::getScreenNodeScaleX(frame), larger, 1e-4);
    EXPECT_NEAR(ScreenFit::getScreenNodeScaleY(frame), larger, 1e-4);
    dragKnob(-30.f);
    dragKnob(-60.f);  // a second touch while zoomed must not save the zoomed position
    shutter();
    savePhoto();
    dragKnob(20.f);
    ASSERT_LT(knobY(), -1.f);
    const double at = now();
    tap(cameraUI("cancel"));
    EXPECT_EQ(playedSince(Camera::kCancelSound, at), 1);
    seconds(0.05);
    EXPECT_NE(camera(), nullptr) << "cancel acts after 0.1 s";
    ASSERT_TRUE(waitFor([] { return camera() == nullptr; }, 0.2));
    EXPECT_FLOAT_EQ(stageBg()->getScaleX(), rest.bgScale);
    EXPECT_FLOAT_EQ(stageUI()->getScaleX(), rest.uiScale);
    EXPECT_EQ(stageUI()->getPosition(), rest.uiPosition);
    EXPECT_TRUE(ui("zhaoxiang")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Windows, PhotoModeCancelTest,
                         ::testing::Values(eng::Size{1024, 680}, eng::Size{1332, 750}),
                         [](const ::testing::TestParamInfo<eng::Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
