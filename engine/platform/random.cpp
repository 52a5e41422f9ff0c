/*
 * Supplies random numbers from a scripted list while one is pending, and otherwise by stepping the
 * generator.
 */
#include "engine/platform/random.h"

namespace eng {

Random& Random::get() { return Engine::instance().service<Random>(); }

int Random::next() {
    if (sequencePos_ < sequence_.size()) {
        int64_t v = sequence_[sequencePos_++];
        // v is already copied out, so the used-up list can go at once.
        if (sequencePos_ == sequence_.size()) clearSequence();
        if (v < 0) return 0;
        if (v > kMax) return kMax;
        return static_cast<int>(v);
    }
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>(state_ >> 33);
}

void Random::setSequence(std::vector<int64_t> values) {
    sequence_ = std::move(values);
    sequencePos_ = 0;
}

}  // namespace eng
