// Child order, lookup, cascading values, enter/exit, clean-up and ownership.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "tests/support/running_scene.h"

using namespace eng;

namespace {

// A node that writes its life-cycle hooks into a shared journal.
class Probe : public Node {
public:
    // The journal is borrowed and must outlive the probe, whose destructor still writes to it.
    Probe(std::string id, std::vector<std::string>* journal) : id_(std::move(id)), journal_(journal) {}
    ~Probe() override { journal_->push_back("~" + id_); }
    void onEnter() override {
        journal_->push_back("enter " + id_);
        Node::onEnter();
    }
    void onExit() override {
        // Asking for the parent here records whether the link to it is still set while the exit
        // hook runs.
        journal_->push_back("exit " + id_ + (getParent() ? " attached" : " detached"));
        Node::onExit();
    }

private:
    std::string id_;
    std::vector<std::string>* journal_;
};

// Counts its steps; never finishes unless told to.
class Ticker : public Action {
public:
    explicit Ticker(int* steps) : steps_(steps) {}
    float step(float) override {
        ++*steps_;
        return kRunning;
    }
    // A clone counts into the same variable as its original, so their steps add up.
    Action* clone() const override { return make<Ticker>(steps_); }

private:
    int* steps_;
};

class NodeTree : public test::RunningScene {
protected:
    // Kept in the fixture rather than in a test body, so that it still exists during TearDown,
    // should a probe be destroyed only then.
    std::vector<std::string> journal;
};

std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    for (Node* c : parent->getChildren()) out.push_back(c->getName());
    return out;
}

TEST_F(NodeTree, ChildrenAreOrderedByZThenArrival) {
    RefPtr<Node> p = Node::create();
    p->addChild(Node::create(), 0, "a");
    p->addChild(Node::create(), -1, "neg");
    p->addChild(Node::create(), 0, "b");
    p->addChild(Node::create(), 2, "top");
    p->addChild(Node::create(), 0, "c");
    EXPECT_EQ(names(p.get()), (std::vector<std::string>{"neg", "a", "b", "c", "top"}));

    // A new z on an attached child gives it a new arrival mark: top among equal z.
    p->getChildByName("a")->setLocalZOrder(0);
    // "a" already had z 0: setting the same value again is enough to move it behind "b" and "c".
    EXPECT_EQ(names(p.get()), (std::vector<std::string>{"neg", "b", "c", "a", "top"}));
}

// Children added, re-ordered and removed in bulk and one at a time, with the order asked for in
// between: always by z, then arrival, as if each child had been inserted in place.
TEST_F(NodeTree, OrderHoldsThroughBulkAndSingleChanges) {
    RefPtr<Node> p = Node::create();
    // Borrowed pointers: a child removed from the parent must leave this list too, or expectOrder
    // would still expect it.
    std::vector<Node*> kids;
    uint32_t seed = 7;
    // The fixed seed makes each run draw the same numbers. The product wraps modulo 2^32, and the
    // shift drops the low bits, which repeat soonest in such a generator. The first draw turns 7
    // into 1025555898, shifted to 4006077, so next(200) gives 77 and round 0 adds 78 children. The
    // range must not be 0.
    auto next = [&seed](uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    auto expectOrder = [&](const char* when) {
        std::vector<Node*> want = kids;
        // The expected order is worked out from each node's z and arrival mark. The position in
        // kids would not do as a tie-break, because a new z also gives the child a new mark.
        std::stable_sort(want.begin(), want.end(), [](const Node* a, const Node* b) {
            return a->getLocalZOrder() != b->getLocalZOrder() ? a->getLocalZOrder() < b->getLocalZOrder()
                                                              : a->arrivalOrder() < b->arrivalOrder();
        });
        EXPECT_EQ(p->getChildren(), want) << when;
    };
    for (int round = 0; round < 40; ++round) {
        // A bulk of mixed z, or a single late child (a lower z than the last one's).
        const int adds = round % 2 ? 1 : 1 + int(next(200));
        for (int i = 0; i < adds; ++i) {
            Node* n = Node::create();
            // The cast comes before the subtraction, as an unsigned 0 - 2 would wrap; the even
            // rounds draw z from -2 to 2.
            p->addChild(n, round % 2 ? -1 : int(next(5)) - 2);
            kids.push_back(n);
        }
        if (round % 3 == 0 && !kids.empty()) {  // a new z for one, removal of another
            // The two draws are independent, so the child that gets a new z may also be the one
            // removed.
            kids[next(uint32_t(kids.size()))]->setLocalZOrder(int(next(5)) - 2);
            const size_t gone = next(uint32_t(kids.size()));
            p->removeChild(kids[gone]);
            kids.erase(kids.begin() + std::ptrdiff_t(gone));
        }
        // Rounds 3, 7, 11 and so on skip the check, so their changes pile up with those of the
        // next round before the order is read again.
        if (round % 4 != 3) expectOrder(("round " + std::to_string(round)).c_str());
    }
}

TEST_F(NodeTree, LookupFindsTheFirstDirectChildOnly) {
    RefPtr<Node> p = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    Node* grandchild = Node::create();
    p->addChild(first, 0, "same");
    p->addChild(second, 0, "same");
    first->addChild(grandchild, 0, "deep");
    first->setTag(7);
    second->setTag(7);
    EXPECT_EQ(p->getChildByName("same"), first);
    EXPECT_EQ(p->getChildByTag(7), first);
    EXPECT_EQ(p->getChildByName("deep"), nullptr);
    EXPECT_EQ(Node::create()->getTag(), -1);
}

TEST_F(NodeTree, AddingANodeThatHasAParentIsIgnored) {
    RefPtr<Node> a = Node::create();
    RefPtr<Node> b = Node::create();
    Node* c = Node::create();
    a->addChild(c);
    b->addChild(c);
    EXPECT_EQ(c->getParent(), a.get());
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

TEST_F(NodeTree, DisplayedOpacityAndColourCascadeOnlyBelowCascadingParents) {
    RefPtr<Node> p = Node::create();
    Node* c = Node::create();
    p->addChild(c);
    p->setOpacity(128);
    p->setColor({255, 0, 128});
    c->setOpacity(200);
    EXPECT_EQ(c->getDisplayedOpacity(), 200);  // code-made nodes do not cascade
    // The flag sits on the parent, and switching it on has to reach a child whose own values were
    // set earlier.
    p->setCascadeEnabled(true);
    EXPECT_EQ(c->getOpacity(), 200);           // own value untouched
    EXPECT_EQ(c->getDisplayedOpacity(), 100);  // 200 * 128 / 255
    // The child's own colour was never set, so the parent's shows through unchanged.
    EXPECT_EQ(c->getDisplayedColor(), Color3B(255, 0, 128));
}

TEST_F(NodeTree, EnterAndExitRunRecursivelyWhileAttached) {
    auto* a = make<Probe>("a", &journal);
    auto* b = make<Probe>("b", &journal);
    a->addChild(b);
    scene->addChild(a);
    EXPECT_TRUE(b->isRunning());
    a->removeFromParent();
    frames(1);  // drains the pool
    // Each probe writes before calling the base hook, which then recurses into the children.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter b", "exit a attached", "exit b attached",
                                                 "~a", "~b"}));
}

TEST_F(NodeTree, RemovalWithCleanupStopsTheSubtreesActionsAndTimers) {
    int parentSteps = 0, childSteps = 0, ticks = 0;
    Node* p = Node::create();
    Node* c = Node::create();
    p->addChild(c);
    scene->addChild(p);
    p->runAction(make<Ticker>(&parentSteps));
    c->runAction(make<Ticker>(&childSteps));
    c->schedule([&](float) { ++ticks; }, 0.f, "tick");
    frames(2);
    EXPECT_EQ(parentSteps, 2);
    EXPECT_EQ(childSteps, 2);
    EXPECT_EQ(ticks, 2);

    // The scene gives up its reference on removal and the earlier frames have drained the pool, so
    // without this one the node would be gone before it is added again. The child lives on through
    // its parent.
    RefPtr<Node> keep(p);
    p->removeFromParent(true);
    EXPECT_EQ(c->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(c->isScheduled("tick"));
    // Back in a running scene, actions and timers that were merely held would continue; counts
    // that stay at 2 show that they are gone.
    scene->addChild(p);
    frames(2);
    EXPECT_EQ(parentSteps, 2);
    EXPECT_EQ(childSteps, 2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(NodeTree, RemovalWithoutCleanupHoldsActionsUntilReentry) {
    int steps = 0;
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(make<Ticker>(&steps));
    frames(1);
    RefPtr<Node> keep(n);
    n->removeFromParent(false);
    frames(3);
    // Only the frame before the removal counted; the three frames outside the scene add nothing,
    // and the two after re-entry bring the total to 3.
    EXPECT_EQ(steps, 1);
    scene->addChild(n);
    frames(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(NodeTree, PauseStopsOnlyThisNode) {
    int parentSteps = 0, childSteps = 0;
    Node* p = Node::create();
    Node* c = Node::create();
    p->addChild(c);
    scene->addChild(p);
    p->runAction(make<Ticker>(&parentSteps));
    c->runAction(make<Ticker>(&childSteps));
    // Paused before its first frame, the parent takes no step at all, while its child takes one in
    // each of the three frames.
    p->pause();
    frames(3);
    EXPECT_EQ(parentSteps, 0);
    EXPECT_EQ(childSteps, 3);
    p->resume();
    frames(1);
    EXPECT_EQ(parentSteps, 1);
}

TEST_F(NodeTree, DestroyedParentClearsItsChildrensParent) {
    RefPtr<Node> child = Node::create();
    {
        RefPtr<Node> parent = Node::create();
        parent->addChild(child.get());
        EXPECT_EQ(child->referenceCount(), 3u);  // pool, RefPtr, parent
    }
    // The pool still holds the parent after the block ends, so it is destroyed only when this
    // frame drains the pool. The child survives through its own RefPtr, which makes the check
    // below possible.
    frames(1);
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTree, RemoveAllChildrenWalksASnapshot) {
    for (int i = 0; i < 5; ++i) scene->addChild(Node::create());
    // The copy matters: each removal changes the scene's own list, which would invalidate a loop
    // running over it directly.
    std::vector<Node*> snapshot = scene->getChildren();
    for (Node* c : snapshot) c->removeFromParent();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    scene->addChild(Node::create());
    scene->removeAllChildren();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
