// Cost of a frame that steps actions, on a 10-ary tree of nodes.
//   eased_loop: nodes run RepeatForever(Sequence(EaseInOut(MoveBy), EaseBackOut(ScaleTo), Delay)),
//               every node (nodes == actions) or a few spread over a large tree (idle nodes);
//   plain_move: every node runs one long MoveBy (the manager's and the node's share).
// Counters: per_action = frame time per running action, per_node = frame time per tree node.
// Goals: <= 50 ns per action, <= 20 ns per node, growing linearly.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/action/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace {

using namespace eng;

Action* loop(int i) {
    const float d = 0.3f + 0.05f * static_cast<float>(i % 7);
    const float dir = (i % 2) ? 1.f : -1.f;
    return RepeatForever::create(Sequence::create(EaseInOut::create(MoveBy::create(d, {20.f * dir, 5.f}), 2.f),
                                                  EaseBackOut::create(ScaleTo::create(0.25f, (i % 3) ? 1.2f : 0.8f)),
                                                  Delay::create(0.1f)));
}

// A long plain move: the cost of the manager, the node and one interval action.
Action* plain(int i) { return MoveBy::create(1.0e6f, {1.f, 1.f}); }

void stepTree(benchmark::State& state, Action* (*make)(int)) {
    const int nodeCount = static_cast<int>(state.range(0));
    const int actionCount = static_cast<int>(state.range(1));
    Engine& engine = Engine::instance();
    engine.reset();
    Scene* scene = Scene::create();
    engine.runFirstScene(scene);

    std::vector<Node*> nodes;
    nodes.reserve(static_cast<size_t>(nodeCount));
    for (int i = 0; i < nodeCount; ++i) {
        Node* n = Node::create();
        (i == 0 ? static_cast<Node*>(scene) : nodes[static_cast<size_t>((i - 1) / 10)])->addChild(n);
        nodes.push_back(n);
    }
    // Spread the running actions evenly over the tree.
    const int stride = actionCount > 0 ? nodeCount / actionCount : 1;
    for (int k = 0; k < actionCount; ++k) nodes[static_cast<size_t>(k * stride)]->runAction(make(k));
    engine.runFrame(1.f / 60.f);  // drains the pool; the actions start

    for (auto _ : state) engine.runFrame(1.f / 60.f);

    state.counters["per_action"] =
        benchmark::Counter(static_cast<double>(actionCount), benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
    state.counters["per_node"] =
        benchmark::Counter(static_cast<double>(nodeCount), benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
    engine.reset();
}

}  // namespace

BENCHMARK_CAPTURE(stepTree, eased_loop, &loop)
    ->ArgNames({"nodes", "actions"})
    ->Args({1000, 1000})
    ->Args({10000, 10000})
    ->Args({100000, 100000})
    ->Args({100000, 1000})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stepTree, plain_move, &plain)
    ->ArgNames({"nodes", "actions"})
    ->Args({1000, 1000})
    ->Args({100000, 100000})
    ->Unit(benchmark::kMicrosecond);
