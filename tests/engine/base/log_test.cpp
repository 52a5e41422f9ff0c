// The log: level and tag reach the sink, a line longer than the buffer is cut at its bound,
// text passed as an argument is never read as a format, and sinks can be stacked and restored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = eng::setLogSink([this](const eng::LogLine& l) { lines.push_back(l); });
    }
    void TearDown() override { eng::setLogSink(std::move(previous_)); }

    std::vector<eng::LogLine> lines;

private:
    eng::LogSink previous_;
};

TEST_F(LogTest, LinesCarryLevelTagAndFormattedText) {
    eng::logWrite(eng::LogLevel::Warn, "net", "%d of %s", 3, "four");
    eng::log("plain %.1f", 2.5);
    eng::logWrite(eng::LogLevel::Error, nullptr, "no tag");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, eng::LogLevel::Warn);
    EXPECT_EQ(lines[0].tag, "net");
    EXPECT_EQ(lines[0].text, "3 of four");
    EXPECT_EQ(lines[1].level, eng::LogLevel::Info);
    EXPECT_EQ(lines[1].tag, "main");
    EXPECT_EQ(lines[1].text, "plain 2.5");
    EXPECT_EQ(lines[2].tag, "");
}

TEST_F(LogTest, ALongLineIsCutAtTheBoundAndOutsideTextIsNeverAFormat) {
    const std::string huge(eng::kMaxLogLine * 2, 'x');
    eng::log("%s", huge.c_str());
    const std::string hostile = "%s%n%x%%";
    eng::log("%s", hostile.c_str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text.size(), eng::kMaxLogLine - 1);
    EXPECT_EQ(lines[0].text, huge.substr(0, eng::kMaxLogLine - 1));
    EXPECT_EQ(lines[1].text, hostile);
}

TEST_F(LogTest, SetLogSinkAnswersThePreviousSink) {
    std::vector<std::string> inner;
    eng::LogSink outer = eng::setLogSink([&](const eng::LogLine& l) { inner.push_back(l.text); });
    eng::log("to the inner sink");
    eng::LogSink mine = eng::setLogSink(std::move(outer));
    eng::log("back to the fixture's");
    ASSERT_TRUE(mine);
    EXPECT_EQ(inner, std::vector<std::string>{"to the inner sink"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "back to the fixture's");
}

}  // namespace
