/*
 * Parses skeleton JSON into armature descriptions and plays back their timing and events. The
 * factory stores descriptions by name and gives each new display its own copy. play picks an
 * animation and rewinds the clock; update moves the clock on and passes every event that falls due
 * to fire, which records it and then calls the listener. Since a listener may call stop, update
 * looks at the playing flag again after events.
 */
#include "engine/fx/skeleton.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace eng {

const SkeletonAnimationDesc* SkeletonArmatureDesc::find(const std::string& animation) const {
    // When two animations share a name the first one wins. The result points into the vector, so
    // it holds only while that vector is left unchanged.
    for (const SkeletonAnimationDesc& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

SkeletonNode* SkeletonNode::create(const SkeletonArmatureDesc& armature) {
    SkeletonNode* n = make<SkeletonNode>();
    // The copy lets current_ point into the node's own data, so loading the same armature name
    // again does not disturb displays already built.
    n->armature_ = armature;
    n->setName(armature.name);
    return n;
}

SkeletonNode::SkeletonNode() { setCascadeEnabled(true); }

bool SkeletonNode::play(const std::string& animation, int count) {
    plays_.push_back({animation, count});
    const SkeletonAnimationDesc* found = armature_.find(animation);
    if (!found) {
        log("skeleton: armature %s has no animation %s", armature_.name.c_str(), animation.c_str());
        return false;
    }
    current_ = found;
    count_ = count < 0 ? 0 : count;
    playing_ = true;
    completed_ = false;
    time_ = 0.f;
    loops_ = 0;
    // An event at time 0 is not fired here but in the next update with a positive step.
    nextEvent_ = 0;
    return true;
}

// Leaves the time and loop count as they are and fires no event. Playback cannot be resumed from
// there, as play starts over.
void SkeletonNode::stop() { playing_ = false; }

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::fire(const std::string& event) {
    events_.push_back(event);
    if (listener_) {
        RefPtr<SkeletonNode> keep(this);  // a listener may remove the display
        // Calls a copy, because a listener that sets a new listener would otherwise destroy the
        // function while it runs.
        EventListener listener = listener_;
        listener(this, event);
    }
}

void SkeletonNode::update(float dt) {
    if (!playing_ || !current_ || dt <= 0.f) return;
    time_ += dt;
    const float length = current_->duration;
    constexpr float kSlack = 1e-4f;  // frame sums land a hair short of exact loop ends
    // A huge step (a long pause of the host) skips whole loops without their events, so that one
    // update never walks more than kMaxLoopsPerUpdate loops.
    constexpr int kMaxLoopsPerUpdate = 64;
    const double behind = std::floor(static_cast<double>(time_) / length) - loops_;
    if (behind > kMaxLoopsPerUpdate) {
        // Stops one loop short of the current one. With 1 s loops and time jumping from 0 to
        // 100.5, loops_ becomes 99, so the loop that just ended and the half loop after it still
        // fire their events. With a count of 10 it becomes 9, so the last loop plays and the
        // completion event is sent.
        double skipTo = std::floor(static_cast<double>(time_) / length) - 1;
        if (count_ > 0) skipTo = std::min(skipTo, static_cast<double>(count_) - 1);
        skipTo = std::min(skipTo, static_cast<double>(std::numeric_limits<int>::max() - 1));
        if (skipTo > loops_) {
            loops_ = static_cast<int>(skipTo);
            nextEvent_ = 0;
        }
    }
    // One pass per loop, so a step across a loop end keeps events in order. With 1 s loops and an
    // event at 0.25, going from 0.2 to 1.3 fires the event, loopComplete, then the event again.
    while (playing_) {
        const float loopStart = static_cast<float>(loops_) * length;
        const float inLoop = time_ - loopStart;
        while (nextEvent_ < current_->events.size() && current_->events[nextEvent_].time <= inLoop + kSlack) {
            fire(current_->events[nextEvent_++].name);
            if (!playing_) return;  // the listener stopped or restarted the display
        }
        // A loop may end up to kSlack early, which makes the next inLoop slightly negative; the
        // slack in the event test still lets an event at time 0 through.
        if (inLoop < length - kSlack) return;
        ++loops_;
        nextEvent_ = 0;
        if (count_ > 0 && loops_ >= count_) {
            // Cuts off the overshoot, so two 1 s loops report 2 s played and not 2.03. All state
            // is settled before the event fires, so a listener sees a completed play and can start
            // another that nothing here overwrites.
            time_ = static_cast<float>(count_) * length;
            playing_ = false;
            completed_ = true;
            fire(kComplete);
            return;
        }
        fire(kLoopComplete);
    }
}

// Points into the map: loading other names keeps it valid, but loading this name again changes the
// contents behind it.
const SkeletonArmatureDesc* SkeletonFactory::armature(const std::string& name) const {
    auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : &it->second;
}

bool SkeletonFactory::parseSkeleton(const std::string& text, std::vector<SkeletonArmatureDesc>& out,
                                    std::string& reason) {
    rapidjson::Document doc;
    // Iterative parsing keeps deeply nested text from exhausting the call stack, and encoding
    // validation refuses malformed UTF-8.
    doc.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    if (doc.HasParseError()) {
        reason = std::string("JSON error at offset ") + std::to_string(doc.GetErrorOffset()) + ": " +
                 rapidjson::GetParseError_En(doc.GetParseError());
        return false;
    }
    auto fail = [&reason](const std::string& where, const char* what) {
        reason = where + ": " + what;
        return false;
    };
    if (!doc.IsObject()) return fail("document", "not an object");
    auto armatures = doc.FindMember("armatures");
    if (armatures == doc.MemberEnd() || !armatures->value.IsArray()) return fail("armatures", "not an array");
    // A later failure can leave out partly filled, so callers must use it only when the result is
    // true.
    out.clear();
    for (rapidjson::SizeType i = 0; i < armatures->value.Size(); ++i) {
        const std::string at = "armatures[" + std::to_string(i) + "]";
        const rapidjson::Value& a = armatures->value[i];
        if (!a.IsObject() || !a.HasMember("name") || !a["name"].IsString()) return fail(at, "no name");
        SkeletonArmatureDesc armature;
        armature.name = a["name"].GetString();
        if (a.HasMember("animations")) {
            if (!a["animations"].IsArray()) return fail(at + ".animations", "not an array");
            for (rapidjson::SizeType j = 0; j < a["animations"].Size(); ++j) {
                const std::string where = at + ".animations[" + std::to_string(j) + "]";
                const rapidjson::Value& m = a["animations"][j];
                if (!m.IsObject() || !m.HasMember("name") || !m["name"].IsString()) return fail(where, "no name");
                SkeletonAnimationDesc animation;
                animation.name = m["name"].GetString();
                animation.duration = SkeletonNode::kLoopSeconds;
                if (m.HasMember("duration")) {
                    if (!m["duration"].IsNumber()) return fail(where + ".duration", "not a number");
                    animation.duration = static_cast<float>(m["duration"].GetDouble());
                    // Tested after narrowing to float, since a tiny positive number such as 1e-60
                    // becomes 0 there, and update divides by the duration.
                    if (!(animation.duration > 0.f) || !std::isfinite(animation.duration))
                        return fail(where + ".duration", "not above 0");
                }
                if (m.HasMember("events")) {
                    if (!m["events"].IsArray()) return fail(where + ".events", "not an array");
                    for (rapidjson::SizeType k = 0; k < m["events"].Size(); ++k) {
                        const std::string ew = where + ".events[" + std::to_string(k) + "]";
                        const rapidjson::Value& e = m["events"][k];
                        if (!e.IsObject() || !e.HasMember("name") || !e["name"].IsString() || !e.HasMember("time") ||
                            !e["time"].IsNumber())
                            return fail(ew, "needs a name and a time");
                        const float time = static_cast<float>(e["time"].GetDouble());
                        // Needs the duration read above. An event exactly at the duration is
                        // accepted and fires just before that loop's end is reported.
                        if (!(time >= 0.f && time <= animation.duration)) return fail(ew + ".time", "outside the loop");
                        animation.events.push_back({e["name"].GetString(), time});
                    }
                    // update walks the events with a single index and stops at the first one not
                    // yet due, so they must be in time order. The stable sort keeps file order for
                    // equal times.
                    std::stable_sort(animation.events.begin(), animation.events.end(),
                                     [](const SkeletonEventDesc& l, const SkeletonEventDesc& r) { return l.time < r.time; });
                }
                armature.animations.push_back(std::move(animation));
            }
        }
        out.push_back(std::move(armature));
    }
    return true;
}

bool SkeletonFactory::loadSkeletonData(const std::string& file, const std::string&, float) {
    std::string text;
    if (file.empty() || !Files::get().exists(file) || !Files::get().readText(file, text)) {
        log("missing skeleton: %s", file.c_str());
        return false;
    }
    std::vector<SkeletonArmatureDesc> declared;
    std::string reason;
    if (!parseSkeleton(text, declared, reason)) {
        log("bad skeleton: %s: %s", file.c_str(), reason.c_str());
        return false;
    }
    // Runs only once the whole text has parsed, so a bad file changes nothing stored. If one file
    // declares a name twice, the last declaration stays.
    for (SkeletonArmatureDesc& a : declared) armatures_[a.name] = std::move(a);
    skeletons_.insert(file);
    return true;
}

bool SkeletonFactory::loadTextureAtlas(const std::string& file, const std::string&, float) {
    if (file.empty() || !Files::get().exists(file)) {
        log("missing atlas: %s", file.c_str());
        return false;
    }
    atlases_.insert(file);
    return true;
}

SkeletonNode* SkeletonFactory::buildArmatureDisplay(const std::string& armature, const std::string&,
                                                    const std::string&, const std::string&) {
    // The parameter hides the method of the same name, hence the explicit this.
    const SkeletonArmatureDesc* found = this->armature(armature);
    if (!found) {
        log("skeleton: no loaded data declares armature %s", armature.c_str());
        return nullptr;
    }
    return SkeletonNode::create(*found);
}

}  // namespace eng
