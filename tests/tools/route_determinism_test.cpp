// Determinism: a fixed route (a first start: consent, logo, title and its language picker, map,
// then the treatment through its pop-ups to its finale) ends on the same rendered screen and the
// same stored settings every time it is played, here and on every machine.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "tests/support/game_session.h"
#include "tools/driver/route.h"

namespace {

// The pinned results of the route, FNV-1a 64 of the final screen's RGBA pixels and of the bytes
// of the settings store file. Update one (the failure prints its new value) only when a change
// is meant to alter what the route draws (pictures, text rendering, layouts, timings of what is
// on screen at its end) or what it stores (a new or renamed setting), and say so in the commit.
// Never update it because two runs disagree: a value that changes from run to run on one build
// is the fault this test exists to show.
constexpr uint64_t kFinalScreen = 0x93b711027d7a4cbfull;
constexpr uint64_t kFinalSettings = 0x70ca0d09593f9ffbull;

std::string hex(uint64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016" PRIx64 "ull", v);
    return text;
}

class RouteDeterminism : public GameSession<> {
protected:
    // Plays the route from a first start on a fresh data folder; answers {screen, settings}.
    std::pair<uint64_t, uint64_t> playRoute(const std::string& dataDir) {
        setup().dataDir = dataDir;
        EXPECT_TRUE(bootHost());
        drive::playFirstStart(*this);
        drive::playTreatment(*this);
        const std::pair<uint64_t, uint64_t> out{screenHash(), settingsHash()};
        closeHost();
        eng::Engine::instance().reset();
        return out;
    }
};

TEST_F(RouteDeterminism, TheTreatmentRouteEndsOnThePinnedScreenAndSettings) {
    eng::test::TempFolder again;
    const auto first = playRoute(dataDir());
    const auto second = playRoute(again.path());
    EXPECT_EQ(first, second) << "two plays of the route on one build differ";
    EXPECT_EQ(first.first, kFinalScreen) << "final screen: new value " << hex(first.first);
    EXPECT_EQ(first.second, kFinalSettings) << "stored settings: new value " << hex(first.second);
}

}  // namespace
