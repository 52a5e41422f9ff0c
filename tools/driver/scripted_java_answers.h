// Headless runs only (the driver library, never the game): sets up the engine's scripted Java side
// (ScriptedJavaSide) as the app's Java side would behave, for the tests and the play-through.
//
//   ScriptedJavaAnswers answers;      // banner height "50", device language "2", splash 1 s
//   answers.language = std::nullopt;  // e.g. a Java side without "getLanguage"
//   configureScriptedJavaSide(answers);
//
// configureScriptedJavaSide, on the current engine run's ScriptedJavaSide:
//   - defines every void method SDKManager and PrintScreenManager call (so each call is
//     recorded) and, when given, the string answers "getBannerHeight", "getLanguage" and
//     "getSDPictures" (nullopt leaves that method missing); a picture path that is not empty and
//     does not start with '/' is taken inside the app's writable folder as it is when the side is
//     configured;
//   - when splashCloseDelay is set, answers each "showSplash" call by calling the native
//     ADSplashActivity.onSplashClose that many seconds later;
//   - when bannerLoadDelay is set, answers each "showBanner" call by calling the native
//     ADBannerManager.onBannerSuccess that many seconds later;
//   - installs the side as the JavaBridge's env and registers the game's natives
//     (registerJavaNatives), so it works before or after the application's launch.
// The scripted side belongs to one engine run: configure it again after every boot or restart,
// before the launch when the launch's own calls (banner height, language) are to be answered:
// from the host's scriptJava hook, which runs at every boot,
//   config.scriptJava = scriptedJavaHook(answers);
// or from the host's application factory.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace eng {
class ScriptedJavaSide;
}

namespace drive {

struct ScriptedJavaAnswers {
    std::optional<std::string> bannerHeight = std::string("50");
    std::optional<std::string> language = std::string("2");
    std::optional<double> splashCloseDelay = 1.0;
    std::optional<double> bannerLoadDelay;
    std::optional<std::string> picturePath = std::string("screenshot.png");
};

// On the current engine run's ScriptedJavaSide::get().
void configureScriptedJavaSide(const ScriptedJavaAnswers& answers = ScriptedJavaAnswers());
void configureScriptedJavaSide(eng::ScriptedJavaSide& side, const ScriptedJavaAnswers& answers);
// A host scriptJava hook that configures each boot's side with a copy of `answers`.
std::function<void(eng::ScriptedJavaSide&)> scriptedJavaHook(const ScriptedJavaAnswers& answers);

}  // namespace drive
