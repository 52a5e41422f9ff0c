/*
 * Reads a particle description into range-checked settings, then simulates and draws the
 * particles. load fills the settings once, at creation; update ages the particles, emits new ones
 * through emitOne and may remove the node; draw only reads the list and works out each particle's
 * look from its age. The active flag, elapsed time and emission carry link one frame to the next,
 * and resetSystem sets them back to the start.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/render/canvas.h"
#include "engine/platform/plist.h"
#include "engine/platform/random.h"

namespace eng {

namespace {

// Slack in seconds for comparing summed frame times with a duration or a life, so that a sum a
// rounding error short of the limit does not cost an extra frame.
constexpr double kEpsilon = 1e-4;

// A description's number: the key's value when it is a finite double, clamped to [lo, hi];
// the fallback when the key is absent; the fallback with a log line when it is not finite.
// Checked in double so that no conversion ever sees an out-of-range value.
double number(const ValueMap& m, const std::string& file, const char* key, double fallback, double lo, double hi) {
    auto it = m.find(key);
    if (it == m.end()) return fallback;
    const double v = it->second.asDouble();
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) {
        log("bad particle value: %s: %s", file.c_str(), key);
        return fallback;
    }
    return std::min(hi, std::max(lo, v));
}

// A uniform number in [-1, 1] from the engine's Random service.
float spread() { return static_cast<float>(Random::get().next()) / static_cast<float>(Random::kMax) * 2.f - 1.f; }

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& descriptionFile) {
    ParticleSystem* ps = make<ParticleSystem>();
    ps->file_ = descriptionFile;
    ps->loaded_ = ps->load(descriptionFile);
    // load fails before it sets any field, so the member defaults (50 particles, no end) would
    // emit for ever if they were not zeroed here.
    if (!ps->loaded_) {
        log("missing particle: %s", descriptionFile.c_str());
        ps->maxParticles_ = 0;
        ps->emissionRate_ = 0.f;
        ps->duration_ = 0.f;
    }
    return ps;
}

ParticleSystem::ParticleSystem() { setCascadeEnabled(true); }

bool ParticleSystem::load(const std::string& file) {
    if (file.empty() || !Files::get().exists(file)) return false;
    const ValueMap m = readValueMap(file);
    // An empty dictionary counts as a failure, so a description that wants only defaults still
    // needs at least one key.
    if (m.empty()) return false;
    auto num = [&](const char* key, double fallback, double lo, double hi) {
        return static_cast<float>(number(m, file, key, fallback, lo, hi));
    };
    const double big = FLT_MAX;
    duration_ = num("duration", -1.0, -1.0, big);
    if (duration_ < 0.f) duration_ = -1.f;
    life_ = num("particleLifespan", 1.0, 0.0, kMaxLife);
    lifeVar_ = std::fabs(num("particleLifespanVariance", 0.0, -kMaxLife, kMaxLife));
    maxParticles_ = static_cast<int>(std::floor(number(m, file, "maxParticles", 50.0, 0.0, kMaxParticles)));
    // 50 particles living 2 s give 25 per second, about enough to keep the system full. number
    // returns a fallback unclamped, so the limit is applied by hand: 5000 particles living 0.001 s
    // would otherwise ask for 5 million per second.
    const double fallbackRate = life_ > 0.f ? maxParticles_ / static_cast<double>(life_) : maxParticles_;
    emissionRate_ = num("emissionRate", std::min<double>(fallbackRate, kMaxEmissionRate), 0.0, kMaxEmissionRate);
    speed_ = num("speed", 50.0, -kMaxSpeed, kMaxSpeed);
    speedVar_ = num("speedVariance", 0.0, -kMaxSpeed, kMaxSpeed);
    angle_ = num("angle", 90.0, -kMaxAngle, kMaxAngle);
    angleVar_ = num("angleVariance", 0.0, -kMaxAngle, kMaxAngle);
    startSize_ = num("startSize", 8.0, 0.0, kMaxSize);
    // The start values must be read first, because they are the fallbacks for missing finish keys.
    finishSize_ = num("finishSize", startSize_, 0.0, kMaxSize);
    startColor_ = Color4F(num("startColorRed", 1.0, 0.0, 1.0), num("startColorGreen", 1.0, 0.0, 1.0),
                          num("startColorBlue", 1.0, 0.0, 1.0), num("startColorAlpha", 1.0, 0.0, 1.0));
    finishColor_ = Color4F(num("finishColorRed", startColor_.r, 0.0, 1.0), num("finishColorGreen", startColor_.g, 0.0, 1.0),
                           num("finishColorBlue", startColor_.b, 0.0, 1.0),
                           num("finishColorAlpha", startColor_.a, 0.0, 1.0));
    return true;
}

void ParticleSystem::setDuration(float seconds) {
    duration_ = seconds >= 0.f ? seconds : -1.f;  // NaN: never
    // Shortening the duration below the time already run takes effect at once: with 3 s elapsed, a
    // duration of 2 stops emission here.
    if (active_ && duration_ >= 0.f && elapsed_ >= duration_ - kEpsilon) active_ = false;
}

// Affects only particles emitted later; each living one carries the life it was born with.
void ParticleSystem::setLife(float seconds) { life_ = seconds > 0.f ? std::min(seconds, kMaxLife) : 0.f; }

void ParticleSystem::setLifeVariance(float seconds) {
    lifeVar_ = seconds > 0.f ? std::min(seconds, kMaxLife) : 0.f;
}

void ParticleSystem::stopSystem() { active_ = false; }

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0;
    emitCarry_ = 0.0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    // A NaN or infinite step would otherwise stay in the elapsed time and in the particle
    // positions.
    if (!(dt >= 0.f) || !std::isfinite(dt)) dt = 0.f;
    const double before = elapsed_;
    elapsed_ += dt;

    // Age and move the living particles; drop the dead.
    for (Particle& p : particles_) {
        p.age += dt;
        p.pos += p.vel * dt;
    }
    // Dropping the dead before emission frees their places under maxParticles for this same frame.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life - static_cast<float>(kEpsilon); }),
                     particles_.end());

    // Emission over the part of this frame that lies before the duration's end. Particles made
    // now are born at the end of that window, so none outlives stop time + maximum life.
    if (active_) {
        double windowEnd = elapsed_;
        if (duration_ >= 0.f && elapsed_ >= duration_ - kEpsilon) {
            // With duration 1, 0.9 s elapsed before and a step of 0.2, the window is 0.1 s instead
            // of 0.2, and the particles are born with age 0.1. The max keeps the window from going
            // negative.
            windowEnd = std::max(before, static_cast<double>(duration_));
            active_ = false;
        }
        const double window = windowEnd - before;
        if (window > 0.0 && emissionRate_ > 0.f) {
            const double due = emitCarry_ + window * static_cast<double>(emissionRate_);
            const double whole = std::floor(due);
            // The fraction waits for the next frame: at rate 10 and steps of 0.25 s, 2.5 are due,
            // so two are emitted and 0.5 is carried, and the next frame emits three. Particles
            // that find no room are not carried.
            emitCarry_ = due - whole;
            const size_t room = particles_.size() < static_cast<size_t>(maxParticles_)
                                    ? static_cast<size_t>(maxParticles_) - particles_.size()
                                    : 0;
            // Compared as doubles first, so a huge count from a long step is never converted to an
            // integer.
            const size_t count = whole < static_cast<double>(room) ? static_cast<size_t>(whole) : room;
            const float bornAge = static_cast<float>(elapsed_ - windowEnd);
            for (size_t i = 0; i < count; ++i) emitOne(bornAge);
        }
        if (!active_) emitCarry_ = 0.0;
    }

    if (autoRemove_ && isFinished() && getParent()) {
        // Removal can drop the last reference to this node, so one is held until the block ends.
        RefPtr<Node> hold(this);
        removeFromParent(true);
    }
}

void ParticleSystem::emitOne(float bornAge) {
    Particle p;
    // A variance larger than the lifespan can give a negative life; it becomes 0 and the particle
    // is discarded below.
    p.life = std::max(0.f, life_ + lifeVar_ * spread());
    const float speed = speed_ + speedVar_ * spread();
    const float rad = (angle_ + angleVar_ * spread()) * 3.14159265358979f / 180.f;
    p.vel = Vec2(std::cos(rad) * speed, std::sin(rad) * speed);
    p.age = bornAge;
    // Places the particle where it would be had it left the origin bornAge seconds ago.
    p.pos = p.vel * bornAge;
    if (p.age >= p.life - static_cast<float>(kEpsilon)) return;  // already over (zero life)
    particles_.push_back(p);
}

void ParticleSystem::draw(Canvas& canvas, const DrawState& state) {
    auto byte = [](float v) { return static_cast<uint8_t>(clamp01(v) * 255.f + 0.5f); };
    for (const Particle& p : particles_) {
        const float t = p.life > 0.f ? clamp01(p.age / p.life) : 1.f;
        const float side = startSize_ + (finishSize_ - startSize_) * t;
        if (side <= 0.f) continue;
        const Color4F c(startColor_.r + (finishColor_.r - startColor_.r) * t,
                        startColor_.g + (finishColor_.g - startColor_.g) * t,
                        startColor_.b + (finishColor_.b - startColor_.b) * t,
                        startColor_.a + (finishColor_.a - startColor_.a) * t);
        const Color4B color(static_cast<uint8_t>(byte(c.r) * state.color.r / 255),
                            static_cast<uint8_t>(byte(c.g) * state.color.g / 255),
                            static_cast<uint8_t>(byte(c.b) * state.color.b / 255),
                            static_cast<uint8_t>(byte(c.a) * state.opacity / 255));
        canvas.fillQuad(state.world, Rect(p.pos.x - side * 0.5f, p.pos.y - side * 0.5f, side, side), color);
    }
}

}  // namespace eng
