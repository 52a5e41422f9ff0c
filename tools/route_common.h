// What the play-through's route legs share: the hooks they get from playthrough.cpp and a small
// base for a leg's player (the host, the hooks, the finger and the waits).
//
// A leg never runs frames itself: advance() and wait() go through hooks.waitFor, which runs the
// play-through's frames (1/60 s each) and keeps its screenshots and logs in step.
#pragma once

#include <functional>
#include <string>

#include "engine/host/host.h"
#include "engine/scene/node.h"
#include "shell/app/loading_view.h"
#include "shell/core/effect_layer.h"

struct RouteHooks {
    // Runs frames until the condition holds; false after the seconds.
    std::function<bool(const std::function<bool()>&, float)> waitFor;
    std::function<void(const std::string&)> shot;
};

// The base of a leg's player; it holds references only, so the host and the hooks must outlive it.
class RouteLeg {
protected:
    RouteLeg(eng::Host& host, const RouteHooks& hooks) : host_(host), hooks_(hooks) {}

    // The dragged copy on the effect layer, or null when no drag is under way.
    static eng::Node* copy() { return EffectLayer::getInstance()->getChildByName(EffectLayer::kDropViewName); }
    // A node's position in window pixels.
    static eng::Vec2 worldOf(const eng::Node* n) {
        return n->getParent() ? n->getParent()->toWorld(n->getPosition()) : n->getPosition();
    }
    // No loading overlay stands on the effect layer.
    static bool overlayGone() {
        for (eng::Node* n : EffectLayer::getInstance()->getChildren())
            if (dynamic_cast<LoadingView*>(n)) return false;
        return true;
    }
    // Runs `seconds` of frames.
    void advance(float seconds) { hooks_.waitFor([] { return false; }, seconds); }
    // Runs frames until `done` holds; false after `seconds`.
    bool wait(const std::function<bool()>& done, float seconds) { return hooks_.waitFor(done, seconds); }
    // Lifts the finger where it last was and runs the frame that delivers it.
    void release() {
        host_.release(finger_);
        host_.frame();
    }

    eng::Host& host_;
    const RouteHooks& hooks_;
    eng::Vec2 finger_;  // where the finger is (window pixels)
};
