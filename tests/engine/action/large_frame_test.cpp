// Frames with thousands of running actions, where the action manager loads entries, nodes and
// action trees ahead of stepping them: they must step exactly like small frames, also when
// calls remove nodes whose actions run before, at or after their own in the same frame.
#include <algorithm>
#include <cmath>
#include <memory>

#include "action_fixture.h"

namespace eng::test {
namespace {

constexpr int kNodes = static_cast<int>(ActionManager::kFetchAheadFrom) + 500;
constexpr int kKinds = 42;  // eased(i) depends on i % 7, i % 2 and i % 3
constexpr int kFrames = 80;

Action* eased(int i) {
    const float d = 0.3f + 0.05f * static_cast<float>(i % 7);
    const float dir = (i % 2) ? 1.f : -1.f;
    return RepeatForever::create(Sequence::create(EaseInOut::create(MoveBy::create(d, {20.f * dir, 5.f}), 2.f),
                                                  EaseBackOut::create(ScaleTo::create(0.25f, (i % 3) ? 1.2f : 0.8f)),
                                                  Delay::create(0.1f)));
}

struct Pose {
    Vec2 position;
    float scale = 1.f;
    bool operator==(const Pose& o) const { return position == o.position && scale == o.scale; }
};

Pose poseOf(const Node* n) { return {n->getPosition(), n->getScale()}; }

// Every tenth node also runs a sequence whose call removes a node.
bool isCaller(int k) { return k % 10 == 5 && k + 12 < kNodes; }

class LargeFrame : public ActionTest {
protected:
    // Each kind of loop run alone on one node for `count` frames.
    std::vector<Pose> alone(int count) {
        std::vector<Pose> poses;
        for (int kind = 0; kind < kKinds; ++kind) {
            SetUp();
            node->runAction(eased(kind));
            frames(count);
            poses.push_back(poseOf(node));
        }
        SetUp();
        return poses;
    }
};

TEST_F(LargeFrame, StepsEveryActionExactlyAsWhenItRunsAlone) {
    const std::vector<Pose> expected = alone(kFrames);
    std::vector<Node*> nodes;
    for (int k = 0; k < kNodes; ++k) {
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(eased(k));
        nodes.push_back(n);
    }
    ASSERT_GE(Engine::instance().actions().runningCount(), ActionManager::kFetchAheadFrom);
    frames(kFrames);
    int mismatches = 0;
    for (int k = 0; k < kNodes; ++k)
        if (!(poseOf(nodes[k]) == expected[k % kKinds])) ++mismatches;
    EXPECT_EQ(mismatches, 0);
}

TEST_F(LargeFrame, CallsMayRemoveNodesBeforeAtAndAfterTheirOwnPlaceInTheFrame) {
    const std::vector<Pose> expected = alone(kFrames);
    // kFar: a node whose loop comes a dozen entries after the call, beyond the distance at which
    // the manager looks ahead.
    enum Victim { kSelf, kNextHeld, kNext, kPrevious, kFar, kVictimKinds };
    struct Removal {
        int caller;
        Victim victim;
        Pose frozen;  // kNextHeld: the victim's pose when it was removed
    };
    std::vector<Node*> nodes;
    std::vector<bool> removed(kNodes, false);
    std::vector<RefPtr<Node>> held;
    std::vector<std::unique_ptr<Removal>> removals;
    for (int k = 0; k < kNodes; ++k) {
        Node* n = Node::create();
        scene->addChild(n);
        nodes.push_back(n);
    }
    // Run order: node k's loop, then (every tenth node) its removing sequence, then node k + 1's
    // loop, so "next" victims' actions come right after the removing call in the frame.
    for (int k = 0; k < kNodes; ++k) {
        nodes[k]->runAction(eased(k));
        if (!isCaller(k)) continue;
        auto* r = removals.emplace_back(new Removal{k, static_cast<Victim>((k / 10) % kVictimKinds), {}}).get();
        const int target = r->victim == kSelf ? k : r->victim == kPrevious ? k - 1 : r->victim == kFar ? k + 12 : k + 1;
        if (r->victim == kNextHeld) held.emplace_back(nodes[target]);
        Call* remove = Call::create([&, r, target] {
            if (r->victim == kNextHeld) r->frozen = poseOf(nodes[target]);
            removed[target] = true;
            nodes[target]->removeFromParent(true);
        });
        const float d = 0.03f + 0.01f * static_cast<float>(k % 5);
        // A node that removed itself runs nothing after the call; the others go on at once.
        nodes[k]->runAction(Sequence::create(EaseInOut::create(MoveBy::create(d, {3.f, 0.f}), 2.f), remove,
                                             note(r->victim == kSelf ? "never" : "after")));
    }
    frames(kFrames);

    int afterCalls = 0;
    for (const auto& r : removals) afterCalls += r->victim == kSelf ? 0 : 1;
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& j) { return j.rfind("after@", 0) == 0; }),
              afterCalls);
    EXPECT_EQ(journal.size(), static_cast<size_t>(afterCalls));  // no "never"
    int gone = 0;
    for (bool r : removed) gone += r ? 1 : 0;
    EXPECT_EQ(gone, static_cast<int>(removals.size()));
    EXPECT_EQ(scene->getChildrenCount(), static_cast<size_t>(kNodes - gone) + 1);  // + the fixture's node
    for (const auto& r : removals) {
        if (r->victim != kNextHeld) continue;
        Node* victim = nodes[r->caller + 1];
        EXPECT_EQ(victim->getNumberOfRunningActions(), 0u);
        EXPECT_TRUE(poseOf(victim) == r->frozen) << "node " << r->caller + 1 << " stepped after its removal";
    }
    // Nodes that only lost a neighbour, or ran a removing sequence on the side, loop on undisturbed,
    // apart from the callers' extra move.
    int mismatches = 0;
    for (int k = 0; k < kNodes; ++k) {
        if (removed[k]) continue;
        Pose want = expected[k % kKinds];
        if (isCaller(k)) want.position.x += 3.f;
        const Pose got = poseOf(nodes[k]);
        if (!(std::abs(got.position.x - want.position.x) < 1e-3f && std::abs(got.position.y - want.position.y) < 1e-3f &&
              got.scale == want.scale))
            ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(Engine::instance().actions().runningCount(), static_cast<size_t>(kNodes - gone));
}

}  // namespace
}  // namespace eng::test
