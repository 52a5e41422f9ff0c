// SDKManager: the native side's one door to the app's Java side (ads, permissions, store links,
// the device language, the installed apps), and the banner's state.
//
// Outgoing calls go to static methods of the Java class kPlatformHelperClass through the
// engine's JavaBridge; every one is looked up by name and JNI signature at each call:
//   "showBanner" "()V", "hideBanner" "()V", "getBannerHeight" "()Ljava/lang/String;",
//   "showInterstitial" "()V", "showRewardVideo" "()V", "showSplash" "()V", "onAllInit" "()V",
//   "showAuthority" "()V", "onExit" "()V", "onApp" "(Ljava/lang/String;)V", "onCommon" "()V",
//   "showCommon" "()V", "getLanguage" "()Ljava/lang/String;", "showExit" "()V", "onMore" "()V".
// A method the Java side lacks is silent: a void call is skipped, getBannerHeight answers 15,
// getLanguage changes nothing.
// PrintScreenManager makes the screenshot's calls ("getSDPictures", "savePrintScreen",
// "sendEmailPrintScreen") through callJavaVoid and callJavaString.
//
// Banner state (BannerVisible, BannerSuccess, BannerClose), all false at start:
//   showBanner      scene below 4 or BannerClose: nothing. Otherwise: backdrop shown and screen
//                   lifted when BannerSuccess; BannerVisible := true; Java "showBanner".
//   hideBanner      backdrop hidden, MainLayer at y 0, Java "hideBanner"; flags unchanged.
//   onBannerSuccess BannerSuccess already true: nothing. Otherwise BannerSuccess := true and,
//                   when BannerVisible, backdrop shown and screen lifted.
//   onBannerClose   backdrop hidden, MainLayer at y 0, BannerVisible := BannerSuccess := false,
//                   BannerClose := true, the top buttons' setBannerClose
//                   through Navigation (clears BannerClose 120 s on).
// The backdrop is the running scene's children "banner_bg" and "__ads"; the lift sets MainLayer's
// y to getBannerHeight() (a new Java call each time).
//
// The Java side's reports come in through the exported natives (shell/app/sdk_natives.h).
//
// Life: created by the first getInstance() with the three flags false; never destroyed. A
// registered game reset (shell/core/game_reset.h) clears the flags.
#pragma once

#include <optional>
#include <string>

// The Java class of the outgoing static methods, and the package of the five Java classes that
// call the exported natives.
constexpr const char* kPlatformHelperClass = "org/horsecare/game/PlatformHelper";
constexpr const char* kJavaPackage = "org.horsecare.game";

class SDKManager {
public:
    static SDKManager* getInstance();
    virtual ~SDKManager() = default;

    virtual bool getBannerVisible() const { return BannerVisible_; }
    virtual void setBannerVisible(bool value) { BannerVisible_ = value; }
    virtual bool getBannerSuccess() const { return BannerSuccess_; }
    virtual void setBannerSuccess(bool value) { BannerSuccess_ = value; }
    virtual bool getBannerClose() const { return BannerClose_; }
    virtual void setBannerClose(bool value) { BannerClose_ = value; }

    // ---- banner (see above)
    void showBanner();
    void hideBanner();
    // Shows the backdrop and lifts MainLayer by getBannerHeight().
    void changeBanner();
    void onBannerSuccess();
    void onBannerClose();
    // "getBannerHeight" read as a decimal integer (leading blanks, optional sign, digits up to
    // the first non-digit; 0 when there are none; saturated at the int range) plus 15, at most
    // INT_MAX; 15 when the method is missing.
    int getBannerHeight();
    // The engine's safe-area origin x, truncated (the left inset in landscape). No Java call.
    int getStatusBarHeight();

    // ---- ads
    // When the top buttons' getCanBeShowFull (through Navigation) allows it: InterstitialSuccess := false, then
    // "showInterstitial".
    void showInterstial();
    // Music muted (with sound on), the ready flag of rewarded videos cleared, "showRewardVideo".
    void showRewardVideo();
    // Whether the Java side has reported a ready rewarded video since the last one started.
    bool isRewardVideoLoader();
    // playBgSoundAD, then RewardVideoManager::onRewardVideoClose(complete).
    void onRewardVideoClose(bool complete);
    // RewardVideoManager::setRewardVideoSuccess(true).
    void onRewardVideoSuccess();

    // ---- platform
    // "getLanguage", its answer read like getBannerHeight's, handed to
    // LanguageManager::setDeviceLanguage; nothing when the method is missing.
    void getLanguage();
    // "onApp" with the link.
    void onApp(const std::string& link);
    void showSplash();
    void onAllInit();
    void showAuthority();
    void onExit();
    void onCommon();
    void showCommon();
    void showExit();
    void onMore();
    // Opens the privacy-policy text panel (Panel::PolicyText) on the running scene (no Java call).
    void onYinSiZhengCe();

    // A static method of kPlatformHelperClass with signature "()V": false (and nothing called)
    // when the Java side lacks it.
    static bool callJavaVoid(const char* method);
    // The answer of a static method with signature "()Ljava/lang/String;" (a null answer is
    // ""); nullopt when the Java side lacks it.
    static std::optional<std::string> callJavaString(const char* method);

    // The standard text-to-integer reading used for the Java side's number answers.
    static int parseDecimal(const std::string& text);

protected:
    SDKManager() = default;

private:
    bool BannerVisible_ = false;
    bool BannerSuccess_ = false;
    bool BannerClose_ = false;
};
