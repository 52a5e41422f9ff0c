// MotionTrail: a node that leaves a fading trail behind it as it moves.
//
// create(fade seconds, minimum segment pixels, stroke width, colour, texture file). The texture
// loads through the texture cache (a missing file logs "missing picture: NAME"; "" means none).
// Move the node itself (setPosition or actions); each per-frame update records its position in
// the parent's space when it is at least the minimum segment away from the last recorded point,
// and forgets points older than the fade time. The trail is bookkeeping only: it draws nothing.
// The node advances in the per-frame update phase once it is in the running scene.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace eng {

class MotionTrail : public Node {
public:
    static MotionTrail* create(float fade, float minSegment, float stroke, Color3B color, const std::string& texture);
    MotionTrail();

    float getFade() const { return fade_; }
    float getMinSegment() const { return minSeg_; }
    float getStroke() const { return stroke_; }
    Texture* getTexture() const { return texture_.get(); }

    struct Point {
        Vec2 at;
        float age = 0.f;
    };
    const std::vector<Point>& points() const { return points_; }
    void reset() { points_.clear(); }

    void onEnter() override;
    void update(float dt) override;

private:
    float fade_ = 1.f;
    float minSeg_ = 1.f;
    float stroke_ = 10.f;
    RefPtr<Texture> texture_;
    std::vector<Point> points_;
};

}  // namespace eng
