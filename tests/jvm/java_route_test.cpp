// The play-through's first steps (consent, logo, title with the language picker, map, the
// treatment to its finale) played twice, once on the scripted Java side and once on the real
// JVM: the Java side is asked the same things, call for call and frame for frame, and the JVM's
// splash report (a native resolved by its JNI name) leads from the logo to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "tests/jvm/jvm_side.h"
#include "tests/support/temp_folder.h"
#include "tools/driver/route.h"

namespace {

struct RouteRun {
    std::vector<eng::JavaCall> calls;
    std::vector<std::string> complaints;  // the Java bridge's warnings and errors
};

// A first start on a fresh data folder, played to the treatment's finale; `env` null plays on the
// scripted side.
RouteRun playFirstSteps(JNIEnv* env) {
    eng::Engine::instance().reset();
    eng::test::TempFolder folder;
    drive::Driver d;
    d.setup().dataDir = folder.path();
    if (env) jvmtest::useJvm(d, env);
    RouteRun run;
    auto complaints = [&d, &run] {
        for (const eng::LogLine& line : d.host().logLines())
            if (line.tag == "java" && line.level >= eng::LogLevel::Warn) run.complaints.push_back(line.text);
    };
    try {
        if (!d.boot()) drive::Driver::fail("the game did not launch");
        drive::playFirstStart(d);
        drive::playTreatment(d);
    } catch (const drive::Broken& e) {
        complaints();
        throw drive::Broken(
            std::string(env ? "on the JVM: " : "on the scripted side: ") + e.what() +
            (run.complaints.empty() ? "" : "; the Java bridge said first: " + run.complaints.front()));
    }
    run.calls = env ? jvmtest::jvmCalls() : drive::Driver::java().calls();
    complaints();
    d.closeHost();
    eng::Engine::instance().reset();
    return run;
}

bool same(const eng::JavaCall& a, const eng::JavaCall& b) {
    return a.className == b.className && a.method == b.method && a.signature == b.signature &&
           a.args == b.args && a.frame == b.frame;
}

TEST(JvmRoute, TheFirstStepsAskTheJvmWhatTheyAskTheScriptedSide) {
    const jvmtest::JvmStart& start = jvmtest::startJvm();
    if (start.skip) GTEST_SKIP() << start.why;
    ASSERT_NE(start.env, nullptr) << "the JVM did not start: " << start.why;

    const RouteRun scripted = playFirstSteps(nullptr);
    const RouteRun jvm = playFirstSteps(start.env);
    EXPECT_TRUE(scripted.complaints.empty()) << scripted.complaints.front();
    EXPECT_TRUE(jvm.complaints.empty()) << jvm.complaints.front();
    for (const std::string& error : jvmtest::jvmErrors()) ADD_FAILURE() << "the JVM raised " << error;

    ASSERT_GT(scripted.calls.size(), 5u);
    const size_t n = std::min(scripted.calls.size(), jvm.calls.size());
    size_t i = 0;
    while (i < n && same(scripted.calls[i], jvm.calls[i])) ++i;
    if (i < n) {
        ADD_FAILURE() << "call " << i << " differs:\n  scripted: " << jvmtest::describeCall(scripted.calls[i])
                      << "\n  JVM:      " << jvmtest::describeCall(jvm.calls[i]);
    } else if (scripted.calls.size() != jvm.calls.size()) {
        const auto& longer = scripted.calls.size() > n ? scripted.calls : jvm.calls;
        ADD_FAILURE() << (scripted.calls.size() > n ? "the JVM run lacks" : "the JVM run adds")
                      << " calls from call " << n << " on: " << jvmtest::describeCall(longer[n]);
    }
}

}  // namespace
