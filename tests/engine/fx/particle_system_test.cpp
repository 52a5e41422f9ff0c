// ParticleSystem: description file, duration and stop, finishing at stop + maximum life,
// auto-removal on that frame, pausing, random numbers from the Random service, missing files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/fx/particle_system.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/platform/random.h"
#include "effect_test_support.h"

using namespace eng;

namespace {

// Descriptions are written into assetDir under the same name that create() is later given, so a
// test that wants a loaded system must describe it before making it.
class ParticleTest : public EffectTest {
protected:
    // A description with the given duration, life and life variance; 120 particles a second.
    void describe(const std::string& name, float duration, float life, float lifeVar) {
        // The fixed text takes around 300 bytes and each %g adds about a dozen at most, so 512
        // holds it all. snprintf would cut a longer description before its closing tags.
        char body[512];
        std::snprintf(body, sizeof body,
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                      "<key>duration</key><real>%g</real>"
                      "<key>particleLifespan</key><real>%g</real>"
                      "<key>particleLifespanVariance</key><real>%g</real>"
                      "<key>maxParticles</key><integer>500</integer>"
                      "<key>emissionRate</key><real>120</real>"
                      "</dict></plist>\n",
                      static_cast<double>(duration), static_cast<double>(life), static_cast<double>(lifeVar));
        FILE* f = std::fopen((assetDir + "/" + name).c_str(), "wb");
        // A failed ASSERT returns from this helper only, and needs it to return void; the calling
        // test carries on.
        ASSERT_NE(f, nullptr);
        std::fputs(body, f);
        std::fclose(f);
    }
    // A description made of the given dictionary entries.
    void describeRaw(const std::string& name, const std::string& entries) {
        FILE* f = std::fopen((assetDir + "/" + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(("<plist version=\"1.0\"><dict>" + entries + "</dict></plist>\n").c_str(), f);
        std::fclose(f);
    }
    // The pointer returned is not a held reference. With auto-removal on, the scene may let go of
    // the system during any frame, so a test that reads it after its removal must hold it in a
    // RefPtr first.
    ParticleSystem* added(const std::string& file) {
        ParticleSystem* ps = ParticleSystem::create(file);
        ps->setAutoRemoveOnFinish(true);
        scene->addChild(ps);
        return ps;
    }
    // Runs frames until the system leaves its parent; answers that frame's number (0: never).
    int framesUntilRemoved(ParticleSystem* ps, int limit) {
        // Removal can drop the last other reference; without this hold the getParent() call after
        // that frame could read a deleted object.
        RefPtr<ParticleSystem> hold(ps);
        // Frames are counted from this call, not from the system's creation: a system that has
        // already run 30 frames and goes on its 90th answers 60.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (!ps->getParent()) return i;
        }
        return 0;
    }
};

TEST_F(ParticleTest, ReadsTheDescriptionAndRemembersTheFile) {
    // These three numbers are exact in binary and print in full with %g, so nothing is lost on the
    // way through the file.
    describe("spark.plist", 0.5f, 1.25f, 0.25f);
    ParticleSystem* ps = ParticleSystem::create("spark.plist");
    EXPECT_EQ(ps->getFile(), "spark.plist");
    EXPECT_TRUE(ps->isLoaded());
    EXPECT_FLOAT_EQ(ps->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(ps->getLife(), 1.25f);
    EXPECT_FLOAT_EQ(ps->getLifeVariance(), 0.25f);
}

TEST_F(ParticleTest, DurationEndsEmissionAndTheSystemGoesWhenItsLastParticleDies) {
    describe("burst.plist", 0.5f, 1.f, 0.f);
    ParticleSystem* ps = added("burst.plist");
    // The hold inside framesUntilRemoved ends when it returns, and the system is still read after
    // that.
    RefPtr<ParticleSystem> hold(ps);
    // At 60 frames a second, 29 frames make 0.483 s, just short of the 0.5 s duration.
    frames(29);
    EXPECT_TRUE(ps->isActive());
    EXPECT_GT(ps->particleCount(), 0u);
    frames(1);  // elapsed reaches 0.5
    EXPECT_FALSE(ps->isActive());
    // The last particles are born at 0.5 s and live 1 s: the system goes on frame 90.
    EXPECT_EQ(framesUntilRemoved(ps, 200), 60);
    EXPECT_TRUE(ps->isFinished());
    EXPECT_EQ(ps->getNumberOfRunningActions(), 0u);
}

TEST_F(ParticleTest, DurationZeroEmitsNothingAndMinusOneNeverStops) {
    describe("forever.plist", -1.f, 0.5f, 0.f);
    RefPtr<ParticleSystem> zero = added("forever.plist");
    // This overrides the file's -1 before any frame has run, so the system never gets a chance to
    // emit.
    zero->setDuration(0);
    ParticleSystem* endless = added("forever.plist");
    // With no emission and no living particles there is nothing to wait for, so the first frame
    // already removes it.
    EXPECT_EQ(framesUntilRemoved(zero.get(), 10), 1);
    EXPECT_EQ(zero->particleCount(), 0u);
    frames(600);
    EXPECT_TRUE(endless->isActive());
    EXPECT_EQ(endless->getParent(), scene);
    // The tolerance of 2 is one frame's births: 120 a second over 60 frames.
    EXPECT_NEAR(static_cast<double>(endless->particleCount()), 60.0, 2.0);  // 120/s living 0.5 s
}

TEST_F(ParticleTest, StopSystemFinishesWithinTheMaximumLifeFromTheRandomService) {
    describe("smoke.plist", -1.f, 1.f, 0.5f);
    // Every random draw at its top: every life is 1 + 0.5.
    Random::get().setSequence(std::vector<int64_t>(2000, Random::kMax));
    ParticleSystem* ps = added("smoke.plist");
    frames(10);
    ps->stopSystem();
    EXPECT_FALSE(ps->isFinished());
    // The longest life is 1.5 s, which is 90 frames counted from the stop.
    EXPECT_EQ(framesUntilRemoved(ps, 200), 90);
}

TEST_F(ParticleTest, StandsStillWhilePaused) {
    describe("slow.plist", 1.f, 1.f, 0.f);
    ParticleSystem* ps = added("slow.plist");
    frames(6);
    const size_t alive = ps->particleCount();
    ps->pause();
    // These 120 frames are 2 s, longer than the whole 1 s duration, so a system that kept counting
    // while paused would have ended its emission here.
    frames(120);
    EXPECT_FLOAT_EQ(ps->elapsed(), 0.1f);
    EXPECT_EQ(ps->particleCount(), alive);
    ps->resume();
    // With the 6 frames before the pause this makes 60, exactly the 1 s at which emission ends.
    frames(54);
    EXPECT_FALSE(ps->isActive());
}

TEST_F(ParticleTest, MissingFileLogsAndGivesAnEmptySystem) {
    ParticleSystem* ps = added("particle/none.plist");
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(logged("missing particle: particle/none.plist"));
    EXPECT_EQ(ps->getFile(), "particle/none.plist");
    EXPECT_FALSE(ps->isLoaded());
    // The system holds no particles and emits none, so it finishes at once. Nothing holds it after
    // this call, so ps must not be used below.
    EXPECT_EQ(framesUntilRemoved(ps, 10), 1);
}

// Descriptions that once made undefined conversions (a real or infinite maxParticles cast to
// int), frames that never ended (an emission rate of 1e9 counted one particle at a time) or
// seconds-long frames (a huge maxParticles): each loads within its bounds and plays.
TEST_F(ParticleTest, OutOfRangeNumbersAreBoundedBeforeAnyConversion) {
    const int kMax = ParticleSystem::kMaxParticles;
    // A finite number outside the range is clamped without a log line: -7 gives 0 and 1e30 gives
    // kMax. One that is not finite as a float, which includes 1e300, is logged as bad and leaves
    // maxParticles at 50.
    struct Case {
        const char* what;
        std::string entries;
        int maxParticles;    // as loaded
        bool badValueLogged;
        // Zero means the count is not checked, not that no particle is alive. A rate of 1e9 must
        // fill the pool in the first frame, so there the count equals maxParticles.
        size_t aliveAfterOneFrame;
    } cases[] = {
        {"real maxParticles is rounded down", "<key>maxParticles</key><real>40.9</real>", 40, false, 0},
        {"huge real maxParticles", "<key>maxParticles</key><real>1e30</real>", kMax, false, 0},
        {"maxParticles past float range", "<key>maxParticles</key><real>1e300</real>", 50, true, 0},
        {"infinite maxParticles", "<key>maxParticles</key><real>inf</real>", 50, true, 0},
        {"minus infinite maxParticles", "<key>maxParticles</key><real>-inf</real>", 50, true, 0},
        {"NaN maxParticles", "<key>maxParticles</key><real>nan</real>", 50, true, 0},
        {"overflowing string maxParticles", "<key>maxParticles</key><string>1e999</string>", 50, true, 0},
        {"negative maxParticles", "<key>maxParticles</key><integer>-7</integer>", 0, false, 0},
        {"maxParticles of two billion", "<key>maxParticles</key><integer>2000000000</integer>", kMax, false, 0},
        {"maxParticles past the int range", "<key>maxParticles</key><integer>742949672965</integer>", kMax, false, 0},
        {"emission rate of 1e9", "<key>maxParticles</key><integer>300</integer><key>emissionRate</key><real>1e9</real>",
         300, false, 300},
        {"emission rate of 1e9 and a huge pool",
         "<key>maxParticles</key><real>1e12</real><key>emissionRate</key><real>1e9</real>", kMax, false,
         static_cast<size_t>(kMax)},
        {"infinite emission rate", "<key>maxParticles</key><integer>30</integer><key>emissionRate</key><real>inf</real>"
         "<key>particleLifespan</key><real>1</real>", 30, true, 0},
        {"NaN life, colours and sizes",
         "<key>particleLifespan</key><real>nan</real><key>startColorRed</key><real>nan</real>"
         "<key>finishColorAlpha</key><real>-inf</real><key>startSize</key><real>nan</real>"
         "<key>finishSize</key><real>1e300</real><key>speed</key><real>1e300</real>"
         "<key>angle</key><real>inf</real><key>duration</key><real>nan</real>",
         50, true, 0},
        {"huge speeds, sizes, angles and lives",
         "<key>speed</key><real>1e38</real><key>speedVariance</key><real>-1e38</real><key>angle</key><real>1e37</real>"
         "<key>startSize</key><real>1e30</real><key>particleLifespan</key><real>1e30</real>"
         "<key>particleLifespanVariance</key><real>-1e30</real><key>emissionRate</key><real>1e20</real>",
         50, false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        describeRaw("odd.plist", c.entries);
        // Every case uses the same file name, so the capture is made anew each time, and before
        // the load: a bad-value line from an earlier case must not count for this one.
        test::LogCapture logs;
        ParticleSystem* ps = added("odd.plist");
        RefPtr<ParticleSystem> hold(ps);
        EXPECT_TRUE(ps->isLoaded());
        EXPECT_EQ(ps->getMaxParticles(), c.maxParticles);
        EXPECT_EQ(logs.contains("bad particle value: odd.plist"), c.badValueLogged);
        // Comparisons with NaN are false, so these bounds also catch a NaN rate. The duration
        // needs its own isnan check because -1 is a valid value for it.
        EXPECT_GE(ps->getEmissionRate(), 0.f);
        EXPECT_LE(ps->getEmissionRate(), ParticleSystem::kMaxEmissionRate);
        EXPECT_LE(ps->getLife(), ParticleSystem::kMaxLife);
        EXPECT_FALSE(std::isnan(ps->getDuration()));
        frames(1);
        if (c.aliveAfterOneFrame) {
            EXPECT_EQ(ps->particleCount(), c.aliveAfterOneFrame);
        }
        // This completes one second of play, giving extreme speeds and lives time to build up in
        // the positions and ages checked below.
        frames(59);
        EXPECT_LE(ps->particleCount(), static_cast<size_t>(c.maxParticles));
        for (const ParticleSystem::Particle& p : ps->particles()) {
            ASSERT_TRUE(std::isfinite(p.pos.x) && std::isfinite(p.pos.y)) << p.pos.x << " " << p.pos.y;
            ASSERT_TRUE(std::isfinite(p.age) && std::isfinite(p.life));
        }
        // No pixel is compared; the drawing is here to put the odd sizes and colours through the
        // renderer as well.
        Canvas canvas(64, 64);
        renderNode(canvas, scene, Affine::identity());
        // The next case must run and draw with its own system alone. The hold keeps this one valid
        // until the end of the pass.
        ps->removeFromParent();
    }
}

TEST_F(ParticleTest, OddSettersAndStepsAreBounded) {
    describe("plain.plist", -1.f, 1.f, 0.f);
    ParticleSystem* ps = added("plain.plist");
    // A NaN duration leaves the getter at -1, as in the file, whereas a NaN life below reads back
    // as 0.
    ps->setDuration(std::nanf(""));
    EXPECT_EQ(ps->getDuration(), -1.f);
    ps->setLife(std::nanf(""));
    EXPECT_EQ(ps->getLife(), 0.f);
    ps->setLife(1e30f);
    EXPECT_EQ(ps->getLife(), ParticleSystem::kMaxLife);
    ps->setLifeVariance(-3.f);
    EXPECT_EQ(ps->getLifeVariance(), 0.f);
    // A usable life is put back before running. Ten frames are 0.17 s, so no particle dies of age
    // before the count is taken.
    ps->setLife(1.f);
    frames(10);
    const size_t alive = ps->particleCount();
    const float elapsed = ps->elapsed();
    // update() is called directly to hand it steps the frame loop would not give. Each must be
    // ignored whole, with no time added and no birth or death, which is why elapsed is compared
    // exactly.
    for (float dt : {std::nanf(""), -1.f, HUGE_VALF}) ps->update(dt);
    EXPECT_EQ(ps->elapsed(), elapsed);
    EXPECT_EQ(ps->particleCount(), alive);
}

TEST_F(ParticleTest, DrawsItsParticlesAsSquaresInItsOwnSpace) {
    describe("dots.plist", -1.f, 2.f, 0.f);  // defaults: 8 px white squares rising at 50 px/s
    ParticleSystem* ps = added("dots.plist");
    ps->setPosition(40, 10);
    // The node's colour multiplies the white of the particles, so they come out pure green.
    ps->setColor(Color3B(0, 255, 0));
    // Half a second is well under the 2 s life, so every particle born so far is still there.
    frames(30);
    ASSERT_GT(ps->particleCount(), 0u);
    Canvas canvas(80, 80);
    canvas.clear(Color4B(0, 0, 0, 255));
    renderNode(canvas, scene, Affine::identity());
    // The oldest particle has risen 50 x 0.5 = 25 px from y 10 to 35, and half its 8 px square
    // reaches 39. The next two points lie clear of the column, one above it and one 20 px to its
    // left.
    EXPECT_EQ(canvas.pixel(40, 20), Color4B(0, 255, 0, 255));  // a quarter second up: y 10..35
    EXPECT_EQ(canvas.pixel(40, 50), Color4B(0, 0, 0, 255));
    EXPECT_EQ(canvas.pixel(20, 20), Color4B(0, 0, 0, 255));
}

}  // namespace
