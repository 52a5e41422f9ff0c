// Building a scene: n nodes made and added one by one to one parent with mixed z orders (0, 1, 2
// in turn, so most arrive out of order), then the drawing order asked for once, as the first
// frame does. "per_child" is that time per child; taking the tree down is not timed.
// Goal: linear, i.e. per_child at 100,000 children within 2 times per_child at 1,000.
//
// The heap is kept from returning freed memory to the system between iterations (a trim
// threshold of 1 GiB): otherwise every iteration of the large case pays again for the system
// handing the pages back, which measures the benchmark's teardown rather than the build.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace {

using namespace eng;

void BM_BuildChildrenWithMixedZ(benchmark::State& state) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    Engine::instance().reset();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        RefPtr<Node> parent = RefPtr<Node>::adopt(new Node);
        for (int i = 0; i < n; ++i) {
            Node* child = new Node;
            parent->addChild(child, i % 3);
            child->release();  // the parent holds it
        }
        benchmark::DoNotOptimize(parent->childrenInOrder().data());
        state.PauseTiming();
        parent.reset();
        state.ResumeTiming();
    }
    state.counters["per_child"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    Engine::instance().reset();
}

}  // namespace

BENCHMARK(BM_BuildChildrenWithMixedZ)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
