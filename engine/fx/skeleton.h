// A stand-in for skeletal animation: it loads nothing but remembers what was loaded and what
// was played, and keeps a simple clock per display so callers see animations advance.
//
//   SkeletonFactory& f = SkeletonFactory::get();
//   f.loadSkeletonData("horse/horse_ske.json", "", 1);
//   f.loadTextureAtlas("horse/horse_tex.json", "", 1);
//   SkeletonNode* horse = f.buildArmatureDisplay("horse", "", "", "");
//   horse->play("walk", 0);
//
// loadSkeletonData / loadTextureAtlas look the file up through Files; a missing file writes
// "missing skeleton: NAME" / "missing atlas: NAME" and answers false. The other arguments (data
// name, scale) are accepted and ignored. buildArmatureDisplay answers a new autoreleased
// SkeletonNode named after the armature once any skeleton data has been loaded, and null
// (with a log line) before. The factory is a per-engine service, cleared by Engine::reset().
//
// SkeletonNode::play(animation, count): count 0 (or negative) loops without end, n > 0 plays n
// loops. Each loop lasts kLoopSeconds. The node advances in the per-frame update phase (it
// schedules its update when it enters the running scene), so it stands still while paused.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace eng {

class SkeletonNode : public Node {
public:
    static constexpr float kLoopSeconds = 1.f;

    static SkeletonNode* create(const std::string& armature);
    SkeletonNode();

    const std::string& armatureName() const { return armature_; }

    // Starts `animation` from its beginning; answers true.
    bool play(const std::string& animation, int count);
    void stop();

    struct PlayCall {
        std::string animation;
        int count = 0;
    };
    // Every play() call, in order.
    const std::vector<PlayCall>& plays() const { return plays_; }
    const std::string& currentAnimation() const { return current_; }
    bool isPlaying() const { return playing_; }
    // Seconds played of the current animation, and whole loops finished.
    float playedTime() const { return time_; }
    int loopsCompleted() const { return loops_; }
    // The last play() had a finite count and all its loops are done.
    bool isCompleted() const { return completed_; }

    void onEnter() override;
    void update(float dt) override;

private:
    std::string armature_;
    std::vector<PlayCall> plays_;
    std::string current_;
    int count_ = 0;
    bool playing_ = false;
    bool completed_ = false;
    float time_ = 0.f;
    int loops_ = 0;
};

class SkeletonFactory : public Service {
public:
    static SkeletonFactory& get() { return Engine::instance().service<SkeletonFactory>(); }

    bool loadSkeletonData(const std::string& file, const std::string& name = "", float scale = 1.f);
    bool loadTextureAtlas(const std::string& file, const std::string& name = "", float scale = 1.f);
    bool hasSkeletonData() const { return !skeletons_.empty(); }
    bool isSkeletonLoaded(const std::string& file) const { return skeletons_.count(file) > 0; }
    bool isAtlasLoaded(const std::string& file) const { return atlases_.count(file) > 0; }

    SkeletonNode* buildArmatureDisplay(const std::string& armature, const std::string& dataName = "",
                                       const std::string& skin = "", const std::string& atlasName = "");

private:
    std::set<std::string> skeletons_;
    std::set<std::string> atlases_;
};

}  // namespace eng
