// Random: the game's random numbers, deterministic and host-controlled.
//
// Generator: a 64-bit linear congruential generator,
//   state = state * 6364136223846793005 + 1442695040888963407   (mod 2^64)
// and next() answers the top 31 bits of the new state, state >> 33, in [0, 2^31 - 1].
// seed(n) sets state = n (as an unsigned 64-bit number). A fresh Random is seeded with 0.
// So the sequence is the same on every platform for the same seed.
//
// Scripted sequence: setSequence(values) makes the next calls answer those values, in order
// (each clamped into [0, 2^31 - 1]); after the last one next() continues with the generator,
// whose state the scripted values do not touch. seed() keeps a pending sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/engine.h"

namespace eng {

class Random : public Service {
public:
    static Random& get();

    static constexpr int kMax = 0x7fffffff;

    void seed(uint64_t n) { state_ = n; }
    int next();

    void setSequence(std::vector<int64_t> values);
    void clearSequence() {
        sequence_.clear();
        sequencePos_ = 0;
    }
    size_t sequenceLeft() const { return sequence_.size() - sequencePos_; }

private:
    uint64_t state_ = 0;
    std::vector<int64_t> sequence_;
    size_t sequencePos_ = 0;
};

}  // namespace eng
