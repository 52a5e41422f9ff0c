// The skeletal stand-in's data: armatures and animations as a skeleton file declares them, each
// animation's own length and its events in time order, unknown names and malformed files.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "effect_test_support.h"
#include "engine/fx/skeleton.h"

using namespace eng;

namespace {

constexpr const char* kHorse = R"({"armatures": [
  {"name": "horse", "animations": [
    {"name": "walk", "duration": 0.5, "events": [{"name": "hoof_b", "time": 0.4}, {"name": "hoof_a", "time": 0.1}]},
    {"name": "idle"}]},
  {"name": "bird"}]})";

class SkeletonTimingTest : public EffectTest {
protected:
    void write(const std::string& name, const std::string& text) {
        FILE* f = std::fopen((assetDir + "/" + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    SkeletonNode* build(const std::string& armature) {
        SkeletonNode* n = SkeletonFactory::get().buildArmatureDisplay(armature, "", "", "");
        if (n) scene->addChild(n);
        return n;
    }
};

TEST_F(SkeletonTimingTest, AnAnimationRunsForItsOwnLengthAndFiresItsEventsInTimeOrder) {
    write("horse_ske.json", kHorse);
    ASSERT_TRUE(SkeletonFactory::get().loadSkeletonData("horse_ske.json", "", 1));
    SkeletonNode* horse = build("horse");
    ASSERT_NE(horse, nullptr);
    std::vector<std::string> heard;
    horse->setEventListener([&](SkeletonNode*, const std::string& e) { heard.push_back(e); });
    ASSERT_TRUE(horse->play("walk", 2));
    frames(6);  // 0.1 s
    EXPECT_EQ(heard, (std::vector<std::string>{"hoof_a"}));
    frames(24);  // 0.5 s: the first loop ends
    EXPECT_EQ(heard, (std::vector<std::string>{"hoof_a", "hoof_b", "loopComplete"}));
    EXPECT_TRUE(horse->isPlaying());
    frames(30);  // 1 s: two loops of 0.5 s
    EXPECT_EQ(heard, (std::vector<std::string>{"hoof_a", "hoof_b", "loopComplete", "hoof_a", "hoof_b", "complete"}));
    EXPECT_TRUE(horse->isCompleted());
    EXPECT_EQ(horse->events(), heard);
    frames(60);
    EXPECT_EQ(heard.size(), 6u);  // a finished play stays quiet

    // An animation without a length lasts one second and loops forever with count 0.
    heard.clear();
    ASSERT_TRUE(horse->play("idle", 0));
    frames(180);
    EXPECT_EQ(heard, (std::vector<std::string>{"loopComplete", "loopComplete", "loopComplete"}));
    EXPECT_TRUE(horse->isPlaying());

    // A long host pause in one step skips loops without walking each of them.
    horse->update(1.0e6f);
    EXPECT_TRUE(horse->isPlaying());
    EXPECT_LE(heard.size(), 3u + 2u);
}

TEST_F(SkeletonTimingTest, UnknownArmaturesAndAnimationsAndBadFilesAreRefusedWithALogLine) {
    write("horse_ske.json", kHorse);
    write("broken_ske.json", R"({"armatures": [{"name": "cat", "animations": [{"name": "run", "duration": 0}]}]})");
    write("text_ske.json", "not json");
    SkeletonFactory& f = SkeletonFactory::get();
    ASSERT_TRUE(f.loadSkeletonData("horse_ske.json", "", 1));
    EXPECT_FALSE(f.loadSkeletonData("broken_ske.json", "", 1));
    EXPECT_TRUE(logged("bad skeleton: broken_ske.json: armatures[0].animations[0].duration: not above 0"));
    EXPECT_FALSE(f.loadSkeletonData("text_ske.json", "", 1));
    EXPECT_TRUE(logged("bad skeleton: text_ske.json: JSON error"));
    EXPECT_EQ(f.armature("cat"), nullptr);  // a refused file declares nothing

    EXPECT_EQ(build("cat"), nullptr);
    EXPECT_TRUE(logged("skeleton: no loaded data declares armature cat"));
    SkeletonNode* bird = build("bird");
    ASSERT_NE(bird, nullptr);
    EXPECT_FALSE(bird->play("fly", 1));
    EXPECT_TRUE(logged("skeleton: armature bird has no animation fly"));
    EXPECT_FALSE(bird->isPlaying());
    ASSERT_EQ(bird->plays().size(), 1u);  // the call is still recorded
    EXPECT_EQ(bird->getContentSize(), Size(0, 0));  // the stand-in draws nothing
}

}  // namespace
