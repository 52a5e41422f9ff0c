#include "engine/input/touch_dispatcher.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace eng {

void TouchListener::setEnabled(bool on) {
    enabled_ = on;
    if (!on && registered_) {
        if (auto* d = Engine::instance().findService<TouchDispatcher>()) d->dropClaimsOf(this);
    }
}

namespace {

// Lists at least this long are walked with the objects a few places ahead asked for early, so
// that their loads from memory overlap (smaller ones stay in the caches anyway).
constexpr size_t kFetchAheadFrom = 1024;
constexpr size_t kFetchDistance = 32;

// The cache lines holding the `size` bytes at p.
inline void prefetchBytes(const void* p, size_t size) {
    const char* c = static_cast<const char*>(p);
    __builtin_prefetch(c, 0, 3);
    __builtin_prefetch(c + size - 1, 0, 3);
}

// A node's listeners receive touches while it runs and is not paused.
inline bool nodeReceives(const Node* n) { return n->isRunning() && !n->isPaused(); }

}  // namespace

TouchDispatcher::~TouchDispatcher() {
    active_.clear();
    for (Node* node : nodesWithListeners_) {
        for (TouchListener* l = node->touchListeners(); l;) {
            TouchListener* next = l->nextOnNode_;
            node->addListenerMark(-1);
            l->registered_ = false;
            l->node_ = nullptr;
            l->nextOnNode_ = nullptr;
            l->release();
            l = next;
        }
        node->setTouchListeners(nullptr, 0);
    }
    for (auto& l : fixed_) {
        l->registered_ = false;
        l->node_ = nullptr;
    }
    nodesWithListeners_.clear();
    fixed_.clear();
    order_.clear();
}

void TouchDispatcher::addListener(TouchListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) {
        log("touch: listener not added (null, or already registered)");
        return;
    }
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->order_ = ++nextOrder_;
    listener->nextOnNode_ = nullptr;
    listener->retain();  // the dispatcher's reference
    node->addListenerMark(1);
    // Last among the node's listeners.
    if (TouchListener* last = node->touchListeners()) {
        while (last->nextOnNode_) last = last->nextOnNode_;
        last->nextOnNode_ = listener;
        node->setTouchListeners(node->touchListeners(), node->touchListenerCount() + 1);
    } else {
        node->setTouchListeners(listener, 1);
        nodesWithListeners_.insert(node);
    }
    ++registeredCount_;
    ++listenerChanges_;
}

void TouchDispatcher::addListener(TouchListener* listener, int fixedPriority) {
    if (!listener || listener->registered_ || fixedPriority == 0) {
        log("touch: fixed-priority listener not added (null, registered, or priority 0)");
        return;
    }
    listener->registered_ = true;
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    listener->order_ = ++nextOrder_;
    // After the listeners of equal priority already there.
    auto at = std::upper_bound(fixed_.begin(), fixed_.end(), fixedPriority,
                               [](int p, const RefPtr<TouchListener>& l) { return p < l->fixedPriority_; });
    fixed_.emplace(at, listener);
    ++registeredCount_;
    ++listenerChanges_;
}

void TouchDispatcher::retire(RefPtr<TouchListener>&& listener) {
    if (dispatching_ > 0) retired_.push_back(std::move(listener));
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    if (!listener || !listener->registered_) return;
    RefPtr<TouchListener> hold(listener);
    dropClaimsOf(listener);
    listener->registered_ = false;
    --registeredCount_;
    ++listenerChanges_;
    if (Node* n = listener->node_) {
        // Unlinked from its node; the dispatcher's reference goes now or when the dispatch ends.
        if (n->touchListeners() == listener) {
            n->setTouchListeners(listener->nextOnNode_, n->touchListenerCount() - 1);
            if (!listener->nextOnNode_) nodesWithListeners_.erase(n);
        } else {
            TouchListener* before = n->touchListeners();
            while (before->nextOnNode_ != listener) before = before->nextOnNode_;
            before->nextOnNode_ = listener->nextOnNode_;
            n->setTouchListeners(n->touchListeners(), n->touchListenerCount() - 1);
        }
        listener->nextOnNode_ = nullptr;
        n->addListenerMark(-1);
        listener->node_ = nullptr;
        retire(RefPtr<TouchListener>::adopt(listener));
    } else {
        auto at = std::find(fixed_.begin(), fixed_.end(), listener);
        retire(std::move(*at));
        fixed_.erase(at);
    }
}

void TouchDispatcher::removeListenersFor(Node* node) {
    while (TouchListener* l = node->touchListeners()) removeListener(l);
}

size_t TouchDispatcher::listenerCount() const { return registeredCount_; }

void TouchDispatcher::queue(Phase phase, int id, Vec2 at) { queue_.push_back({phase, id, at}); }

void TouchDispatcher::frameInput(float) {
    std::vector<Queued> batch;
    batch.swap(queue_);
    for (const Queued& q : batch) dispatch(q.phase, q.id, q.at);
}

void TouchDispatcher::dispatch(Phase phase, int id, Vec2 at) {
    ++dispatching_;
    if (phase == Phase::Down)
        began(id, at);
    else
        follow(phase, id, at);
    if (--dispatching_ == 0 && !retired_.empty()) {
        std::vector<RefPtr<TouchListener>> gone;
        gone.swap(retired_);  // released here, after every call of the dispatch returned
    }
}

bool TouchDispatcher::canReceive(const TouchListener* l) const {
    if (!l->registered_ || !l->enabled_) return false;
    return !l->node_ || nodeReceives(l->node_);
}

void TouchDispatcher::collectSceneGraph(const Node* node, std::vector<Call>& out) const {
    // Top of the drawing order first: the children with z >= 0 from the last drawn down, the
    // node itself, then its negative-z children, again from the last drawn down.
    const auto& kids = node->childrenInOrder();
    size_t negative = 0;
    while (negative < kids.size() && kids[negative]->getLocalZOrder() < 0) ++negative;
    const bool large = kids.size() >= kFetchAheadFrom;
    for (size_t i = kids.size(); i > negative; --i) {
        if (large && i > kFetchDistance) prefetchBytes(kids[i - 1 - kFetchDistance]->walkedFields(), 48);
        collectSceneGraph(kids[i - 1], out);
    }
    // The node's state is read once for all its listeners.
    if (TouchListener* l = node->touchListeners()) {
        const bool receives = nodeReceives(node);
        for (; l; l = l->nextOnNode_) out.push_back({l, node, receives});
    }
    for (size_t i = negative; i > 0; --i) collectSceneGraph(kids[i - 1], out);
}

void TouchDispatcher::collectAskingOrder(std::vector<Call>& out) const {
    auto positive = std::find_if(fixed_.begin(), fixed_.end(),
                                 [](const RefPtr<TouchListener>& l) { return l->fixedPriority_ > 0; });
    for (auto it = fixed_.begin(); it != positive; ++it) out.push_back({it->get(), nullptr, true});
    if (Scene* scene = Engine::instance().runningScene(); scene && !nodesWithListeners_.empty())
        collectSceneGraph(scene, out);
    for (auto it = positive; it != fixed_.end(); ++it) out.push_back({it->get(), nullptr, true});
}

int TouchDispatcher::slotOf(int id) const {
    for (size_t i = 0; i < active_.size(); ++i)
        if (active_[i].inUse && active_[i].touch.getId() == id) return static_cast<int>(i);
    return -1;
}

int TouchDispatcher::takeSlot(int id, Vec2 at) {
    size_t i = 0;
    while (i < active_.size() && active_[i].inUse) ++i;
    if (i == active_.size()) active_.emplace_back();
    active_[i].inUse = true;
    active_[i].touch = Touch(id, at);
    active_[i].claims.clear();
    return static_cast<int>(i);
}

void TouchDispatcher::began(int id, Vec2 at) {
    if (const int old = slotOf(id); old >= 0) {
        log("touch: id %d began again while down; the old touch is cancelled", id);
        follow(Phase::Cancel, id, active_[static_cast<size_t>(old)].touch.getLocation());
    }
    int slot = takeSlot(id, at);
    const Scene* scene = Engine::instance().runningScene();
    const uint64_t stamp = orderStamp();
    const bool kept = orderValid_ && orderMadeAt_ == stamp && orderScene_ == scene;
    if (kept || orderInUse_ == 0) {
        if (!kept) {
            order_.clear();
            collectAskingOrder(order_);
            orderMadeAt_ = stamp;
            orderScene_ = scene;
            orderValid_ = true;
        }
        ++orderInUse_;
        slot = ask(order_, 0, order_.size(), stamp, id, slot);
        --orderInUse_;
    } else {
        // A dispatch from inside a handler, after that handler changed the order.
        const size_t first = calling_.size();
        collectAskingOrder(calling_);
        slot = ask(calling_, first, calling_.size(), stamp, id, slot);
        calling_.resize(first);
    }
    if (slot >= 0 && active_[static_cast<size_t>(slot)].claims.empty()) active_[static_cast<size_t>(slot)].inUse = false;
}

int TouchDispatcher::ask(const std::vector<Call>& list, size_t first, size_t end, uint64_t stamp, int id,
                         int slot) {
    const bool large = end - first >= kFetchAheadFrom;
    for (size_t i = first; i < end; ++i) {
        const bool unchanged = orderStamp() == stamp;
        if (large && i + kFetchDistance < end) {
            const Call& ahead = list[i + kFetchDistance];
            prefetchBytes(ahead.listener, 64);
            if (!unchanged && ahead.node) prefetchBytes(ahead.node, 64);
        }
        // The list does not change while it is asked from (a nested dispatch that changes the
        // order makes its own), so the entry may be read by reference.
        const Call& call = list[i];
        TouchListener* l = call.listener;
        if (!l->registered_ || !l->enabled_ || !l->onBegan) continue;
        // Unchanged since the list was made: the node's state is the one it recorded.
        if (unchanged ? !call.nodeReceives : !canReceive(l)) continue;
        // Held without writing to it: the node of a listener that does not claim stays untouched.
        Ref::KeepAlive holdNode(l->node_);
        Touch copy = active_[static_cast<size_t>(slot)].touch;
        const bool claimed = l->onBegan(copy);
        slot = slotOf(id);
        if (slot < 0) break;  // cancelled from inside the handler
        if (claimed && l->registered_) {
            active_[static_cast<size_t>(slot)].claims.emplace_back(l);
            if (l->swallow_) break;
        }
    }
    return slot;
}

void TouchDispatcher::follow(Phase phase, int id, Vec2 at) {
    int slot = slotOf(id);
    if (slot < 0) return;
    active_[static_cast<size_t>(slot)].touch.moveTo(at);
    Touch touch = active_[static_cast<size_t>(slot)].touch;
    // The claims as they are now; each is checked again before its call.
    const size_t first = calling_.size();
    for (const auto& l : active_[static_cast<size_t>(slot)].claims) calling_.push_back({l.get(), l->node_, true});
    for (size_t i = first; i < calling_.size(); ++i) {
        TouchListener* l = calling_[i].listener;
        slot = slotOf(id);
        if (slot < 0) break;
        auto& live = active_[static_cast<size_t>(slot)].claims;
        auto pos = std::find(live.begin(), live.end(), l);
        // Claims dropped since (listener disabled or removed, node paused, gone) get nothing.
        if (pos == live.end()) continue;
        if (!canReceive(l)) {
            live.erase(pos);
            continue;
        }
        RefPtr<Node> holdNode(l->node_);
        const std::function<void(Touch&)>& fn =
            phase == Phase::Move ? l->onMoved : phase == Phase::Up ? l->onEnded : l->onCancelled;
        if (fn) fn(touch);
    }
    calling_.resize(first);
    if (phase != Phase::Move) {
        slot = slotOf(id);
        if (slot >= 0) {
            active_[static_cast<size_t>(slot)].inUse = false;
            active_[static_cast<size_t>(slot)].claims.clear();
        }
    }
}

void TouchDispatcher::dropClaimsOf(TouchListener* listener) {
    for (Active& entry : active_) {
        auto& c = entry.claims;
        c.erase(std::remove_if(c.begin(), c.end(), [&](auto& l) { return l.get() == listener; }), c.end());
    }
}

void TouchDispatcher::dropClaimsOfNode(Node* node) {
    for (Active& entry : active_) {
        auto& c = entry.claims;
        c.erase(std::remove_if(c.begin(), c.end(), [&](auto& l) { return l->node_ == node; }), c.end());
    }
}

}  // namespace eng
