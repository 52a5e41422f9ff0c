// The first-run privacy consent, played as a new player meets it: the panel growing in (touches
// claimed and ignored meanwhile), "agree" stored for good at once and leading on to the
// permissions and the logo, "disagree" quitting through the Java side, the policy link opening
// the policy panel above the view, a Java side without the methods, and nothing sent to the
// network or to the ad side before consent.
#include <fstream>
#include <iterator>
#include <string>

#include "engine/input/keyboard.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/platform/scripted_transport.h"
#include "services/yin_si_view.h"
#include "services/yin_si_zheng_ce_kuang_view.h"
#include "shell/app/button_layer.h"
#include "shell/app/logo_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/panel_registry.h"
#include "shell/core/sui_view.h"
#include "tests/support/game_session.h"

namespace {

// A view that claims every touch and counts them.
class Probe : public BaseView {
public:
    bool onTouchBegan(eng::Touch*) override { return ++began, true; }
    int began = 0;
};

// A policy panel that takes every touch (as the real one's close button and text area do) and
// closes when its second tap ends.
class PolicyPanel : public SUIView {
public:
    bool onTouchBegan(eng::Touch*) override { return ++began, true; }
    void onTouchEnded(eng::Touch*) override {
        if (began == 2) removeFromParent();
    }
    int began = 0;
};

class ConsentTest : public GameSession<> {
protected:
    void boot() {
        answers().splashCloseDelay = std::nullopt;
        ASSERT_TRUE(bootHost());
        consent = dynamic_cast<YinSiView*>(MainLayer::getInstance()->getUINode());
        ASSERT_NE(consent, nullptr);
    }
    static eng::ScriptedJavaSide& java() { return eng::ScriptedJavaSide::get(); }
    eng::Node* di() const { return consent->getUINode()->getChildByName("di"); }
    eng::Vec2 at(const char* button) const { return eng::Host::centreOf(di()->getChildByName(button)); }
    // What the panel's buttons stand at once it has grown (they are at a point while it is at
    // scale 0).
    eng::Vec2 grownAt(const char* button) const {
        eng::Node* b = di()->getChildByName(button);
        const float scale = di()->getScale();
        di()->setScale(1.f);
        const eng::Vec2 p = eng::Host::centreOf(b);
        di()->setScale(scale);
        return p;
    }
    static bool agreed() { return eng::KeyValueStore::get().getBool("yinsi_agree", false); }
    static int played(const std::string& file) { return playedSince(file, 0); }
    static bool onLogo() {
        return ScreenManager::getInstance()->currentScene == SCENE_LOGO &&
               dynamic_cast<LogoView*>(MainLayer::getInstance()->getUINode()) != nullptr;
    }

    YinSiView* consent = nullptr;
};

TEST_F(ConsentTest, TouchesDuringTheScaleInAreClaimedAndIgnored) {
    ASSERT_NO_FATAL_FAILURE(boot());
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_NONE);
    EXPECT_FALSE(ButtonLayer::getInstance()->isVisible());
    EXPECT_EQ(played("yinsizhengce_res/tanchukuang.mp3"), 1);
    EXPECT_EQ(worldOf(di()), eng::Vec2(512, 340));  // centred on the window
    Probe* below = BaseView::createView<Probe>();
    MainLayer::getInstance()->addChild(below, -1);
    frames(1);

    const eng::Vec2 agree = grownAt("agree"), disagree = grownAt("disagree");
    seconds(0.2);
    EXPECT_GT(di()->getScale(), 0.f);
    host().tap(agree);
    seconds(0.1);
    host().tap(disagree);
    host().tap(grownAt("yinsi_lianjie"));
    EXPECT_FALSE(consent->isTouchEnabled());
    EXPECT_FALSE(agreed());
    EXPECT_EQ(java().callCount("onExit"), 0u);
    EXPECT_EQ(played("doudou.mp3"), 0);
    EXPECT_EQ(below->began, 0);  // claimed, not passed on

    seconds(0.2);  // the scale-in has ended
    EXPECT_TRUE(consent->isTouchEnabled());
    EXPECT_FLOAT_EQ(di()->getScale(), 1.f);
    host().tap({20, 20});  // off the buttons: claimed, no effect
    EXPECT_EQ(below->began, 0);
    EXPECT_EQ(played("doudou.mp3"), 0);
    host().tap(at("disagree"));
    EXPECT_EQ(java().callCount("onExit"), 1u);
}

TEST_F(ConsentTest, AgreeStoresAtOnceAsksForPermissionsThenShowsTheLogoAndASecondTapDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(boot());
    seconds(0.6);
    const double t0 = now();
    host().press(at("agree"));
    frames(1);
    EXPECT_TRUE(agreed());
    EXPECT_FALSE(di()->isVisible());
    EXPECT_EQ(played("doudou.mp3"), 1);
    EXPECT_EQ(played("yinsizhengce_res/tanjinkuang.mp3"), 1);
    host().release(at("agree"));
    frames(1);
    host().tap(at("agree"));  // "di" is hidden: nothing passes the hit test
    EXPECT_EQ(played("doudou.mp3"), 1);
    EXPECT_EQ(played("yinsizhengce_res/tanjinkuang.mp3"), 1);

    ASSERT_TRUE(waitFor([] { return java().callCount("showAuthority") > 0; }, 1.f));
    EXPECT_NEAR(java().callsTo("showAuthority")[0].time - t0, 0.2, 1.5 / 60);
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_NONE);
    ASSERT_TRUE(waitFor(onLogo, 1.f));
    EXPECT_NEAR(now() - t0, 0.5, 1.5 / 60);
    EXPECT_TRUE(overlayGone());  // no loading overlay
    EXPECT_EQ(MainLayer::getInstance()->getChildrenCount(), 1u);  // the consent view is gone
    seconds(1.0);
    EXPECT_EQ(java().callCount("showAuthority"), 1u);
}

TEST_F(ConsentTest, TheFlagSurvivesARestartRightAfterAgree) {
    ASSERT_NO_FATAL_FAILURE(boot());
    seconds(0.6);
    host().press(at("agree"));
    frames(1);
    // On the disk as soon as the tap's frame has ended, whatever happens next.
    std::ifstream file(dataDir() + "/settings.kv");
    const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("b yinsi_agree 1"), std::string::npos) << stored;
    ASSERT_TRUE(host().restart());  // the app ends before the logo was shown
    EXPECT_TRUE(agreed());
    EXPECT_TRUE(onLogo());
    for (eng::Node* n : MainLayer::getInstance()->getChildren()) EXPECT_EQ(dynamic_cast<YinSiView*>(n), nullptr);
    EXPECT_EQ(played("yinsizhengce_res/tanchukuang.mp3"), 0);
}

TEST_F(ConsentTest, AJavaSideWithoutTheMethodsLeavesRefusalOpenAndAgreementWorking) {
    ASSERT_NO_FATAL_FAILURE(boot());
    java().undefine("onExit", "()V");
    java().undefine("showAuthority", "()V");
    seconds(0.6);
    host().tap(at("disagree"));
    host().tap(at("disagree"));
    EXPECT_EQ(played("doudou.mp3"), 2);
    EXPECT_EQ(java().callCount("onExit"), 0u);
    EXPECT_EQ(MainLayer::getInstance()->getUINode(), consent);
    EXPECT_TRUE(di()->isVisible());
    EXPECT_FALSE(agreed());

    host().tap(at("agree"));
    EXPECT_TRUE(agreed());
    ASSERT_TRUE(waitFor(onLogo, 1.f));
    EXPECT_EQ(java().callCount("showAuthority"), 0u);
}

TEST_F(ConsentTest, ThePolicyLinkOpensThePanelWhichTakesTouchesUntilItCloses) {
    ASSERT_NO_FATAL_FAILURE(boot());
    seconds(0.6);
    eng::Scene* scene = eng::Engine::instance().runningScene();
    host().tap(at("yinsi_lianjie"));
    EXPECT_EQ(played("doudou.mp3"), 1);
    YinSiZhengCeKuangView* shipped = nullptr;
    for (eng::Node* n : scene->getChildren())
        if (auto* p = dynamic_cast<YinSiZhengCeKuangView*>(n)) shipped = p;
    ASSERT_NE(shipped, nullptr);  // on the running scene, above every layer
    EXPECT_EQ(scene->getChildren().back(), shipped);
    EXPECT_EQ(MainLayer::getInstance()->getUINode(), consent);
    EXPECT_EQ(java().callCount("hideBanner"), 0u);  // before the first scene the banner is left alone
    shipped->removeFromParent();

    // With a panel that takes touches: the consent buttons cannot be pressed while it is open.
    PolicyPanel* panel = nullptr;
    PanelRegistry::get().add(Panel::PolicyText, [&panel] { return panel = BaseView::createView<PolicyPanel>(); });
    host().tap(at("yinsi_lianjie"));
    ASSERT_NE(panel, nullptr);
    eng::RefPtr<PolicyPanel> keep(panel);
    host().tap(at("agree"));
    EXPECT_EQ(panel->began, 1);
    EXPECT_FALSE(agreed());
    host().tap(at("disagree"));  // the panel's second tap closes it
    EXPECT_EQ(keep->getParent(), nullptr);
    EXPECT_EQ(java().callCount("onExit"), 0u);
    // Closed: the view is as it was and its buttons work.
    host().tap(at("agree"));
    EXPECT_TRUE(agreed());
    ASSERT_TRUE(waitFor(onLogo, 1.f));
}

TEST_F(ConsentTest, BeforeConsentOnlyThePolicyTextGoesToTheNetworkNoAdsAndBackDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(boot());
    seconds(0.6);
    host().tap(at("yinsi_lianjie"));
    host().pressKey(eng::kKeyBack);
    host().releaseKey(eng::kKeyBack);
    seconds(3.0);
    EXPECT_EQ(eng::Engine::instance().runningScene()->getChildByName("tuichu_view"), nullptr);
    // The panel the link opened asks for the policy text, and nothing else goes out.
    ASSERT_FALSE(host().http().requests().empty());
    for (const auto& r : host().http().requests()) EXPECT_EQ(r.tag, "http_yinsizhengce") << r.url;
    for (const char* method : {"onAllInit", "showBanner", "showInterstitial", "showRewardVideo", "showSplash",
                               "showAuthority", "onApp", "onCommon"})
        EXPECT_EQ(java().callCount(method), 0u) << method;
    EXPECT_EQ(MainLayer::getInstance()->getUINode(), consent);

    // After consent the Back key opens the exit dialog.
    for (eng::Node* n : eng::Engine::instance().runningScene()->getChildren())
        if (dynamic_cast<YinSiZhengCeKuangView*>(n)) n->removeFromParent();
    host().tap(at("agree"));
    ASSERT_TRUE(waitFor(onLogo, 1.f));
    host().releaseKey(eng::kKeyBack);
    frames(1);
    EXPECT_NE(eng::Engine::instance().runningScene()->getChildByName("tuichu_view"), nullptr);
}

}  // namespace
