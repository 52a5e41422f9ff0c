/*
 * Walks a list of parts with one cursor, index_ and current_, that start() sets to the first part
 * and step() moves on as parts end. Only the current part is started or stepped, so stop() has
 * just that one to stop.
 */
#include "engine/action/sequence.h"

namespace eng {

Sequence* Sequence::create(const std::vector<Action*>& parts) { return make<Sequence>(parts); }

Sequence::Sequence(const std::vector<Action*>& parts) {
    parts_.reserve(parts.size());
    for (Action* p : parts) parts_.push_back(checkedPart(p, "Sequence"));
}

void Sequence::start(Node* target) {
    CompositeAction::start(target);
    index_ = 0;
    current_ = parts_.empty() ? nullptr : parts_[0].get();
    if (current_) current_->start(target);
}

float Sequence::step(float dt) {
    const uint32_t run = run_;
    float left = dt;
    while (current_) {
        const float r = current_->step(left);
        // Checked before the cursor moves: after a stop from inside the part, the next one must
        // not start.
        if (run != run_ || r < 0.f) return kRunning;
        // With dt = 0.5 and a part that needed 0.2, the next part gets 0.3.
        left = r;
        current_ = ++index_ < parts_.size() ? parts_[index_].get() : nullptr;
        if (current_) current_->start(target_);
    }
    return finish(left);
}

void Sequence::stop() {
    CompositeAction::stop();
    if (current_ && !current_->isDone()) current_->stop();
}

Sequence* Sequence::clone() const {
    std::vector<Action*> copies;
    copies.reserve(parts_.size());
    for (const auto& p : parts_) copies.push_back(p->clone());
    return make<Sequence>(copies);
}

float Sequence::getDuration() const {
    float d = 0.f;
    for (const auto& p : parts_) d += p->getDuration();
    return d;
}

}  // namespace eng
