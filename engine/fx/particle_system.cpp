#include "engine/fx/particle_system.h"

#include "engine/base/log.h"

namespace eng {

ParticleSystem* ParticleSystem::create(const std::string& descriptionFile) {
    ParticleSystem* ps = make<ParticleSystem>();
    ps->file_ = descriptionFile;
    ps->loaded_ = ps->load(descriptionFile);
    if (!ps->loaded_) log("missing particle: %s", descriptionFile.c_str());
    return ps;
}

ParticleSystem::ParticleSystem() { setCascadeEnabled(true); }

bool ParticleSystem::load(const std::string& file) {
    (void)file;
    return false;
}

void ParticleSystem::stopSystem() { active_ = false; }

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.f;
    emitCarry_ = 0.f;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) { (void)dt; }

void ParticleSystem::emitOne() {}

void ParticleSystem::draw(Canvas& canvas, const DrawState& state) {
    (void)canvas;
    (void)state;
}

}  // namespace eng
