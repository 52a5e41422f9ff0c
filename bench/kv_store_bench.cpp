// Key-value store costs: reads of a large store, loading and encoding its file, and the latency
// of one persisted write (the whole store rewritten, fsynced and renamed) with 1,000 and 10,000
// keys stored. A write blocks the frame that makes it, so the goal is < 16 ms with 1,000 keys.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/kv_store.h"
#include "tests/support/temp_folder.h"

namespace {

using eng::Engine;
using eng::KeyValueStore;

using eng::test::TempFolder;

std::string key(int i) { return "collection" + std::to_string(i) + "_open"; }

// Mixed types, as the game stores them.
KeyValueStore::Entries entries(int n) {
    KeyValueStore::Entries e;
    for (int i = 0; i < n; ++i) {
        switch (i % 4) {
            case 0: e[key(i)] = true; break;
            case 1: e[key(i)] = i; break;
            case 2: e[key(i)] = static_cast<float>(i) * 0.25f; break;
            default: e[key(i)] = std::string("value with spaces ") + std::to_string(i); break;
        }
    }
    return e;
}

void fill(KeyValueStore& kv, int n) {
    for (int i = 0; i < n; ++i) kv.setInt(key(i), i);  // no folder yet: memory only
}

// Writes the store file of `n` keys straight into `dir`.
void writeStoreFile(const std::string& dir, int n) {
    std::string text = KeyValueStore::serialize(entries(n));
    std::string path = dir + "/" + KeyValueStore::kFileName;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

void BM_Read10000Keys(benchmark::State& state) {
    Engine::instance().reset();
    KeyValueStore& kv = KeyValueStore::get();
    fill(kv, 10000);
    std::vector<std::string> keys;
    for (int i = 0; i < 10000; ++i) keys.push_back(key(i));
    for (auto _ : state) {
        long sum = 0;
        for (const std::string& k : keys) sum += kv.getInt(k, 0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    Engine::instance().reset();
}
BENCHMARK(BM_Read10000Keys)->Unit(benchmark::kMillisecond);

void BM_SetInMemory10000Keys(benchmark::State& state) {
    for (auto _ : state) {
        Engine::instance().reset();
        fill(KeyValueStore::get(), 10000);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    Engine::instance().reset();
}
BENCHMARK(BM_SetInMemory10000Keys)->Unit(benchmark::kMillisecond);

void BM_EncodeDecode10000Keys(benchmark::State& state) {
    KeyValueStore::Entries e = entries(10000);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = KeyValueStore::serialize(e);
        KeyValueStore::Entries back;
        std::string error;
        bool ok = KeyValueStore::parse(text, back, error);
        benchmark::DoNotOptimize(ok);
        bytes = text.size();
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeDecode10000Keys)->Unit(benchmark::kMillisecond);

void BM_Load10000Keys(benchmark::State& state) {
    TempFolder dir;
    writeStoreFile(dir.path(), 10000);
    for (auto _ : state) {
        Engine::instance().reset();
        KeyValueStore::get().setDataDir(dir.path());
        benchmark::DoNotOptimize(KeyValueStore::get().size());
    }
    state.counters["keys"] = static_cast<double>(KeyValueStore::get().size());
    Engine::instance().reset();
}
BENCHMARK(BM_Load10000Keys)->Unit(benchmark::kMillisecond);

// One set with `keys` stored: the full persisted write.
void BM_SingleWrite(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    TempFolder dir;
    writeStoreFile(dir.path(), keys - 1);
    Engine::instance().reset();
    KeyValueStore& kv = KeyValueStore::get();
    kv.setDataDir(dir.path());
    int n = 0;
    for (auto _ : state) kv.setInt("dailyTime", ++n);
    state.counters["keys"] = static_cast<double>(kv.size());
    Engine::instance().reset();
}
BENCHMARK(BM_SingleWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
