// The spa played by touch: its first dialogue, the pick rule, each tool's counters and end, the
// mask painted on real pixels, the fruit and butterfly stages, the finale and Next.
#include "engine/layout/timeline.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/picture_item.h"
#include "engine/ui/text.h"
#include "shell/app/button_layer.h"
#include "shell/app/screen_manager.h"
#include "shell/core/language_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "tests/games/care/spa_session.h"
#include "toolkit/draw_manager.h"
#include "toolkit/par_manager.h"

namespace {

using SpaTest = SpaSession;

// The unnamed namespace keeps this helper local to the file, so a function of the same name in
// another test file does not clash with it when they are linked.
[[maybe_unused]] bool loops(const char* name) {
    for (const auto& l : SoundManager::getInstance()->getLoopEffects())
        if (l.name == name) return true;
    return false;
}

// Runs the whole scene through the driver and then leaves it by a real tap on Next, so it also
// shows that the button works while the finale is up.
TEST_F(SpaTest, PlaysFromTheFirstDialogueToTheFinaleAndNextLeadsToTheMap) {
    enter();
    playUntil(22);
    ASSERT_FALSE(HasFatalFailure());
    // The counter ends at 6 although there are five butterflies; it jumps from 4 to 6 with the
    // last one.
    EXPECT_EQ(view()->butterfliesSent, 6);
    host().advance(0.8f);
    ASSERT_NE(finale(), nullptr);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_TRUE(ButtonLayer::getInstance()->getNextButton()->isVisible()) << "Next stays visible in the spa";
    host().tap(eng::Host::centreOf(ButtonLayer::getInstance()->getNextButton()));
    EXPECT_TRUE(waitFor([] { return ScreenManager::getInstance()->currentScene == SCENE_MAP; }, 1.f));
}

TEST_F(SpaTest, SetUpHidesTheWorkingNodesAndTheFirstDialogueBringsTheBarWithTheClip) {
    enter();
    for (eng::Node* c : ui("sy")->getChildren()) {
        // These two groups stay visible while their children are hidden and fully transparent. A
        // single slice or spot can then be shown on its own, which a hidden parent would prevent.
        const bool group = c->getName() == "shuiguo" || c->getName() == "moshagao";
        EXPECT_EQ(c->isVisible(), group) << c->getName();
        if (group)
            for (eng::Node* g : c->getChildren()) {
                EXPECT_FALSE(g->isVisible()) << g->getName();
                EXPECT_EQ(g->getOpacity(), 0) << g->getName();
            }
    }
    EXPECT_FALSE(ui("jdt")->isVisible());
    EXPECT_FALSE(ui("ma/hualizi")->isVisible());
    for (int n = 1; n <= 5; ++n) {
        ASSERT_NE(view()->getButterflyLayout(n), nullptr) << n;
        EXPECT_FALSE(view()->getButterflyLayout(n)->isVisible()) << n;
    }
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_FALSE(bar()->findBar("tool/tool1/wan/mianmoni")->isVisible());
    EXPECT_FALSE(bar()->findBar("tool/tool4/penwu/se")->isVisible());
    EXPECT_TRUE(ui("ma/st/yanjing")->isVisible());

    // A touch before the dialogue has closed picks nothing.
    host().press(eng::Host::centreOf(tool("fajia")));
    host().frame();
    EXPECT_EQ(copy(), nullptr);
    host().release(eng::Host::centreOf(tool("fajia")));

    host().advance(1.1f);
    EXPECT_FALSE(ui("dhk_root/dhk1")->isVisible());
    // The text appears bit by bit, so it can be compared with the full string only after typing
    // has ended.
    ASSERT_TRUE(waitForTypedOut());
    EXPECT_EQ(dynamic_cast<eng::Text*>(textNode())->getString(), LanguageManager::getInstance()->getInfo("2_1"));
    // If the key had no text, two empty strings would still be equal above; this check rules that
    // out.
    EXPECT_FALSE(LanguageManager::getInstance()->getInfo("2_1").empty());
    host().tap(kEmptySpot);
    // 0.45 s is just short of the follow-up's delay, and the next 0.6 s goes past it to 1.05 s.
    host().advance(0.45f);
    EXPECT_FALSE(bar()->isVisible()) << "the follow-up waits 0.5 s";
    host().advance(0.6f);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->step, 1);
    EXPECT_TRUE(bar()->touchEnabled);
}

// The callback must react to its own reports only, so other names and the empty string leave the
// step, the bowl and the sprayer as they were.
TEST_F(SpaTest, OtherEventsChangeNothing) {
    enter();
    closeFirstDialog();
    for (const char* e : {"game_duihua_over", "QXGAMEJiuZhiGuTouView_over", "tool_ok", ""}) {
        view()->callback(std::string(e));
        EXPECT_EQ(bar()->step, 1) << e;
        EXPECT_FALSE(bar()->sprayerFilled) << e;
        EXPECT_FALSE(bar()->findBar("tool/tool1/wan/mianmoni")->isVisible()) << e;
    }
}

// Tags 7 to 9 and 17 to 21 form one group: when the step is in it, each tool of the group may be
// picked. At other steps the tag must equal the step.
TEST_F(SpaTest, PickRuleOpensTheFruitAndButterflyTagsTogetherElseOnlyTheStepsTag) {
    enter();
    struct Row {
        int step, tag;
        bool allowed;
    };
    // Step 7 takes tag 17 because both are in the group, but refuses 10. Step 16 lies just
    // outside, so it refuses 17, and step 0 refuses tag 1.
    const Row rows[] = {{1, 1, true},   {1, 2, false},  {2, 2, true},  {2, 6, false},  {6, 6, true},  {7, 7, true},
                        {7, 9, true},   {7, 17, true},  {7, 21, true}, {7, 10, false}, {8, 8, true},  {9, 19, true},
                        {17, 7, true},  {21, 8, true},  {21, 21, true}, {21, 12, false}, {10, 10, true}, {10, 11, false},
                        {11, 11, true}, {12, 12, true}, {12, 21, false}, {0, 1, false}, {16, 17, false}, {22, 21, false}};
    for (const Row& r : rows) {
        // Writing the step directly leaves it at 22 after the loop. The dialogue is closed only
        // afterwards, since its end sets step 1, which the touch part below relies on.
        bar()->step = r.step;
        EXPECT_EQ(bar()->isToolAllowed(r.tag), r.allowed) << "step " << r.step << " tag " << r.tag;
    }
    // By touch: at step 1 the bowl is shaken and refused; the clip is taken.
    closeFirstDialog();
    // Taken before the press, so that only the refusal sound of this press is counted.
    const double t = now();
    host().press(eng::Host::centreOf(tool("wan")));
    host().frame();
    EXPECT_EQ(copy(), nullptr);
    EXPECT_EQ(popup<QXGAMESpaMianMoView>(), nullptr);
    EXPECT_EQ(playedSince("unuse.mp3", t), 1);
    host().release(eng::Host::centreOf(tool("wan")));
    host().frame();
    // While busy no pick is taken.
    bar()->busy = true;
    host().press(eng::Host::centreOf(tool("fajia")));
    host().frame();
    EXPECT_EQ(copy(), nullptr);
    host().release(eng::Host::centreOf(tool("fajia")));
    host().frame();
    bar()->busy = false;
    EXPECT_TRUE(pick("fajia"));
}

// Reaching the clip's place starts a timed end of about half a second. Busy spans that time, so
// the release does not bring the bar; the end itself does.
TEST_F(SpaTest, TheClipPinsTheForelockBackAndTheTimedEndBringsTheBar) {
    enter();
    closeFirstDialog();
    ASSERT_TRUE(pick("fajia"));
    EXPECT_FALSE(bar()->canShow);
    EXPECT_TRUE(ui("sy/jiaqi")->isVisible()) << "the clip's place blinks";
    EXPECT_NE(EffectLayer::getInstance()->getChildByName("qx_jiazi1"), nullptr) << "hint on the clip's place";
    EXPECT_NEAR(copy()->getScaleX(), 1.2f, 1e-3);
    tipTo(ui("sy/jiaqi/qx_jiazi1"), -0.3f, 0.3f);
    EXPECT_TRUE(bar()->busy);
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_EQ(EffectLayer::getInstance()->getChildByName("qx_jiazi1"), nullptr);
    release();
    EXPECT_FALSE(bar()->isVisible() && bar()->findBar("tool")->getPositionY() > -1.f) << "busy: the release does not bring it";
    // Just past the timed end, which advances the step, clears busy and shows the bar, now that
    // the finger is already up.
    host().advance(0.55f);
    EXPECT_EQ(bar()->step, 2);
    EXPECT_FALSE(bar()->busy);
    EXPECT_TRUE(bar()->isVisible());
    // The forelock fades out as the clip fades in; the spray step later reverses both.
    EXPECT_EQ(ui("ma/qx_liuhai")->getOpacity(), 0);
    EXPECT_EQ(ui("sy/jiaqi")->getOpacity(), 255);
    host().advance(0.4f);
    EXPECT_NEAR(bar()->findBar("tool")->getPositionY(), 0.f, 0.5f);
    EXPECT_NEAR(bar()->findBar("bg")->getPositionX(), 512.f, 0.1f);
    EXPECT_NEAR(bar()->findBar("bg")->getPositionY(), 7.04f, 0.1f);
}

TEST_F(SpaTest, TheBowlOpensTheMaskPopUpAndItsReportFillsTheBowl) {
    enter();
    playUntil(2);
    ASSERT_FALSE(HasFatalFailure());
    tapTool("wan");
    EXPECT_EQ(popupCount<QXGAMESpaMianMoView>(), 1);
    // Busy stays clear while canShow is false, so here it is canShow that marks the bar as held
    // back while the pop-up is open.
    EXPECT_FALSE(bar()->busy);
    EXPECT_FALSE(bar()->canShow);
    host().advance(0.5f);
    EXPECT_FALSE(bar()->isVisible()) << "the bar slid out";
    ASSERT_TRUE(reportPopup<QXGAMESpaMianMoView>(QXGAMESpaView::kMaskOver));
    // The step jumps from 2 to 6, the brush's tag, so the brush is the next tool that may be
    // picked.
    EXPECT_EQ(bar()->step, 6);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_TRUE(bar()->findBar("tool/tool1/wan/mianmoni")->isVisible());
}

// The brush first has to reach the paste inside the bar's own bowl, so unlike the clip it leaves
// the bar on screen when picked. Both ways of letting go early are played: before the paste is
// reached and during the loading.
TEST_F(SpaTest, TheUnloadedBrushKeepsTheBarAndLoadsAtTheBowl) {
    enter();
    playUntil(2);
    openMask();
    ASSERT_FALSE(HasFatalFailure());
    // Released before reaching the paste: only busy is cleared.
    ASSERT_TRUE(pick("shuazi"));
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_TRUE(bar()->busy);
    EXPECT_FALSE(bar()->canShow);
    // The unloaded brush is held at 0.8 in y and works with its tip at (-0.7, -0.7); the loaded
    // one changes to 0.2 with the tip at (-0.7, 0.7). Anchor and tip offset have to change
    // together.
    EXPECT_NEAR(copy()->getAnchorPoint().x, 0.8f, 1e-4);
    EXPECT_NEAR(copy()->getAnchorPoint().y, 0.8f, 1e-4);
    EXPECT_NE(EffectLayer::getInstance()->getChildByName(ParManager::kGuideName), nullptr);
    release();
    // The release must clear busy, or the brush could not be picked again for the second try.
    EXPECT_FALSE(bar()->busy);
    EXPECT_EQ(bar()->step, 6);
    EXPECT_FALSE(bar()->brushLoaded);
    host().advance(0.5f);

    // Lifted during the loading: the brush scales back in, loaded.
    ASSERT_TRUE(pick("shuazi"));
    tipTo(bar()->findBar("tool/tool1/wan/mianmoni"), -0.7f, -0.7f);
    EXPECT_TRUE(bar()->brushLoaded);
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_FALSE(tool("wan")->isVisible());
    // The tool is scaled to nothing rather than hidden. It grows back only after the loading's 1
    // s, hence the two separate advances below.
    EXPECT_EQ(tool("shuazi")->getScaleX(), 0.f);
    release();
    host().advance(1.f);
    EXPECT_TRUE(tool("wan")->isVisible());
    host().advance(0.4f);
    EXPECT_NEAR(tool("shuazi")->getScaleX(), 1.f, 1e-3);
    EXPECT_TRUE(bar()->isVisible());
}

TEST_F(SpaTest, HeldThroughTheLoadingTheBrushPaintsTheMaskOnRealPixels) {
    enter();
    playUntil(2);
    openMask();
    ASSERT_FALSE(HasFatalFailure());
    auto* mask = dynamic_cast<eng::Sprite*>(ui("ma/mianmo"));
    ASSERT_NE(mask, nullptr);
    // Turns y over, so that (100, 75) reads row height - 75; y must be at least 1, as 0 would ask
    // for a row past the last. The texture is fetched at each call, so the reading follows the
    // picture the sprite shows at that time.
    auto pixel = [&](int x, int y) {
        eng::Texture* tex = mask->getTexture();
        return tex->pixel(x, tex->height() - y);
    };
    EXPECT_EQ(pixel(100, 75).a, 0) << "a clean canvas";
    ASSERT_TRUE(pick("shuazi"));
    tipTo(bar()->findBar("tool/tool1/wan/mianmoni"), -0.7f, -0.7f);
    host().advance(1.05f);
    EXPECT_TRUE(copy()->isVisible()) << "held: the copy comes back as the loaded brush";
    EXPECT_FALSE(bar()->busy);
    EXPECT_NEAR(copy()->getAnchorPoint().y, 0.2f, 1e-4);
    host().advance(0.4f);
    EXPECT_FALSE(bar()->isVisible()) << "the bar slides out for the painting";
    // The same drag paints at the tip (-0.7, 0.7).
    const eng::Vec2 c = worldOf(mask);
    // Thirteen tips in steps of 10 draw one level stroke through the mask's centre, so a pixel
    // well above or below it must stay clear.
    for (float dx = -60.f; dx <= 60.f; dx += 10.f) tipTo(eng::Vec2{c.x + dx, c.y}, -0.7f, 0.7f);
    EXPECT_TRUE(bar()->maskTouched);
    EXPECT_TRUE(bar()->busy);
    EXPECT_EQ(pixel(100, 75).a, 255) << "painted under the tip";
    EXPECT_EQ(pixel(100, 75).g, 0xBB);
    EXPECT_EQ(pixel(100, 140).a, 0) << "only the band under the stroke";
    // The release completes the mask, runs the clock and turns to page 2.
    const double t = now();
    release();
    // Step 0 closes the tools between the stages until step 7 is set with the turn to page 2.
    EXPECT_EQ(bar()->step, 0);
    EXPECT_EQ(mask->getContentSize().width, 200.f);
    // This pixel was clear after the stroke, so its full alpha shows that the release puts up the
    // complete mask and not just the painted band.
    EXPECT_EQ(pixel(100, 140).a, 255) << "the whole mask is shown";
    EXPECT_TRUE(loops(QXGAMESpaToolView::kClockLoop));
    EXPECT_TRUE(ui("sy/zhong")->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    // Just past the clock's 4 s. The bar is checked at 5.55 s and the new step at 6.55 s, so the
    // order is clock, bar, step.
    host().advance(4.05f);
    EXPECT_FALSE(loops(QXGAMESpaToolView::kClockLoop));
    EXPECT_EQ(mask->getOpacity(), 0);
    host().advance(1.5f);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->step, 0);
    host().advance(1.f);
    EXPECT_EQ(bar()->step, 7);
    // Guards against a step that comes too early, with a small margin for rounding in the summed
    // frame times.
    EXPECT_GE(now() - t, 6.5 - 1e-6);
    host().advance(0.6f);
    EXPECT_NEAR(bar()->findBar("tool")->getPositionX(), -1024.f, 0.5f);
}

// The painting goes into a working image held by DrawManager, which outlives the scene. If leaving
// did not restore it, the next visit would start with a painted mask.
TEST_F(SpaTest, LeavingTheSceneRestoresTheMaskCanvas) {
    enter();
    playUntil(2);
    openMask();
    loadBrush();
    paintMask(false);
    ASSERT_FALSE(HasFatalFailure());
    eng::Image* work = DrawManager::getInstance()->getInitImageIcon(QXGAMESpaToolView::kMaskCanvas);
    // Reads the alpha byte, the fourth of each pixel's four, with y turned over as in the pixel
    // test. It captures the pointer by reference, so after the image is fetched again below the
    // same lambda reads the new one.
    auto alpha = [&](int x, int y) { return work->data()[4 * (x + work->width() * (work->height() - y)) + 3]; };
    EXPECT_EQ(alpha(100, 75), 255);
    release();
    host().tap(eng::Host::centreOf(ButtonLayer::getInstance()->getSetOnButton()));
    host().advance(0.5f);
    host().tap(eng::Host::centreOf(ButtonLayer::getInstance()->getMapButton()));
    ASSERT_TRUE(waitFor([] { return showing<MapView>() != nullptr; }, 3.f));
    // Asked for again rather than reusing the old pointer, which may no longer be the image in use
    // after the scene has gone.
    work = DrawManager::getInstance()->getInitImageIcon(QXGAMESpaToolView::kMaskCanvas);
    EXPECT_EQ(alpha(100, 75), 0) << "the working copy is the file's clean canvas again";
}

// The release finishes the mask only if the brush has touched it. With maskTouched still false the
// step stays 6 and no clock starts.
TEST_F(SpaTest, TheLoadedBrushOffTheFaceLeavesTheStepForAnotherTry) {
    enter();
    playUntil(2);
    openMask();
    loadBrush();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pick("shuazi"));
    EXPECT_FALSE(bar()->isVisible() && bar()->canShow);
    const eng::Rect face = ui("ma/mianmo")->getBoundingBox();
    // Both points lie left of the face's box, 60 and then 40 units away, so the tip moves as in
    // painting without entering it.
    tipTo(eng::Vec2{face.minX() - 60.f, face.midY()}, -0.7f, 0.7f);
    tipTo(eng::Vec2{face.minX() - 40.f, face.midY()}, -0.7f, 0.7f);
    EXPECT_FALSE(bar()->maskTouched);
    EXPECT_FALSE(bar()->busy);
    release();
    EXPECT_EQ(bar()->step, 6);
    EXPECT_FALSE(loops(QXGAMESpaToolView::kClockLoop));
    host().advance(0.5f);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_TRUE(pick("shuazi")) << "the brush can be picked again";
}

}  // namespace
