/*
 * Compares the engine's random numbers with a separate copy of the generator and checks that clock
 * values are the ones set from outside. Random and Clock are shared through the engine instance,
 * so the fixture resets it around each test, which also puts the seed back to 0.
 */
#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "engine/platform/random.h"

namespace eng {
namespace {

class RandomClockTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::instance().reset(); }
    void TearDown() override { Engine::instance().reset(); }
};

// The documented generator, written out independently.
std::vector<int> reference(uint64_t seed, int n) {
    std::vector<int> out;
    uint64_t s = seed;
    for (int i = 0; i < n; ++i) {
        // Unsigned arithmetic wraps modulo 2^64, which the generator relies on. Shifting right by
        // 33 keeps the top 31 bits, so the result fits a non-negative int.
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        out.push_back(static_cast<int>(s >> 33));
    }
    return out;
}

std::vector<int> draw(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::get().next());
    return out;
}

TEST_F(RandomClockTest, GeneratorIsTheDocumentedOneAndStaysInRange) {
    EXPECT_EQ(draw(5), reference(0, 5));  // fresh: seed 0
    // Pinned values, so a change of generator shows at once.
    Random::get().seed(1);
    EXPECT_EQ(draw(3), (std::vector<int>{908834774, 1093944153, 1392341196}));
    // ~0 is the largest seed and makes the very first multiplication wrap.
    for (uint64_t seed : {uint64_t(0), uint64_t(42), uint64_t(1700000000), ~uint64_t(0)}) {
        Random::get().seed(seed);
        std::vector<int> got = draw(1000);
        EXPECT_EQ(got, reference(seed, 1000)) << seed;
        for (int v : got) ASSERT_TRUE(v >= 0 && v <= Random::kMax);
    }
    Engine::instance().reset();
    EXPECT_EQ(draw(2), reference(0, 2));
}

TEST_F(RandomClockTest, ScriptedSequenceComesFirstThenTheGenerator) {
    Random::get().seed(7);
    // Scripted values are clamped to 0..kMax: -3 comes out as 0 and 1 << 40 as kMax.
    Random::get().setSequence({5, 0, -3, int64_t(1) << 40, Random::kMax});
    EXPECT_EQ(Random::get().sequenceLeft(), 5u);
    EXPECT_EQ(draw(5), (std::vector<int>{5, 0, 0, Random::kMax, Random::kMax}));
    EXPECT_EQ(Random::get().sequenceLeft(), 0u);
    EXPECT_EQ(draw(3), reference(7, 3));  // the generator's state was untouched

    Random::get().setSequence({9, 9});
    Random::get().seed(1);  // keeps the pending sequence
    EXPECT_EQ(Random::get().next(), 9);
    // Drops the second 9, so the next number is the first one of seed 1.
    Random::get().clearSequence();
    EXPECT_EQ(Random::get().next(), reference(1, 1)[0]);
}

TEST_F(RandomClockTest, ClockValuesComeFromTheHost) {
    EXPECT_EQ(Clock::get().seconds(), 0);
    EXPECT_EQ(Clock::get().dayOfMonth(), 1);
    Clock::get().setSeconds(1700000000);
    EXPECT_EQ(Clock::get().seconds(), 1700000000);
    struct Case {
        int in, out;
    } days[] = {{1, 1}, {15, 15}, {31, 31}, {0, 1}, {-5, 1}, {32, 31}};
    // Days are clamped to 1..31: 0 and -5 give 1, and 32 gives 31.
    for (const Case& c : days) {
        Clock::get().setDayOfMonth(c.in);
        EXPECT_EQ(Clock::get().dayOfMonth(), c.out) << c.in;
    }
    Engine::instance().reset();
    EXPECT_EQ(Clock::get().dayOfMonth(), 1);
}

}  // namespace
}  // namespace eng
