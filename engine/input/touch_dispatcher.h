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
#pragma once

#include <map>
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
    std::vector<TouchListener*> askingOrder() const;
    void collectSceneGraph(Node* node, std::vector<TouchListener*>& out) const;
    bool canReceive(const TouchListener* l) const;
    void dropClaimsOfNode(Node* node);
    void compact();

    struct Queued {
        Phase phase;
        int id;
        Vec2 at;
    };
    std::vector<Queued> queue_;
    std::vector<RefPtr<TouchListener>> listeners_;
    std::multimap<const Node*, TouchListener*> byNode_;
    std::map<int, Active> active_;
    uint64_t nextOrder_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace eng
