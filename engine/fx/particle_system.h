// ParticleSystem: a node that emits short-lived square particles, described by a property-list
// file (a dictionary). Keys read (all numbers, all optional), with the range each is held to:
//   duration                  seconds of emission; negative: without end (default -1)
//   particleLifespan          seconds a particle lives, 0..kMaxLife (default 1)
//   particleLifespanVariance  +/- seconds around the lifespan, 0..kMaxLife (default 0)
//   maxParticles              most particles alive at once, 0..kMaxParticles, a real rounded down
//                             (default 50)
//   emissionRate              particles per second, 0..kMaxEmissionRate (default maxParticles /
//                             particleLifespan, or maxParticles for a zero lifespan)
//   speed, speedVariance      pixels per second at emission, +/-kMaxSpeed (default 50, 0)
//   angle, angleVariance      direction in degrees, counter-clockwise from +x, +/-kMaxAngle
//                             (default 90, 0)
//   startSize, finishSize     side of the particle square in pixels, 0..kMaxSize (default 8,
//                             finish = start)
//   startColorRed/Green/Blue/Alpha, finishColorRed/Green/Blue/Alpha   0..1 (default 1, finish =
//                             start)
// Every value is checked as a double before any conversion: one that is not a finite number
// (NaN, an infinity, a real too large for a float) keeps the key's default, with a log line
// "bad particle value: FILE: KEY"; a finite one outside its range is clamped to it.
// Particles are positioned in the system's own node space, starting at its origin.
//
// create(file) answers a node that remembers the file name; a file that is not found or cannot
// be read (or holds no dictionary) logs "missing particle: NAME" and answers an empty system: no
// particles and duration 0, so it is finished on its first update. Never null.
//
// Emission is counted in whole particles: each update emits floor(carry + window x rate)
// particles at most, and never more than the free places under maxParticles (the surplus is
// dropped), so an update's cost is bounded by kMaxParticles whatever the rate.
//
// Time: the system advances in the per-frame update phase (it schedules its update when it enters
// the running scene), so it stands still while its node is paused; an update's dt that is
// negative or not finite counts as 0. Its elapsed time counts from
// its first update. setDuration(d): emission stops on the first update where the elapsed time
// reaches d (0: at once, -1: never); particles are emitted only for the part of that update
// before d, and are born at d. stopSystem() stops emission now. The system is finished when
// emission has stopped and no particle is alive; a particle dies on the first update where its
// age reaches its life, so a system is finished at most the maximum life (lifespan + variance)
// after the stop. Each update: age and move particles, drop the dead, emit, then auto-remove.
// With auto-removal on, the system removes itself from its parent (with clean-up) in the update
// where it becomes finished.
//
// Random numbers come from the engine's Random service.
//
// Drawing: each particle is a filled square centred on it, its size and colour going linearly from
// the start to the finish values over its life, times the displayed colour and opacity.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace eng {

class ParticleSystem : public Node {
public:
    // Bounds of a description's numbers (see above).
    static constexpr int kMaxParticles = 5000;
    static constexpr float kMaxLife = 3600.f;
    static constexpr float kMaxEmissionRate = 1e6f;
    static constexpr float kMaxSpeed = 1e5f;
    static constexpr float kMaxAngle = 1e6f;
    static constexpr float kMaxSize = 4096.f;

    static ParticleSystem* create(const std::string& descriptionFile);
    ParticleSystem();

    const std::string& getFile() const { return file_; }
    // True when the description file was found and read.
    bool isLoaded() const { return loaded_; }

    // Negative values and NaN mean -1 (never). When the elapsed time is already past d, emission
    // stops now.
    void setDuration(float seconds);
    float getDuration() const { return duration_; }
    float getLife() const { return life_; }
    float getLifeVariance() const { return lifeVar_; }
    // Held to 0..kMaxLife (NaN: 0).
    void setLife(float seconds);
    void setLifeVariance(float seconds);
    int getMaxParticles() const { return maxParticles_; }
    float getEmissionRate() const { return emissionRate_; }

    // Stops emission; living particles play out.
    void stopSystem();
    // Restarts emission from elapsed time 0 (living particles are dropped).
    void resetSystem();
    bool isActive() const { return active_; }
    // Stopped and no particle alive.
    bool isFinished() const { return !active_ && particles_.empty(); }
    float elapsed() const { return static_cast<float>(elapsed_); }
    size_t particleCount() const { return particles_.size(); }

    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Canvas& canvas, const DrawState& state) override;

    struct Particle {
        Vec2 pos;
        Vec2 vel;
        float age = 0.f;
        float life = 0.f;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    bool load(const std::string& file);
    void emitOne(float bornAge);

    std::string file_;
    bool loaded_ = false;
    float duration_ = -1.f;
    float life_ = 1.f;
    float lifeVar_ = 0.f;
    int maxParticles_ = 50;
    float emissionRate_ = 50.f;
    float speed_ = 50.f, speedVar_ = 0.f;
    float angle_ = 90.f, angleVar_ = 0.f;
    float startSize_ = 8.f, finishSize_ = 8.f;
    Color4F startColor_, finishColor_;

    bool active_ = true;
    bool autoRemove_ = false;
    double elapsed_ = 0.0;
    double emitCarry_ = 0.0;  // the fraction of a particle due, 0 <= carry < 1
    std::vector<Particle> particles_;
};

}  // namespace eng
