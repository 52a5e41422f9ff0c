// The frame order, the start rule for actions and timers, and the loop's stop and start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "tests/support/running_scene.h"

using namespace eng;

namespace {

// Lets actions and nodes write to the running test's journal without being handed it. They do not
// check for null, so they may step only between SetUp and TearDown.
std::vector<std::string>* gJournal = nullptr;

// Writes "<name>@<frame>" on every step; finishes after `life` steps.
class Marker : public Action {
public:
    // The default life is far longer than the few frames a test runs, so such a marker keeps
    // writing until it is stopped.
    Marker(std::string name, int life = 1000) : name_(std::move(name)), life_(life) {}
    float step(float) override {
        gJournal->push_back(name_ + "@" + std::to_string(Engine::instance().frameIndex()));
        // The count drops before the test, so life 1 finishes on its first step and life 2 writes
        // two entries.
        return --life_ <= 0 ? finish(0) : kRunning;
    }
    // Passes on the steps that remain, not the starting number: a marker of life 2 cloned after
    // one step gives a clone of life 1.
    Action* clone() const override { return make<Marker>(name_, life_); }

private:
    std::string name_;
    int life_;
};

// Writes only in frames where its update is called, which takes scheduleUpdate as well as a place
// in the scene.
class Updater : public Node {
public:
    explicit Updater(std::string name) : name_(std::move(name)) {}
    void update(float) override {
        gJournal->push_back("update " + name_ + "@" + std::to_string(Engine::instance().frameIndex()));
    }

private:
    std::string name_;
};

class FrameLoop : public test::RunningScene {
protected:
    // The journal is set before the base SetUp and cleared after the base TearDown, so whatever
    // steps while the scene comes up or goes down still has somewhere to write.
    void SetUp() override {
        gJournal = &journal;
        RunningScene::SetUp();
    }
    void TearDown() override {
        RunningScene::TearDown();
        gJournal = nullptr;
    }
    std::vector<std::string> journal;
};

TEST_F(FrameLoop, PhasesRunInOrder) {
    auto* u = make<Updater>("u");
    scene->addChild(u);
    u->scheduleUpdate();
    u->scheduleOnce([&](float) { journal.push_back("timer"); }, 0.f, "t");
    u->runAction(make<Marker>("action", 1));
    // Registered last yet expected first: the order comes from the frame's phases, not from the
    // order of these calls.
    Engine::instance().post([&] { journal.push_back("posted"); });
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"posted", "update u@1", "timer", "action@1"}));
}

TEST_F(FrameLoop, ActionsRunDuringAFrameStartOnTheNextOne) {
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(make<Marker>("a", 1));
    // Started from inside a frame (a timer callback): waits for the next frame.
    n->scheduleOnce([&](float) { n->runAction(make<Marker>("b", 1)); }, 0.f, "later");
    frames(3);
    // The timer fires in frame 1 ahead of the action phase, so without the waiting rule b would
    // read "b@1".
    EXPECT_EQ(journal, (std::vector<std::string>{"a@1", "b@2"}));
}

TEST_F(FrameLoop, ActionsOnANodeOutsideTheSceneWaitUntilItEntered) {
    // The node has no parent, so this reference is what carries it past the pool drain at the end
    // of each frame.
    RefPtr<Node> n = Node::create();
    n->runAction(make<Marker>("w", 2));
    frames(2);
    // Waiting costs the marker none of its life: both steps are still to come.
    EXPECT_TRUE(journal.empty());
    // Entering during frame 3 (from a posted task): first step in frame 4.
    Engine::instance().post([&] { scene->addChild(n.get()); });
    frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"w@4", "w@5"}));
}

TEST_F(FrameLoop, ActionsStepInTheOrderTheyWereRunAcrossNodes) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    b->runAction(make<Marker>("b1", 1));
    a->runAction(make<Marker>("a1", 1));
    b->runAction(make<Marker>("b2", 1));
    frames(1);
    // The runs alternate between the nodes, so grouping by node or following child order would
    // give another result.
    EXPECT_EQ(journal, (std::vector<std::string>{"b1@1", "a1@1", "b2@1"}));
}

TEST_F(FrameLoop, AStoppedActionNeverStepsAgainEvenLaterInTheSameFrame) {
    Node* n = Node::create();
    scene->addChild(n);
    Node* other = Node::create();
    scene->addChild(other);
    // The first action stops the second from inside its step.
    class Stopper : public Action {
    public:
        explicit Stopper(Node* victim) : victim_(victim) {}
        float step(float) override {
            victim_->stopActionByTag(5);
            return finish(0);
        }
        Action* clone() const override { return make<Stopper>(victim_); }
        Node* victim_;
    };
    // Run before the doomed action, so it also steps first and stops the other one while the frame
    // is still in its action phase.
    n->runAction(make<Stopper>(other));
    Action* doomed = make<Marker>("doomed");
    doomed->setTag(5);
    other->runAction(doomed);
    frames(2);
    // Covers both frames: no step later in frame 1 and none in frame 2.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(other->getActionByTag(5), nullptr);
}

TEST_F(FrameLoop, ANodeMayRemoveItselfFromInsideItsOwnAction) {
    Node* n = Node::create();
    scene->addChild(n);
    class SelfRemover : public Action {
    public:
        float step(float) override {
            getTarget()->removeFromParent(true);
            getTarget()->setPosition(1, 1);  // still alive until the step returns
            return finish(0);
        }
        Action* clone() const override { return make<SelfRemover>(); }
    };
    n->runAction(make<SelfRemover>());
    // The second frame runs with the node already out of the scene, so an action entry left behind
    // would be stepped here.
    frames(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(FrameLoop, TimersFireAfterDelayThenEveryIntervalAndCarryTheRest) {
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<uint64_t> fired;
    // delay 0.1 s, then every 0.05 s, 2 repeats: 3 calls in all.
    n->schedule([&](float) { fired.push_back(Engine::instance().frameIndex()); }, 0.05f, 2, 0.1f, "t");
    frames(30);
    // 0.1 s is reached at frame 6 with steps of 1/60 s, and each 0.05 s takes 3 more: 6, 9, 12.
    EXPECT_EQ(fired, (std::vector<uint64_t>{6, 9, 12}));
    EXPECT_FALSE(n->isScheduled("t"));
}

TEST_F(FrameLoop, TimerPassedSeveralTimesInOneFrameFiresForEachPeriod) {
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.1f, "t");
    Engine::instance().runFrame(0.35f);
    EXPECT_EQ(calls, 3);
    Engine::instance().runFrame(0.35f);  // 0.05 s carried + 0.35 s
    // 0.40 s holds four periods of 0.1 s, and 3 + 4 = 7. The sum lands right on a period's end, so
    // a change in how the rest is rounded can tip this count.
    EXPECT_EQ(calls, 7);
}

TEST_F(FrameLoop, ATimerMayUnscheduleItselfAndZeroIntervalFiresOncePerFrame) {
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->schedule(
        [&](float) {
            // The callback removes the timer that is calling it, so the timer loop has to survive
            // that. Without it, ten frames would give ten calls.
            if (++calls == 3) n->unschedule("self");
        },
        0.f, "self");
    frames(10);
    EXPECT_EQ(calls, 3);
}

TEST_F(FrameLoop, PausedAndRemovedNodesTimersStandStill) {
    Node* n = Node::create();
    scene->addChild(n);
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 0.f, "t");
    n->pause();
    frames(2);
    EXPECT_EQ(calls, 0);
    n->resume();
    frames(2);
    // Frames spent paused are not made up for: two calls, not four.
    EXPECT_EQ(calls, 2);
    // With the parent's reference gone the node may be destroyed, so from here the test looks only
    // at the counter.
    n->removeFromParent(true);
    frames(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(FrameLoop, UpdatesRunInSchedulingOrder) {
    auto* a = make<Updater>("a");
    auto* b = make<Updater>("b");
    scene->addChild(a);
    scene->addChild(b);
    b->scheduleUpdate();
    a->scheduleUpdate();
    frames(1);
    // The child order is a, b, but b asked for updates first.
    EXPECT_EQ(journal, (std::vector<std::string>{"update b@1", "update a@1"}));
}

TEST_F(FrameLoop, AStoppedLoopRunsNoFrame) {
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(make<Marker>("m"));
    Engine::instance().stopLoop();
    frames(3);
    // Requests made while stopped do not advance the index, so the marker's first step below is in
    // frame 1, not 4.
    EXPECT_EQ(Engine::instance().frameIndex(), 0u);
    Engine::instance().startLoop();
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"m@1"}));
}

TEST_F(FrameLoop, ThePoolDrainsAtTheEndOfEveryFrame) {
    Node* loose = Node::create();
    EXPECT_TRUE(AutoreleasePool::instance().contains(loose));
    frames(1);
    // Nothing else held the node, so loose now dangles. The check asks for the pool's size and
    // leaves the pointer alone.
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

}  // namespace
