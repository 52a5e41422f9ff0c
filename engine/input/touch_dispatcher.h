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
// Cost: the asking order is kept between touch-downs, as a flat list of the listeners with
// their nodes and whether each node could receive (running, not paused) when it was made. It is
// made again, by one walk of the running scene, only on the first touch-down after something it
// depends on changed: a node's children or their order, a node's running or paused state
// (Node::sceneGeneration()), the listeners, the running scene. So an unchanged scene is asked
// by reading the list and each asked listener, without touching the nodes of the listeners that
// do not claim, and without allocating. When a handler changes any of that during a dispatch,
// the rest of that dispatch checks each node as it goes. Asking takes no reference on the
// listeners: a listener removed while a dispatch runs is held by the dispatcher until the
// dispatch ends. (The node of the listener being called is held for the call.) On long lists
// the asking loads the listeners a few places ahead. Handlers are called where they are stored:
// a handler must not replace its own listener's handlers while it runs. Adding and removing a
// listener take constant time (plus the other listeners of its node).
#pragma once

#include <unordered_set>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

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
    bool isTouchActive(int id) const { return slotOf(id) >= 0; }

    void frameInput(float dt) override;
    void nodeExited(Node* node) override { dropClaimsOfNode(node); }
    void nodePaused(Node* node) override { dropClaimsOfNode(node); }
    void nodeCleanedUp(Node* node) override { removeListenersFor(node); }
    void nodeDestroyed(Node* node) override { removeListenersFor(node); }

    void dropClaimsOf(TouchListener* listener);

private:
    // A touch that is down: its claims in claiming order. Slots are reused (their lists keep
    // their room), so a touch allocates nothing once the slots have grown.
    struct Active {
        bool inUse = false;
        Touch touch;
        std::vector<RefPtr<TouchListener>> claims;
    };
    void began(int id, Vec2 at);
    void follow(Phase phase, int id, Vec2 at);
    // A listener to ask, with its node (null for fixed priorities) and whether that node could
    // receive when the list was made.
    struct Call {
        TouchListener* listener;
        const Node* node;
        bool nodeReceives;
    };
    // What the asking order depends on besides the nodes' state: it changes with the listeners.
    uint64_t orderStamp() const { return Node::sceneGeneration() + listenerChanges_; }
    // Appends the listeners to ask for a new touch, in asking order.
    void collectAskingOrder(std::vector<Call>& out) const;
    void collectSceneGraph(const Node* node, std::vector<Call>& out) const;
    // Asks list[first, end) for the touch in `slot`; `stamp` is orderStamp() when it was made.
    // Answers the touch's slot afterwards (-1 when it was cancelled meanwhile).
    int ask(const std::vector<Call>& list, size_t first, size_t end, uint64_t stamp, int id, int slot);
    bool canReceive(const TouchListener* l) const;
    void dropClaimsOfNode(Node* node);
    // The slot of touch `id`, or -1; a free slot made ready for it.
    int slotOf(int id) const;
    int takeSlot(int id, Vec2 at);
    // Drops what the dispatcher holds for a removed listener, at once or, during a dispatch, when
    // it ends.
    void retire(RefPtr<TouchListener>&& listener);

    struct Queued {
        Phase phase;
        int id;
        Vec2 at;
    };
    std::vector<Queued> queue_;
    // The registered listeners, each holding one reference of the dispatcher's. Scene-graph
    // ones are linked from their node in registration order (the nodes that have any are kept
    // here for the dispatcher's end); fixed-priority ones by priority, then registration order.
    std::unordered_set<Node*> nodesWithListeners_;
    std::vector<RefPtr<TouchListener>> fixed_;
    size_t registeredCount_ = 0;
    std::vector<Active> active_;
    uint64_t nextOrder_ = 0;
    // The kept asking order, valid while orderStamp() and the running scene are those it was
    // made with; not remade while a dispatch asks from it (a nested one uses calling_ then).
    std::vector<Call> order_;
    uint64_t orderMadeAt_ = 0;
    const Scene* orderScene_ = nullptr;
    bool orderValid_ = false;
    int orderInUse_ = 0;
    uint64_t listenerChanges_ = 0;
    // Scratch: the listeners a dispatch calls, as segments at the end (a dispatch started from
    // inside a handler appends its own and cuts it off again).
    std::vector<Call> calling_;
    int dispatching_ = 0;  // depth of dispatch() calls
    std::vector<RefPtr<TouchListener>> retired_;  // removed during the current dispatch
};

}  // namespace eng
