// The top buttons as a player meets them: where they sit on different windows, the fold-out
// menu, each button's effect, the Next button's way out of every scene (with the makeup and
// dress-up finales), the layer's visibility per scene, the slide while something is dragged,
// and the two ad timers (interstitial spacing and the banner pause).
#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/platform/kv_store.h"
#include "engine/ui/menu.h"
#include "engine/ui/picture_item.h"
#include "games/care/qxgame_jiu_zhi_view.h"
#include "games/dressup/qxgame_zhuang_ban_view.h"
#include "services/more_games_btn_view.h"
#include "shell/app/button_layer.h"
#include "shell/app/home_view.h"
#include "shell/app/print_screen_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"
#include "shell/core/ui_layer.h"
#include "shell_session.h"
#include "toolkit/drop_view.h"

namespace {

// Tolerance for positions and rotations, and for scales that an action has just restored. Scales
// read straight after the layout are held to 1e-5 instead.
constexpr float kEps = 1e-3f;

// Drives the real layer through simulated taps and time. Both singletons are asked for at each
// call, so a test that boots or restarts has to fetch its pointer again afterwards, as the loops
// below do.
class ButtonLayerTest : public ShellSession {
protected:
    void SetUp() override {
        ShellSession::SetUp();
        // Set after the base SetUp so that the base's answers cannot replace it.
        // TheLayerAdaptsToEachScene depends on it, as its first check reads the layer while the
        // logo is still up.
        answers().splashCloseDelay = std::nullopt;  // the logo stays until a test leaves it
    }
    // The default window is the design size, where the fit scale is 1, so tests on it can write
    // distances such as the 200 px drag slide without scaling them.
    void boot(eng::Size window = {1024, 680}) {
        bootGame(true, window);
        ASSERT_TRUE(booted);
    }
    static ButtonLayer* buttons() { return ButtonLayer::getInstance(); }
    static ScreenManager* screens() { return ScreenManager::getInstance(); }
    // Switches at once (no overlay) and lets the fold-in settle.
    void enter(CURRENTSCENE scene) {
        screens()->changeScene(scene, false);
        // This half second counts in tests that measure time: in the interstitial test 0.5 s here
        // plus 4.5 s of waiting makes the 5 s mark.
        host().advance(0.5f);
    }
    // Aims at where the item is now, so an item that is still sliding has to settle first. The tap
    // runs its frames before returning, so its effect can be checked on the next line.
    void tapItem(eng::Node* item) { host().tap(eng::Host::centreOf(item)); }
    // Times "click_btn.mp3" was played since t.
    static int clicksSince(double t) {
        // Counts rather than answering yes or no, so that a handler running twice for one tap
        // fails the test. Take t just before the tap.
        int n = 0;
        for (const std::string& e : audio().effectsPlayedSince(t))
            if (e == "click_btn.mp3") ++n;
        return n;
    }
    // Recognises the loading overlay by its z-order alone, so anything else put on the effect
    // layer at kLoadingZ would count as the overlay too.
    static bool overlayUp() {
        for (eng::Node* n : EffectLayer::getInstance()->getChildren())
            if (n->getLocalZOrder() == ScreenManager::kLoadingZ) return true;
        return false;
    }
    // Compares positions within the parent. Items in the menu count from the settings button at
    // (0, 0), whereas the more-games button lies outside the menu and needs getMenuHome() added.
    static void expectAt(eng::Node* node, eng::Vec2 at) {
        EXPECT_NEAR(node->getPositionX(), at.x, kEps);
        EXPECT_NEAR(node->getPositionY(), at.y, kEps);
    }
    // The folding step G (equal to u: the buttons are square and uniformly scaled).
    static float step() { return (90.f + 10.f) * buttons()->getButtonScale(); }
    // Checks the settled folded state, so call it after the fold has ended. With the map button
    // hidden the more-games button moves up one step: on 1024 x 680 the menu home is at y =
    // 633.25, which puts it at 463.25 with the map button and at 548.25 without.
    static void expectFolded(bool mapShown) {
        ButtonLayer* b = buttons();
        const float G = step();
        EXPECT_TRUE(b->getSetOnButton()->isVisible());
        EXPECT_FALSE(b->getSetOffButton()->isVisible());
        for (eng::Node* n : {(eng::Node*)b->getHomeButton(), (eng::Node*)b->getMusicOnButton(),
                             (eng::Node*)b->getMusicOffButton(), (eng::Node*)b->getSaveButton(),
                             (eng::Node*)b->getCommonButton()}) {
            EXPECT_FALSE(n->isVisible());
            expectAt(n, {0, 0});
        }
        // The map button keeps its place one step down even when it is hidden; its visibility is
        // checked separately.
        expectAt(b->getMapButton(), {0, -G});
        EXPECT_EQ(b->getMapButton()->isVisible(), mapShown);
        const eng::Vec2 home = b->getMenuHome();
        expectAt(b->getMoreGamesButton(), {home.x, home.y - (mapShown ? 2 : 1) * G});
        EXPECT_NEAR(b->getMoreGamesButton()->getRotation(), 0.f, kEps);
    }
};

// ---- layout

TEST_F(ButtonLayerTest, ButtonsSitInTheCornersAtTheirSizeOnEveryWindow) {
    struct Row {
        eng::Size window;
        float safeInset;
        float fit;    // ScreenManager::getScreenSmallScale(1024, 680) on that window
        float scale;  // every button's scale
    };
    // The factor is 1 + (0.6640625 - 0.5) / 2, where 0.6640625 is 680 / 1024: buttons grow by half
    // of what height / width falls short of the design's ratio. The result is about 0.9197.
    const float wide = 0.85f * 1.08203125f;  // a 2:1 window: r = 0.5
    // The fit multiplies on top of the window's shape: for 2048 x 1024 it is 1024 / 680, about
    // 1.506, which gives a button scale of 1.385. The second row has the same shape but a fit of
    // 1, so the two effects are told apart.
    const Row rows[] = {
        {{1024, 680}, 0.f, 1.f, 0.85f},
        {{1360, 680}, 0.f, 1.f, wide},
        {{2048, 1024}, 0.f, 1024.f / 680.f, 1024.f / 680.f * wide},
        {{1024, 680}, 30.7f, 1.f, 0.85f},  // a screen cut-out on the left: the menu moves 30 px right
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.window.width << "x" << r.window.height << " inset " << r.safeInset);
        boot(r.window);
        if (r.safeInset > 0) {
            // The inset is set on a host that has already booted, and the restart makes the layer
            // lay itself out again with it. The layer is fetched only after that.
            host().config().safeAreaOriginX = r.safeInset;
            ASSERT_TRUE(host().restart());
        }
        // A game scene shows both the Next and the map button, which the checks below need; the
        // map scene hides both.
        enter(SCENE_JIUZHI);
        ButtonLayer* b = buttons();
        const float W = r.window.width, H = r.window.height;
        EXPECT_NEAR(b->getButtonScale(), r.scale, 1e-5f);
        for (eng::PictureItem* it : {b->getSetOnButton(), b->getSetOffButton(), b->getHomeButton(),
                                     b->getMusicOnButton(), b->getMusicOffButton(), b->getNextButton(),
                                     b->getLastButton(), b->getSaveButton(), b->getCommonButton(),
                                     b->getMapButton()}) {
            EXPECT_NEAR(it->getScaleX(), r.scale, 1e-5f);
            EXPECT_NEAR(it->getScaleY(), r.scale, 1e-5f);
        }
        // The achievement item is left out of the list above because it does not take the common
        // button scale.
        EXPECT_FLOAT_EQ(b->getAchievementItem()->getScaleX(), 1.f);
        // Next: its picture (130 x 90) 10 scaled pixels inside the top right corner.
        const eng::Vec2 next = b->getNextButton()->getPosition();
        // On 1024 x 680 this is x = 1024 - 75 * 0.85 = 960.25 and y = 680 - 55 * 0.85 = 633.25.
        // The Next menu itself sits at (0, 0), so these are also positions in the layer.
        EXPECT_NEAR(next.x, W - (65.f + 10.f) * r.scale, kEps);
        EXPECT_NEAR(next.y, H - (45.f + 10.f) * r.scale, kEps);
        const eng::Rect nextBox = b->getNextButton()->getBoundingBox();
        EXPECT_NEAR(nextBox.origin.x + nextBox.size.width, W - 10.f * r.scale, 0.01f);
        expectAt(b->getNextMenu(), {0, 0});
        EXPECT_FALSE(b->getLastButton()->isVisible());
        // The settings button (90 x 90) in the top left corner, past the cut-out.
        const eng::Vec2 home = b->getMenuHome();
        // The inset is cut to whole pixels before it is added: 30.7 becomes 30, and the menu home
        // moves from x = 46.75 to 76.75.
        EXPECT_NEAR(home.x, (45.f + 10.f) * r.scale + static_cast<int>(r.safeInset), kEps);
        EXPECT_NEAR(home.y, H - (45.f + 10.f) * r.scale, kEps);
        expectAt(b->getMenu(), home);
        expectAt(b->getSetOnButton(), {0, 0});
        // The more-games button: its own size factor, folded under the map button.
        EXPECT_NEAR(b->getMoreGamesButton()->getScaleX(), MoreGamesBtnView::sizeFactor(), 1e-5f);
        // About 0.568 on each row: the formula takes the design's 1024 / 680 and no figure of the
        // window, unlike the scale of the other buttons.
        EXPECT_NEAR(MoreGamesBtnView::sizeFactor(), 0.4f * (1.f + (1024.f / 680.f - 0.6640625f) / 2), 1e-6f);
        expectFolded(true);
        EXPECT_NEAR(ScreenManager::getScreenSmallScale(1024, 680), r.fit, 1e-5f);
    }
}

// ---- folding

TEST_F(ButtonLayerTest, SettingsButtonFoldsTheColumnOutAndIn) {
    boot();
    enter(SCENE_SPA);
    ButtonLayer* b = buttons();
    expectFolded(true);
    // u is the step along the row and G the step down the column. They are equal here, but kept
    // apart so that each check shows its direction.
    const float u = step(), G = step();
    const eng::Vec2 home = b->getMenuHome();

    double t = now();
    tapItem(b->getSetOnButton());
    EXPECT_EQ(clicksSince(t), 1);
    // The fold has to be over before positions are compared; 0.45 s is the wait used for it
    // throughout these tests.
    host().advance(0.45f);
    EXPECT_FALSE(b->getSetOnButton()->isVisible());
    EXPECT_TRUE(b->getSetOffButton()->isVisible());
    expectAt(b->getHomeButton(), {u, 0});
    expectAt(b->getAchievementItem(), {2 * u, 0});
    expectAt(b->getMusicOnButton(), {0, -G});
    // Both music buttons travel to the same slot and the sound setting decides which one is
    // visible, so switching the sound later needs no movement.
    expectAt(b->getMusicOffButton(), {0, -G});
    EXPECT_TRUE(b->getMusicOnButton()->isVisible());  // sound is on
    EXPECT_FALSE(b->getMusicOffButton()->isVisible());
    expectAt(b->getSaveButton(), {0, -2 * G});
    expectAt(b->getCommonButton(), {0, -3 * G});
    expectAt(b->getMapButton(), {0, -4 * G});
    expectAt(b->getMoreGamesButton(), {home.x, home.y - 5 * G});
    for (eng::Node* n : {(eng::Node*)b->getHomeButton(), (eng::Node*)b->getSaveButton(),
                         (eng::Node*)b->getMapButton(), (eng::Node*)b->getMoreGamesButton()}) {
        EXPECT_TRUE(n->isVisible());
        EXPECT_NEAR(n->getRotation(), 0.f, kEps);
    }
    // Halfway through a fold the buttons lean (+60 along the row, -60 down the column).
    t = now();
    tapItem(b->getSetOffButton());
    EXPECT_EQ(clicksSince(t), 1);
    host().advance(0.1f);
    EXPECT_GT(b->getHomeButton()->getRotation(), 0.f);
    EXPECT_LT(b->getSaveButton()->getRotation(), 0.f);
    host().advance(0.45f);
    expectFolded(true);
    // Unlike the home button, the achievement item does not fold to (0, 0). It rests one step
    // right of the settings button and moves to two steps when the home button needs the first
    // place.
    expectAt(b->getAchievementItem(), {u, 0});
}

TEST_F(ButtonLayerTest, ATapOutsideTheButtonsOnlyFoldsTheMenu) {
    boot();
    enter(SCENE_JIUZHI);
    ProbeView* below = BaseView::createView<ProbeView>();
    MainLayer::getInstance()->addChild(below);
    // The middle of the window is clear of the buttons: the column stands near x = 47 and Next
    // near x = 960.
    const eng::Vec2 empty(512, 340);
    host().tap(empty);  // folded: the tap reaches the screen
    EXPECT_EQ(below->began, 1);

    tapItem(buttons()->getSetOnButton());
    host().advance(0.45f);
    const double t = now();
    host().tap(empty);
    // The probe's count must stay at 1: an open menu swallows the tap that closes it, so a player
    // cannot touch the game by accident while folding the menu.
    EXPECT_EQ(below->began, 1);  // taken by the layer
    EXPECT_EQ(clicksSince(t), 0);
    host().advance(0.45f);
    expectFolded(true);
    host().tap(empty);
    EXPECT_EQ(below->began, 2);
}

TEST_F(ButtonLayerTest, MusicButtonsSwitchTheSoundAndShowItsState) {
    boot();
    enter(SCENE_JIUZHI);
    ButtonLayer* b = buttons();
    tapItem(b->getSetOnButton());
    host().advance(0.45f);
    ASSERT_TRUE(b->getMusicOnButton()->isVisible());

    double t = now();
    // The "on" button is the one shown while the sound is on, and tapping it turns the sound off.
    // Its click is still expected once, although the same tap mutes the game.
    tapItem(b->getMusicOnButton());
    EXPECT_EQ(clicksSince(t), 1);
    EXPECT_FALSE(SoundManager::getInstance()->getSoundFlag());
    // The default passed here is the opposite of the expected value, so a setting that was never
    // written fails the check. The read after switching back on does the same with false.
    EXPECT_FALSE(eng::KeyValueStore::get().getBool("sound_flag", true));
    EXPECT_FALSE(b->getMusicOnButton()->isVisible());
    EXPECT_TRUE(b->getMusicOffButton()->isVisible());
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.f);
    host().advance(0.4f);
    EXPECT_NEAR(b->getMusicOffButton()->getScaleX(), b->getButtonScale(), kEps);  // the squash is over

    t = now();
    tapItem(b->getMusicOffButton());
    EXPECT_TRUE(SoundManager::getInstance()->getSoundFlag());
    EXPECT_TRUE(eng::KeyValueStore::get().getBool("sound_flag", false));
    EXPECT_TRUE(b->getMusicOnButton()->isVisible());
    EXPECT_FALSE(b->getMusicOffButton()->isVisible());
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1.f);

    // A null sender only refreshes the buttons.
    SoundManager::getInstance()->setSoundFlag(false);
    b->onMusicOn(nullptr);
    // A call with the button as sender would have changed the setting; with null it stays as set
    // directly above, and the picture catches up with it.
    EXPECT_FALSE(SoundManager::getInstance()->getSoundFlag());
    EXPECT_TRUE(b->getMusicOffButton()->isVisible());

    // Quick repeated taps do not shrink a button.
    SoundManager::getInstance()->setSoundFlag(true);
    b->onMusicOff(nullptr);
    // Two frames between calls are fewer than the squash needs, so each one starts while the last
    // is still running. The button must end at its full scale, not at the squashed scale it had
    // when the next tap came.
    for (int i = 0; i < 3; ++i) {
        b->onMusicOn(b->getMusicOnButton());
        host().frame();
        host().frame();
    }
    host().advance(0.4f);
    EXPECT_NEAR(b->getMusicOnButton()->getScaleX(), b->getButtonScale(), kEps);
}

// The setting is written to the store behind the running game's back, so only the restart can
// bring it to the buttons. The menu is folded out first because both music buttons are hidden
// while it is folded.
TEST_F(ButtonLayerTest, TheStartShowsTheMusicButtonOfTheSavedSetting) {
    boot();
    eng::KeyValueStore::get().setBool("sound_flag", false);
    ASSERT_TRUE(host().restart());
    enter(SCENE_JIUZHI);
    tapItem(buttons()->getSetOnButton());
    host().advance(0.45f);
    EXPECT_FALSE(buttons()->getMusicOnButton()->isVisible());
    EXPECT_TRUE(buttons()->getMusicOffButton()->isVisible());
}

TEST_F(ButtonLayerTest, HomeAndMapButtonsLeaveBehindTheOverlay) {
    boot();
    enter(SCENE_JIUZHI);
    ButtonLayer* b = buttons();
    tapItem(b->getSetOnButton());
    host().advance(0.45f);
    double t = now();
    tapItem(b->getHomeButton());
    EXPECT_EQ(clicksSince(t), 1);
    // The scene number changes with the tap, while the view is replaced later under the overlay.
    // That is why the HomeView check further down waits first.
    EXPECT_EQ(screens()->currentScene, SCENE_HOME);
    EXPECT_TRUE(overlayUp());
    host().advance(0.45f);
    EXPECT_FALSE(b->getSetOffButton()->isVisible());  // folded in on the way
    host().advance(1.f);
    EXPECT_NE(dynamic_cast<HomeView*>(MainLayer::getInstance()->getUINode()), nullptr);
    EXPECT_FALSE(b->isVisible());

    // The map button sits under the settings button while the menu is folded.
    host().advance(2.f);
    enter(SCENE_SPA);
    t = now();
    tapItem(b->getMapButton());
    EXPECT_EQ(clicksSince(t), 1);
    EXPECT_EQ(screens()->currentScene, SCENE_MAP);
    EXPECT_TRUE(overlayUp());
}

TEST_F(ButtonLayerTest, SaveOpensTheScreenshotPopUpWhichCloses) {
    boot();
    enter(SCENE_JIUZHI);
    // A screen that records what it hears.
    struct Screen : ProbeView {
        void callback(const std::string& e) override { events.push_back(e); }
        std::vector<std::string> events;
    };
    Screen* screen = BaseView::createView<Screen>();
    // Added as the main layer's UI node, not as a plain child like the probes elsewhere, because
    // the pop-up's closing event is expected at the current screen.
    MainLayer::getInstance()->addUINode(screen);
    ButtonLayer* b = buttons();
    tapItem(b->getSetOnButton());
    host().advance(0.45f);
    // Drops the calls made while entering the scene, so the banner counts below belong to the
    // pop-up: one hide when it opens and one show when it closes.
    java().clearCalls();
    const double t = now();
    tapItem(b->getSaveButton());
    EXPECT_EQ(clicksSince(t), 1);
    PrintScreenView* popup = nullptr;
    for (eng::Node* n : UiLayer::getInstance()->getChildren())
        if (auto* p = dynamic_cast<PrintScreenView*>(n)) popup = p;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(java().callCount("hideBanner"), 1u);
    ASSERT_NE(popup->getPrintListener(), nullptr);
    EXPECT_EQ(popup->getPrintListener()->fixedPriority(), PrintScreenView::kPriority);

    // While it is open nothing under it is touched, the top buttons included.
    const int began = screen->began;
    host().tap({512, 100});
    tapItem(b->getCommonButton());
    EXPECT_EQ(screen->began, began);
    EXPECT_EQ(java().callCount("showCommon"), 0u);

    // Closing takes the pop-up out of its parent, which may release the last reference. This one
    // keeps the pointer valid for the getParent() check.
    eng::RefPtr<PrintScreenView> keep(popup);
    host().tap(eng::Host::centreOf(popup->getUINode()->getChildByName("close")));
    host().advance(1.4f);  // the longer of the two exits
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_EQ(java().callCount("showBanner"), 1u);
    EXPECT_EQ(screen->events, std::vector<std::string>{"game_system_jietu"});

    // The photo mode opens the same pop-up without a sender.
    b->onSave(nullptr);
    // Exactly one child shows both that the first pop-up has gone and that the call without a
    // sender opened a new one.
    EXPECT_EQ(UiLayer::getInstance()->getChildrenCount(), 1u);
}

TEST_F(ButtonLayerTest, CommonButtonAsksTheJavaSide) {
    boot();
    enter(SCENE_SPA);
    tapItem(buttons()->getSetOnButton());
    host().advance(0.45f);
    java().clearCalls();
    const double t = now();
    tapItem(buttons()->getCommonButton());
    EXPECT_EQ(java().callCount("showCommon"), 1u);
    EXPECT_EQ(clicksSince(t), 1);
}

// ---- Next

TEST_F(ButtonLayerTest, NextLeadsOutOfEveryScene) {
    struct Row {
        CURRENTSCENE from, to;
    };
    // Makeup and dress-up are missing here because their Next plays a finale before it switches.
    // SCENE_CAIGOU is the one row that leads on to another game and not to the map.
    const Row rows[] = {
        {SCENE_JIUZHI, SCENE_MAP}, {SCENE_SPA, SCENE_MAP},   {SCENE_CAIGOU, SCENE_WEISHI},
        {SCENE_WEISHI, SCENE_MAP}, {SCENE_TOUFA, SCENE_MAP}, {SCENE_MAAN, SCENE_MAP},
        {SCENE_ZHANSHI, SCENE_MAP}, {SCENE_TROPHY, SCENE_MAP},
    };
    boot();
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "from scene " << r.from);
        enter(r.from);
        buttons()->setNextVisible(true, false);  // a game may hold it back until it is done
        const double t = now();
        tapItem(buttons()->getNextButton());
        EXPECT_EQ(clicksSince(t), 1);
        EXPECT_EQ(screens()->currentScene, r.to);
        EXPECT_TRUE(overlayUp());
        // The rows share one boot, so the overlay must be gone before the next row enters its
        // scene and taps Next.
        host().advance(3.1f);
    }
}

TEST_F(ButtonLayerTest, MakeupAndDressUpEndWithTheFinale) {
    struct Row {
        CURRENTSCENE from, to;
    };
    for (const Row& r : {Row{SCENE_HUAZHUANG, SCENE_ZHUANGBAN}, Row{SCENE_ZHUANGBAN, SCENE_MAP}}) {
        SCOPED_TRACE(::testing::Message() << "from scene " << r.from);
        boot();
        enter(r.from);
        // The finale is attached to this view, so the pointer is used only before the switch
        // replaces the screen.
        eng::Node* view = MainLayer::getInstance()->getUINode();
        ASSERT_NE(view, nullptr);
        const double t = now();
        tapItem(buttons()->getNextButton());
        EXPECT_EQ(clicksSince(t), 1);
        EXPECT_EQ(buttons()->getNextColor(), eng::Color3B::gray());
        EXPECT_EQ(screens()->currentScene, r.from);
        // The level-clear burst on the effect layer and the finale layout behind the game.
        bool burst = false;
        for (eng::Node* n : EffectLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(n)) burst = burst || p->getFile() == "wancheng/tongguan.plist";
        EXPECT_TRUE(burst);
        eng::Node* finale = view->getChildByName("qiaolin_view");
        ASSERT_NE(finale, nullptr);
        // A negative z-order draws the finale layout behind the view's other children.
        EXPECT_EQ(finale->getLocalZOrder(), -1);
        EXPECT_NE(finale->getActionByTag(1101), nullptr);
        EXPECT_TRUE(audio().effectPlayedSince("zhizuowancheng.mp3", t));

        // Next does nothing while the finale runs.
        host().advance(1.f);
        tapItem(buttons()->getNextButton());
        // Still the one click of the first tap: the second was ignored, not merely silent, since a
        // second switch would also show in the hideBanner count below.
        EXPECT_EQ(clicksSince(t), 1);
        java().clearCalls();
        // The switch comes 2.5 s after the tap (the tap's second frame ran onNext).
        const double tapFrame = t + 2.0 / 60;
        // Stops one frame short of the switch, so that the next single frame must bring it. With
        // two frames per tap, now() is about t + 1.067 s and the switch is due at t + 2.533 s,
        // which leaves 1.45 s to advance.
        host().advance(static_cast<float>(tapFrame + 2.5 - now()) - 1.f / 60);
        EXPECT_EQ(screens()->currentScene, r.from);
        host().frame();
        EXPECT_EQ(screens()->currentScene, r.to);
        EXPECT_TRUE(overlayUp());
        host().advance(3.2f);
        EXPECT_EQ(java().callCount("hideBanner"), 1u);  // one switch
        EXPECT_EQ(buttons()->getNextColor(), eng::Color3B::white());
        EXPECT_EQ(buttons()->getNextButton()->isVisible(), r.to != SCENE_MAP);
    }
}

TEST_F(ButtonLayerTest, TheFinaleSwitchStillFollowsAfterLeavingByHomeOrMap) {
    for (CURRENTSCENE leaveTo : {SCENE_HOME, SCENE_MAP}) {
        SCOPED_TRACE(::testing::Message() << "left for scene " << leaveTo);
        boot();
        enter(SCENE_HUAZHUANG);
        ButtonLayer* b = buttons();
        tapItem(b->getNextButton());
        // Taken after the tap, unlike in the test above, so 2.5 s counts from the moment the
        // finale started. The 0.05 s added below is a margin of three frames.
        const double t = now();
        if (leaveTo == SCENE_HOME) {
            tapItem(b->getSetOnButton());
            host().advance(0.45f);
            tapItem(b->getHomeButton());
        } else {
            host().advance(0.5f);
            tapItem(b->getMapButton());  // under the settings button while folded
        }
        EXPECT_EQ(screens()->currentScene, leaveTo);
        host().advance(static_cast<float>(t + 2.5 - now()) + 0.05f);
        // The pending switch is not cancelled by leaving: it takes the player from home or the map
        // into the dress-up scene.
        EXPECT_EQ(screens()->currentScene, SCENE_ZHUANGBAN);
        host().advance(1.4f);
        EXPECT_NE(dynamic_cast<QXGAMEZhuangBanView*>(MainLayer::getInstance()->getUINode()), nullptr);
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(b->getNextColor(), eng::Color3B::white());
    }
}

TEST_F(ButtonLayerTest, SetNextVisibleShowsHidesAndSparkles) {
    boot();
    enter(SCENE_CAIGOU);
    ButtonLayer* b = buttons();
    auto sparkles = [] {
        int n = 0;
        for (eng::Node* c : EffectLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c)) n += p->getFile() == "particle/chuxian/xiaoxing.plist";
        return n;
    };
    // The first argument wins: a request to hide does not sparkle even when the second argument
    // asks for it.
    b->setNextVisible(false, true);
    EXPECT_FALSE(b->getNextButton()->isVisible());
    EXPECT_EQ(sparkles(), 0);
    b->setNextVisible(true, false);
    EXPECT_TRUE(b->getNextButton()->isVisible());
    EXPECT_EQ(sparkles(), 0);
    const double t = now();
    b->setNextVisible(true, true);  // already shown: it sparkles all the same
    EXPECT_TRUE(b->getNextButton()->isVisible());
    EXPECT_EQ(sparkles(), 1);
    EXPECT_TRUE(audio().effectPlayedSince("chuxian.mp3", t));
}

// ---- per scene

TEST_F(ButtonLayerTest, TheLayerAdaptsToEachScene) {
    boot();
    ButtonLayer* b = buttons();
    EXPECT_FALSE(b->isVisible());  // the logo
    enter(SCENE_HOME);
    EXPECT_FALSE(b->isVisible());
    enter(SCENE_MAP);
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(b->getNextButton()->isVisible());
    EXPECT_FALSE(b->getMapButton()->isVisible());
    expectFolded(false);  // the more-games button right under the settings button
    // Folded out on the map, the more-games button takes the map button's place.
    tapItem(b->getSetOnButton());
    host().advance(0.45f);
    // Four steps and not five, since the hidden map button leaves no gap: on this window y =
    // 633.25 - 4 * 85 = 293.25.
    expectAt(b->getMoreGamesButton(), {b->getMenuHome().x, b->getMenuHome().y - 4 * step()});
    EXPECT_FALSE(b->getMapButton()->isVisible());
    // The first switch starts with the menu still folded out from the check above, so expectFolded
    // also shows that entering a scene folds it.
    for (CURRENTSCENE s : {SCENE_JIUZHI, SCENE_TROPHY, SCENE_ZHANSHI}) {
        SCOPED_TRACE(::testing::Message() << "scene " << s);
        enter(s);
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(b->getNextButton()->isVisible());
        EXPECT_FALSE(b->getLastButton()->isVisible());
        expectFolded(true);
    }
}

// ---- drag slide

TEST_F(ButtonLayerTest, MenusSlideOffTheEdgesWhileSomethingIsDragged) {
    boot({1360, 680});
    enter(SCENE_JIUZHI);
    ButtonLayer* b = buttons();
    const eng::Vec2 home = b->getMenuHome();
    const float s = ScreenManager::getScreenSmallScale(1024, 680);
    // The slide must change x alone, so the height is noted beforehand and compared afterwards.
    const float moreY = b->getMoreGamesButton()->getPositionY();
    b->onDropStartAction();
    host().advance(0.15f);
    // A look partway through, to tell a slide from a jump. The end positions are read after 0.35 s
    // in all.
    EXPECT_GT(b->getNextMenu()->getPositionX(), 0.f);
    EXPECT_LT(b->getNextMenu()->getPositionX(), 200 * s);
    host().advance(0.2f);
    expectAt(b->getMenu(), {home.x - 200 * s, home.y});
    expectAt(b->getNextMenu(), {200 * s, 0});
    expectAt(b->getMoreGamesButton(), {home.x - 200 * s, moreY});
    // Folded out meanwhile: they all come back when the drag ends.
    b->onSetOn(b->getSetOnButton());
    host().advance(0.45f);
    b->onDropEndAction();
    host().advance(0.35f);
    expectAt(b->getMenu(), home);
    expectAt(b->getNextMenu(), {0, 0});
    // Only x is compared: the menu was folded out during the drag, so the button now stands lower
    // than the height noted at the start.
    EXPECT_NEAR(b->getMoreGamesButton()->getPositionX(), home.x, kEps);
}

// A view that drags its one item, as the games do.
class DragProbe : public DropView {
public:
    void onRun() override {
        item = eng::Sprite::create("common/mainbtn_home.png");
        item->setPosition(500, 300);
        addChild(item);
    }
    bool onTouchBegan(eng::Touch* t) override {
        // Refusing a touch that misses the item means that no drag starts and that the later move
        // and end handlers can assume one is running.
        if (!getIsClickNode(item, t->getLocation())) return false;
        setDropNode(item);
        onDropBegin(t, "", false, 0.f, 1.f, false);
        return true;
    }
    void onTouchMoved(eng::Touch* t) override { onDropMove(t); }
    void onTouchEnded(eng::Touch* t) override { onDropEnd(t); }
    eng::Sprite* item = nullptr;
};

// The finale's switch may come while the finger still holds a drag: the menus come back and
// the next screen takes touches again.
TEST_F(ButtonLayerTest, AFinaleSwitchDuringADragBringsTheMenusBack) {
    boot();
    enter(SCENE_HUAZHUANG);
    ButtonLayer* b = buttons();
    DragProbe* drag = BaseView::createView<DragProbe>();
    // A child of the screen that the finale will remove, so the view handling the drag disappears
    // while the finger is still down.
    MainLayer::getInstance()->getUINode()->addChild(drag);
    const eng::Vec2 home = b->getMenuHome();
    tapItem(b->getNextButton());
    host().advance(0.3f);
    host().press({500, 300});
    host().frame();
    host().moveTo({520, 320});
    host().advance(0.4f);
    ASSERT_NE(EffectLayer::getInstance()->getChildByName("drop_view"), nullptr);
    expectAt(b->getMenu(), {home.x - 200, home.y});
    host().moveTo({540, 340});
    host().advance(2.f);  // the switch at 2.5 s, the old screen gone at 2.8 s
    EXPECT_EQ(screens()->currentScene, SCENE_ZHUANGBAN);
    // The finger goes on moving after the dragging view has gone, and the menus must return
    // without waiting for its release.
    host().moveTo({560, 360});
    host().advance(0.4f);
    expectAt(b->getMenu(), home);
    expectAt(b->getNextMenu(), {0, 0});
    EXPECT_NEAR(b->getMoreGamesButton()->getPositionX(), home.x, kEps);
    host().release({560, 360});
    host().advance(2.5f);  // the overlay gone
    EXPECT_EQ(EffectLayer::getInstance()->getChildByName("drop_view"), nullptr);
    ProbeView* next = BaseView::createView<ProbeView>();
    MainLayer::getInstance()->addChild(next);
    // A drag cut short must not leave touches blocked, so a fresh view on the new screen has to
    // receive this tap.
    host().tap({512, 340});
    EXPECT_EQ(next->began, 1);
}

// ---- ad timers

TEST_F(ButtonLayerTest, InterstitialsAreSpacedByTenSeconds) {
    boot();
    java().clearCalls();
    enter(SCENE_JIUZHI);  // 0 s: asked and allowed
    EXPECT_EQ(java().callCount("showInterstitial"), 1u);
    // The waits add up with the 0.5 s inside enter(): 0.5 + 4.5 = 5 s, then 0.5 + 4.4 = 9.9 s,
    // then 1.1 s more for 11 s.
    host().advance(4.5f);
    enter(SCENE_SPA);  // 5 s: refused
    EXPECT_EQ(java().callCount("showInterstitial"), 1u);
    host().advance(4.4f);  // 9.9 s: still refused
    EXPECT_FALSE(buttons()->getCanBeShowFull());
    host().advance(1.1f);
    enter(SCENE_CAIGOU);  // 11 s: allowed (the spacing ran across scene changes)
    EXPECT_EQ(java().callCount("showInterstitial"), 2u);
    // The ad-locked items may let one through at once.
    buttons()->setCanBeShowFull(true);
    // Reading the permission uses it up: the first call answers true and the next one false. An
    // extra read placed between these lines would change the result.
    EXPECT_TRUE(buttons()->getCanBeShowFull());
    EXPECT_FALSE(buttons()->getCanBeShowFull());
}

TEST_F(ButtonLayerTest, AClosedBannerStaysAwayForTwoMinutes) {
    boot();
    enter(SCENE_JIUZHI);
    // Plays the part of the Java side reporting that the player closed the banner, which starts
    // the pause.
    java().callNative("ADBannerManager", "onBannerClose");
    EXPECT_TRUE(SDKManager::getInstance()->getBannerClose());
    ASSERT_NE(buttons()->getTimerNode(), nullptr);
    EXPECT_EQ(buttons()->getTimerNode()->getName(), "cc_node");
    java().clearCalls();
    enter(SCENE_SPA);
    EXPECT_EQ(java().callCount("showBanner"), 0u);
    // Together with the 0.5 s of enter() this reaches 119 s; the next steps go to 119.95 s and
    // 120.05 s, one on each side of the two-minute limit.
    host().advance(119.f - 0.5f);
    EXPECT_TRUE(SDKManager::getInstance()->getBannerClose());
    host().advance(0.95f);  // 119.95 s
    EXPECT_TRUE(SDKManager::getInstance()->getBannerClose());
    host().advance(0.1f);
    EXPECT_FALSE(SDKManager::getInstance()->getBannerClose());
    enter(SCENE_CAIGOU);
    EXPECT_EQ(java().callCount("showBanner"), 1u);
}

}  // namespace
