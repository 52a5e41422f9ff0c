// Side-by-side timing of our code and a peer library on the same work, for the peer benchmarks.
//
// Every benchmark iteration runs both sides once, one after the other (the order alternates from
// iteration to iteration), and times each with the steady clock. On a machine shared with other
// work, load then falls on both sides alike, so the ratio of the two is steadier than either
// time. Counters (means over the run):
//   ours_us, peer_us   time of one call of each side, in microseconds
//   ours/peer          our time over the peer's: below 1 we are faster
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// `ours` and `peer` each do `callsPerIteration` calls of the compared work.
template <class Ours, class Peer>
void interleaved(benchmark::State& state, int callsPerIteration, Ours&& ours, Peer&& peer) {
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0, peerSeconds = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            const bool runOurs = (side == 0) == oursFirst;
            const Clock::time_point start = Clock::now();
            if (runOurs)
                ours();
            else
                peer();
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            (runOurs ? oursSeconds : peerSeconds) += took;
        }
        oursFirst = !oursFirst;
        benchmark::ClobberMemory();
    }
    const double calls = static_cast<double>(state.iterations()) * callsPerIteration;
    if (calls <= 0) return;
    state.counters["ours_us"] = oursSeconds / calls * 1e6;
    state.counters["peer_us"] = peerSeconds / calls * 1e6;
    state.counters["ours/peer"] = peerSeconds > 0 ? oursSeconds / peerSeconds : 0;
}

}  // namespace bench
