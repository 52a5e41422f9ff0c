#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/render/canvas.h"
#include "engine/platform/plist.h"
#include "engine/platform/random.h"

namespace eng {

namespace {

constexpr double kEpsilon = 1e-4;

float number(const ValueMap& m, const char* key, float fallback) {
    auto it = m.find(key);
    return it == m.end() ? fallback : it->second.asFloat();
}

// A uniform number in [-1, 1] from the engine's Random service.
float spread() { return static_cast<float>(Random::get().next()) / static_cast<float>(Random::kMax) * 2.f - 1.f; }

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& descriptionFile) {
    ParticleSystem* ps = make<ParticleSystem>();
    ps->file_ = descriptionFile;
    ps->loaded_ = ps->load(descriptionFile);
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
    if (m.empty()) return false;
    duration_ = number(m, "duration", -1.f);
    if (duration_ < 0.f) duration_ = -1.f;
    life_ = std::max(0.f, number(m, "particleLifespan", 1.f));
    lifeVar_ = std::max(0.f, std::fabs(number(m, "particleLifespanVariance", 0.f)));
    maxParticles_ = std::max(0, static_cast<int>(number(m, "maxParticles", 50.f)));
    const float fallbackRate = life_ > 0.f ? static_cast<float>(maxParticles_) / life_ : static_cast<float>(maxParticles_);
    emissionRate_ = std::max(0.f, number(m, "emissionRate", fallbackRate));
    speed_ = number(m, "speed", 50.f);
    speedVar_ = number(m, "speedVariance", 0.f);
    angle_ = number(m, "angle", 90.f);
    angleVar_ = number(m, "angleVariance", 0.f);
    startSize_ = std::max(0.f, number(m, "startSize", 8.f));
    finishSize_ = std::max(0.f, number(m, "finishSize", startSize_));
    startColor_ = Color4F(clamp01(number(m, "startColorRed", 1.f)), clamp01(number(m, "startColorGreen", 1.f)),
                          clamp01(number(m, "startColorBlue", 1.f)), clamp01(number(m, "startColorAlpha", 1.f)));
    finishColor_ = Color4F(clamp01(number(m, "finishColorRed", startColor_.r)),
                           clamp01(number(m, "finishColorGreen", startColor_.g)),
                           clamp01(number(m, "finishColorBlue", startColor_.b)),
                           clamp01(number(m, "finishColorAlpha", startColor_.a)));
    return true;
}

void ParticleSystem::setDuration(float seconds) {
    duration_ = seconds < 0.f ? -1.f : seconds;
    if (active_ && duration_ >= 0.f && elapsed_ >= duration_ - kEpsilon) active_ = false;
}

void ParticleSystem::stopSystem() { active_ = false; }

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0;
    emitCarry_ = 0.f;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (dt < 0.f) dt = 0.f;
    const double before = elapsed_;
    elapsed_ += dt;

    // Age and move the living particles; drop the dead.
    for (Particle& p : particles_) {
        p.age += dt;
        p.pos += p.vel * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life - static_cast<float>(kEpsilon); }),
                     particles_.end());

    // Emission over the part of this frame that lies before the duration's end. Particles made
    // now are born at the end of that window, so none outlives stop time + maximum life.
    if (active_) {
        double windowEnd = elapsed_;
        if (duration_ >= 0.f && elapsed_ >= duration_ - kEpsilon) {
            windowEnd = std::max(before, static_cast<double>(duration_));
            active_ = false;
        }
        const double window = windowEnd - before;
        if (window > 0.0 && emissionRate_ > 0.f) {
            emitCarry_ += static_cast<float>(window) * emissionRate_;
            const float bornAge = static_cast<float>(elapsed_ - windowEnd);
            while (emitCarry_ >= 1.f) {
                emitCarry_ -= 1.f;
                if (static_cast<int>(particles_.size()) >= maxParticles_) continue;
                emitOne(bornAge);
            }
        }
        if (!active_) emitCarry_ = 0.f;
    }

    if (autoRemove_ && isFinished() && getParent()) {
        RefPtr<Node> hold(this);
        removeFromParent(true);
    }
}

void ParticleSystem::emitOne(float bornAge) {
    Particle p;
    p.life = std::max(0.f, life_ + lifeVar_ * spread());
    const float speed = speed_ + speedVar_ * spread();
    const float rad = (angle_ + angleVar_ * spread()) * 3.14159265358979f / 180.f;
    p.vel = Vec2(std::cos(rad) * speed, std::sin(rad) * speed);
    p.age = bornAge;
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
