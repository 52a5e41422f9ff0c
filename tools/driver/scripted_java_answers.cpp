#include "tools/driver/scripted_java_answers.h"

#include "engine/platform/files.h"
#include "engine/platform/scripted_java_side.h"
#include "shell/app/sdk_natives.h"

namespace drive {

void configureScriptedJavaSide(const ScriptedJavaAnswers& answers) {
    configureScriptedJavaSide(eng::ScriptedJavaSide::get(), answers);
}

std::function<void(eng::ScriptedJavaSide&)> scriptedJavaHook(const ScriptedJavaAnswers& answers) {
    // The answers are captured by copy, so the hook stays valid after the caller's object is gone.
    return [answers](eng::ScriptedJavaSide& side) { configureScriptedJavaSide(side, answers); };
}

void configureScriptedJavaSide(eng::ScriptedJavaSide& side, const ScriptedJavaAnswers& answers) {
    for (const char* method : {"showBanner", "hideBanner", "showInterstitial", "showRewardVideo",
                               "showSplash", "onAllInit", "showAuthority", "onExit", "onCommon", "showCommon",
                               "showExit", "onMore", "savePrintScreen", "sendEmailPrintScreen"})
        side.define(method, "()V");
    side.define("onApp", "(Ljava/lang/String;)V");

    const char* kString = "()Ljava/lang/String;";
    // An answer that is not set removes the method, so a value from an earlier configuration does
    // not linger.
    if (answers.bannerHeight)
        side.define("getBannerHeight", kString, *answers.bannerHeight);
    else
        side.undefine("getBannerHeight", kString);
    if (answers.language)
        side.define("getLanguage", kString, *answers.language);
    else
        side.undefine("getLanguage", kString);

    if (answers.picturePath) {
        const std::string& path = *answers.picturePath;
        // A relative path such as "shots" is appended directly to the writable folder, with no
        // separator added. "/tmp/shots" and an empty path are passed on unchanged.
        const bool bare = !path.empty() && path.front() != '/';
        side.define("getSDPictures", kString, bare ? eng::Files::get().writableDir() + path : path);
    } else {
        side.undefine("getSDPictures", kString);
    }

    if (answers.splashCloseDelay) {
        const double delay = *answers.splashCloseDelay;
        // The delay is copied into the handler, which may run long after `answers` has gone.
        side.onCall("showSplash", "()V", [delay](const eng::JavaCall&) {
            eng::ScriptedJavaSide::get().callNativeAfter(delay, "ADSplashActivity", "onSplashClose");
        });
    } else {
        side.onCall("showSplash", "()V", nullptr);
    }
    if (answers.bannerLoadDelay) {
        const double delay = *answers.bannerLoadDelay;
        side.onCall("showBanner", "()V", [delay](const eng::JavaCall&) {
            eng::ScriptedJavaSide::get().callNativeAfter(delay, "ADBannerManager", "onBannerSuccess");
        });
    } else {
        side.onCall("showBanner", "()V", nullptr);
    }

    side.install();
    registerJavaNatives();
}

}  // namespace drive
