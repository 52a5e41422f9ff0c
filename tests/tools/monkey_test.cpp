// The seeded monkey's own contract: a trace holds any bytes and replays the run it recorded
// step for step; a trace that is not one is reported with its line, not played on.
#include "tools/monkey/monkey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/game_session.h"
#include "tools/monkey/trace.h"

namespace {

TEST(MonkeyTrace, LinesCarryAnyTextAndANote) {
    // The samples hold what could break a line of words with a note: nothing at all, a NUL (given
    // with its length, or the literal would end before it), spaces, a # and a newline, bytes that
    // are not UTF-8, and a very long text.
    for (const std::string& text : {std::string(), std::string("\0", 1), std::string("a b # c\n"),
                                    std::string("\xff\xfe\xc0\x80"), std::string(70000, ',')}) {
        const monkey::Step step{
            "native", {"APPListManager", "setAppList", monkey::textArg(text)}, "note # here"};
        const std::optional<monkey::Step> back = monkey::parseStep(monkey::formatStep(step));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->verb, "native");
        ASSERT_EQ(back->args.size(), 3u);
        EXPECT_EQ(monkey::fromTextArg(back->args[2]), text);
        EXPECT_EQ(back->note, "note # here");
    }
    // Empty lines, blank lines and # lines hold no step, so the parser gives no value for them.
    EXPECT_FALSE(monkey::parseStep("").has_value());
    EXPECT_FALSE(monkey::parseStep("   ").has_value());
    EXPECT_FALSE(monkey::parseStep("# monkey seed 1").has_value());
    // Refused in turn: no "x:" in front, a lone digit, two characters that are not hex digits, and
    // a pair whose second one is not.
    for (const char* bad : {"abc", "x:0", "x:zz", "x:4G"})
        EXPECT_FALSE(monkey::fromTextArg(bad).has_value()) << bad;
    // Two decimals are kept, so a trace holds positions only to a hundredth.
    EXPECT_EQ(monkey::coordArg(512.004f), "512.00");
}

// Every file below `dir` (relative path -> bytes).
std::map<std::string, std::string> filesBelow(const std::string& dir) {
    // The map sorts by path, so comparing two folders does not depend on the order the iterator
    // visits them, which is unspecified.
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        // Directories are skipped, so an empty one makes no difference to a comparison.
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[std::filesystem::relative(e.path(), dir).string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return out;
}

class MonkeyTest : public GameSession<> {
protected:
    // Besides returning quiet options, this points the session at a subfolder of the test's data
    // folder, so call it before the run that should use that folder.
    monkey::Options options(const std::string& folder) {
        setup().dataDir = dataDir() + "/" + folder;
        monkey::Options o;
        o.print = [](const std::string&) {};
        return o;
    }
};

TEST_F(MonkeyTest, AReplayPlaysTheRunAgain) {
    monkey::Options o = options("run");
    o.seed = 11;
    o.events = 150;
    o.mapEvery = 60;
    o.routeFrames = 900;
    o.tracePath = dataDir() + "/trace.txt";
    const monkey::Report run = monkey::Monkey(*this, o).run();
    ASSERT_TRUE(run.ok()) << run.failure;
    // The closing walk is not counted here, though the replay below counts it. At least two walks
    // are expected, since 150 / 60 rounds down to 2.
    EXPECT_EQ(run.events, 150);
    EXPECT_GE(run.walks, 2);

    std::ifstream trace(o.tracePath);
    // The replay gets a folder of its own, so it starts without the files the run left; the trace
    // lies beside both folders and stays out of the comparison below.
    const monkey::Report again = monkey::Monkey(*this, options("replay")).replay(trace);
    ASSERT_TRUE(again.ok()) << again.failure;
    EXPECT_EQ(again.events, run.events + 1) << "the closing walk is an event of its own";
    EXPECT_EQ(again.frames, run.frames);
    EXPECT_EQ(again.scenes, run.scenes);
    EXPECT_EQ(again.mostWork, run.mostWork);
    EXPECT_EQ(filesBelow(dataDir() + "/replay"), filesBelow(dataDir() + "/run"))
        << "the same settings and files";
}

TEST_F(MonkeyTest, ATraceThatIsNotOneIsReportedByLine) {
    const struct {
        const char* trace;
        const char* says;
    } cases[] = {
        {"restart\nfly 1 2\n", "line 2 of the trace is not a step: fly 1 2"},
        {"restart\n# a note\ndown 0 10.00\n", "line 3 of the trace is not a step"},
        {"restart\nmove 1 10.00 10.00\n", "finger 1 moved while it was up"},
        {"restart\ndown 1 10.00 10.00\ndown 1 10.00 10.00\n", "finger 1 pressed while it was down"},
    };
    for (const auto& c : cases) {
        std::istringstream trace(c.trace);
        const monkey::Report r = monkey::Monkey(*this, options("bad")).replay(trace);
        // A substring is enough, so the report may say more; an empty failure contains none of
        // these texts and fails the check.
        EXPECT_NE(r.failure.find(c.says), std::string::npos) << c.trace << " -> " << r.failure;
    }
}

}  // namespace
