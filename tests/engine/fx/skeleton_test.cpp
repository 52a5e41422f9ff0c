// The skeletal stand-in: no display before data is loaded, missing files logged, play() recorded
// and advancing with the frames.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/fx/skeleton.h"
#include "effect_test_support.h"

using namespace eng;

namespace {

// Each test reaches the global SkeletonFactory with get() and gives it files from the fixture's
// own asset folder. Armatures can be built by name only after a load succeeded, so the tests run
// in the order file, load, build, play.
class SkeletonTest : public EffectTest {
protected:
    // Writes the same skeleton whatever the name: one armature, horse, whose two animations give
    // no length and so last one second each. A failed ASSERT leaves only this helper, not the test
    // that called it.
    void touchFile(const std::string& name) {
        FILE* f = std::fopen((assetDir + "/" + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(R"({"armatures": [{"name": "horse", "animations": [{"name": "walk"}, {"name": "jump"}]}]})", f);
        std::fclose(f);
    }
};

TEST_F(SkeletonTest, NoDisplayUntilSkeletonDataIsLoaded) {
    SkeletonFactory& f = SkeletonFactory::get();
    EXPECT_EQ(f.buildArmatureDisplay("horse", "", "", ""), nullptr);
    EXPECT_FALSE(f.loadSkeletonData("horse_ske.json", "", 1));
    EXPECT_TRUE(logged("missing skeleton: horse_ske.json"));
    EXPECT_FALSE(f.loadTextureAtlas("horse_tex.json", "", 1));
    EXPECT_TRUE(logged("missing atlas: horse_tex.json"));
    // A failed load must leave nothing behind, so building is refused just as it was before the
    // two attempts.
    EXPECT_EQ(f.buildArmatureDisplay("horse", "", "", ""), nullptr);

    touchFile("horse_ske.json");
    EXPECT_TRUE(f.loadSkeletonData("horse_ske.json", "", 1));
    SkeletonNode* horse = f.buildArmatureDisplay("horse", "", "", "");
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->armatureName(), "horse");
}

TEST_F(SkeletonTest, PlayIsRecordedAndAdvances) {
    touchFile("horse_ske.json");
    SkeletonFactory::get().loadSkeletonData("horse_ske.json", "", 1);
    SkeletonNode* horse = SkeletonFactory::get().buildArmatureDisplay("horse", "", "", "");
    scene->addChild(horse);
    horse->play("walk", 0);
    // The second play replaces the first, although walk was to loop forever with count 0; both
    // stay in plays().
    horse->play("jump", 2);
    ASSERT_EQ(horse->plays().size(), 2u);
    EXPECT_EQ(horse->plays()[0].animation, "walk");
    EXPECT_EQ(horse->plays()[1].count, 2);
    // At 60 frames a second, 90 frames are 1.5 s, which is one full loop of jump and half of the
    // second. The next 30 reach 2 s, where count 2 is used up.
    frames(90);
    EXPECT_EQ(horse->loopsCompleted(), 1);
    EXPECT_TRUE(horse->isPlaying());
    frames(30);
    EXPECT_TRUE(horse->isCompleted());
    EXPECT_FALSE(horse->isPlaying());
    EXPECT_EQ(horse->currentAnimation(), "jump");
}

TEST_F(SkeletonTest, ResetForgetsLoadedData) {
    touchFile("horse_ske.json");
    SkeletonFactory::get().loadSkeletonData("horse_ske.json", "", 1);
    Engine::instance().reset();
    EXPECT_EQ(SkeletonFactory::get().buildArmatureDisplay("horse", "", "", ""), nullptr);
}

}  // namespace
