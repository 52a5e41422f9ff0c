// Timelines loaded from test/timeline.csb:
//
//   root (id 9)
//   ├─ box  (id 1)  position (0,0)@0 -> (120,60)@60, opacity 255@0 -> 0@60,
//   │               scale 1@0 -> (2,3)@30 -> 1@60, rotation 0@0 -> (90,30)@60
//   └─ star (id 2)  visible false@0, true@30
//   (a track for id 77, which no node carries)
//   animations: "in" 0..30, "out" 30..60
#include <cmath>

#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/scene/action.h"
#include "layout_test_support.h"

namespace {

using eng::Node;
using eng::Timeline;
using eng::Vec2;

constexpr int kTimelineTag = 1101;

struct BoxAt {
    int frame;
    Vec2 position;
    int opacity;
    float scaleX, scaleY;
    float rotX, rotY;
    bool starVisible;
};

class TimelineTest : public layout_test::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        scene = runScene();
        root = eng::LayoutReader::load("test/timeline.csb");
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        box = root->getChildByName("box");
        star = root->getChildByName("star");
        timeline = eng::LayoutReader::loadTimeline("test/timeline.csb");
        ASSERT_NE(timeline, nullptr);
        timeline->setTag(kTimelineTag);
        timeline->setLastFrameCallback([this] { ++lastFrames; });
    }
    // Runs the timeline on the root as the game does: tag, run, start.
    void start(bool loop) {
        root->runAction(timeline);
        timeline->gotoFrameAndPlay(0, loop);
    }
    void expectBox(const BoxAt& e) {
        SCOPED_TRACE("frame " + std::to_string(e.frame));
        EXPECT_FLOAT_EQ(box->getPositionX(), e.position.x);
        EXPECT_FLOAT_EQ(box->getPositionY(), e.position.y);
        EXPECT_EQ(box->getOpacity(), e.opacity);
        EXPECT_NEAR(box->getScaleX(), e.scaleX, 1e-5);
        EXPECT_NEAR(box->getScaleY(), e.scaleY, 1e-5);
        EXPECT_NEAR(box->getRotationSkewX(), e.rotX, 1e-4);
        EXPECT_NEAR(box->getRotationSkewY(), e.rotY, 1e-4);
        EXPECT_EQ(star->isVisible(), e.starVisible);
    }

    eng::Scene* scene = nullptr;
    Node* root = nullptr;
    Node* box = nullptr;
    Node* star = nullptr;
    Timeline* timeline = nullptr;
    int lastFrames = 0;
};

// Values at frame f of the whole timeline.
BoxAt at(int f) {
    const float u = f / 60.f;
    const float s1 = f <= 30 ? 1.f + f / 30.f : 2.f - (f - 30) / 30.f;
    const float s2 = f <= 30 ? 1.f + 2.f * f / 30.f : 3.f - 2.f * (f - 30) / 30.f;
    return {f, {120.f * u, 60.f * u}, static_cast<int>(255.0 - 255.0 * f / 60.0 + 1e-6), s1, s2,
            90.f * u, 30.f * u, f >= 30};
}

TEST_F(TimelineTest, PlayedOnceStepsFrameByFrameAndHoldsTheLastFrame) {
    start(false);
    expectBox(at(0));  // the first frame shows at once
    EXPECT_EQ(box->getOpacity(), 255);
    int done = 0;
    for (int f : {1, 15, 29, 30, 31, 59}) {
        frames(f - done);
        done = f;
        expectBox(at(f));
        EXPECT_EQ(lastFrames, 0);
    }
    EXPECT_EQ(at(30).opacity, 127);  // 127.5 truncated
    frames(1);
    expectBox(at(60));
    EXPECT_EQ(lastFrames, 1);

    // Holding: no further callbacks, the nodes are left alone, and the timeline stays findable.
    box->setPosition(7, 7);
    frames(100);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(box->getPosition(), Vec2(7, 7));
    EXPECT_EQ(root->getActionByTag(kTimelineTag), timeline);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 60.0);

    root->stopActionByTag(kTimelineTag);
    EXPECT_EQ(root->getActionByTag(kTimelineTag), nullptr);
}

TEST_F(TimelineTest, LoopWrapsToTheStartEveryRound) {
    start(true);
    frames(59);
    expectBox(at(59));
    frames(1);  // frame 60 is frame 0 of the next round
    EXPECT_EQ(lastFrames, 1);
    expectBox(at(0));
    frames(1);
    expectBox(at(1));
    frames(59);
    EXPECT_EQ(lastFrames, 2);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(root->getActionByTag(kTimelineTag), timeline);
}

TEST_F(TimelineTest, NamedAnimationsPlayTheirRange) {
    root->runAction(timeline);
    ASSERT_TRUE(timeline->play("out", false));
    expectBox(at(30));
    frames(15);
    expectBox(at(45));
    frames(15);
    expectBox(at(60));
    EXPECT_EQ(lastFrames, 1);

    // Looping "in" (0..30) at speed 7: 35 frames after 5 steps, i.e. frame 5 of round two.
    ASSERT_TRUE(timeline->play("in", true));
    timeline->setTimeSpeed(7.f);
    frames(5);
    EXPECT_EQ(lastFrames, 2);
    expectBox(at(5));
    EXPECT_EQ(timeline->getStartFrame(), 0);
    EXPECT_EQ(timeline->getEndFrame(), 30);
}

TEST_F(TimelineTest, TimeSpeedMultipliesTheFrameRate) {
    timeline->setTimeSpeed(3.f);
    start(false);
    frames(10);
    expectBox(at(30));
    frames(9);
    expectBox(at(57));
    EXPECT_EQ(lastFrames, 0);
    frames(1);
    expectBox(at(60));
    EXPECT_EQ(lastFrames, 1);

    timeline->setTimeSpeed(-2.f);
    EXPECT_EQ(timeline->getTimeSpeed(), 0.f);
    timeline->setTimeSpeed(NAN);
    EXPECT_EQ(timeline->getTimeSpeed(), 0.f);
}

TEST_F(TimelineTest, UnknownAnimationLogsAndPlaysNothing) {
    layout_test::LogCapture log;
    root->runAction(timeline);
    EXPECT_FALSE(timeline->play("nope", false));
    EXPECT_TRUE(log.has("unknown animation: nope"));
    frames(30);
    EXPECT_EQ(box->getPosition(), Vec2(5, 5));  // as loaded
    EXPECT_TRUE(star->isVisible());
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(lastFrames, 0);
}

TEST_F(TimelineTest, StartsCountingInTheFrameAfterItWasRun) {
    // Run and started from inside frame 1 (posted work): the first advance is in frame 2.
    eng::Engine::instance().post([this] { start(false); });
    frames(1);
    expectBox(at(0));
    frames(1);
    expectBox(at(1));
}

TEST_F(TimelineTest, WaitsForItsNodeToEnterTheScene) {
    scene->removeChild(root, false);
    timeline->gotoFrameAndPlay(0, false);  // started before it runs on any node
    root->runAction(timeline);
    expectBox(at(0));
    frames(10);
    expectBox(at(0));
    scene->addChild(root);
    frames(1);
    expectBox(at(1));
}

TEST_F(TimelineTest, BindsByIdsAndSkipsMissingOrDepartedNodes) {
    start(false);
    EXPECT_EQ(timeline->boundTrackCount(), 5u);  // id 77 is nobody's
    box->retain();
    box->removeFromParent();
    box->setPosition(3, 3);
    frames(30);
    EXPECT_EQ(box->getPosition(), Vec2(3, 3));
    EXPECT_TRUE(star->isVisible());
    box->release();
}

TEST_F(TimelineTest, CallbackMayStopTheTimelineOrRemoveItsNode) {
    timeline->setLastFrameCallback([this] {
        ++lastFrames;
        root->removeFromParent();  // with clean-up: stops the timeline
    });
    start(true);
    frames(120);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(TimelineTest, CallbackMayRestartTheTimeline) {
    timeline->setLastFrameCallback([this] {
        if (++lastFrames == 1) timeline->play("out", false);
    });
    timeline->setTimeSpeed(100.f);  // several rounds of "in" in one step would call back each time
    root->runAction(timeline);
    timeline->play("in", true);
    frames(1);
    EXPECT_EQ(lastFrames, 1);  // the restart ended the step
    expectBox(at(30));
    frames(1);
    EXPECT_EQ(lastFrames, 2);
    expectBox(at(60));
}

TEST_F(TimelineTest, EachLoadAnswersAFreshTimeline) {
    Timeline* other = eng::LayoutReader::loadTimeline("test/timeline.csb");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, timeline);
    EXPECT_FALSE(other->isPlaying());
    EXPECT_EQ(other->getTag(), eng::Action::kNoTag);
    EXPECT_EQ(other->getLastFrame(), 60);
    EXPECT_TRUE(other->hasAnimation("in"));

    Timeline* copy = timeline->clone();
    EXPECT_NE(copy, timeline);
    root->runAction(copy);
    copy->gotoFrameAndPlay(0, false);
    frames(60);
    EXPECT_EQ(lastFrames, 1);  // the clone kept the callback
}

}  // namespace
