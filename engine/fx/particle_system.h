// ParticleSystem: a node that emits short-lived square particles, described by a property-list
// file (a dictionary). Keys read (all numbers, all optional):
//   duration                  seconds of emission; -1 (default) emits without end
//   particleLifespan          seconds a particle lives (default 1)
//   particleLifespanVariance  +/- seconds around the lifespan (default 0)
//   maxParticles              most particles alive at once (default 50)
//   emissionRate              particles per second (default maxParticles / particleLifespan)
//   speed, speedVariance      pixels per second at emission (default 50, 0)
//   angle, angleVariance      direction in degrees, counter-clockwise from +x (default 90, 0)
//   startSize, finishSize     side of the particle square in pixels (default 8, 8)
//   startColorRed/Green/Blue/Alpha, finishColorRed/Green/Blue/Alpha   0..1 (default 1)
// Particles are positioned in the system's own node space, starting at its origin.
//
// create(file) answers a node that remembers the file name; a file that is not found or cannot
// be read (or holds no dictionary) logs "missing particle: NAME" and answers an empty system: no
// particles and duration 0, so it is finished on its first update. Never null.
//
// Time: the system advances in the per-frame update phase (it schedules its update when it enters
// the running scene), so it stands still while its node is paused. Its elapsed time counts from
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
    static ParticleSystem* create(const std::string& descriptionFile);
    ParticleSystem();

    const std::string& getFile() const { return file_; }
    // True when the description file was found and read.
    bool isLoaded() const { return loaded_; }

    // Negative values mean -1 (never). When the elapsed time is already past d, emission stops now.
    void setDuration(float seconds);
    float getDuration() const { return duration_; }
    float getLife() const { return life_; }
    float getLifeVariance() const { return lifeVar_; }
    void setLife(float seconds) { life_ = seconds < 0.f ? 0.f : seconds; }
    void setLifeVariance(float seconds) { lifeVar_ = seconds < 0.f ? 0.f : seconds; }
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
    float emitCarry_ = 0.f;
    std::vector<Particle> particles_;
};

}  // namespace eng
