// Actions and the node's life: tags, stopping and removal from inside callbacks, waiting for the
// node to enter the running scene, pause, and the order of actions within a frame.
#include "action_fixture.h"

namespace eng::test {
namespace {

using Lifecycle = ActionTest;

// Returns the same action it was given, so a tag can be set inside the call that runs the action.
Action* tagged(Action* a, int tag) {
    a->setTag(tag);
    return a;
}

// Two actions share tag 1200. Lookup follows the order in which they were run, and stopping by tag
// takes out one action, not both: the count goes from 3 to 2 and the second action becomes the one
// found.
TEST_F(Lifecycle, TagsFindAndStopTheFirstActionWithThatTag) {
    Action* first = node->runAction(tagged(Delay::create(1.f), 1200));
    Action* second = node->runAction(tagged(Delay::create(1.f), 1200));
    node->runAction(tagged(Delay::create(1.f), 1201));
    EXPECT_EQ(node->getActionByTag(1200), first);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    node->stopActionByTag(1200);
    EXPECT_EQ(node->getActionByTag(1200), second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopActionByTag(9);  // no such tag: nothing happens
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // One frame with everything already stopped checks that the manager can step past the emptied
    // node.
    frames(1);
}

// The sequence is still registered while its own call runs, so it can be found by tag there. After
// the stop the lookup fails at once, although the callback is still executing.
TEST_F(Lifecycle, StopByTagInsideOwnCallStopsTheRestOfTheSequence) {
    Action* seq = nullptr;
    // seq is captured by reference because the lambda is built before seq is assigned; a copy
    // would hold null. The call runs in frame 6, when seq is set.
    seq = tagged(Sequence::create(Delay::create(0.1f), Call::create([&] {
                                      EXPECT_EQ(node->getActionByTag(1101), seq);
                                      node->stopActionByTag(1101);
                                      EXPECT_EQ(node->getActionByTag(1101), nullptr);
                                  }),
                                  note("never"), MoveBy::create(1.f, {50.f, 0.f})),
                 1101);
    node->runAction(seq);
    frames(60);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(node->getPosition(), Vec2());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Both actions sit on one node and step in the order they were run, so the stopping call comes
// first in a frame. Its 0.05 s delay ends in frame 3, which leaves the counter two turns.
TEST_F(Lifecycle, StopAllInsideACallAlsoStopsActionsLaterInTheSameFrame) {
    int laterSteps = 0;
    node->runAction(Sequence::create(Delay::create(0.05f), Call::create([this] { node->stopAllActions(); }), note("never")));
    node->runAction(RepeatForever::create(Call::create([&laterSteps] { ++laterSteps; })));
    frames(10);
    EXPECT_EQ(laterSteps, 2);  // frames 1 and 2; in frame 3 it was stopped before its turn
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Lifecycle, StopInsideNestedCompositesStopsEveryLevel) {
    node->runAction(Repeat::create(Spawn::create(Sequence::create(Delay::create(0.02f), Call::create([this] {
                                                                      node->stopAllActions();
                                                                  }),
                                                                  note("inner-never")),
                                                 Sequence::create(Delay::create(0.01f), note("sibling"))),
                                   3));
    frames(5);
    // The sibling sequence ended in frame 1; the spawn part after the stopping call never runs.
    EXPECT_EQ(journal, std::vector<std::string>{"sibling@1"});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Lifecycle, RestartingTheSameSequenceFromItsOwnCallRunsItAfresh) {
    int calls = 0;
    RefPtr<Action> seq;
    // The lambda refers to the local RefPtr itself, which is still empty when the lambda is built.
    // That RefPtr also keeps the sequence alive across stopAllActions, so the same object can be
    // run again from inside its own call.
    seq = Sequence::create(Delay::create(0.05f), Call::create([&] {
                               if (++calls == 1) {
                                   node->stopAllActions();
                                   node->runAction(seq.get());  // the same object again
                               }
                           }),
                           note("after"));
    node->runAction(seq.get());
    frames(3);
    // The old run must not go on to "after" in frame 3, even though the object is running again.
    // The new run spends frames 4 to 6 on the delay, then makes the second call, which stops
    // nothing.
    EXPECT_TRUE(journal.empty());  // the restarted run begins counting in frame 4
    frames(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(journal, std::vector<std::string>{"after@6"});
    seq.reset();
}

// The move ends in frame 3 and the call drops the scene's reference. From there on node must not
// be used, so the checks read only the scene and the journal.
TEST_F(Lifecycle, NodeRemovedFromItsOwnCallRunsNothingMore) {
    node->setPosition(0.f, 0.f);
    node->runAction(Sequence::create(MoveBy::create(0.05f, {3.f, 0.f}), Call::create([this] { node->removeFromParent(); }),
                                     note("never"), MoveBy::create(0.1f, {5.f, 0.f})));
    node->runAction(RepeatForever::create(note("forever")));
    frames(3);
    // Only the scene held the node: it is gone now (ASan checks that nothing touches it).
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // No "forever@3": the second action's turn in frame 3 comes after the removal.
    EXPECT_EQ(journal, (std::vector<std::string>{"forever@1", "forever@2"}));
    frames(3);
    EXPECT_EQ(journal.size(), 2u);
}

// Both delays end in frame 2. The child's action was run first, so its call removes the parent
// before the parent's own sequence gets its turn in that frame.
TEST_F(Lifecycle, RemovingTheParentFromAChildsCallStopsTheWholeSubtree) {
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* child = Node::create();
    parent->addChild(child);
    child->runAction(Sequence::create(Delay::create(0.03f), Call::create([parent] { parent->removeFromParent(); }),
                                      note("child-never")));
    parent->runAction(Sequence::create(Delay::create(0.03f), note("parent-never")));
    frames(5);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // the fixture's node
}

TEST_F(Lifecycle, RemoveSelfRemovesTheNodeAtItsPlace) {
    Node* keep = Node::create();
    // Holds the node after RemoveSelf takes it out of the scene, so that its parent and action
    // count can still be read.
    RefPtr<Node> held(keep);
    scene->addChild(keep);
    keep->runAction(Sequence::create(Delay::create(0.1f), note("before"), RemoveSelf::create(), note("never")));
    frames(10);
    EXPECT_EQ(journal, std::vector<std::string>{"before@6"});
    EXPECT_EQ(keep->getParent(), nullptr);
    EXPECT_EQ(keep->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // the fixture's node
}

// The actions are run while the node has no parent, and time spent waiting does not count towards
// them.
TEST_F(Lifecycle, ActionsOnANodeOutsideTheSceneWaitUntilTheFrameAfterItEntered) {
    Node* waiting = Node::create();
    RefPtr<Node> held(waiting);
    waiting->setPosition(0.f, 0.f);
    waiting->runAction(Sequence::create(note("first"), MoveBy::create(0.05f, {6.f, 0.f}), note("moved")));
    // Added during frame 5 (from another action's call): its actions start in frame 6.
    node->runAction(Sequence::create(Delay::create(0.07f), Call::create([this, waiting] { scene->addChild(waiting); })));
    frames(4);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(waiting->getPosition(), Vec2());
    frames(1);
    EXPECT_EQ(waiting->getParent(), scene);
    // The node has a parent by now, but entering during frame 5 gives its actions no step in that
    // same frame.
    EXPECT_TRUE(journal.empty());
    frames(3);
    // The note takes no time, so the 0.05 s move starts in frame 6 too and covers frames 6, 7 and
    // 8.
    EXPECT_EQ(journal, (std::vector<std::string>{"first@6", "moved@8"}));
    EXPECT_EQ(waiting->getPosition(), Vec2(6.f, 0.f));
}

TEST_F(Lifecycle, RemovalWithoutCleanupHoldsActionsUntilReentry) {
    node->setPosition(0.f, 0.f);
    node->runAction(Sequence::create(MoveBy::create(1.f, {60.f, 0.f}), note("end")));
    frames(30);
    RefPtr<Node> held(node);
    // Passing false keeps the actions instead of stopping them. The held reference keeps the node
    // alive while it is out of the scene.
    node->removeFromParent(false);
    frames(10);
    EXPECT_NEAR(node->getPositionX(), 30.f, 1e-3f);
    scene->addChild(node);  // between frames 40 and 41: resumes in frame 41
    frames(30);
    // 30 frames before the removal, 10 that do not count and 30 after the return make frame 70.
    EXPECT_EQ(journal, std::vector<std::string>{"end@70"});
    EXPECT_EQ(node->getPosition(), Vec2(60.f, 0.f));
}

TEST_F(Lifecycle, PausedNodesActionsStandStillAndGoOnWhereTheyStopped) {
    node->setPosition(0.f, 0.f);
    node->runAction(MoveBy::create(0.5f, {30.f, 0.f}));
    frames(10);
    node->pause();
    frames(20);
    EXPECT_NEAR(node->getPositionX(), 10.f, 1e-3f);
    node->resume();
    // 10 + 19 = 29 of the move's 30 frames, so it must still be running; the 20 paused frames
    // added nothing.
    frames(19);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(30.f, 0.f));
}

// The four delays end in the same frame, so the journal shows the step order alone. It follows the
// runAction calls, neither grouped by node (b1 and b2 have a1 between them) nor in child order (a
// was added before b).
TEST_F(Lifecycle, ActionsStepInTheOrderTheyWereRunAcrossNodes) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    b->runAction(Sequence::create(Delay::create(0.05f), note("b1")));
    a->runAction(Sequence::create(Delay::create(0.05f), note("a1")));
    b->runAction(Sequence::create(Delay::create(0.05f), note("b2")));
    scene->runAction(Sequence::create(Delay::create(0.05f), note("scene")));
    frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"b1@3", "a1@3", "b2@3", "scene@3"}));
}

// Visibility does not hold actions back: the fade takes its usual 3 frames and reaches 0.
TEST_F(Lifecycle, ActionsRunOnHiddenNodes) {
    node->setVisible(false);
    node->runAction(Sequence::create(FadeOut::create(0.05f), note("faded")));
    frames(3);
    EXPECT_EQ(journal, std::vector<std::string>{"faded@3"});
    EXPECT_EQ(node->getOpacity(), 0);
}

}  // namespace
}  // namespace eng::test
