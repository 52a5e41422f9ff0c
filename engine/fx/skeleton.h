// A stand-in for skeletal animation. No skeletal runtime exists here: the stand-in reads which
// armatures and animations a skeleton file declares, with each animation's length and its named
// events, and plays that timing and those events. It draws nothing (no bones, no skins): a
// display is an empty node of content size 0 x 0.
//
//   SkeletonFactory& f = SkeletonFactory::get();
//   f.loadSkeletonData("horse/horse_ske.json", "", 1);
//   f.loadTextureAtlas("horse/horse_tex.json", "", 1);
//   SkeletonNode* horse = f.buildArmatureDisplay("horse", "", "", "");
//   horse->play("walk", 0);
//
// Skeleton file (our own JSON format):
//   { "armatures": [ { "name": "horse",
//       "animations": [ { "name": "walk", "duration": 1.0,
//                         "events": [ { "name": "step", "time": 0.25 } ] } ] } ] }
//   duration: seconds of one loop, > 0 (default kLoopSeconds); time: seconds into the loop,
//   0 <= time <= duration. An armature declared again (in a later file) replaces the earlier one.
//
// loadSkeletonData / loadTextureAtlas look the file up through Files; a missing file writes
// "missing skeleton: NAME" / "missing atlas: NAME" and answers false; a skeleton file that is not
// of the format above writes "bad skeleton: NAME: REASON", answers false and declares nothing.
// The atlas is only looked up, not read. The other arguments (data name, scale) are accepted and
// ignored. buildArmatureDisplay answers a new autoreleased SkeletonNode named after the armature
// when a loaded file declares it, and null (with a log line) otherwise. The factory is a
// per-engine service, cleared by Engine::reset().
//
// SkeletonNode::play(animation, count): count 0 (or negative) loops without end, n > 0 plays n
// loops, each of the animation's duration. An animation the armature does not declare is logged;
// the call is recorded but nothing plays (and an animation playing goes on). The node advances in
// the per-frame update phase (it schedules its update when it enters the running scene), so it
// stands still while paused. Events, in time order within a frame: each declared event as its
// time is reached in a loop, "loopComplete" at the end of every loop but the last of a finite
// play, and "complete" once when a finite play ends. Each goes to the event listener (when set)
// and into events().
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace eng {

struct SkeletonEventDesc {
    std::string name;
    float time = 0.f;  // seconds into a loop
};

struct SkeletonAnimationDesc {
    std::string name;
    float duration = 1.f;  // seconds of one loop
    std::vector<SkeletonEventDesc> events;  // in time order
};

struct SkeletonArmatureDesc {
    std::string name;
    std::vector<SkeletonAnimationDesc> animations;
    const SkeletonAnimationDesc* find(const std::string& animation) const;
};

class SkeletonNode : public Node {
public:
    static constexpr float kLoopSeconds = 1.f;
    static constexpr const char* kLoopComplete = "loopComplete";
    static constexpr const char* kComplete = "complete";

    static SkeletonNode* create(const SkeletonArmatureDesc& armature);
    SkeletonNode();

    const std::string& armatureName() const { return armature_.name; }

    // Starts the animation from its beginning; false (nothing starts) for one the armature does
    // not declare.
    bool play(const std::string& animation, int count);
    void stop();

    struct PlayCall {
        std::string animation;
        int count = 0;
    };
    // Every play() call, in order.
    const std::vector<PlayCall>& plays() const { return plays_; }
    const std::string& currentAnimation() const { return current_ ? current_->name : none_; }
    bool isPlaying() const { return playing_; }
    // Seconds played of the current animation, and whole loops finished.
    float playedTime() const { return time_; }
    int loopsCompleted() const { return loops_; }
    // The last play() had a finite count and all its loops are done.
    bool isCompleted() const { return completed_; }

    using EventListener = std::function<void(SkeletonNode*, const std::string& event)>;
    void setEventListener(EventListener listener) { listener_ = std::move(listener); }
    // Every event fired, in order.
    const std::vector<std::string>& events() const { return events_; }

    void onEnter() override;
    void update(float dt) override;

private:
    void fire(const std::string& event);

    SkeletonArmatureDesc armature_;
    std::vector<PlayCall> plays_;
    const SkeletonAnimationDesc* current_ = nullptr;  // points into armature_
    std::string none_;
    int count_ = 0;
    bool playing_ = false;
    bool completed_ = false;
    float time_ = 0.f;
    int loops_ = 0;
    size_t nextEvent_ = 0;  // first event of the current loop not yet fired
    EventListener listener_;
    std::vector<std::string> events_;
};

class SkeletonFactory : public Service {
public:
    static SkeletonFactory& get() { return Engine::instance().service<SkeletonFactory>(); }

    bool loadSkeletonData(const std::string& file, const std::string& name = "", float scale = 1.f);
    bool loadTextureAtlas(const std::string& file, const std::string& name = "", float scale = 1.f);
    bool hasSkeletonData() const { return !skeletons_.empty(); }
    bool isSkeletonLoaded(const std::string& file) const { return skeletons_.count(file) > 0; }
    bool isAtlasLoaded(const std::string& file) const { return atlases_.count(file) > 0; }
    // The armature as loaded, or null.
    const SkeletonArmatureDesc* armature(const std::string& name) const;

    SkeletonNode* buildArmatureDisplay(const std::string& armature, const std::string& dataName = "",
                                       const std::string& skin = "", const std::string& atlasName = "");

    // Parses a skeleton file's text; false with a reason when it is not of the format.
    static bool parseSkeleton(const std::string& text, std::vector<SkeletonArmatureDesc>& out, std::string& reason);

private:
    std::set<std::string> skeletons_;
    std::set<std::string> atlases_;
    std::map<std::string, SkeletonArmatureDesc> armatures_;
};

}  // namespace eng
