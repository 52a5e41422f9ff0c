#include "engine/fx/skeleton.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace eng {

SkeletonNode* SkeletonNode::create(const std::string& armature) {
    SkeletonNode* n = make<SkeletonNode>();
    n->armature_ = armature;
    n->setName(armature);
    return n;
}

SkeletonNode::SkeletonNode() { setCascadeEnabled(true); }

bool SkeletonNode::play(const std::string& animation, int count) {
    plays_.push_back({animation, count});
    current_ = animation;
    count_ = count < 0 ? 0 : count;
    playing_ = true;
    completed_ = false;
    time_ = 0.f;
    loops_ = 0;
    return true;
}

void SkeletonNode::stop() { playing_ = false; }

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float dt) {
    if (!playing_ || dt <= 0.f) return;
    time_ += dt;
    while (time_ >= static_cast<float>(loops_ + 1) * kLoopSeconds - 1e-4f) {
        ++loops_;
        if (count_ > 0 && loops_ >= count_) {
            time_ = static_cast<float>(count_) * kLoopSeconds;
            playing_ = false;
            completed_ = true;
            return;
        }
    }
}

bool SkeletonFactory::loadSkeletonData(const std::string& file, const std::string&, float) {
    if (file.empty() || !Files::get().exists(file)) {
        log("missing skeleton: %s", file.c_str());
        return false;
    }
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
    if (skeletons_.empty()) {
        log("skeleton: no data loaded for armature %s", armature.c_str());
        return nullptr;
    }
    return SkeletonNode::create(armature);
}

}  // namespace eng
