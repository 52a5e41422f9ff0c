// The Java bridge: the banner's state and the screen's lift, the banner height answer, the
// outgoing static methods with their names and signatures, the natives the Java side calls back
// (installed apps, splash closed, ads ready and closed) and a Java side that lacks methods.

#include <climits>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/platform/java_natives.h"
#include "engine/platform/scripted_transport.h"
#include "services/app_manager.h"
#include "services/yin_si_zheng_ce_kuang_view.h"
#include "shell/app/screen_manager.h"
#include "shell/app/sdk_natives.h"
#include "shell/core/data_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/language_manager.h"
#include "shell/core/main_layer.h"
#include "shell/core/reward_video_manager.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"
#include "shell_session.h"

namespace {

// Checks both directions of the Java bridge against a scripted Java side, which records each
// outgoing static call and lets a test invoke the natives by class and method name. Most tests
// start with bootOnLogo, which must run before sdk is used because it fills that pointer. They
// then write currentScene directly to reach scene-dependent branches without the side effects of a
// real scene change. Results are read back from state shared through singletons: the banner flags
// in SDKManager, the backdrop nodes, the main layer's y, the music volume and the list of recorded
// calls.
class SdkBridgeTest : public ShellSession {
protected:
    // Boots past consent onto the logo and stays there (no splash report).
    void bootOnLogo() {
        // With the default delay the scripted side reports the splash closed 1 s after it was
        // asked for, and the game would leave the logo in the middle of a test.
        answers().splashCloseDelay = std::nullopt;
        bootGame(true);
        // The ASSERT_ macros return from the enclosing function without a value, so this helper
        // has to stay void and hands the manager over through the sdk field.
        ASSERT_TRUE(booted);
        ASSERT_EQ(ScreenManager::getInstance()->currentScene, SCENE_LOGO);
        sdk = SDKManager::getInstance();
        // Drops the calls made while booting, so that call counts in the tests start from zero.
        java().clearCalls();
    }
    // The two nodes must be shown and hidden together. Each call checks that they agree, after
    // which the state of one answers for both.
    bool backdropShown() const {
        eng::Node* bg = scene()->getChildByName("banner_bg");
        eng::Node* ads = scene()->getChildByName("__ads");
        EXPECT_TRUE(bg && ads);
        EXPECT_EQ(bg->isVisible(), ads->isVisible());
        return bg->isVisible();
    }
    // The main layer rests at y 0 and is raised by the banner height while a banner is shown, for
    // example to 65 for the answer "50".
    static float lift() { return MainLayer::getInstance()->getPositionY(); }
    void setFlags(bool visible, bool success, bool close) {
        sdk->setBannerVisible(visible);
        sdk->setBannerSuccess(success);
        sdk->setBannerClose(close);
    }
    // Keeps the names in the order the calls were made, so comparing with a list checks their
    // number and their order at once.
    std::vector<std::string> callNames() const {
        std::vector<std::string> names;
        for (const eng::JavaCall& c : java().calls()) names.push_back(c.method);
        return names;
    }

    // Null until bootOnLogo has run, and fetched again on each call of it, as in the test that
    // boots once per case.
    SDKManager* sdk = nullptr;
};

// Each row sets flags and display, fires one event and compares everything the event may change. A
// show request is refused on the logo, title and map and after a close: flags stay as they were
// and Java is not called. Otherwise the banner becomes wanted and showBanner goes out, but the
// backdrop and the lift also need a loaded banner. Hiding clears the display and keeps the flags,
// while a close by the user also drops the wanted and loaded flags.
TEST_F(SdkBridgeTest, BannerStateTableRowByRow) {
    bootOnLogo();
    using Names = std::vector<std::string>;
    struct Row {
        // Label printed with a failed expectation, since the line number is the same for all rows.
        const char* what;
        int scene;
        bool visible, success, close;  // before
        // Receives the manager as an argument. The two native events ignore it because they enter
        // through the registered natives, as a call from Java would.
        std::function<void(SDKManager*)> event;
        bool visibleAfter, successAfter, closeAfter;
        bool shown;     // backdrop shown after the event
        float lifted;   // MainLayer's y after the event
        Names calls;    // Java calls the event made
    };
    const auto show = [](SDKManager* s) { s->showBanner(); };
    const auto hide = [](SDKManager* s) { s->hideBanner(); };
    const auto loaded = [](SDKManager*) { eng::ScriptedJavaSide::get().callNative("ADBannerManager", "onBannerSuccess"); };
    const auto closed = [](SDKManager*) { eng::ScriptedJavaSide::get().callNative("ADBannerManager", "onBannerClose"); };
    // Compare "loaded again" with "loaded while wanted": both end lifted at 65, but the first
    // finds the banner already loaded and does not ask Java for the height again. In "show with a
    // loaded banner" the height is asked for before showBanner is sent, and the order in the list
    // matters.
    const Row rows[] = {
        {"show on the logo", SCENE_LOGO, false, true, false, show, false, true, false, false, 0, {}},
        {"show on the title", SCENE_HOME, false, true, false, show, false, true, false, false, 0, {}},
        {"show on the map", SCENE_MAP, false, true, false, show, false, true, false, false, 0, {}},
        {"show after a close", SCENE_SPA, false, true, true, show, false, true, true, false, 0, {}},
        {"show before any banner loaded", SCENE_TROPHY, false, false, false, show, true, false, false, false, 0,
         {"showBanner"}},
        {"show with a loaded banner", SCENE_JIUZHI, false, true, false, show, true, true, false, true, 65,
         {"getBannerHeight", "showBanner"}},
        {"hide keeps the flags", SCENE_SPA, true, true, false, hide, true, true, false, false, 0, {"hideBanner"}},
        {"hide after a close", SCENE_SPA, false, false, true, hide, false, false, true, false, 0, {"hideBanner"}},
        {"loaded again", SCENE_SPA, true, true, false, loaded, true, true, false, true, 65, {}},
        {"loaded while not wanted", SCENE_SPA, false, false, false, loaded, false, true, false, false, 0, {}},
        {"loaded while wanted", SCENE_MAP, true, false, false, loaded, true, true, false, true, 65,
         {"getBannerHeight"}},
        {"closed by the user", SCENE_ZHANSHI, true, true, false, closed, false, false, true, false, 0, {}},
        {"closed before loading", SCENE_ZHANSHI, true, false, false, closed, false, false, true, false, 0, {}},
    };
    for (const Row& r : rows) {
        // Assigned directly because changeScene hides the banner first, which would disturb the
        // row's starting state and add Java calls.
        ScreenManager::getInstance()->currentScene = static_cast<CURRENTSCENE>(r.scene);
        setFlags(r.visible, r.success, r.close);
        // Each row starts from the display its flags describe: shown and lifted when wanted and loaded.
        const bool wasShown = r.visible && r.success;
        scene()->getChildByName("banner_bg")->setVisible(wasShown);
        scene()->getChildByName("__ads")->setVisible(wasShown);
        // 65 is the scripted height answer 50 plus the fixed 15. A row whose event leaves the
        // display alone must still find this value afterwards.
        MainLayer::getInstance()->setPositionY(wasShown ? 65.f : 0.f);
        // Cleared after the setup, so that the list compared below holds just what the event
        // itself caused.
        java().clearCalls();

        r.event(sdk);
        EXPECT_EQ(sdk->getBannerVisible(), r.visibleAfter) << r.what;
        EXPECT_EQ(sdk->getBannerSuccess(), r.successAfter) << r.what;
        EXPECT_EQ(sdk->getBannerClose(), r.closeAfter) << r.what;
        EXPECT_EQ(backdropShown(), r.shown) << r.what;
        EXPECT_FLOAT_EQ(lift(), r.lifted) << r.what;
        EXPECT_EQ(callNames(), r.calls) << r.what;
    }
}

// Follows the loaded flag through real scene changes: a banner that loads before anything asked
// for it stays hidden, and the loaded flag lets the next accepted request show it at once.
TEST_F(SdkBridgeTest, BannerLoadedBeforeItIsWantedShowsWithTheNextRequest) {
    bootOnLogo();
    java().callNative("ADBannerManager", "onBannerSuccess");
    EXPECT_TRUE(sdk->getBannerSuccess());
    EXPECT_FALSE(backdropShown());

    ScreenManager::getInstance()->changeScene(SCENE_MAP, false);  // the map asks and is refused
    EXPECT_FALSE(backdropShown());
    EXPECT_EQ(java().callCount("showBanner"), 0u);

    ScreenManager::getInstance()->changeScene(SCENE_JIUZHI, false);  // a mini-game
    EXPECT_TRUE(backdropShown());
    EXPECT_FLOAT_EQ(lift(), 65.f);
    // Counted since the boot, so this single call also proves that the map's earlier request never
    // reached Java.
    EXPECT_EQ(java().callCount("showBanner"), 1u);

    ScreenManager::getInstance()->changeScene(SCENE_MAP, false);  // every change hides it first
    EXPECT_FALSE(backdropShown());
    EXPECT_FLOAT_EQ(lift(), 0.f);
    // The wanted flag is still set from the mini-game, because hiding does not clear it and the
    // map's refused request does not touch it.
    EXPECT_TRUE(sdk->getBannerVisible());
}

// The height is the leading integer of Java's text plus 15. Leading blanks and trailing letters
// are tolerated, so "  120px" gives 120 + 15 = 135, and text without a number counts as 0 and
// gives 15.
TEST_F(SdkBridgeTest, BannerHeightIsTheAnswerPlusFifteen) {
    struct Case {
        // No value means that Java gives no answer at all, which is a different case from an empty
        // string although both end at 15.
        std::optional<std::string> answer;
        int height;
    };
    // 2147483632 + 15 is exactly INT_MAX, the largest sum that fits. One more would overflow, so
    // larger answers stay at INT_MAX. An answer below the int range is first clamped to INT_MIN,
    // and adding 15 to that cannot overflow.
    const Case cases[] = {{std::string("50"), 65}, {std::nullopt, 15}, {std::string("abc"), 15},
                          {std::string(""), 15},   {std::string("  120px"), 135}, {std::string("-5"), 10},
                          // Absurd answers saturate instead of overflowing.
                          {std::string("2147483632"), INT_MAX}, {std::string("2147483647"), INT_MAX},
                          {std::string("99999999999"), INT_MAX}, {std::string("-99999999999"), INT_MIN + 15}};
    for (const Case& c : cases) {
        answers().bannerHeight = c.answer;
        bootOnLogo();
        EXPECT_EQ(SDKManager::getInstance()->getBannerHeight(), c.height) << c.answer.value_or("(missing)");
        // Without a loaded banner showBanner would neither read the height nor lift the layer, and
        // on the logo it would be refused, hence the scene change below.
        sdk->setBannerSuccess(true);
        ScreenManager::getInstance()->currentScene = SCENE_SPA;
        sdk->showBanner();
        // The lift is a float, so the expected height is converted the same way: INT_MAX becomes
        // 2147483648 on both sides.
        EXPECT_FLOAT_EQ(lift(), static_cast<float>(c.height)) << c.answer.value_or("(missing)");
    }
}

// Runs each outgoing method alone and expects exactly one recorded call with the right class,
// name, JNI signature and arguments. A wrong name or signature would make the lookup on the Java
// side fail at run time, where the C++ compiler cannot help.
TEST_F(SdkBridgeTest, EveryOutgoingCallNamesItsMethodAndSignature) {
    bootOnLogo();
    // The logo would refuse showBanner. No banner is loaded at this point either, so showBanner
    // makes one call and does not ask for the height first.
    ScreenManager::getInstance()->currentScene = SCENE_SPA;
    struct Case {
        std::function<void()> call;
        // The name on the Java side, which can differ from the C++ one: showInterstial calls
        // showInterstitial.
        const char* method;
        const char* signature;
        std::vector<std::string> args;
    };
    // In JNI notation "()V" takes nothing and returns nothing, and "Ljava/lang/String;" is a
    // string, either as argument or as result. Only onApp passes an argument.
    const Case cases[] = {
        {[this] { sdk->showBanner(); }, "showBanner", "()V", {}},
        {[this] { sdk->hideBanner(); }, "hideBanner", "()V", {}},
        {[this] { sdk->getBannerHeight(); }, "getBannerHeight", "()Ljava/lang/String;", {}},
        {[this] { sdk->showInterstial(); }, "showInterstitial", "()V", {}},
        {[this] { sdk->showRewardVideo(); }, "showRewardVideo", "()V", {}},
        {[this] { sdk->showSplash(); }, "showSplash", "()V", {}},
        {[this] { sdk->onAllInit(); }, "onAllInit", "()V", {}},
        {[this] { sdk->showAuthority(); }, "showAuthority", "()V", {}},
        {[this] { sdk->onExit(); }, "onExit", "()V", {}},
        {[this] { sdk->onApp("market://details?id=org.a"); }, "onApp", "(Ljava/lang/String;)V",
         {"market://details?id=org.a"}},
        {[this] { sdk->onCommon(); }, "onCommon", "()V", {}},
        {[this] { sdk->showCommon(); }, "showCommon", "()V", {}},
        {[this] { sdk->getLanguage(); }, "getLanguage", "()Ljava/lang/String;", {}},
        {[this] { sdk->showExit(); }, "showExit", "()V", {}},
        {[this] { sdk->onMore(); }, "onMore", "()V", {}},
    };
    for (const Case& c : cases) {
        java().clearCalls();
        c.call();
        // Has to stop the test on failure, because the next line takes the first element.
        ASSERT_EQ(java().calls().size(), 1u) << c.method;
        const eng::JavaCall& call = java().calls()[0];
        EXPECT_EQ(call.className, kPlatformHelperClass) << c.method;
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.signature, c.signature) << c.method;
        EXPECT_EQ(call.args, c.args) << c.method;
    }
    // Checked after all the calls, including those that pass or return strings: every local
    // reference and every borrowed UTF buffer must have been given back.
    EXPECT_EQ(java().liveLocalRefs(), 0u);
    EXPECT_EQ(java().heldUtfChars(), 0u);
}

// Removes all fifteen outgoing methods and then calls each wrapper. A failed lookup must end
// quietly, without a recorded call and without stopping the game.
TEST_F(SdkBridgeTest, MissingJavaMethodsAreSilent) {
    bootOnLogo();
    for (const char* m : {"showBanner", "hideBanner", "showInterstitial", "showRewardVideo", "showSplash", "onAllInit",
                          "showAuthority", "onExit", "onCommon", "showCommon", "showExit", "onMore"})
        java().undefine(m, "()V");
    java().undefine("onApp", "(Ljava/lang/String;)V");
    java().undefine("getBannerHeight", "()Ljava/lang/String;");
    java().undefine("getLanguage", "()Ljava/lang/String;");
    // Chosen beforehand so that the check below can tell that an unanswered getLanguage leaves the
    // current language alone.
    LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_HANYU);
    ScreenManager::getInstance()->currentScene = SCENE_SPA;
    // With a banner marked as loaded, showBanner also goes through the height query, which is
    // missing too.
    sdk->setBannerSuccess(true);

    sdk->showBanner();
    sdk->hideBanner();
    sdk->showInterstial();
    sdk->showRewardVideo();
    sdk->showSplash();
    sdk->onAllInit();
    sdk->showAuthority();
    sdk->onExit();
    sdk->onApp("x");
    sdk->onCommon();
    sdk->showCommon();
    sdk->showExit();
    sdk->onMore();
    sdk->getLanguage();
    // No answer counts as 0, which leaves the fixed 15.
    EXPECT_EQ(sdk->getBannerHeight(), 15);
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_HANYU);
    EXPECT_TRUE(java().calls().empty());
    EXPECT_TRUE(sdk->getBannerVisible());  // the native side keeps its state all the same
    host().advance(1.f);                   // and the game runs on
}

// Follows the app list from Java into DataManager and on to the three promotion requests. Each
// delivery replaces the previous list.
TEST_F(SdkBridgeTest, InstalledAppsAreSplitAtCommasAndStartThePromotionLists) {
    bootOnLogo();
    auto listTags = [this] {
        std::vector<std::string> tags;
        for (const auto& r : host().http().requests()) tags.push_back(r.tag);
        return tags;
    };
    // Delivered at 0.5 s: the first advance stops at 0.4 s, before it, and the second reaches 0.6
    // s, after it.
    java().callNativeAfter(0.5, "APPListManager", "setAppList", "org.a,,org.c,");
    host().advance(0.4f);
    EXPECT_TRUE(DataManager::getInstance()->getAppList().empty());
    EXPECT_TRUE(listTags().empty());
    host().advance(0.2f);
    // The gap between two commas stays as an empty entry, while the comma at the end adds none.
    EXPECT_EQ(DataManager::getInstance()->getAppList(), (std::vector<std::string>{"org.a", "", "org.c"}));
    EXPECT_EQ(listTags(), (std::vector<std::string>{"http_xin_app", "http_huobao_app", "http_tuichu_app"}));

    // An empty text gives an empty list, not a list with one empty entry.
    java().callNative("APPListManager", "setAppList", std::string(""));
    EXPECT_TRUE(DataManager::getInstance()->getAppList().empty());
    // Characters outside ASCII must cross the bridge unharmed and must not disturb the split.
    java().callNative("APPListManager", "setAppList", std::string("org.ünï,código"));
    EXPECT_EQ(DataManager::getInstance()->getAppList(), (std::vector<std::string>{"org.ünï", "código"}));
    EXPECT_EQ(listTags().size(), 3u);  // each list is asked for once while its request stands
}

// Measures the way from the logo to the title from the moment the splash was asked for: 1 s until
// the scripted report, then about 0.3 s until the scene changes.
TEST_F(SdkBridgeTest, SplashClosedOnTheLogoLeadsToTheTitle) {
    bootGame(true);  // the scripted side reports the splash closed 1 s after it was asked for
    ASSERT_EQ(ScreenManager::getInstance()->currentScene, SCENE_LOGO);
    host().advance(0.25f);
    EXPECT_EQ(java().callCount("showSplash"), 0u);
    host().advance(0.1f);
    ASSERT_EQ(java().callCount("showSplash"), 1u);
    // The recorded time of the call anchors both loops, so the check does not depend on which
    // frame the request fell in.
    const double asked = java().callsTo("showSplash")[0].time;

    while (now() < asked + 1.0 + 0.25) host().frame();
    // 0.25 s after the report is due the logo must still stand, which shows that the change is
    // delayed and not made inside the native.
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_LOGO);
    while (now() < asked + 1.0 + 0.3 + 1e-6) host().frame();
    // One spare frame lets a change that has just become due take effect.
    host().frame();
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_HOME);
    bool overlay = false;
    // The overlay is recognised by its local z-order of 200 among the effect layer's children.
    for (eng::Node* n : EffectLayer::getInstance()->getChildren()) overlay |= n->getLocalZOrder() == 200;
    EXPECT_TRUE(overlay);  // behind the loading overlay
}

// The native acts on the logo only. A full second is well beyond the 0.3 s delay, and the absence
// of running actions shows that no change was even scheduled.
TEST_F(SdkBridgeTest, SplashClosedOnAnotherSceneDoesNothing) {
    bootOnLogo();
    ScreenManager::getInstance()->currentScene = SCENE_TOUFA;  // the hair scene asks for a splash too
    java().callNative("ADSplashActivity", "onSplashClose");
    host().advance(1.f);
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_TOUFA);
    EXPECT_EQ(scene()->getNumberOfRunningActions(), 0u);
}

// Success reports set the readiness flags and showing an ad uses them up, so each ad needs a new
// report. A reward video silences the music, and both ways of closing it bring the music back.
TEST_F(SdkBridgeTest, AdsMuteAndRestoreTheMusicAndTrackReadiness) {
    bootOnLogo();
    SoundManager::getInstance()->playBgSound("sound/bg.mp3");
    RewardVideoManager* reward = RewardVideoManager::getInstance();

    java().callNative("ADRewardVideoManager", "onRewardVideoSuccess");
    EXPECT_TRUE(sdk->isRewardVideoLoader());
    sdk->showRewardVideo();
    EXPECT_FALSE(sdk->isRewardVideoLoader());
    EXPECT_EQ(audio().musicVolume(), 0.f);
    java().callNative("ADRewardVideoManager", "onRewardVideoClose");
    EXPECT_EQ(audio().musicVolume(), 1.f);

    // Shown again without a new success report, so the mute and restore do not depend on
    // readiness.
    sdk->showRewardVideo();
    java().callNative("ADRewardVideoManager", "onRewardVideoCloseComplete");
    EXPECT_EQ(audio().musicVolume(), 1.f);

    java().callNative("ADInterstialManager", "onInterstitialSuccess");
    EXPECT_TRUE(DataManager::getInstance()->getInterstitialSuccess());
    sdk->showInterstial();
    EXPECT_FALSE(DataManager::getInstance()->getInterstitialSuccess());
    EXPECT_EQ(java().callCount("showInterstitial"), 1u);
    SoundManager::getInstance()->stopBgSoundAD();
    java().callNative("ADInterstialManager", "onInterstitialCloseComplete");
    EXPECT_EQ(audio().musicVolume(), 1.f);

    SoundManager::getInstance()->stopSound();  // with sound off the ads leave the music silent
    sdk->showRewardVideo();
    java().callNative("ADRewardVideoManager", "onRewardVideoCloseComplete");
    EXPECT_EQ(audio().musicVolume(), 0.f);

    // The two network natives are called with no item waiting to be unlocked and must leave it
    // that way.
    java().callNative("ADRewardVideoManager", "noNetwork");
    java().callNative("ADRewardVideoManager", "isNetwork");
    EXPECT_EQ(reward->getOpenLock(), nullptr);
}

// The item waiting for its reward is held in the reward manager's open lock, and its badge is
// found by name. An early close keeps both, so the player can try again; a completed ad removes
// the badge and empties the lock.
TEST_F(SdkBridgeTest, CompletedAdClearsTheItemsBadgeEarlyCloseKeepsIt) {
    bootOnLogo();
    eng::Node* item = eng::Node::create();
    eng::Node* badge = eng::Node::create();
    badge->setName("lock_rewardvideo");
    item->addChild(badge);
    MainLayer::getInstance()->getUINode()->addChild(item);
    RewardVideoManager* reward = RewardVideoManager::getInstance();

    reward->setOpenLock(item);
    java().callNative("ADRewardVideoManager", "onRewardVideoClose");
    // Waits longer than the delayed removal below takes, so a removal wrongly started by the early
    // close would show up here.
    host().advance(0.5f);
    EXPECT_NE(item->getChildByName("lock_rewardvideo"), nullptr);
    EXPECT_EQ(reward->getOpenLock(), item);

    // A completed interstitial unlocks the waiting item too, not just a completed reward video.
    java().callNative("ADInterstialManager", "onInterstitialCloseComplete");
    // The badge is removed with a delay: it is still there after 0.15 s and gone by 0.25 s.
    host().advance(0.15f);
    EXPECT_NE(item->getChildByName("lock_rewardvideo"), nullptr);
    host().advance(0.1f);
    EXPECT_EQ(item->getChildByName("lock_rewardvideo"), nullptr);
    EXPECT_EQ(reward->getOpenLock(), nullptr);
}

// Java finds a native by its exported symbol, built from package, class and method, so renaming
// any of them breaks the link. The table ties each name to its symbol and to the function
// registered for it.
TEST_F(SdkBridgeTest, NativesCarryTheirJniNamesAndAreRegistered) {
    bootOnLogo();
    struct Native {
        const char* cls;
        const char* method;
        const char* symbol;
        // Each native fills one of these two pointers and leaves the other null. Only setAppList
        // takes a string.
        eng::NativeFn plain;
        eng::NativeStringFn withString;
    };
    const Native natives[] = {
        {"ADRewardVideoManager", "onRewardVideoClose", "Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoClose",
         &Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoClose, nullptr},
        {"ADRewardVideoManager", "onRewardVideoCloseComplete",
         "Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoCloseComplete",
         &Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoCloseComplete, nullptr},
        {"ADRewardVideoManager", "onRewardVideoSuccess",
         "Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoSuccess",
         &Java_org_horsecare_game_ADRewardVideoManager_onRewardVideoSuccess, nullptr},
        {"ADRewardVideoManager", "noNetwork", "Java_org_horsecare_game_ADRewardVideoManager_noNetwork",
         &Java_org_horsecare_game_ADRewardVideoManager_noNetwork, nullptr},
        {"ADRewardVideoManager", "isNetwork", "Java_org_horsecare_game_ADRewardVideoManager_isNetwork",
         &Java_org_horsecare_game_ADRewardVideoManager_isNetwork, nullptr},
        {"ADInterstialManager", "onInterstitialCloseComplete",
         "Java_org_horsecare_game_ADInterstialManager_onInterstitialCloseComplete",
         &Java_org_horsecare_game_ADInterstialManager_onInterstitialCloseComplete, nullptr},
        {"ADInterstialManager", "onInterstitialSuccess",
         "Java_org_horsecare_game_ADInterstialManager_onInterstitialSuccess",
         &Java_org_horsecare_game_ADInterstialManager_onInterstitialSuccess, nullptr},
        {"ADBannerManager", "onBannerSuccess", "Java_org_horsecare_game_ADBannerManager_onBannerSuccess",
         &Java_org_horsecare_game_ADBannerManager_onBannerSuccess, nullptr},
        {"ADBannerManager", "onBannerClose", "Java_org_horsecare_game_ADBannerManager_onBannerClose",
         &Java_org_horsecare_game_ADBannerManager_onBannerClose, nullptr},
        {"APPListManager", "setAppList", "Java_org_horsecare_game_APPListManager_setAppList", nullptr,
         &Java_org_horsecare_game_APPListManager_setAppList},
        {"ADSplashActivity", "onSplashClose", "Java_org_horsecare_game_ADSplashActivity_onSplashClose",
         &Java_org_horsecare_game_ADSplashActivity_onSplashClose, nullptr},
    };
    for (const Native& n : natives) {
        EXPECT_EQ(eng::jniSymbolName(kJavaPackage, n.cls, n.method), n.symbol);
        const eng::JavaNatives::Entry* entry = eng::JavaNatives::get().find(n.cls, n.method);
        ASSERT_NE(entry, nullptr) << n.symbol;
        // Both pointers are compared, so a native registered in the wrong form is caught as well
        // as one bound to the wrong function.
        EXPECT_EQ(entry->plain, n.plain) << n.symbol;
        EXPECT_EQ(entry->withString, n.withString) << n.symbol;
    }
}

// Opening the panel hides the banner and removing it asks for the banner again. The spa scene is
// set because the logo would refuse that second request.
TEST_F(SdkBridgeTest, PolicyPanelOpensAboveEverythingAndHidesTheBanner) {
    bootOnLogo();
    ScreenManager::getInstance()->currentScene = SCENE_SPA;
    sdk->onYinSiZhengCe();
    // A copy of the list, so it stays valid when the panel is removed from the scene below.
    const std::vector<eng::Node*> children = scene()->getChildren();
    ASSERT_NE(dynamic_cast<YinSiZhengCeKuangView*>(children.back()), nullptr);
    EXPECT_EQ(java().callCount("hideBanner"), 1u);
    children.back()->removeFromParent();
    EXPECT_EQ(java().callCount("showBanner"), 1u);
    EXPECT_EQ(java().liveLocalRefs(), 0u);
}

// The value comes from the x origin of the safe area and is cut, not rounded: 33.7 gives 33, where
// rounding would give 34.
TEST_F(SdkBridgeTest, StatusBarHeightIsTheSafeAreaInsetInWholePixels) {
    bootOnLogo();
    eng::Engine::instance().setSafeAreaOriginX(33.7f);
    EXPECT_EQ(sdk->getStatusBarHeight(), 33);
    eng::Engine::instance().setSafeAreaOriginX(0.f);
    EXPECT_EQ(sdk->getStatusBarHeight(), 0);
}

}  // namespace
