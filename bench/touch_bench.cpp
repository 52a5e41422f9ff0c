// Touch dispatch over many scene-graph listeners: one began/moved/ended round per iteration; only
// the bottom-most listener claims, so every listener is asked on each touch-down.
// Goal: linear, i.e. ns_per_listener at 100,000 listeners within 1.5 times that at 1,000.
#include <benchmark/benchmark.h>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/scene.h"

using namespace eng;

static void BM_TouchRoundOverListeners(benchmark::State& state) {
    Engine::instance().reset();
    Scene* scene = Scene::create();
    Engine::instance().runFirstScene(scene);
    const int listeners = static_cast<int>(state.range(0));
    auto& d = TouchDispatcher::get();
    for (int i = 0; i < listeners; ++i) {
        Node* n = Node::create();
        n->setContentSize({10, 10});
        n->setPosition(static_cast<float>(i % 100) * 10, static_cast<float>(i / 100) * 10);
        scene->addChild(n, i % 3);
        auto* l = TouchListener::create();
        l->setSwallowTouches(true);
        // Only the bottom-most node claims, so every listener is asked.
        l->onBegan = [n, i](Touch& t) {
            return i == 0 && n->getBoundingBox().containsPoint(t.getLocation());
        };
        l->onMoved = [](Touch&) {};
        l->onEnded = [](Touch&) {};
        d.addListener(l, n);
    }
    AutoreleasePool::instance().drain();
    for (auto _ : state) {
        d.dispatch(TouchDispatcher::Phase::Down, 0, {5, 5});
        d.dispatch(TouchDispatcher::Phase::Move, 0, {6, 6});
        d.dispatch(TouchDispatcher::Phase::Up, 0, {6, 6});
    }
    state.counters["ns_per_listener"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * listeners,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::instance().reset();
}
BENCHMARK(BM_TouchRoundOverListeners)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
