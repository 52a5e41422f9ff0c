// The driver's own contract, on the game booted at the logo: how waits count frames, and that a
// step that cannot be done throws drive::Broken naming what is missing instead of touching
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/engine.h"
#include "tests/support/game_session.h"

namespace {

class DriverTest : public GameSession<> {
protected:
    void SetUp() override {
        GameSession<>::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the boot would run on a half-made session.
        if (!HasFatalFailure()) bootAtLogo();
    }
    static uint64_t frameIndex() { return eng::Engine::instance().frameIndex(); }
};

TEST_F(DriverTest, WaitsAndSecondsCountWholeFrames) {
    uint64_t at = frameIndex();
    EXPECT_TRUE(waitFor([] { return true; }, 5.0));
    EXPECT_EQ(frameIndex(), at) << "a condition that holds at once runs no frame";

    // The condition counts its calls and stays false, so the wait runs to its limit: 0.5 s is 30
    // frames at 60 a second, and one more is run before it gives up.
    int checks = 0;
    EXPECT_FALSE(waitFor([&] { return ++checks, false; }, 0.5));
    EXPECT_EQ(frameIndex(), at + 31);
    EXPECT_EQ(checks, 32) << "before each frame and after the last";

    at = frameIndex();
    const uint64_t target = at + 7;
    // Equality holds for a single frame, so this passes only if the condition is asked after every
    // frame and the wait stops at once.
    EXPECT_TRUE(waitFor([&] { return frameIndex() == target; }, 1.0));
    EXPECT_EQ(frameIndex(), target);

    at = frameIndex();
    seconds(0.25);
    EXPECT_EQ(frameIndex(), at + 15);
    tap(eng::Vec2{10, 10});
    EXPECT_EQ(frameIndex(), at + 17) << "a tap is a press and a release, a frame each";
    EXPECT_DOUBLE_EQ(releasedAt(), now());
}

TEST_F(DriverTest, AStepThatCannotBeDoneThrowsWhatIsMissing) {
    const uint64_t at = frameIndex();
    // Only drive::Broken is caught; any other exception fails the test, and a step that throws
    // nothing yields a text that matches no expectation.
    auto message = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const drive::Broken& e) {
            return std::string(e.what());
        }
        return std::string("(nothing thrown)");
    };
    EXPECT_EQ(message([&] { need("no/such/node"); }), "no node at \"no/such/node\"");
    EXPECT_EQ(message([&] { tipTo(eng::Vec2{100, 100}); }), "tipTo: no dragged copy");
    // The cast picks the node overload of tap, which also takes a point.
    EXPECT_EQ(message([&] { tap(static_cast<const eng::Node*>(nullptr)); }), "tap: no node");
    EXPECT_EQ(message([&] { tapLevel(1); }), "no level 1 on the map");
    EXPECT_EQ(frameIndex(), at) << "nothing was touched";
    // Unlike the steps above, pick answers a null node with false instead of throwing, and leaves
    // no dragged copy.
    EXPECT_FALSE(pick(static_cast<const eng::Node*>(nullptr)));
    EXPECT_EQ(copy(), nullptr);
}

}  // namespace
