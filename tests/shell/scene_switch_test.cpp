// The scene switcher: the timeline with and without the loading overlay, a second switch during
// an overlay, the logo's splash request, the per-scene ads, music and views, and the face
// snapshot when leaving makeup.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/action/actions.h"
#include "games/care/qxgame_cai_gou_view.h"
#include "games/care/qxgame_jiu_zhi_view.h"
#include "games/care/qxgame_spa_view.h"
#include "games/cooking_hair/qxgame_wei_shi_view.h"
#include "games/cooking_hair/qxgame_zhi_zuo_tou_fa_view.h"
#include "games/dressup/qxgame_hua_zhuang_view.h"
#include "games/dressup/qxgame_zhan_shi_view.h"
#include "games/dressup/qxgame_zhi_zuo_ma_an_view.h"
#include "games/dressup/qxgame_zhuang_ban_view.h"
#include "services/yin_si_zheng_ce_manager.h"
#include "shell/app/button_layer.h"
#include "shell/app/home_view.h"
#include "shell/app/loading_view.h"
#include "shell/app/logo_view.h"
#include "shell/app/map_view.h"
#include "shell/app/screen_manager.h"
#include "shell/app/trophy_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "shell/core/sound_manager.h"
#include "shell/core/ui_layer.h"
#include "shell_session.h"

namespace {

class SceneSwitchTest : public ShellSession {
protected:
    // Consent given, the logo up, the splash answered only when a test asks for it.
    void SetUp() override {
        ShellSession::SetUp();
        answers().splashCloseDelay = std::nullopt;
        bootGame(true);
    }
    static ScreenManager* screens() { return ScreenManager::getInstance(); }
    static eng::Node* currentView() { return MainLayer::getInstance()->getUINode(); }
    static LoadingView* overlay() {
        for (eng::Node* n : EffectLayer::getInstance()->getChildren())
            if (auto* v = dynamic_cast<LoadingView*>(n)) return v;
        return nullptr;
    }
    // Switches without the overlay from the logo to `scene`, as a first step of a test.
    void enter(CURRENTSCENE scene) { screens()->changeScene(scene, false); }
    // The typewriter's action on the running scene.
    static void startTypewriter() {
        eng::Action* typing = eng::RepeatForever::create(eng::Delay::create(1.f / 15));
        typing->setTag(ScreenManager::kTypewriterTag);
        scene()->runAction(typing);
    }
};

TEST_F(SceneSwitchTest, OverlayTimeline) {
    enter(SCENE_MAP);
    eng::Node* oldView = currentView();
    eng::RefPtr<eng::Node> keepOld(oldView);
    ProbeView* popup = BaseView::createView<ProbeView>();
    UiLayer::getInstance()->addChild(popup);
    eng::Node* hand = eng::Node::create();
    hand->setName("click_head");
    EffectLayer::getInstance()->addChild(hand);
    SoundManager::getInstance()->playLoopEffect("shui.mp3");
    startTypewriter();
    const unsigned purges = eng::Engine::instance().purgeCount();
    const double t0 = now();

    screens()->changeScene(SCENE_JIUZHI, true);
    // At once: the target is recorded, EffectLayer holds only the new overlay.
    EXPECT_EQ(screens()->currentScene, SCENE_JIUZHI);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(EffectLayer::getInstance()->getChildrenCount(), 1u);
    EXPECT_EQ(overlay()->getLocalZOrder(), ScreenManager::kLoadingZ);
    EXPECT_EQ(currentView(), oldView);
    EXPECT_TRUE(overlay()->getChildByName("loading"));
    EXPECT_EQ(overlay()->getChildByName("loading")->getOpacity(), 0);

    // Until 0.3 s the old screen stays under the fading-in overlay. Guide hands put up
    // meanwhile go with the clear step; other effects stay.
    frames(6);
    for (const char* name : {"click_head", "move_head", "sparkle"}) {
        eng::Node* n = eng::Node::create();
        n->setName(name);
        EffectLayer::getInstance()->addChild(n);
    }
    frames(11);
    EXPECT_EQ(currentView(), oldView);
    EXPECT_NE(scene()->getActionByTag(ScreenManager::kTypewriterTag), nullptr);
    frames(1);  // 0.3 s: the clear step
    EXPECT_EQ(overlay()->getChildByName("loading")->getOpacity(), 255);
    EXPECT_EQ(currentView(), nullptr);
    EXPECT_EQ(MainLayer::getInstance()->getChildrenCount(), 0u);
    EXPECT_EQ(oldView->getParent(), nullptr);
    EXPECT_EQ(UiLayer::getInstance()->getChildrenCount(), 0u);
    EXPECT_EQ(scene()->getActionByTag(ScreenManager::kTypewriterTag), nullptr);
    EXPECT_TRUE(audio().loopsRunning().empty());
    EXPECT_EQ(eng::Engine::instance().purgeCount(), purges);
    EXPECT_EQ(EffectLayer::getInstance()->getChildByName("click_head"), nullptr);
    EXPECT_EQ(EffectLayer::getInstance()->getChildByName("move_head"), nullptr);
    EXPECT_NE(EffectLayer::getInstance()->getChildByName("sparkle"), nullptr);

    frames(30);  // 0.8 s: the purge
    EXPECT_EQ(eng::Engine::instance().purgeCount(), purges + 1);
    EXPECT_EQ(currentView(), nullptr);
    frames(29);  // 1.283 s
    EXPECT_EQ(currentView(), nullptr);
    frames(1);  // 1.3 s: the new scene
    EXPECT_NE(dynamic_cast<QXGAMEJiuZhiView*>(currentView()), nullptr);
    EXPECT_FALSE(overlay()->hasGrid());
    frames(12);  // 1.5 s: the overlay starts to dissolve
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(overlay()->hasGrid());
    frames(89);  // 2.983 s
    ASSERT_NE(overlay(), nullptr);
    frames(1);  // 3.0 s: gone
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_NEAR(now() - t0, 3.0, 1e-6);
}

TEST_F(SceneSwitchTest, OverlaySwallowsTouchesUntilItIsGone) {
    enter(SCENE_MAP);
    screens()->changeScene(SCENE_JIUZHI, true);
    // A claiming view drawn below the overlay: on MainLayer (where the screens live).
    eng::RefPtr<ProbeView> below(BaseView::createView<ProbeView>());
    MainLayer::getInstance()->addChild(below.get());
    host().tap({512, 340});
    EXPECT_EQ(below->began, 0);
    host().advance(1.5f);
    host().tap({100, 600});
    EXPECT_EQ(below->began, 0);
    host().advance(1.3f);  // still there at 2.9 s (the clear step took the probe; add a new one)
    ProbeView* later = BaseView::createView<ProbeView>();
    MainLayer::getInstance()->addChild(later);
    host().tap({512, 340});
    EXPECT_EQ(later->began, 0);
    host().advance(0.1f);
    ASSERT_EQ(overlay(), nullptr);
    host().tap({512, 340});
    EXPECT_EQ(later->began, 1);
}

TEST_F(SceneSwitchTest, WithoutOverlayEverythingHappensAtOnce) {
    enter(SCENE_MAP);
    eng::RefPtr<eng::Node> oldView(currentView());
    ProbeView* popup = BaseView::createView<ProbeView>();
    UiLayer::getInstance()->addChild(popup);
    eng::Node* particle = eng::Node::create();
    EffectLayer::getInstance()->addChild(particle);
    SoundManager::getInstance()->playLoopEffect("shui.mp3");
    startTypewriter();

    screens()->changeScene(SCENE_SPA, false);
    EXPECT_EQ(screens()->currentScene, SCENE_SPA);
    EXPECT_EQ(oldView->getParent(), nullptr);
    EXPECT_NE(dynamic_cast<QXGAMESpaView*>(currentView()), nullptr);
    EXPECT_EQ(MainLayer::getInstance()->getChildrenCount(), 1u);
    EXPECT_EQ(EffectLayer::getInstance()->getChildrenCount(), 0u);  // no overlay, effects gone
    EXPECT_EQ(scene()->getActionByTag(ScreenManager::kTypewriterTag), nullptr);
    // Left as they are: the pop-up layer and the sounds.
    EXPECT_EQ(popup->getParent(), UiLayer::getInstance());
    EXPECT_TRUE(audio().isLoopRunning("shui.mp3"));
}

TEST_F(SceneSwitchTest, ASecondSwitchRemovesTheOverlayAndItsPendingSteps) {
    enter(SCENE_MAP);
    const unsigned purges = eng::Engine::instance().purgeCount();
    screens()->changeScene(SCENE_JIUZHI, true);
    host().advance(0.5f);  // cleared, not yet purged
    ProbeView* popup = BaseView::createView<ProbeView>();
    UiLayer::getInstance()->addChild(popup);

    screens()->changeScene(SCENE_CAIGOU, false);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_NE(dynamic_cast<QXGAMECaiGouView*>(currentView()), nullptr);
    host().advance(3.f);
    EXPECT_EQ(eng::Engine::instance().purgeCount(), purges);  // the first switch's steps never ran
    EXPECT_EQ(MainLayer::getInstance()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<QXGAMECaiGouView*>(currentView()), nullptr);
    EXPECT_EQ(popup->getParent(), UiLayer::getInstance());
    EXPECT_EQ(screens()->currentScene, SCENE_CAIGOU);

    // Two overlays in a row: the later one wins, and builds only its own scene (the first one
    // has run its purge at 0.8 s, not its build at 1.3 s).
    screens()->changeScene(SCENE_JIUZHI, true);
    host().advance(1.f);
    EXPECT_EQ(eng::Engine::instance().purgeCount(), purges + 1);
    screens()->changeScene(SCENE_SPA, true);
    EXPECT_EQ(EffectLayer::getInstance()->getChildrenCount(), 1u);
    host().advance(1.3f);
    EXPECT_NE(dynamic_cast<QXGAMESpaView*>(currentView()), nullptr);
    EXPECT_EQ(MainLayer::getInstance()->getChildrenCount(), 1u);
    host().advance(2.f);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(eng::Engine::instance().purgeCount(), purges + 2);
}

TEST_F(SceneSwitchTest, LogoAsksForTheSplashAfterPointThreeSeconds) {
    // The logo was built at launch (time 0) and entered with it.
    ASSERT_NE(dynamic_cast<LogoView*>(currentView()), nullptr);
    frames(17);
    EXPECT_EQ(java().callCount("showSplash"), 0u);
    frames(1);
    ASSERT_EQ(java().callCount("showSplash"), 1u);
    EXPECT_NEAR(java().callsTo("showSplash")[0].time, 0.3, 1e-6);
    // No timer of its own leads on.
    host().advance(10.f);
    EXPECT_EQ(screens()->currentScene, SCENE_LOGO);
    EXPECT_EQ(java().callCount("showSplash"), 1u);
    // The logo asks for no banner and plays no music.
    EXPECT_EQ(java().callCount("showBanner"), 0u);
    EXPECT_EQ(audio().musicState(), eng::MusicState::None);
}

TEST_F(SceneSwitchTest, SplashClosedLeadsToTheTitle) {
    answers().splashCloseDelay = 1.0;
    bootGame(true);
    host().advance(0.3f);  // the splash request
    host().advance(1.f);   // the Java side closes the splash
    host().advance(0.3f);  // 0.3 s later the switch starts
    EXPECT_EQ(screens()->currentScene, SCENE_HOME);
    EXPECT_NE(overlay(), nullptr);
    host().advance(1.3f);
    EXPECT_NE(dynamic_cast<HomeView*>(currentView()), nullptr);
}

// What entering each scene asks of the Java side and which view it builds.
TEST_F(SceneSwitchTest, PerSceneAdsMusicAndViews) {
    struct Row {
        CURRENTSCENE scene;
        bool interstitial, splash;
        std::function<bool(eng::Node*)> isView;
    };
    auto is = [](auto* typed) {
        using T = std::remove_pointer_t<decltype(typed)>;
        return std::function<bool(eng::Node*)>([](eng::Node* n) { return dynamic_cast<T*>(n) != nullptr; });
    };
    const Row rows[] = {
        {SCENE_HOME, false, false, is((HomeView*)nullptr)},
        {SCENE_MAP, false, false, is((MapView*)nullptr)},
        {SCENE_TROPHY, false, false, is((TrophyView*)nullptr)},
        {SCENE_JIUZHI, true, false, is((QXGAMEJiuZhiView*)nullptr)},
        {SCENE_SPA, true, false, is((QXGAMESpaView*)nullptr)},
        {SCENE_CAIGOU, true, false, is((QXGAMECaiGouView*)nullptr)},
        {SCENE_WEISHI, false, false, is((QXGAMEWeiShiView*)nullptr)},
        {SCENE_TOUFA, false, true, is((QXGAMEZhiZuoTouFaView*)nullptr)},
        {SCENE_HUAZHUANG, true, false, is((QXGAMEHuaZhuangView*)nullptr)},
        {SCENE_ZHUANGBAN, true, false, is((QXGAMEZhuangBanView*)nullptr)},
        {SCENE_MAAN, true, false, is((QXGAMEZhiZuoMaAnView*)nullptr)},
        {SCENE_ZHANSHI, false, false, is((QXGAMEZhanShiView*)nullptr)},
    };
    host().advance(1.f);  // past the logo's splash request
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "scene " << r.scene);
        // Spaced by more than the interstitials' 10-second spacing.
        host().advance(10.5f);
        java().clearCalls();
        audio().clearCalls();
        screens()->changeScene(r.scene, false);
        EXPECT_EQ(java().callCount("hideBanner"), 1u);
        EXPECT_EQ(java().callCount("showInterstitial"), r.interstitial ? 1u : 0u);
        EXPECT_EQ(java().callCount("showSplash"), r.splash ? 1u : 0u);
        EXPECT_EQ(java().callCount("showBanner"), r.scene >= SCENE_TROPHY ? 1u : 0u);
        EXPECT_TRUE(r.isView(currentView()));
        EXPECT_EQ(MainLayer::getInstance()->getChildrenCount(), 1u);
        EXPECT_EQ(ButtonLayer::getInstance()->getNextColor(), eng::Color3B::white());
        EXPECT_EQ(ButtonLayer::getInstance()->isVisible(), r.scene != SCENE_HOME);
        // The music restarts from its beginning, except on the first title visit.
        std::vector<eng::AudioCall::Kind> music;
        for (const eng::AudioCall& c : audio().calls())
            if (c.kind == eng::AudioCall::Kind::StopMusic || c.kind == eng::AudioCall::Kind::PlayMusic)
                music.push_back(c.kind);
        if (r.scene == SCENE_HOME)
            EXPECT_EQ(music, std::vector<eng::AudioCall::Kind>{eng::AudioCall::Kind::PlayMusic});
        else
            EXPECT_EQ(music, (std::vector<eng::AudioCall::Kind>{eng::AudioCall::Kind::StopMusic,
                                                                  eng::AudioCall::Kind::PlayMusic}));
        EXPECT_EQ(audio().musicFile(), "sound/bg.mp3");
        EXPECT_TRUE(audio().musicLoop());
    }
}

TEST_F(SceneSwitchTest, FirstTitleVisitInitialisesTheJavaSideOnce) {
    EXPECT_FALSE(DataManager::getInstance()->getFirstHome());
    java().clearCalls();
    screens()->changeScene(SCENE_HOME, false);
    EXPECT_EQ(java().callCount("onAllInit"), 1u);
    EXPECT_EQ(YinSiZhengCeManager::getInstance()->requestCount(), 1);
    EXPECT_TRUE(DataManager::getInstance()->getFirstHome());
    screens()->changeScene(SCENE_MAP, false);
    screens()->changeScene(SCENE_HOME, false);
    EXPECT_EQ(java().callCount("onAllInit"), 1u);
    EXPECT_EQ(YinSiZhengCeManager::getInstance()->requestCount(), 1);
}

TEST_F(SceneSwitchTest, OutOfRangeSceneBuildsNothingButAsksForTheBanner) {
    enter(SCENE_MAP);
    java().clearCalls();
    screens()->changeScene(CURRENTSCENE(14), false);
    EXPECT_EQ(currentView(), nullptr);
    EXPECT_EQ(MainLayer::getInstance()->getChildrenCount(), 0u);
    EXPECT_EQ(java().callCount("showBanner"), 1u);
}

TEST_F(SceneSwitchTest, LeavingMakeupWithTheOverlayTakesOneFaceSnapshot) {
    enter(SCENE_HUAZHUANG);
    ASSERT_EQ(DataManager::getInstance()->getSaveFaceYDQXGAME(), nullptr);
    screens()->changeScene(SCENE_ZHUANGBAN, true);
    frames(11);
    EXPECT_EQ(DataManager::getInstance()->getSaveFaceYDQXGAME(), nullptr);
    frames(1);  // 0.2 s
    eng::RenderTexture* face = DataManager::getInstance()->getSaveFaceYDQXGAME();
    ASSERT_NE(face, nullptr);
    host().advance(3.f);
    EXPECT_EQ(DataManager::getInstance()->getSaveFaceYDQXGAME(), face);  // exactly one
    EXPECT_NE(dynamic_cast<QXGAMEZhuangBanView*>(currentView()), nullptr);
}

TEST_F(SceneSwitchTest, LeavingMakeupWithoutTheOverlayTakesNone) {
    enter(SCENE_HUAZHUANG);
    screens()->changeScene(SCENE_MAP, false);
    host().advance(1.f);
    EXPECT_EQ(DataManager::getInstance()->getSaveFaceYDQXGAME(), nullptr);
    // Leaving another scene takes none either.
    enter(SCENE_ZHUANGBAN);
    screens()->changeScene(SCENE_MAP, true);
    host().advance(3.f);
    EXPECT_EQ(DataManager::getInstance()->getSaveFaceYDQXGAME(), nullptr);
}

}  // namespace
