/*
 * Couples a small banner state machine to the Java helper class and forwards ad, language and
 * platform requests. Requests resolve their Java method first, so a missing one is never called.
 * Reports come back through methods such as onBannerSuccess. The banner flags record what was
 * asked for and what has arrived, and whichever of the two happens second lifts the screen. Sound,
 * reward and language state stay with their own managers.
 */
#include "shell/core/sdk_manager.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/platform/java_bridge.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "shell/core/data_manager.h"
#include "shell/core/game_reset.h"
#include "shell/core/language_manager.h"
#include "shell/core/main_layer.h"
#include "shell/core/navigation.h"
#include "shell/core/panel_registry.h"
#include "shell/core/reward_video_manager.h"
#include "shell/core/sound_manager.h"

namespace {
// SDKManager's constructor is protected, so this local derived type is what getInstance() can
// construct.
struct SDKManagerInstance : SDKManager {};
SDKManager* g_sdk = nullptr;

void setBackdropVisible(bool visible) {
    eng::Scene* scene = eng::Engine::instance().runningScene();
    if (!scene) return;
    if (eng::Node* bg = scene->getChildByName("banner_bg")) bg->setVisible(visible);
    if (eng::Node* ads = scene->getChildByName("__ads")) ads->setVisible(visible);
}
}  // namespace

SDKManager* SDKManager::getInstance() {
    if (!g_sdk) {
        g_sdk = new SDKManagerInstance();
        // The reset assigns a fresh object over the existing one instead of replacing it, so
        // pointers already obtained from getInstance() stay valid.
        registerGameReset([] { *static_cast<SDKManagerInstance*>(g_sdk) = SDKManagerInstance(); });
    }
    return g_sdk;
}

bool SDKManager::callJavaVoid(const char* method) {
    eng::JavaBridge& bridge = eng::JavaBridge::get();
    eng::JavaMethod m = bridge.findStaticMethod(kPlatformHelperClass, method, "()V");
    if (m.missing()) return false;
    bridge.callVoid(m);
    return true;
}

std::optional<std::string> SDKManager::callJavaString(const char* method) {
    eng::JavaBridge& bridge = eng::JavaBridge::get();
    eng::JavaMethod m = bridge.findStaticMethod(kPlatformHelperClass, method, "()Ljava/lang/String;");
    if (m.missing()) return std::nullopt;
    return bridge.callString(m);
}

// For "-12px" the sign sets negative, the digits build 1 and then 12, the 'p' ends the loop and
// the result is -12.
int SDKManager::parseDecimal(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping inside the loop keeps the next multiplication from overflowing, however long
        // the text is. The bound is one above INT_MAX because INT_MIN needs that magnitude:
        // "-2147483650" becomes 2147483648 here and INT_MIN in the end, while the same text
        // without the sign is cut to INT_MAX below.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

void SDKManager::showBanner() {
    if (Navigation::get().getCurrentScene() < SCENE_TROPHY) return;
    if (getBannerClose()) return;
    // A banner that was ready before this call has not lifted the screen yet, since
    // onBannerSuccess does so only while BannerVisible is set.
    if (getBannerSuccess()) changeBanner();
    setBannerVisible(true);
    callJavaVoid("showBanner");
}

void SDKManager::changeBanner() {
    setBackdropVisible(true);
    MainLayer::getInstance()->setPositionY(static_cast<float>(getBannerHeight()));
}

void SDKManager::hideBanner() {
    setBackdropVisible(false);
    MainLayer::getInstance()->setPositionY(0.f);
    callJavaVoid("hideBanner");
}

void SDKManager::onBannerSuccess() {
    // A repeated report stops here, which avoids another height query and layout change.
    if (getBannerSuccess()) return;
    setBannerSuccess(true);
    if (getBannerVisible()) changeBanner();
}

void SDKManager::onBannerClose() {
    setBackdropVisible(false);
    MainLayer::getInstance()->setPositionY(0.f);
    setBannerSuccess(false);
    setBannerVisible(false);
    // From here on showBanner returns early until this flag is cleared, so a closing pop-up cannot
    // bring the banner straight back.
    setBannerClose(true);
    Navigation::get().setBannerClose();
}

int SDKManager::getBannerHeight() {
    const std::optional<std::string> answer = callJavaString("getBannerHeight");
    if (!answer) return 15;
    // Added in a wider type and clamped: an absurd answer near INT_MAX must not overflow.
    const long long height = static_cast<long long>(parseDecimal(*answer)) + 15;
    return static_cast<int>(std::min<long long>(height, INT_MAX));
}

int SDKManager::getStatusBarHeight() { return static_cast<int>(eng::Engine::instance().safeAreaOriginX()); }

void SDKManager::showInterstial() {
    if (!Navigation::get().getCanBeShowFull()) return;
    // Cleared before the Java call, so that a success reported in answer to it is not overwritten.
    DataManager::getInstance()->setInterstitialSuccess(false);
    callJavaVoid("showInterstitial");
}

void SDKManager::showRewardVideo() {
    SoundManager::getInstance()->stopBgSoundAD();
    RewardVideoManager::getInstance()->setRewardVideoSuccess(false);
    callJavaVoid("showRewardVideo");
}

bool SDKManager::isRewardVideoLoader() { return RewardVideoManager::getInstance()->getRewardVideoSuccess(); }

void SDKManager::onRewardVideoClose(bool complete) {
    SoundManager::getInstance()->playBgSoundAD();
    RewardVideoManager::getInstance()->onRewardVideoClose(complete);
}

void SDKManager::onRewardVideoSuccess() { RewardVideoManager::getInstance()->setRewardVideoSuccess(true); }

void SDKManager::getLanguage() {
    if (const std::optional<std::string> answer = callJavaString("getLanguage"))
        LanguageManager::getInstance()->setDeviceLanguage(parseDecimal(*answer));
}

void SDKManager::onApp(const std::string& link) {
    eng::JavaBridge& bridge = eng::JavaBridge::get();
    // Looked up directly because callJavaVoid handles only the "()V" signature and passes no
    // argument.
    eng::JavaMethod m = bridge.findStaticMethod(kPlatformHelperClass, "onApp", "(Ljava/lang/String;)V");
    if (!m.missing()) bridge.callVoid(m, link);
}

void SDKManager::showSplash() { callJavaVoid("showSplash"); }
void SDKManager::onAllInit() { callJavaVoid("onAllInit"); }
void SDKManager::showAuthority() { callJavaVoid("showAuthority"); }
void SDKManager::onExit() { callJavaVoid("onExit"); }
void SDKManager::onCommon() { callJavaVoid("onCommon"); }
void SDKManager::showCommon() { callJavaVoid("showCommon"); }
void SDKManager::showExit() { callJavaVoid("showExit"); }
void SDKManager::onMore() { callJavaVoid("onMore"); }
void SDKManager::onYinSiZhengCe() {
    eng::Scene* scene = eng::Engine::instance().runningScene();
    eng::Node* panel = PanelRegistry::get().create(Panel::PolicyText);
    if (scene && panel) scene->addChild(panel);
}
