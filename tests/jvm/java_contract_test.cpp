// The game's Java contract, checked against a real JVM: every static method the game looks up is
// found by the JVM under its class, name and signature, and every native the Java classes declare
// is resolved by its JNI name against the game's exported functions and does what it reports.
// The scripted side cannot catch a wrong name, class or signature that the game and its own
// answers share; the JVM knows only the Java classes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/audio.h"
#include "engine/platform/scripted_transport.h"
#include "games/care/qxgame_jiu_zhi_view.h"
#include "shell/app/button_layer.h"
#include "shell/app/home_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/print_screen_manager.h"
#include "shell/core/reward_video_manager.h"
#include "shell/core/scene_registry.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"
#include "tests/jvm/jvm_side.h"
#include "tests/support/game_session.h"
#include "tools/driver/treatment_driver.h"

namespace {

using jvmtest::jvmCalls;

// The five Java classes that report to the game.
const std::vector<std::string> kReportingClasses = {"ADRewardVideoManager", "ADInterstialManager",
                                                    "ADBannerManager", "APPListManager", "ADSplashActivity"};

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out.empty() ? " (none)" : out;
}

// A game session whose Java side is the process's JVM (skipped where there is none).
template <class D = drive::Driver>
class JvmSession : public GameSession<D> {
  protected:
    void SetUp() override {
        GameSession<D>::SetUp();
        if (this->HasFatalFailure()) return;
        const jvmtest::JvmStart& start = jvmtest::startJvm();
        if (start.skip) GTEST_SKIP() << start.why;
        ASSERT_NE(start.env, nullptr) << "the JVM did not start: " << start.why;
        env = start.env;
        jvmtest::useJvm(*this, env);
    }

    // The game's log lines of the Java bridge (tag "java") at warning level or above, from `from`.
    std::vector<std::string> javaComplaints(size_t from = 0) const {
        std::vector<std::string> out;
        const std::vector<eng::LogLine>& lines = this->host().logLines();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].tag == "java" && lines[i].level >= eng::LogLevel::Warn) out.push_back(lines[i].text);
        return out;
    }

    // Runs driver steps; a step that breaks fails the test with what the Java bridge said.
    void play(const std::function<void()>& steps) {
        try {
            steps();
        } catch (const drive::Broken& e) {
            FAIL() << e.what() << "; the Java bridge said:" << joined(javaComplaints());
        }
    }

    JNIEnv* env = nullptr;
};

using OutgoingTest = JvmSession<drive::TreatmentDriver>;

// Each operation of the game that calls out, from a screen where it does (the treatment: scene 5,
// where the banner shows), and the PlatformHelper methods it reaches, in order.
TEST_F(OutgoingTest, EveryStaticMethodTheGameLooksUpIsFoundByTheJvm) {
    ASSERT_NO_FATAL_FAILURE(play([this] {
        enter();
        waitForScreen<QXGAMEJiuZhiView>(SCENE_JIUZHI, "the treatment");
    }));
    SDKManager* sdk = SDKManager::getInstance();
    PrintScreenManager* print = PrintScreenManager::getInstance();
    struct Outgoing {
        const char* operation;
        std::vector<std::string> methods;
        std::function<void()> run;
        double settle = 0.0;  // seconds for a call the game makes later
    };
    const std::vector<Outgoing> table = {
        {"SDKManager::getBannerHeight", {"getBannerHeight"}, [&] { sdk->getBannerHeight(); }},
        {"SDKManager::getLanguage", {"getLanguage"}, [&] { sdk->getLanguage(); }},
        {"SDKManager::showBanner", {"showBanner"}, [&] { sdk->showBanner(); }},
        {"SDKManager::hideBanner", {"hideBanner"}, [&] { sdk->hideBanner(); }},
        {"SDKManager::showInterstial",
         {"showInterstitial"},
         [&] {
             ButtonLayer::getInstance()->setCanBeShowFull(true);  // past the 10 s spacing
             sdk->showInterstial();
         }},
        {"SDKManager::showRewardVideo", {"showRewardVideo"}, [&] { sdk->showRewardVideo(); }},
        {"SDKManager::showSplash", {"showSplash"}, [&] { sdk->showSplash(); }},
        {"SDKManager::onAllInit", {"onAllInit"}, [&] { sdk->onAllInit(); }},
        {"SDKManager::showAuthority", {"showAuthority"}, [&] { sdk->showAuthority(); }},
        {"SDKManager::onExit", {"onExit"}, [&] { sdk->onExit(); }},
        {"SDKManager::onApp", {"onApp"}, [&] { sdk->onApp("market://details?id=org.example.app"); }},
        {"SDKManager::onCommon", {"onCommon"}, [&] { sdk->onCommon(); }},
        {"SDKManager::showCommon", {"showCommon"}, [&] { sdk->showCommon(); }},
        {"SDKManager::showExit", {"showExit"}, [&] { sdk->showExit(); }},
        {"SDKManager::onMore", {"onMore"}, [&] { sdk->onMore(); }},
        {"PrintScreenManager::savePrintScreen",
         {"getSDPictures", "savePrintScreen"},
         [&] {
             print->printScreen();
             print->savePrintScreen();
         },
         PrintScreenManager::kRequestDelay + 0.1},
        {"PrintScreenManager::sendEmailPrintScreen",
         {"sendEmailPrintScreen"},
         [&] { print->sendEmailPrintScreen(); },
         PrintScreenManager::kRequestDelay + 0.1},
    };
    for (const Outgoing& row : table) {
        const size_t callsBefore = jvmCalls().size();
        const size_t logBefore = host().logLines().size();
        row.run();
        if (row.settle > 0) seconds(row.settle);
        std::vector<std::string> reached;
        for (size_t i = callsBefore; i < jvmCalls().size(); ++i) reached.push_back(jvmCalls()[i].method);
        ASSERT_EQ(reached, row.methods)
            << row.operation << " did not reach the JVM's PlatformHelper as it must; "
            << "the Java bridge said:" << joined(javaComplaints(logBefore));
    }
    EXPECT_EQ(joined(javaComplaints()), " (none)");
    EXPECT_EQ(joined(jvmtest::jvmErrors()), " (none)");

    // Each method the Java class offers is one the game calls (so the table above covers them all).
    std::set<std::string> called;
    for (const eng::JavaCall& c : jvmCalls()) called.insert(c.method + " " + c.signature);
    const std::vector<std::string> declared = jvmtest::describeClass(env, "staticMethods", "PlatformHelper");
    for (const std::string& method : declared)
        EXPECT_TRUE(called.count(method)) << "PlatformHelper." << method << " was never called by the game";
}

using NativesTest = JvmSession<>;

// Each native the Java classes declare, called from Java on the title, and what it reports.
TEST_F(NativesTest, EveryNativeTheJavaClassesDeclareResolvesAndActs) {
    ASSERT_NO_FATAL_FAILURE(play([this] {
        bootReturning();
        reachTitle();
    }));
    SDKManager* sdk = SDKManager::getInstance();
    DataManager* data = DataManager::getInstance();
    RewardVideoManager* videos = RewardVideoManager::getInstance();
    ASSERT_TRUE(SoundManager::getInstance()->getSoundFlag());
    const HomeView* title = showing<HomeView>();
    ASSERT_NE(title, nullptr);
    struct Report {
        std::string javaClass, method, arg;
        std::function<void()> before;  // what the report answers
        std::function<void()> check;
    };
    const std::vector<Report> table = {
        {"ADRewardVideoManager", "onRewardVideoSuccess", "",
         [&] { EXPECT_FALSE(videos->getRewardVideoSuccess()); },
         [&] { EXPECT_TRUE(videos->getRewardVideoSuccess()); }},
        {"ADRewardVideoManager", "onRewardVideoClose", "", [&] { sdk->showRewardVideo(); },
         [&] { EXPECT_EQ(eng::Audio::get().musicVolume(), 1.f) << "the music is back"; }},
        {"ADRewardVideoManager", "onRewardVideoCloseComplete", "", [&] { sdk->showRewardVideo(); },
         [&] { EXPECT_EQ(eng::Audio::get().musicVolume(), 1.f) << "the music is back"; }},
        {"ADRewardVideoManager", "noNetwork", "", nullptr, nullptr},
        {"ADRewardVideoManager", "isNetwork", "", nullptr, nullptr},
        {"ADInterstialManager", "onInterstitialSuccess", "",
         [&] { EXPECT_FALSE(data->getInterstitialSuccess()); },
         [&] { EXPECT_TRUE(data->getInterstitialSuccess()); }},
        {"ADInterstialManager", "onInterstitialCloseComplete", "",
         [&] { SoundManager::getInstance()->stopBgSoundAD(); },
         [&] { EXPECT_EQ(eng::Audio::get().musicVolume(), 1.f) << "the music is back"; }},
        {"ADBannerManager", "onBannerSuccess", "", nullptr, [&] { EXPECT_TRUE(sdk->getBannerSuccess()); }},
        {"ADBannerManager", "onBannerClose", "", nullptr,
         [&] {
             EXPECT_TRUE(sdk->getBannerClose());
             EXPECT_FALSE(sdk->getBannerSuccess());
         }},
        {"APPListManager", "setAppList", "org.example.a,,org.example.c,", nullptr,
         [&] {
             EXPECT_EQ(data->getAppList(), (std::vector<std::string>{"org.example.a", "", "org.example.c"}));
             std::vector<std::string> tags;
             for (const auto& request : host().http().requests()) tags.push_back(request.tag);
             // After the policy text of the first title visit.
             EXPECT_EQ(tags, (std::vector<std::string>{"http_yinsizhengce", "http_xin_app", "http_huobao_app",
                                                       "http_tuichu_app"}))
                 << "the promotion lists are asked for";
         }},
        {"ADSplashActivity", "onSplashClose", "", nullptr,
         [&] {
             seconds(0.5);
             EXPECT_EQ(showing<HomeView>(), title) << "off the logo the splash report changes nothing";
         }},
    };

    // The table covers exactly the natives the Java classes declare.
    std::set<std::string> declared, covered;
    for (const std::string& cls : kReportingClasses)
        for (const std::string& native : jvmtest::describeClass(env, "nativeMethods", cls))
            declared.insert(cls + "." + native.substr(0, native.find(' ')));
    for (const Report& r : table) covered.insert(r.javaClass + "." + r.method);
    EXPECT_EQ(declared, covered);

    // A declared native the table lacks is still called, to show whether it resolves.
    for (const std::string& native : declared) {
        if (covered.count(native)) continue;
        const size_t dot = native.find('.');
        EXPECT_EQ(jvmtest::callNativeFromJava(env, native.substr(0, dot), native.substr(dot + 1)), "")
            << native << " is declared by the Java side and does not reach the game";
    }
    for (const Report& r : table) {
        if (r.before) r.before();
        const std::string raised = jvmtest::callNativeFromJava(env, r.javaClass, r.method, r.arg);
        ASSERT_EQ(raised, "") << r.javaClass << "." << r.method << " did not reach the game";
        frame();
        if (r.check) r.check();
    }
    EXPECT_EQ(joined(jvmtest::jvmErrors()), " (none)");
}

}  // namespace
