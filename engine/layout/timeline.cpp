/*
 * Moves a frame position through a range and writes the key values for that position onto nodes.
 * playRange sets the range and start binds tracks to nodes, in either order; whichever comes
 * second shows the first frame. After that, step advances the frame and apply passes each binding
 * to applyTrack. The bindings point into the track data that data_ keeps alive, and generation_
 * tells step whether its callback restarted or stopped the timeline.
 */
#include "engine/layout/timeline.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace eng {
namespace {

// Ensures data_ is never null, so the other methods can dereference it unchecked. Timelines
// created without data share one empty object.
std::shared_ptr<const TimelineData> orEmpty(std::shared_ptr<const TimelineData> data) {
    if (data) return data;
    static const std::shared_ptr<const TimelineData> kEmpty = std::make_shared<TimelineData>();
    return kEmpty;
}

// Frames that come within this of a whole frame are taken as that frame, so that 1/60 s steps
// land exactly on whole frames instead of drifting by float rounding.
constexpr double kFrameSnap = 1e-4;

// For example, 2.99995 becomes 3, while 2.999 is returned unchanged.
double snapped(double frame) {
    const double whole = std::round(frame);
    return std::fabs(frame - whole) < kFrameSnap ? whole : frame;
}

// Checked on every apply, because a node can change parents after bind(). The root counts as
// inside itself, so tracks bound to the target node pass too.
bool isInside(const Node* node, const Node* root) {
    for (const Node* p = node; p; p = p->getParent())
        if (p == root) return true;
    return false;
}

}  // namespace

Timeline* Timeline::create(std::shared_ptr<const TimelineData> data) { return make<Timeline>(std::move(data)); }

Timeline::Timeline(std::shared_ptr<const TimelineData> data) : data_(orEmpty(std::move(data))) {}

Timeline::~Timeline() = default;

void Timeline::gotoFrameAndPlay(int startFrame, bool loop) {
    playRange(std::clamp(startFrame, 0, data_->lastFrame), data_->lastFrame, loop);
}

bool Timeline::play(const std::string& animation, bool loop) {
    const TimelineAnimation* a = data_->findAnimation(animation);
    if (!a) {
        logWrite(LogLevel::Warn, "layout", "unknown animation: %s", animation.c_str());
        return false;
    }
    playRange(a->start, a->end, loop);
    return true;
}

void Timeline::playRange(int start, int end, bool loop) {
    ++generation_;
    start_ = start;
    end_ = end;
    loop_ = loop;
    playing_ = true;
    holding_ = false;
    frame_ = start;
    if (target_) apply(frame_);
}

void Timeline::setTimeSpeed(float speed) {
    // The negated form matters: comparisons with NaN are false, so a plain speed < 0.f test would
    // let NaN through.
    if (!(speed > 0.f)) speed = 0.f;  // negative and NaN
    speed_ = std::min(speed, kMaxTimeSpeed);
}

void Timeline::start(Node* target) {
    Action::start(target);
    bind(target);
    if (playing_) apply(frame_);
}

void Timeline::stop() {
    // Makes a step whose callback called stop() return before it changes the frame again.
    ++generation_;
    bound_.clear();
}

Timeline* Timeline::clone() const {
    Timeline* t = make<Timeline>(data_);
    t->speed_ = speed_;
    t->lastFrameCallback_ = lastFrameCallback_;
    return t;
}

void Timeline::bind(Node* target) {
    bound_.clear();
    if (!target || data_->tracks.empty()) return;
    std::unordered_map<int, Node*> byId;
    // emplace ignores repeated ids, so several tracks on one node share an entry, and byId.size()
    // is the number of distinct ids at which the walk can end early.
    for (const TimelineTrack& t : data_->tracks) byId.emplace(t.nodeId, nullptr);
    // Pre-order walk in drawing order; the first node with an id wins.
    std::vector<Node*> stack{target};
    size_t found = 0;
    while (!stack.empty() && found < byId.size()) {
        Node* n = stack.back();
        stack.pop_back();
        // Id 0 counts as no id, so a track with node id 0 stays unbound.
        if (n->getTimelineId() != 0) {
            auto it = byId.find(n->getTimelineId());
            if (it != byId.end() && !it->second) {
                it->second = n;
                ++found;
            }
        }
        const auto& kids = n->childrenInOrder();
        // Pushed in reverse so that the first child in drawing order is popped first.
        for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back(*k);
    }
    for (const TimelineTrack& t : data_->tracks)
        if (Node* n = byId[t.nodeId]) bound_.push_back({RefPtr<Node>(n), &t});
}

float Timeline::step(float dt) {
    if (!playing_ || holding_ || !target_) return kRunning;
    const double advance = static_cast<double>(dt) * speed_ * kFramesPerSecond;
    // Catches zero and NaN as well, so at speed 0 a looping one-frame range does not repeat its
    // callback.
    if (!(advance > 0.0)) return kRunning;
    frame_ = snapped(frame_ + advance);
    if (frame_ < end_) {
        apply(frame_);
        return kRunning;
    }

    // playRange and stop both change generation_. If the callback called either, the comparison
    // fails and the wrap loop below must leave without touching the new frame_.
    const unsigned generation = generation_;
    auto callBack = [this, generation] {
        if (lastFrameCallback_) {
            std::function<void()> fn = lastFrameCallback_;  // the callback may replace itself
            fn();
        }
        return generation == generation_;
    };
    // One-frame loops are handled here because their length of 0 would give the wrap loop nothing
    // to subtract. holding_ and frame_ are set before the callback, so a restart made inside it is
    // not overwritten.
    if (!loop_ || end_ == start_) {
        if (!loop_) holding_ = true;
        frame_ = loop_ ? start_ : end_;
        apply(end_);
        callBack();
        return kRunning;
    }
    const double length = end_ - start_;
    int rounds = 0;
    // With the range 0..10 and frame_ at 23.5, this shows frame 10 and calls back twice (23.5,
    // 13.5, 3.5), then goes on from 3.5.
    while (frame_ >= end_) {
        if (rounds == kMaxRoundsPerStep) {
            // At the limit, fmod drops the remaining whole rounds at once but keeps the position
            // within the range.
            frame_ = start_ + std::fmod(frame_ - start_, length);
            break;
        }
        apply(end_);
        if (!callBack()) return kRunning;
        ++rounds;
        frame_ -= length;
    }
    frame_ = snapped(frame_);
    apply(frame_);
    return kRunning;
}

void Timeline::apply(double frame) {
    for (const Binding& b : bound_)
        if (isInside(b.node.get(), target_)) applyTrack(b.node.get(), *b.track, frame);
}

// Blends the keys on either side of the frame: with keys at frames 10 and 20 holding 0 and 100,
// frame 15 gives next = 1, u = 0.5 and the value 50. The keys must be sorted by frame for
// upper_bound, and there must be at least one, since a key is read whatever the frame.
void Timeline::applyTrack(Node* node, const TimelineTrack& track, double frame) const {
    const std::vector<TimelineKey>& keys = track.keys;
    // Index of the first key after the frame.
    const size_t next = static_cast<size_t>(
        std::upper_bound(keys.begin(), keys.end(), frame, [](double f, const TimelineKey& k) { return f < k.frame; }) -
        keys.begin());
    const TimelineKey& before = keys[next == 0 ? 0 : next - 1];
    double a = before.a, b = before.b;
    if (next > 0 && next < keys.size() && track.property != TrackProperty::Visible) {
        const TimelineKey& after = keys[next];
        // upper_bound ensures before.frame <= frame < after.frame, so the divisor is positive and
        // u stays in 0..1.
        const double u = (frame - before.frame) / static_cast<double>(after.frame - before.frame);
        a += (after.a - a) * u;
        b += (after.b - b) * u;
    }
    switch (track.property) {
        case TrackProperty::Position:
            node->setPosition(static_cast<float>(a), static_cast<float>(b));
            break;
        case TrackProperty::Scale:
            node->setScale(static_cast<float>(a), static_cast<float>(b));
            break;
        case TrackProperty::Rotation:
            node->setRotationSkewX(static_cast<float>(a));
            node->setRotationSkewY(static_cast<float>(b));
            break;
        case TrackProperty::Opacity:
            // The small offset keeps a value like 127.9999999 from being truncated to 127.
            // Clamping happens while the value is still an int, because 256 narrowed to uint8_t
            // would become 0.
            node->setOpacity(static_cast<uint8_t>(std::clamp(static_cast<int>(a + 1e-6), 0, 255)));
            break;
        case TrackProperty::Visible:
            node->setVisible(a != 0.0);
            break;
    }
}

}  // namespace eng
