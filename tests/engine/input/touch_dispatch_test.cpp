// Touch dispatch: asking order, claims and swallowing, disabled and paused listeners, mutation
// during dispatch, several fingers, and the Back key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/scene.h"
#include "tests/support/running_scene.h"

using namespace eng;
using Phase = TouchDispatcher::Phase;

namespace {

// The tests drive the global dispatcher against a running scene and compare the journal with the
// exact expected order. Listeners made here are not registered; each test does that itself, with a
// node or with a fixed priority.
class TouchDispatch : public test::RunningScene {
protected:

    // A listener that journals every event as "<name> <event> <id>" and claims when told to.
    TouchListener* journaling(const std::string& name, bool claim = true, bool swallow = true) {
        auto* l = TouchListener::create();
        l->setSwallowTouches(swallow);
        // Captures by value because the listener outlives this call and its parameters. The log is
        // still the fixture's own, reached through the captured this pointer.
        l->onBegan = [=](Touch& t) {
            log.push_back(name + " began " + std::to_string(t.getId()));
            return claim;
        };
        l->onMoved = [=](Touch& t) { log.push_back(name + " moved " + std::to_string(t.getId())); };
        l->onEnded = [=](Touch& t) { log.push_back(name + " ended " + std::to_string(t.getId())); };
        l->onCancelled = [=](Touch& t) { log.push_back(name + " cancelled " + std::to_string(t.getId())); };
        return l;
    }
    // Among children of equal z the one added later lies above, so with the default z the last
    // child created is the first one asked.
    Node* child(Node* parent, int z = 0) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
    // These three dispatch at once, without waiting for a frame as queue() does. The points do not
    // matter to journaling listeners, which decide by their claim flag alone.
    void down(int id = 0) { TouchDispatcher::get().dispatch(Phase::Down, id, {1, 1}); }
    void move(int id = 0) { TouchDispatcher::get().dispatch(Phase::Move, id, {2, 2}); }
    void up(int id = 0) { TouchDispatcher::get().dispatch(Phase::Up, id, {3, 3}); }

    std::vector<std::string> log;
};

TEST_F(TouchDispatch, AskingOrderIsNegativeFixedThenSceneTopDownThenPositiveFixed) {
    auto& d = TouchDispatcher::get();
    Node* parent = child(scene);
    Node* above = child(parent, 1);
    Node* below = child(parent, -1);
    Node* sibling = child(scene);  // arrives after parent: above it
    // All listeners refuse, so the touch passes through the whole order. They are registered out
    // of order on purpose of the check: -10 comes before -3 by priority, above (z 1) before its
    // parent and below (z -1) after it, and pos5 before pos5b by registration.
    d.addListener(journaling("pos5", false), 5);
    d.addListener(journaling("parent", false), parent);
    d.addListener(journaling("neg-3", false), -3);
    d.addListener(journaling("below", false), below);
    d.addListener(journaling("above", false), above);
    d.addListener(journaling("sibling", false), sibling);
    d.addListener(journaling("neg-10", false), -10);
    d.addListener(journaling("pos5b", false), 5);
    down();
    EXPECT_EQ(log, (std::vector<std::string>{"neg-10 began 0", "neg-3 began 0", "sibling began 0", "above began 0",
                                             "parent began 0", "below began 0", "pos5 began 0", "pos5b began 0"}));
}

TEST_F(TouchDispatch, ASwallowingClaimHidesTheTouchAndFollowUpsGoOnlyToClaimants) {
    auto& d = TouchDispatcher::get();
    Node* low = child(scene);
    Node* mid = child(scene);
    Node* top = child(scene);
    d.addListener(journaling("low"), low);
    d.addListener(journaling("mid", true, true), mid);
    d.addListener(journaling("top", true, false), top);  // claims without swallowing
    // The top listener claims without swallowing, so mid is asked as well. Mid swallows, so low
    // never hears of the touch, not even its move or end.
    down();
    move();
    up();
    EXPECT_EQ(log, (std::vector<std::string>{"top began 0", "mid began 0", "top moved 0", "mid moved 0",
                                             "top ended 0", "mid ended 0"}));
}

TEST_F(TouchDispatch, AnUnclaimedTouchPassesOnAndThenGoesNowhere) {
    auto& d = TouchDispatcher::get();
    d.addListener(journaling("refuses", false), child(scene));
    down();
    move();
    up();
    EXPECT_EQ(log, (std::vector<std::string>{"refuses began 0"}));
    // The finger's lift ends the touch even though no listener claimed it.
    EXPECT_FALSE(d.isTouchActive(0));
}

TEST_F(TouchDispatch, DisabledPausedAndOffSceneListenersAreSkippedVisibilityIsNot) {
    auto& d = TouchDispatcher::get();
    Node* hidden = child(scene);
    hidden->setVisible(false);
    Node* paused = child(scene);
    paused->pause();
    // The node has no parent to hold it, so the RefPtr keeps it alive until it joins the scene.
    RefPtr<Node> detached = Node::create();
    auto* off = journaling("disabled");
    off->setEnabled(false);
    d.addListener(off, child(scene));
    d.addListener(journaling("paused", false), paused);
    d.addListener(journaling("detached", false), detached.get());
    d.addListener(journaling("hidden", false), hidden);
    down();
    EXPECT_EQ(log, (std::vector<std::string>{"hidden began 0"}));

    // A listener waits until its node enters the running scene.
    log.clear();
    scene->addChild(detached.get());
    // Touch 0 is still down, so a new finger is used. The node joined last at z 0 and thus lies on
    // top, which puts its listener first in the log.
    down(1);
    EXPECT_EQ(log.front(), "detached began 1");
}

TEST_F(TouchDispatch, AClaimIsDroppedForGoodWhenTheListenerIsDisabledEvenIfEnabledAgain) {
    auto& d = TouchDispatcher::get();
    auto* l = journaling("l");
    d.addListener(l, child(scene));
    down();
    // Enabling the listener again lets it claim new touches but does not give back the touch it
    // held, so neither the move nor the end arrives.
    l->setEnabled(false);
    l->setEnabled(true);
    move();
    up();
    EXPECT_EQ(log, (std::vector<std::string>{"l began 0"}));
}

TEST_F(TouchDispatch, AClaimIsDroppedWhenTheNodePausesLeavesOrDies) {
    auto& d = TouchDispatcher::get();
    Node* pausing = child(scene);
    Node* leaving = child(scene);
    Node* dying = child(scene);
    // None of the three swallows, so one touch is claimed by all of them, and each can then lose
    // its claim in its own way.
    d.addListener(journaling("pausing", true, false), pausing);
    d.addListener(journaling("leaving", true, false), leaving);
    d.addListener(journaling("dying", true, false), dying);
    down();
    pausing->pause();
    pausing->resume();
    // Holds the node while it has no parent. It is removed without clean-up and added back before
    // the move, yet its claim stays lost, just as resuming does not restore the paused node's
    // claim.
    RefPtr<Node> keep(leaving);
    leaving->removeFromParent(false);
    scene->addChild(leaving);
    dying->removeFromParent(true);
    Engine::instance().runFrame(1.f / 60);  // the pool lets the dying node go
    move();
    up();
    EXPECT_EQ(log, (std::vector<std::string>{"dying began 0", "leaving began 0", "pausing began 0"}));
}

TEST_F(TouchDispatch, ListenersRemovedDuringDispatchAreNotCalledAndAddedOnesWait) {
    auto& d = TouchDispatcher::get();
    Node* top = child(scene);
    Node* low = child(scene, -1);
    auto* victim = journaling("victim", false);
    auto* remover = TouchListener::create();
    remover->onBegan = [&](Touch&) {
        log.push_back("remover began");
        // The victim lies below the remover and has not been asked yet, so it must be skipped in
        // this very dispatch. The newcomer at z 5 would come first, but it has to wait for the
        // next touch-down.
        d.removeListener(victim);
        d.addListener(journaling("newcomer", false), child(scene, 5));
        return false;
    };
    d.addListener(remover, top);
    d.addListener(victim, low);
    down();
    EXPECT_EQ(log, (std::vector<std::string>{"remover began"}));
    log.clear();
    down(1);
    // Only the front is checked: the remover is asked again too and writes its own line after the
    // newcomer's.
    EXPECT_EQ(log.front(), "newcomer began 1");
}

// Several listeners on one node are asked in registration order. One removed by an earlier
// handler of the same touch is not called, even when the dispatcher held the last reference to
// it (nothing freed is read: the sanitizer build checks that).
// The asking order is kept between touch-downs: each change it depends on must show in the next.
TEST_F(TouchDispatch, TheAskingOrderFollowsEveryChangeBetweenTouchDowns) {
    auto& d = TouchDispatcher::get();
    Node* a = child(scene);
    Node* b = child(scene);
    d.addListener(journaling("a", false), a);
    d.addListener(journaling("b", false), b);
    // One step of the walk: what is changed, how, and which listeners the next touch-down must
    // then ask, in order.
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> asked;
    };
    // Declared outside the table because one row creates the node and a later one removes it; the
    // lambdas share it by reference.
    Node* c = nullptr;
    // The rows build on each other, so neither their order nor a single row can be changed alone.
    // For example, b comes back at z 2 and goes before a only because a was raised to 1 earlier.
    const Case cases[] = {
        {"none", [] {}, {"b", "a"}},
        {"z raised", [&] { a->setLocalZOrder(1); }, {"a", "b"}},
        {"paused", [&] { a->pause(); }, {"b"}},
        {"resumed", [&] { a->resume(); }, {"a", "b"}},
        {"removed without clean-up", [&] {
             // Paired with the release in the next row, so that b stays alive while it has no
             // parent. Its listener survives too, since the removal does no clean-up.
             b->retain();
             b->removeFromParent(false);
         }, {"a"}},
        {"added back", [&] {
             scene->addChild(b, 2);
             b->release();
         }, {"b", "a"}},
        {"new node", [&] {
             // A child at z 0 lies above its own parent, so c is asked before b.
             c = child(b);
             d.addListener(journaling("c", false), c);
         }, {"c", "b", "a"}},
        {"listener removed", [&] { d.removeListenersFor(b); }, {"c", "a"}},
        {"child removed with clean-up, z lowered",
         [&] {
             // The clean-up takes c's listener away with the node. Node b is still at z 2 but lost
             // its listener in the row before, so a is the only one left.
             b->removeChild(c);
             a->setLocalZOrder(0);
         },
         {"a"}},
    };
    for (const Case& k : cases) {
        k.apply();
        log.clear();
        // The same finger goes down in each row without an up between them; every listener
        // refuses, so no claim is carried over.
        down();
        std::vector<std::string> asked;
        // Cuts each line at its first space, so "b began 0" becomes "b".
        for (const std::string& line : log) asked.push_back(line.substr(0, line.find(' ')));
        EXPECT_EQ(asked, k.asked) << k.change;
    }
}

TEST_F(TouchDispatch, AHandlerPausingOrRemovingALaterNodeSkipsItInTheSameDispatch) {
    auto& d = TouchDispatcher::get();
    Node* last = child(scene);
    Node* gone = child(scene);
    Node* paused = child(scene);
    // Created last and therefore asked first, before the handler's two targets and the node at the
    // bottom.
    Node* first = child(scene);
    d.addListener(journaling("last", false), last);
    d.addListener(journaling("gone", false), gone);
    d.addListener(journaling("paused", false), paused);
    auto* l = journaling("first", false);
    l->onBegan = [&](Touch&) {
        log.push_back("first");
        // Both changes hit nodes that are still to be asked in this dispatch. The walk must test
        // each listener's state when its turn comes and still go on to the last one.
        paused->pause();
        gone->removeFromParent(true);
        return false;
    };
    d.addListener(l, first);
    down();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last began 0"}));
}

TEST_F(TouchDispatch, ANodesListenersGoInRegistrationOrderAndMayRemoveEachOther) {
    auto& d = TouchDispatcher::get();
    Node* n = child(scene);
    TouchListener* listeners[4];
    for (int i = 0; i < 4; ++i) {
        listeners[i] = journaling("l" + std::to_string(i), false);
        d.addListener(listeners[i], n);
    }
    listeners[0]->onBegan = [&](Touch&) {
        log.push_back("l0 began");
        // Removes a listener that is neither the current one nor the next. With the pool drained
        // below, this drops its last reference in the middle of the dispatch, and l1 and l3 must
        // still be asked.
        d.removeListener(listeners[2]);
        return false;
    };
    AutoreleasePool::instance().drain();  // only the dispatcher holds them now
    down();
    EXPECT_EQ(log, (std::vector<std::string>{"l0 began", "l1 began 0", "l3 began 0"}));
    log.clear();
    // From here on listeners[2] points to a freed object. Removing l0 first also keeps its
    // handler, which uses that pointer, from running at the next touch-down.
    d.removeListener(listeners[0]);  // the first, then the last
    d.removeListener(listeners[3]);
    down(1);
    EXPECT_EQ(log, (std::vector<std::string>{"l1 began 1"}));
    // Of the four listeners l2 went during the dispatch and l0 and l3 just now, which leaves l1.
    EXPECT_EQ(d.listenerCount(), 1u);
    n->removeFromParent(true);  // clean-up drops the rest
    EXPECT_EQ(d.listenerCount(), 0u);
}

TEST_F(TouchDispatch, AHandlerMayRemoveItsOwnNode) {
    auto& d = TouchDispatcher::get();
    Node* n = child(scene);
    auto* l = TouchListener::create();
    l->onBegan = [&](Touch&) { return true; };
    l->onEnded = [n](Touch&) {
        // The node goes with its listener while that listener's own handler is running. Both have
        // to last until the handler returns; the frame afterwards lets the pool release the node.
        n->removeFromParent(true);
        n->setPosition(5, 5);  // still alive until the handler returns
    };
    d.addListener(l, n);
    down();
    up();
    Engine::instance().runFrame(1.f / 60);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(d.listenerCount(), 0u);
}

TEST_F(TouchDispatch, TwoFingersAreDispatchedEachOnTheirOwn) {
    auto& d = TouchDispatcher::get();
    std::vector<std::string> seen;
    auto* l = TouchListener::create();
    // Swallowing counts per touch: the claim on finger 1 does not hide finger 2 from the same
    // listener.
    l->setSwallowTouches(true);
    l->onBegan = [&](Touch& t) {
        seen.push_back("b" + std::to_string(t.getId()));
        return true;
    };
    l->onMoved = [&](Touch& t) {
        // Journals the start point, which must stay where the finger went down: both moves of
        // finger 2, to 25 and to 30, report 20.
        seen.push_back("m" + std::to_string(t.getId()) + " from " + std::to_string(int(t.getStartLocation().x)));
    };
    l->onEnded = [&](Touch& t) { seen.push_back("e" + std::to_string(t.getId())); };
    d.addListener(l, child(scene));
    d.queue(Phase::Down, 1, {10, 0});
    d.queue(Phase::Down, 2, {20, 0});
    d.queue(Phase::Move, 2, {25, 0});
    d.queue(Phase::Up, 1, {10, 0});
    d.queue(Phase::Move, 2, {30, 0});
    EXPECT_TRUE(seen.empty());  // queued input waits for the next frame
    Engine::instance().runFrame(1.f / 60);
    // One frame delivers all five queued events in the order they were queued, without merging the
    // two moves of finger 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"b1", "b2", "m2 from 20", "e1", "m2 from 20"}));
    // Finger 2 was never lifted, and the end of finger 1 does not touch its state.
    EXPECT_TRUE(d.isTouchActive(2));
}

TEST_F(TouchDispatch, FixedListenersIgnoreNodeStateAndTheirOwnersRemoveThem) {
    auto& d = TouchDispatcher::get();
    auto* l = journaling("fixed");
    d.addListener(l, -4);
    // A listener with a fixed priority has no node, so pausing the scene does not silence it. No
    // clean-up removes it either; it hears touches until removeListener is called.
    scene->pause();
    down();
    up();
    d.removeListener(l);
    down(1);
    EXPECT_EQ(log, (std::vector<std::string>{"fixed began 0", "fixed ended 0"}));
}

TEST_F(TouchDispatch, BackKeyReachesRunningUnpausedNodesListeners) {
    auto& k = KeyDispatcher::get();
    std::vector<int> heard;
    auto* l = KeyListener::create();
    l->onPressed = [&](int code) { heard.push_back(code); };
    // Releases are stored as negative codes, so one list shows both kinds and their order: 6 is
    // the press of Back, -6 its release.
    l->onReleased = [&](int code) { heard.push_back(-code); };
    Node* n = child(scene);
    k.addListener(l, n);
    k.queuePress(kKeyBack);
    k.queueRelease(kKeyBack);
    Engine::instance().runFrame(1.f / 60);
    n->pause();
    // Calls dispatch directly, without the queue, so no frame is needed to see that the paused
    // node's listener stays silent.
    k.dispatch(true, kKeyBack);
    EXPECT_EQ(heard, (std::vector<int>{6, -6}));
    // Resumed first, so that the silence below comes from the removal and not from the pause.
    n->resume();
    n->removeFromParent(true);
    k.dispatch(true, kKeyBack);
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
