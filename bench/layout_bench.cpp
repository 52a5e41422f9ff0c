// Layout loading speed. Goal: a layout of 150 nodes loads in at most 1 ms.
//
// The layout is made here: a root with 15 groups of 9 children each (sprites on the pack's
// pictures, texts and loading bars), every node carrying a name, a tag, a position, a scale and
// an opacity, plus a timeline over 20 of them: 1 + 15 + 135 = 151 nodes. It is written to a
// temporary asset root so that the public name-based API is measured.
//   BM_LoadLayoutCached    LayoutReader::load with the document in the cache (every visit of a
//                          screen after its first) - the figure the goal is about
//   BM_LoadLayoutUncached  read, parse and build (the first visit); textures stay cached
//   BM_ParseLayout         parseLayout alone, from bytes in memory
//   BM_LoadTimeline        LayoutReader::loadTimeline from the cache, run and started on the tree
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/log.h"
#include "engine/layout/layout_cache.h"
#include "engine/layout/layout_document.h"
#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/platform/files.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr const char* kName = "bench/panel.csb";

std::string makeLayout() {
    static const char* kPictures[] = {"common/logo.png", "common/btn_home.png", "common/banner_bg.png",
                                      "test/checker_16x16.png", "test/ring_20x20.png"};
    std::string s = R"({"version": 1, "design": [1024, 680], "root": {"name": "panel", "children": [)";
    int id = 0;
    std::string tracks;
    for (int g = 0; g < 15; ++g) {
        if (g) s += ",";
        s += R"({"name": "group)" + std::to_string(g) + R"(", "tag": )" + std::to_string(g) +
             R"(, "position": [)" + std::to_string(60 * g) + R"(, 40], "children": [)";
        for (int c = 0; c < 9; ++c) {
            if (c) s += ",";
            const std::string common = R"("name": "item)" + std::to_string(c) + R"(", "tag": )" +
                                       std::to_string(c + 1) + R"(, "position": [)" + std::to_string(10 * c) +
                                       R"(, 20], "scale": 0.9, "opacity": 250)";
            std::string timeline;
            if (c == 0 || c == 4) {
                ++id;
                timeline = R"(, "timelineId": )" + std::to_string(id);
                if (!tracks.empty()) tracks += ",";
                tracks += R"({"node": )" + std::to_string(id) +
                          R"(, "property": "position", "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 30, "value": [50, 10]}]})";
            }
            if (c < 5)
                s += R"({"kind": "sprite", "picture": ")" + std::string(kPictures[(g + c) % 5]) + "\", " + common +
                     timeline + "}";
            else if (c < 8)
                s += R"({"kind": "text", "string": "Label )" + std::to_string(c) +
                     R"(", "font": "fonts/round.ttf", "fontSize": 20, "textColor": [40, 30, 20], "hAlign": "center", )" +
                     common + timeline + "}";
            else
                s += R"({"kind": "loadingbar", "picture": "common/banner_bg.png", "percent": 40, )" + common +
                     timeline + "}";
        }
        s += "]}";
    }
    s += R"(]}, "timeline": {"lastFrame": 30, "animations": [{"name": "in", "start": 0, "end": 30}], "tracks": [)" +
         tracks + "]}}";
    return s;
}

// Engine set up once: the generated pictures and a temporary root holding the layout.
struct Setup {
    eng::test::TempFolder folder;  // removed with its contents with the set-up
    std::filesystem::path dir;
    std::string json;
    Setup() {
        eng::setLogSink([](const eng::LogLine&) {});
        json = makeLayout();
        dir = folder.path();
        std::filesystem::create_directories(dir / "bench");
        std::ofstream(dir / "bench" / "panel.csb.json") << json;
        eng::Engine::instance().reset();
        eng::Files& files = eng::Files::get();
        // The generated pictures first: each picture lookup then costs one file check.
        files.addAssetRoot(HC_GEN_ASSET_DIR);
        files.addAssetRoot(HC_ASSET_DIR);
        files.addAssetRoot(dir.string());
        files.addSearchPath("common");
        // Warm the caches and check the layout.
        eng::Node* n = eng::LayoutReader::load(kName);
        if (!n) std::abort();
        nodes = count(n);
        eng::AutoreleasePool::instance().drain();
    }
    static int count(const eng::Node* n) {
        int total = 1;
        for (const eng::Node* c : n->childrenInOrder()) total += count(c);
        return total;
    }
    int nodes = 0;
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_LoadLayoutCached(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        eng::Node* n = eng::LayoutReader::load(kName);
        benchmark::DoNotOptimize(n);
        state.PauseTiming();
        eng::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    state.counters["nodes"] = s.nodes;
}
BENCHMARK(BM_LoadLayoutCached)->Unit(benchmark::kMicrosecond);

void BM_LoadLayoutUncached(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        state.PauseTiming();
        eng::LayoutCache::get().purge();
        state.ResumeTiming();
        eng::Node* n = eng::LayoutReader::load(kName);
        benchmark::DoNotOptimize(n);
        state.PauseTiming();
        eng::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    state.counters["nodes"] = s.nodes;
}
BENCHMARK(BM_LoadLayoutUncached)->Unit(benchmark::kMicrosecond);

void BM_ParseLayout(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        eng::LayoutDocument doc;
        std::string reason;
        benchmark::DoNotOptimize(eng::parseLayout(s.json.data(), s.json.size(), doc, reason));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.json.size()));
}
BENCHMARK(BM_ParseLayout)->Unit(benchmark::kMicrosecond);

void BM_LoadTimeline(benchmark::State& state) {
    setup();
    eng::RefPtr<eng::Node> root(eng::LayoutReader::load(kName));
    for (auto _ : state) {
        eng::Timeline* t = eng::LayoutReader::loadTimeline(kName);
        root->runAction(t);
        t->gotoFrameAndPlay(0, false);
        state.PauseTiming();
        root->stopAllActions();
        eng::AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadTimeline)->Unit(benchmark::kMicrosecond);

}  // namespace
