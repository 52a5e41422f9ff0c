/*
 * Steps a list of parts together, with an ended flag for each that start() clears and step() sets.
 * The flags keep finished parts from being stepped or stopped again, and the spawn finishes in the
 * step that leaves none running.
 */
#include "engine/action/spawn.h"

#include <algorithm>

namespace eng {

Spawn* Spawn::create(const std::vector<Action*>& parts) { return make<Spawn>(parts); }

Spawn::Spawn(const std::vector<Action*>& parts) {
    parts_.reserve(parts.size());
    for (Action* p : parts) parts_.push_back({checkedPart(p, "Spawn"), false});
}

void Spawn::start(Node* target) {
    CompositeAction::start(target);
    for (Part& p : parts_) {
        p.ended = false;
        p.action->start(target);
    }
}

float Spawn::step(float dt) {
    const uint32_t run = run_;
    bool running = false;
    float left = dt;
    for (Part& p : parts_) {
        if (p.ended) continue;
        // Each part gets the full dt, not left, because the parts share the same time.
        const float r = p.action->step(dt);
        if (run != run_) return kRunning;
        if (r < 0.f) {
            running = true;
        } else {
            p.ended = true;
            // If two parts end in this step with 0.3 and 0.1 left over, the answer is 0.1, the
            // time since the later end. Parts that ended in earlier steps do not count.
            left = std::min(left, r);
        }
    }
    return running ? kRunning : finish(left);
}

void Spawn::stop() {
    CompositeAction::stop();
    for (Part& p : parts_)
        if (!p.ended && !p.action->isDone()) p.action->stop();
}

const Action* Spawn::activePart() const {
    for (const Part& p : parts_)
        if (!p.ended) return p.action.get();
    return nullptr;
}

Spawn* Spawn::clone() const {
    std::vector<Action*> copies;
    copies.reserve(parts_.size());
    for (const Part& p : parts_) copies.push_back(p.action->clone());
    return make<Spawn>(copies);
}

float Spawn::getDuration() const {
    float d = 0.f;
    for (const Part& p : parts_) d = std::max(d, p.action->getDuration());
    return d;
}

}  // namespace eng
