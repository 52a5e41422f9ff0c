/*
 * Keeps a list of a moving node's recent positions. Each update ages the points, drops those past
 * the fade time, then measures from the newest one left to decide whether to add another.
 */
#include "engine/fx/motion_trail.h"

#include <algorithm>

#include "engine/render/texture_cache.h"

namespace eng {

MotionTrail* MotionTrail::create(float fade, float minSegment, float stroke, Color3B color,
                                 const std::string& texture) {
    MotionTrail* t = make<MotionTrail>();
    t->fade_ = fade < 0.f ? 0.f : fade;
    t->minSeg_ = minSegment < 0.f ? 0.f : minSegment;
    t->stroke_ = stroke < 0.f ? 0.f : stroke;
    t->setColor(color);
    if (!texture.empty()) t->texture_ = TextureCache::instance().get(texture);
    return t;
}

MotionTrail::MotionTrail() { setCascadeEnabled(true); }

void MotionTrail::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionTrail::update(float dt) {
    for (Point& p : points_) p.age += dt;
    points_.erase(std::remove_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age > fade_; }),
                  points_.end());
    const Vec2 at = getPosition();
    // Even a node standing still gets a fresh point once its last one expires, so the list is
    // never empty after an update.
    if (points_.empty() || points_.back().at.distance(at) >= minSeg_) points_.push_back({at, 0.f});
}

}  // namespace eng
