// Start-up: the application object, the scene's layers and the banner backdrop, the first start
// with and without a stored consent, the Back key and the app going to the background.
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "services/yin_si_view.h"
#include "shell/app/button_layer.h"
#include "shell/app/logo_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sui_view.h"
#include "shell/core/ui_layer.h"
#include "shell_session.h"

namespace {

using LaunchTest = ShellSession;

// Finds where to tap a button of the consent view: the current view on MainLayer, its node "di",
// then the named child. Neither the cast nor the lookups are checked, so call it only while a
// YinSiView is showing.
eng::Vec2 centreOfChild(const char* name) {
    auto* view = dynamic_cast<YinSiView*>(MainLayer::getInstance()->getUINode());
    eng::Node* di = view->getUINode()->getChildByName("di");
    return eng::Host::centreOf(di->getChildByName(name));
}

TEST_F(LaunchTest, BuildsTheSceneWithItsLayersInDrawingOrder) {
    bootGame();
    ASSERT_TRUE(booted);
    eng::Engine& engine = eng::Engine::instance();
    EXPECT_TRUE(engine.view().exists);
    EXPECT_EQ(engine.view().title, "My Game");
    EXPECT_FALSE(engine.frameStatsShown());
    EXPECT_FLOAT_EQ(engine.frameInterval(), 1.f / 60.f);
    const eng::ContextAttributes& attr = host().app()->contextAttributes();
    EXPECT_EQ(attr.red + attr.green + attr.blue + attr.alpha, 32);
    EXPECT_EQ(attr.depth, 24);
    EXPECT_EQ(attr.stencil, 8);
    EXPECT_FALSE(attr.multisampling);
    EXPECT_EQ(eng::Files::get().searchPaths(), (std::vector<std::string>{"common/", "sound/", "particle/"}));

    const std::vector<eng::Node*> order = scene()->getChildren();
    // Stops the test here on a wrong count, because the lines below index up to order[5].
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order[0], MainLayer::getInstance());
    EXPECT_EQ(order[1], ButtonLayer::getInstance());
    EXPECT_EQ(order[2], EffectLayer::getInstance());
    EXPECT_EQ(order[3], UiLayer::getInstance());
    EXPECT_EQ(order[4]->getName(), "banner_bg");
    EXPECT_EQ(order[5]->getName(), "__ads");
    // With equal z-orders, a layer's place among its siblings alone decides what is drawn over
    // what, so the order checked above is the drawing order.
    for (eng::Node* n : order) EXPECT_EQ(n->getLocalZOrder(), 0);

    // The backdrop: hidden, along the bottom edge, as wide as the window and as high as the banner
    // (the scripted Java side answers "50"; the bridge adds its 15).
    const float bannerHeight = static_cast<float>(SDKManager::getInstance()->getBannerHeight());
    auto* bg = dynamic_cast<eng::Sprite*>(order[4]);
    auto* ads = dynamic_cast<eng::Sprite*>(order[5]);
    ASSERT_TRUE(bg && ads);
    EXPECT_FALSE(bg->isVisible());
    EXPECT_FALSE(ads->isVisible());
    EXPECT_EQ(bg->fileName(), "hei.png");
    EXPECT_EQ(ads->fileName(), "ads.png");
    EXPECT_EQ(bg->getAnchorPoint(), eng::Vec2(0.5f, 0.f));
    EXPECT_EQ(bg->getPosition(), eng::Vec2(512.f, 0.f));
    // A scale of 102.4 spans the 1024 wide window, so the picture counts as 10 units wide. In the
    // same way a banner height of 50 + 15 = 65 gives a vertical scale of 6.5.
    EXPECT_FLOAT_EQ(bg->getScaleX(), 1024 * 0.1f);
    EXPECT_FLOAT_EQ(bg->getScaleY(), bannerHeight * 0.1f);
    EXPECT_EQ(ads->getAnchorPoint(), eng::Vec2(0.5f, 1.f));
    // Anchored at its top centre and placed at the banner height, the picture hangs down from the
    // backdrop's top edge, at y = 65 for the scripted answer.
    EXPECT_EQ(ads->getPosition(), eng::Vec2(512.f, bannerHeight));
    EXPECT_FALSE(host().logged("missing picture"));
}

TEST_F(LaunchTest, FirstStartShowsTheConsentViewAndNoLogo) {
    bootGame();
    auto* consent = dynamic_cast<YinSiView*>(MainLayer::getInstance()->getUINode());
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_NONE);
    EXPECT_FALSE(ButtonLayer::getInstance()->isVisible());
    EXPECT_TRUE(audio().effectPlayedSince("yinsizhengce_res/tanchukuang.mp3", 0));

    // The panel grows in for 0.5 s: a tap on "agree" meanwhile is taken and does nothing.
    host().tap(centreOfChild("agree"));
    // An accepted tap stores the flag at once, so 0.1 s is enough to tell that this one was
    // ignored, and it is still well inside the 0.5 s of growth.
    host().advance(0.1f);
    EXPECT_FALSE(eng::KeyValueStore::get().getBool("yinsi_agree", false));
    EXPECT_EQ(java().callCount("showAuthority"), 0u);

    // Before consent the Back key does nothing.
    host().pressKey(eng::kKeyBack);
    host().releaseKey(eng::kKeyBack);
    // Time runs on past the end of the panel's growth, so a late reaction to the Back key would
    // show up in the checks below too.
    host().advance(0.5f);
    EXPECT_EQ(scene()->getChildByName("tuichu_view"), nullptr);
    EXPECT_EQ(MainLayer::getInstance()->getUINode(), consent);
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_NONE);
}

TEST_F(LaunchTest, AgreeingStoresTheFlagAsksForPermissionsAndStartsTheLogo) {
    answers().splashCloseDelay = std::nullopt;
    bootGame();
    // Waits out the 0.5 s in which the panel grows in; an earlier tap would be ignored.
    host().advance(0.6f);
    // Taken before the tap, so that it serves both as the start for the sound checks and as the
    // zero of the permission delay.
    const double t0 = now();
    host().tap(centreOfChild("agree"));
    // Stored at the tap, before the logo exists.
    EXPECT_TRUE(eng::KeyValueStore::get().getBool("yinsi_agree", false));
    EXPECT_TRUE(audio().effectPlayedSince("doudou.mp3", t0));
    EXPECT_TRUE(audio().effectPlayedSince("yinsizhengce_res/tanjinkuang.mp3", t0));
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_NONE);
    // A second tap finds the buttons hidden.
    host().tap(centreOfChild("agree"));

    host().advance(0.6f);
    // Exactly one call also shows that the second tap did not agree again, and it guards the [0]
    // below.
    ASSERT_EQ(java().callCount("showAuthority"), 1u);
    // The request follows the tap by 0.2 s; the tolerance of 0.02 s is a little more than one
    // frame of 1/60 s.
    EXPECT_NEAR(java().callsTo("showAuthority")[0].time - t0, 0.2, 0.02);
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_LOGO);
    EXPECT_NE(dynamic_cast<LogoView*>(MainLayer::getInstance()->getUINode()), nullptr);
    EXPECT_EQ(MainLayer::getInstance()->getChildrenCount(), 1u);  // the consent view is gone

    // The next start goes straight to the logo.
    host().restart();
    // No time is advanced after the restart: the stored flag alone must bring up the logo. The
    // singletons are asked for again instead of keeping pointers from before the restart.
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_LOGO);
    EXPECT_NE(dynamic_cast<LogoView*>(MainLayer::getInstance()->getUINode()), nullptr);
}

TEST_F(LaunchTest, RefusingQuitsThroughTheJavaSideAndKeepsTheView) {
    bootGame();
    host().advance(0.6f);
    host().tap(centreOfChild("disagree"));
    EXPECT_EQ(java().callCount("onExit"), 1u);
    EXPECT_FALSE(eng::KeyValueStore::get().getBool("yinsi_agree", false));
    EXPECT_NE(dynamic_cast<YinSiView*>(MainLayer::getInstance()->getUINode()), nullptr);
    // Still responsive.
    host().tap(centreOfChild("disagree"));
    // The count runs on from the first tap, so 2 means that refusing, unlike agreeing, leaves the
    // buttons working.
    EXPECT_EQ(java().callCount("onExit"), 2u);
}

TEST_F(LaunchTest, StoredConsentGoesStraightToTheLogoWithoutOverlay) {
    answers().splashCloseDelay = std::nullopt;
    bootGame(true);
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_LOGO);
    EXPECT_NE(dynamic_cast<LogoView*>(MainLayer::getInstance()->getUINode()), nullptr);
    EXPECT_EQ(EffectLayer::getInstance()->getChildrenCount(), 0u);  // no loading overlay
    // getUINode() names only the current view, so the children are searched as well for a consent
    // view left beside the logo.
    for (eng::Node* n : MainLayer::getInstance()->getChildren()) EXPECT_EQ(dynamic_cast<YinSiView*>(n), nullptr);
}

TEST_F(LaunchTest, BackKeyOpensOneExitDialogOnTheRunningScene) {
    answers().splashCloseDelay = std::nullopt;
    bootGame(true);
    // Presses and other keys do nothing.
    host().pressKey(eng::kKeyBack);
    // Back has only been pressed and Menu only released, so neither half of the condition, the
    // right key and its release, is enough alone.
    host().releaseKey(eng::kKeyMenu);
    host().frame();
    EXPECT_EQ(scene()->getChildByName("tuichu_view"), nullptr);

    host().releaseKey(eng::kKeyBack);
    host().frame();
    eng::Node* dialog = scene()->getChildByName("tuichu_view");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(scene()->getChildren().back(), dialog);  // above every layer and the backdrop
    EXPECT_EQ(dialog->getLocalZOrder(), 0);

    host().releaseKey(eng::kKeyBack);
    host().frame();
    host().releaseKey(eng::kKeyBack);
    host().frame();
    int dialogs = 0;
    // Each match adds 1. Counting is needed because getChildByName returns a single node and would
    // not reveal a second dialog.
    for (eng::Node* n : scene()->getChildren()) dialogs += n->getName() == "tuichu_view";
    EXPECT_EQ(dialogs, 1);
}

TEST_F(LaunchTest, BackgroundStopsOnlyTheFrameLoop) {
    answers().splashCloseDelay = std::nullopt;
    bootGame(true);
    eng::Node* logo = MainLayer::getInstance()->getUINode();
    // Stops short of the logo's delay. Together with the 0.3 s after the return this makes 0.4 s
    // of running frames, within which showSplash must come; the 1 s spent in the background must
    // not count.
    host().advance(0.1f);
    EXPECT_EQ(java().callCount("showSplash"), 0u);
    const double t = now();
    // A count of all audio calls, so that any call made on going to the background, not just a new
    // sound, would be noticed.
    const size_t audioCalls = audio().calls().size();
    host().background();
    host().advance(1.f);
    EXPECT_EQ(now(), t);  // no frame ran
    EXPECT_EQ(audio().calls().size(), audioCalls);
    host().foreground();
    host().advance(0.3f);
    EXPECT_EQ(java().callCount("showSplash"), 1u);  // the logo's delay went on where it stopped
    EXPECT_EQ(MainLayer::getInstance()->getUINode(), logo);
    // Neither leaving nor returning may add to the scene, such as an exit dialog or a second set
    // of layers.
    EXPECT_EQ(scene()->getChildrenCount(), 6u);
}

TEST_F(LaunchTest, DraggedCopyOnEffectLayerTakesEveryNewTouch) {
    answers().splashCloseDelay = std::nullopt;
    bootGame(true);
    ProbeView* probe = BaseView::createView<ProbeView>();
    // Covers the window, so the taps at (500, 300) fall on the probe and only something asked
    // before it can keep them away.
    probe->setContentSize({1024, 680});
    MainLayer::getInstance()->addChild(probe);
    eng::Node* copy = eng::Node::create();
    copy->setName("drop_view");
    EffectLayer::getInstance()->addChild(copy);

    host().tap({500, 300}, 1);
    EXPECT_EQ(probe->began, 0);
    // A pop-up with its fixed priority -4 is still asked before the effect layer's -3.
    class Popup : public SUIView {
    public:
        // The comma expression counts the touch and then returns true, which claims it.
        bool onTouchBegan(eng::Touch*) override { return ++began, true; }
        int began = 0;
    };
    Popup* popup = BaseView::createView<Popup>();
    UiLayer::getInstance()->addChild(popup);
    host().tap({500, 300}, 1);
    EXPECT_EQ(popup->began, 1);
    popup->removeFromParent();
    // With the copy gone as well, the effect layer must let touches through again.
    copy->removeFromParent();
    host().tap({500, 300}, 1);
    // A total of 1 after three taps shows that the first two never reached the probe, and the
    // matching end shows that it received the whole touch.
    EXPECT_EQ(probe->began, 1);
    EXPECT_EQ(probe->ended, 1);
}

TEST_F(LaunchTest, PopUpsThatHideTheBannerOnUiLayer) {
    answers().splashCloseDelay = std::nullopt;
    bootGame(true);
    ScreenManager::getInstance()->changeScene(SCENE_JIUZHI, false);  // a scene with a banner
    // Entering the scene may already have made banner calls; clearing them lets the counts below
    // start from zero.
    java().clearCalls();
    eng::Node* popup = eng::Node::create();
    UiLayer::getInstance()->addHideBannerUI(popup);
    EXPECT_EQ(popup->getParent(), UiLayer::getInstance());
    EXPECT_EQ(java().callCount("hideBanner"), 1u);
    UiLayer::getInstance()->removeHideBannerUI(popup);
    // Removing the pop-up must both detach it from the layer and bring the banner back. From here
    // on only the layer is asked, since the pop-up may have been freed with its removal.
    EXPECT_EQ(UiLayer::getInstance()->getChildrenCount(), 0u);
    EXPECT_EQ(java().callCount("showBanner"), 1u);
}

}  // namespace
