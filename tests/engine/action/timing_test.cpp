// Frame-exact timing: completion, leftover time through sequences, spawns and repeats, zero
// durations and endless parts.
#include "action_fixture.h"

namespace eng::test {
namespace {

using Timing = ActionTest;

// 0.025 s is 1.5 frames and ends in frame 2. 0.0666667 is slightly more than 4 / 60, so without
// the tolerance it would slip to frame 5. The 7200-frame row checks that rounding over a long sum
// of frame times does not move the end either.
TEST_F(Timing, IntervalEndsOnFirstFrameWithinEpsilonOfItsDuration) {
    struct Row {
        float duration;
        int frame;  // the frame the delay ends in (counting from 1)
    };
    const Row rows[] = {{0.f, 1},        {0.01f, 1},       {0.0166f, 1},     {0.025f, 2},
                        {0.0666667f, 4}, {0.1f, 6},        {1.f / 3.f, 20},  {0.5833333f, 35},
                        {1.f, 60},       {7.f / 6.f, 70},  {2.0833333f, 125}, {120.f, 7200}};
    for (const Row& r : rows) {
        // Starts a fresh run with frame numbers counting from 1 again, which the expected journal
        // entries rely on.
        SetUp();
        journal.clear();
        node->runAction(Sequence::create(Delay::create(r.duration), note("end")));
        // Stops one frame short, so an early end shows up separately from a late one. For the
        // one-frame rows this runs no frame at all.
        frames(r.frame - 1);
        EXPECT_TRUE(journal.empty()) << "delay " << r.duration << " ended early";
        frames(1);
        EXPECT_EQ(journal, std::vector<std::string>{"end@" + std::to_string(r.frame)}) << "delay " << r.duration;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "delay " << r.duration;
    }
}

// Frames that passed before runAction do not count: the delay covers frames 6 to 11.
TEST_F(Timing, ActionRunBetweenFramesStartsCountingInTheNextFrame) {
    frames(5);
    node->runAction(Sequence::create(Delay::create(0.1f), note("end")));
    frames(6);
    EXPECT_EQ(journal, std::vector<std::string>{"end@11"});
}

TEST_F(Timing, ActionRunDuringAFrameWaitsForTheNextFrame) {
    // The inner delay is run in frame 1 from a Call; its first step is in frame 2.
    node->runAction(Call::create([this] { node->runAction(Sequence::create(Delay::create(0.1f), note("inner"))); }));
    frames(10);
    EXPECT_EQ(journal, std::vector<std::string>{"inner@7"});
}

// One 0.1 s frame covers all three moves. Each must be brought exactly to its end before the next
// starts, or 8 - 16 + 8 would not return the node to its starting point under exact comparison.
TEST_F(Timing, LongFrameEndsSeveralShortStepsInOrderAndLandsExactly) {
    node->setPosition(10.f, 20.f);
    node->runAction(Sequence::create(MoveBy::create(0.025f, {8.f, 0.f}), note("a"), MoveBy::create(0.05f, {-16.f, 0.f}),
                                     note("b"), MoveBy::create(0.025f, {8.f, 0.f}), note("c")));
    frames(1, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a@1", "b@1", "c@1"}));
    EXPECT_EQ(node->getPosition(), Vec2(10.f, 20.f));
}

// The first move uses 0.025 s of the 0.06 s frame, and the remaining 0.035 s is 0.7 of the second
// move.
TEST_F(Timing, LeftoverStartsTheNextStepPartway) {
    node->runAction(Sequence::create(MoveBy::create(0.025f, {8.f, 0.f}), note("a"), MoveBy::create(0.05f, {-16.f, 0.f})));
    frames(1, 0.06f);
    EXPECT_EQ(journal, std::vector<std::string>{"a@1"});
    // 0.035 s of the second move: 8 - 16 * 0.7.
    EXPECT_NEAR(node->getPositionX(), -3.2f, 1e-4f);
}

// The steps add up to 0.1 s, which is 6 frames. If each step dropped its leftover time, they would
// take 2 + 3 + 2 = 7.
TEST_F(Timing, ShakeOf25_50_25MillisecondsTakesSixFrames) {
    node->setPosition(100.f, 0.f);
    node->runAction(Sequence::create(MoveBy::create(0.025f, {8.f, 0.f}), MoveBy::create(0.05f, {-16.f, 0.f}),
                                     MoveBy::create(0.025f, {8.f, 0.f})));
    EXPECT_EQ(framesUntilIdle(node), 6);
    EXPECT_EQ(node->getPosition(), Vec2(100.f, 0.f));
}

TEST_F(Timing, RepeatCarriesLeftoverIntoTheNextRound) {
    // Rounds of 0.025 s end at 0.025, 0.05, 0.075 s: frames 2, 3, 5 (not 2, 4, 6).
    node->runAction(Sequence::create(Repeat::create(Sequence::create(Delay::create(0.025f), note("round")), 3),
                                     note("after")));
    frames(8);
    // "after" shares frame 5 with the last round, because the repeat hands its own leftover on as
    // well.
    EXPECT_EQ(journal, (std::vector<std::string>{"round@2", "round@3", "round@5", "after@5"}));
}

// Round n ends at n * 0.025 s, so the ends alternate between one and two frames apart without
// drifting: round 4 at 0.1 s is frame 6, round 5 at 0.125 s is frame 8.
TEST_F(Timing, RepeatForeverCarriesLeftoverIntoTheNextRound) {
    node->runAction(RepeatForever::create(Sequence::create(Delay::create(0.025f), note("r"))));
    frames(9);
    EXPECT_EQ(journal, (std::vector<std::string>{"r@2", "r@3", "r@5", "r@6", "r@8", "r@9"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// In frame 3 the spawn hands on 0.05 - 0.04 = 0.01 s. Taking the leftover of the shorter part
// instead would end the last delay at 0.055 s, in frame 4.
TEST_F(Timing, SpawnHandsOnTheLeftoverOfItsLongestPart) {
    // The spawn ends at 0.04 s (frame 3); the following 0.03 s delay ends at 0.07 s, in frame 5.
    node->runAction(Sequence::create(
        Spawn::create(Delay::create(0.025f), Sequence::create(Delay::create(0.04f), note("long"))), note("spawn"),
        Delay::create(0.03f), note("after")));
    frames(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"long@3", "spawn@3", "after@5"}));
}

TEST_F(Timing, LeftoverFlowsThroughNestedSequencesSpawnsAndRepeats) {
    // Everything here is a chain of 0.025 s steps; the last of 8 ends at 0.2 s, frame 12.
    Action* inner = Sequence::create(Delay::create(0.025f), Spawn::create(Delay::create(0.025f), Delay::create(0.01f)));
    node->runAction(Sequence::create(Repeat::create(inner, 3), Sequence::create(Delay::create(0.025f), Delay::create(0.025f)),
                                     note("end")));
    frames(11);
    EXPECT_TRUE(journal.empty());
    frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"end@12"});
}

TEST_F(Timing, ZeroDurationsEndOnTheFirstFrame) {
    node->runAction(Sequence::create(note("a"), Delay::create(0.f), note("b"), ScaleTo::create(0.f, 2.f), note("c")));
    // runAction itself executes nothing, not even steps without duration.
    EXPECT_TRUE(journal.empty());
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a@1", "b@1", "c@1"}));
    // An interval of zero length still has to apply its end value.
    EXPECT_EQ(node->getScale(), 2.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A round that uses no time would repeat without end inside one frame, so such rounds are limited
// to one per frame. A finite repeat keeps to this too: its 3 rounds take frames 11 to 13, and
// "done" follows in the frame of the last round.
TEST_F(Timing, ZeroLengthRoundsRunOncePerFrame) {
    int count = 0;
    node->runAction(RepeatForever::create(Call::create([&count] { ++count; })));
    frames(10);
    EXPECT_EQ(count, 10);

    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(Sequence::create(Repeat::create(Sequence::create(Delay::create(0.f), note("r")), 3), note("done")));
    other->runAction(RepeatForever::create(Delay::create(0.f)));  // must not hang
    frames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"r@11", "r@12", "r@13", "done@13"}));
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
}

// With no rounds the inner action is not run even once, and the repeat does not use up a frame:
// "after" comes in frame 1.
TEST_F(Timing, RepeatZeroTimesEndsAtOnce) {
    int count = 0;
    node->runAction(Sequence::create(Repeat::create(Call::create([&count] { ++count; }), 0), note("after")));
    frames(2);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(journal, std::vector<std::string>{"after@1"});
}

// "b" is logged at frames 6, 12 and so on up to 96, which is 16 times, plus one "a". In the spawn,
// the endless part keeps the whole running long after the 0.05 s delay has ended.
TEST_F(Timing, EndlessPartsMakeSequencesAndSpawnsEndless) {
    node->runAction(Sequence::create(note("a"), RepeatForever::create(Sequence::create(Delay::create(0.1f), note("b"))),
                                     note("never")));
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(Spawn::create(Delay::create(0.05f), RepeatForever::create(Delay::create(0.2f))));
    frames(100);
    EXPECT_EQ(journal.front(), "a@1");
    EXPECT_EQ(journal.size(), 17u);  // a, then b every 6 frames
    EXPECT_EQ(journal.back(), "b@96");
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
}

// An empty sequence or spawn has nothing to wait for, so it ends when first stepped and the next
// step follows in the same frame.
TEST_F(Timing, EmptyCompositesEndOnTheirFirstStep) {
    node->runAction(Sequence::create(Sequence::create(std::vector<Action*>{}), Spawn::create(std::vector<Action*>{}),
                                     note("after")));
    frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"after@1"});
}

// A sequence adds up its parts, with a call counting as 0, a spawn takes its longest part, a
// repeat multiplies and an ease takes over the duration of what it wraps. One endless part makes
// the whole sequence exactly kForever. Nothing is run here, so the empty call is not invoked.
TEST_F(Timing, Durations) {
    EXPECT_FLOAT_EQ(Sequence::create(Delay::create(1.f), MoveBy::create(0.5f, {}), Call::create({}))->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(Spawn::create(Delay::create(1.f), Delay::create(2.5f))->getDuration(), 2.5f);
    EXPECT_FLOAT_EQ(Repeat::create(Delay::create(0.5f), 3)->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(EaseIn::create(Delay::create(0.7f), 2.f)->getDuration(), 0.7f);
    EXPECT_EQ(RepeatForever::create(Delay::create(1.f))->getDuration(), Action::kForever);
    EXPECT_EQ(Sequence::create(Delay::create(1.f), RepeatForever::create(Delay::create(1.f)))->getDuration(),
              Action::kForever);
}

// The negative delay, the null entry and the null repeat target are logged once each, and the
// sequence still reaches its end.
TEST_F(Timing, BadInputIsLoggedAndRunsAsEmpty) {
    captureLog();
    node->runAction(Sequence::create(Delay::create(-1.f), Sequence::create(std::vector<Action*>{nullptr}),
                                     Repeat::create(nullptr, 2), note("end")));
    frames(2);
    EXPECT_EQ(journal, std::vector<std::string>{"end@2"});  // the empty-delay repeat takes a frame per round
    EXPECT_EQ(logLines.size(), 3u);
}

// The manager steps the running part of a deep tree alone while it does not end: positions,
// scales, calls and end frames must be those of the whole tree stepped from its root, with
// frames of uneven length that end parts exactly on, just before and well past their ends.
TEST_F(Timing, ADeepTreeStepsLikeItsRootSteppedByHand) {
    // Builds a new tree at each call. The two runs need separate objects because an action keeps
    // the progress of its own run.
    auto tree = [this] {
        return RepeatForever::create(Sequence::create(EaseInOut::create(MoveBy::create(0.3f, {20.f, 5.f}), 2.f),
                                                      note("call"),
                                                      Repeat::create(EaseBackOut::create(ScaleTo::create(0.1f, 1.5f)), 2),
                                                      Delay::create(0.05f)));
    };
    // This node stays outside the scene and its tree is started directly, so only the loop below
    // steps it.
    RefPtr<Node> byHand = Node::create();
    RefPtr<Action> root = tree();
    root->start(byHand.get());
    node->runAction(tree());  // first stepped by the next frame
    // A round lasts 0.3 + 2 * 0.1 + 0.05 = 0.55 s, while the eight steps add up to about 0.733 s.
    // Successive passes over the table therefore meet the tree at different places.
    const float steps[] = {kFrame, 0.3f, 0.0999f, kFrame * 3, 0.0001f, 0.05f, 0.2f, kFrame};
    for (int i = 0; i < 120; ++i) {
        const float dt = steps[i % 8];
        Engine::instance().runFrame(dt);
        // Both trees write to the same journal, so the managed calls are counted and cleared
        // before the step by hand adds its own.
        const size_t managedCalls = journal.size();
        journal.clear();
        root->step(dt);
        // Compared exactly: stepping the running part alone must give the same floats as stepping
        // from the root, not just close ones.
        ASSERT_EQ(node->getPosition(), byHand->getPosition()) << "frame " << i;
        ASSERT_EQ(node->getScale(), byHand->getScale()) << "frame " << i;
        ASSERT_EQ(journal.size(), managedCalls) << "frame " << i;
        journal.clear();
    }
}

}  // namespace
}  // namespace eng::test
