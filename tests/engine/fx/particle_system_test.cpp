// ParticleSystem: description file, duration and stop, finishing at stop + maximum life,
// auto-removal on that frame, pausing, random numbers from the Random service, missing files.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/fx/particle_system.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/platform/random.h"
#include "effect_test_support.h"

using namespace eng;

namespace {

class ParticleTest : public EffectTest {
protected:
    // A description with the given duration, life and life variance; 120 particles a second.
    void describe(const std::string& name, float duration, float life, float lifeVar) {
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
        ASSERT_NE(f, nullptr);
        std::fputs(body, f);
        std::fclose(f);
    }
    ParticleSystem* added(const std::string& file) {
        ParticleSystem* ps = ParticleSystem::create(file);
        ps->setAutoRemoveOnFinish(true);
        scene->addChild(ps);
        return ps;
    }
    // Runs frames until the system leaves its parent; answers that frame's number (0: never).
    int framesUntilRemoved(ParticleSystem* ps, int limit) {
        RefPtr<ParticleSystem> hold(ps);
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (!ps->getParent()) return i;
        }
        return 0;
    }
};

TEST_F(ParticleTest, ReadsTheDescriptionAndRemembersTheFile) {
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
    RefPtr<ParticleSystem> hold(ps);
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
    zero->setDuration(0);
    ParticleSystem* endless = added("forever.plist");
    EXPECT_EQ(framesUntilRemoved(zero.get(), 10), 1);
    EXPECT_EQ(zero->particleCount(), 0u);
    frames(600);
    EXPECT_TRUE(endless->isActive());
    EXPECT_EQ(endless->getParent(), scene);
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
    EXPECT_EQ(framesUntilRemoved(ps, 200), 90);
}

TEST_F(ParticleTest, StandsStillWhilePaused) {
    describe("slow.plist", 1.f, 1.f, 0.f);
    ParticleSystem* ps = added("slow.plist");
    frames(6);
    const size_t alive = ps->particleCount();
    ps->pause();
    frames(120);
    EXPECT_FLOAT_EQ(ps->elapsed(), 0.1f);
    EXPECT_EQ(ps->particleCount(), alive);
    ps->resume();
    frames(54);
    EXPECT_FALSE(ps->isActive());
}

TEST_F(ParticleTest, MissingFileLogsAndGivesAnEmptySystem) {
    ParticleSystem* ps = added("particle/none.plist");
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(logged("missing particle: particle/none.plist"));
    EXPECT_EQ(ps->getFile(), "particle/none.plist");
    EXPECT_FALSE(ps->isLoaded());
    EXPECT_EQ(framesUntilRemoved(ps, 10), 1);
}

TEST_F(ParticleTest, DrawsItsParticlesAsSquaresInItsOwnSpace) {
    describe("dots.plist", -1.f, 2.f, 0.f);  // defaults: 8 px white squares rising at 50 px/s
    ParticleSystem* ps = added("dots.plist");
    ps->setPosition(40, 10);
    ps->setColor(Color3B(0, 255, 0));
    frames(30);
    ASSERT_GT(ps->particleCount(), 0u);
    Canvas canvas(80, 80);
    canvas.clear(Color4B(0, 0, 0, 255));
    renderNode(canvas, scene, Affine::identity());
    EXPECT_EQ(canvas.pixel(40, 20), Color4B(0, 255, 0, 255));  // a quarter second up: y 10..35
    EXPECT_EQ(canvas.pixel(40, 50), Color4B(0, 0, 0, 255));
    EXPECT_EQ(canvas.pixel(20, 20), Color4B(0, 0, 0, 255));
}

}  // namespace
