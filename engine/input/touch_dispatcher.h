// Delivers touches to listeners.
//
// Order of asking for a new touch: fixed-priority listeners with negative priority, lowest
// first; then scene-graph listeners from the top of the running scene's drawing order down (a
// child with z >= 0 before its parent, a negative-z child after it; several listeners of one
// node in registration order); then positive fixed priorities. Equal fixed priorities go in
// registration order.
//
// Skipped: disabled listeners, listeners of paused nodes and of nodes outside the running
// scene. Visibility is never looked at. Fixed-priority listeners belong to no node.
// A claimed touch is dropped for good (no further event) when its listener is disabled,
// removed, or its node is paused, leaves the running scene or dies.
// Adding or removing listeners during dispatch is safe: a listener added during dispatch is not
// asked for the event in progress, a removed one is not called afterwards.
//
// The host queues events; they are delivered in step 1 of the next frame, in queue order.
//
// Cost: a new touch walks the running scene once and looks up listeners only on nodes that
// carry listener marks, in constant time each, so it grows linearly with the scene and with the
// listeners asked. Adding and removing a listener take constant time (plus the other listeners
// of its node).
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/scene/engine.h"

namespace eng {

class TouchDispatcher : public Service {
public:
    static TouchDispatcher& get() { return Engine::instance().service<TouchDispatcher>(); }
    ~TouchDispatcher() override;

    // Scene-graph priority: bound to the node, active while the node is in the running scene.
    void addListener(TouchListener* listener, Node* node);
    // Fixed priority (non-zero); the owner removes it.
    void addListener(TouchListener* listener, int fixedPriority);
    void removeListener(TouchListener* listener);
    void removeListenersFor(Node* node);
    size_t listenerCount() const;

    enum class Phase { Down, Move, Up, Cancel };
    void queue(Phase phase, int id, Vec2 at);
    // Delivers one event at once (tests and the queue use it).
    void dispatch(Phase phase, int id, Vec2 at);
    bool isTouchActive(int id) const { return active_.count(id) > 0; }

    void frameInput(float dt) override;
    void nodeExited(Node* node) override { dropClaimsOfNode(node); }
    void nodePaused(Node* node) override { dropClaimsOfNode(node); }
    void nodeCleanedUp(Node* node) override { removeListenersFor(node); }
    void nodeDestroyed(Node* node) override { removeListenersFor(node); }

    void dropClaimsOf(TouchListener* listener);

private:
    struct Active {
        Touch touch;
        std::vector<RefPtr<TouchListener>> claims;
    };
    void began(int id, Vec2 at);
    void follow(Phase phase, int id, Vec2 at);
    std::vector<RefPtr<TouchListener>> askingOrder() const;
    void collectSceneGraph(const Node* node, std::vector<RefPtr<TouchListener>>& out) const;
    bool canReceive(const TouchListener* l) const;
    void dropClaimsOfNode(Node* node);

    struct Queued {
        Phase phase;
        int id;
        Vec2 at;
    };
    std::vector<Queued> queue_;
    // The registered listeners, held here. Scene-graph ones per node in registration order;
    // fixed-priority ones by priority, then registration order. A dispatch holds the listeners
    // it calls, so removing one during dispatch releases it safely at once.
    std::unordered_map<const Node*, std::vector<RefPtr<TouchListener>>> byNode_;
    std::vector<RefPtr<TouchListener>> fixed_;
    size_t registeredCount_ = 0;
    std::map<int, Active> active_;
    uint64_t nextOrder_ = 0;
};

}  // namespace eng
