// AnimateFrames: the sprite shows frame k from k x delay, the last frame stays without restore,
// the original comes back with restore, and loops under Repeat and RepeatForever.
#include <gtest/gtest.h>

#include <string>

#include "engine/action/repeat.h"
#include "engine/fx/frame_animation.h"
#include "engine/render/sprite.h"
#include "effect_test_support.h"

using namespace eng;

namespace {

class FrameAnimationTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        makePicture("orig.png", 5, 5);
        makePicture("a.png", 10, 10);
        makePicture("b.png", 20, 20);
        sprite = Sprite::create("orig.png");
        scene->addChild(sprite);
    }
    FrameAnimation* anim(bool restore) {
        FrameAnimation* a = FrameAnimation::create({"a.png", "b.png"}, 0.3f);
        a->setRestoreOriginalFrame(restore);
        return a;
    }
    // Which test picture the sprite shows ("" for anything else).
    std::string shown() const {
        const std::string& path = sprite->getTexture() ? sprite->getTexture()->filePath() : std::string();
        for (const char* name : {"orig.png", "a.png", "b.png"}) {
            const std::string tail = std::string("/") + name;
            if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0) return name;
        }
        return "";
    }
    Sprite* sprite = nullptr;
};

TEST_F(FrameAnimationTest, SwapsAtMultiplesOfTheDelayAndKeepsTheLastFrame) {
    sprite->runAction(AnimateFrames::create(anim(false)));
    EXPECT_EQ(shown(), "orig.png");  // nothing before the first step
    frames(1);
    EXPECT_EQ(shown(), "a.png");
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
    frames(16);  // 17 frames: 0.283 s
    EXPECT_EQ(shown(), "a.png");
    frames(1);  // 0.3 s
    EXPECT_EQ(shown(), "b.png");
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    frames(60);
    EXPECT_EQ(shown(), "b.png");
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(FrameAnimationTest, RestorePutsTheOriginalBackAtTheEndOfEachLoop) {
    sprite->runAction(Repeat::create(AnimateFrames::create(anim(true)), 2));
    frames(35);
    EXPECT_EQ(shown(), "b.png");
    frames(2);  // the second loop starts from its first frame
    EXPECT_EQ(shown(), "a.png");
    frames(35);  // 72 frames: 1.2 s, both loops done
    EXPECT_EQ(shown(), "orig.png");
    EXPECT_EQ(sprite->getContentSize(), Size(5, 5));
}

TEST_F(FrameAnimationTest, RunsForever) {
    sprite->runAction(RepeatForever::create(AnimateFrames::create(anim(true))));
    for (int loop = 0; loop < 5; ++loop) {
        frames(1);
        EXPECT_EQ(shown(), "a.png") << loop;
        frames(17);
        EXPECT_EQ(shown(), "b.png") << loop;
        frames(18);
    }
    sprite->stopAllActions();  // stopped with restore: the original comes back
    EXPECT_EQ(shown(), "orig.png");
}

}  // namespace
