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

TouchDispatcher::~TouchDispatcher() {
    active_.clear();
    auto unregister = [](TouchListener* l) {
        if (l->node_) l->node_->addListenerMark(-1);
        l->registered_ = false;
        l->node_ = nullptr;
    };
    for (auto& [node, own] : byNode_)
        for (auto& l : own) unregister(l.get());
    for (auto& l : fixed_) unregister(l.get());
    byNode_.clear();
    fixed_.clear();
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
    node->addListenerMark(1);
    byNode_[node].emplace_back(listener);
    ++registeredCount_;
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
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    if (!listener || !listener->registered_) return;
    RefPtr<TouchListener> hold(listener);
    dropClaimsOf(listener);
    listener->registered_ = false;
    --registeredCount_;
    auto drop = [listener](std::vector<RefPtr<TouchListener>>& v) {
        v.erase(std::find(v.begin(), v.end(), listener));
    };
    if (Node* n = listener->node_) {
        auto it = byNode_.find(n);
        drop(it->second);
        if (it->second.empty()) byNode_.erase(it);
        n->addListenerMark(-1);
        listener->node_ = nullptr;
    } else {
        drop(fixed_);
    }
}

void TouchDispatcher::removeListenersFor(Node* node) {
    auto it = byNode_.find(node);
    if (it == byNode_.end()) return;
    const std::vector<RefPtr<TouchListener>> doomed = it->second;
    for (const auto& l : doomed) removeListener(l.get());
}

size_t TouchDispatcher::listenerCount() const { return registeredCount_; }

void TouchDispatcher::queue(Phase phase, int id, Vec2 at) { queue_.push_back({phase, id, at}); }

void TouchDispatcher::frameInput(float) {
    std::vector<Queued> batch;
    batch.swap(queue_);
    for (const Queued& q : batch) dispatch(q.phase, q.id, q.at);
}

void TouchDispatcher::dispatch(Phase phase, int id, Vec2 at) {
    if (phase == Phase::Down)
        began(id, at);
    else
        follow(phase, id, at);
}

bool TouchDispatcher::canReceive(const TouchListener* l) const {
    if (!l->registered_ || !l->enabled_) return false;
    if (Node* n = l->node_) return n->isRunning() && !n->isPaused();
    return true;
}

void TouchDispatcher::collectSceneGraph(const Node* node, std::vector<RefPtr<TouchListener>>& out) const {
    // Top of the drawing order first: the children with z >= 0 from the last drawn down, the
    // node itself, then its negative-z children, again from the last drawn down.
    const auto& kids = node->childrenInOrder();
    size_t negative = 0;
    while (negative < kids.size() && kids[negative]->getLocalZOrder() < 0) ++negative;
    for (size_t i = kids.size(); i > negative; --i) collectSceneGraph(kids[i - 1], out);
    if (node->listenerMarks() > 0) {  // marks also count key listeners
        auto it = byNode_.find(node);
        if (it != byNode_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    }
    for (size_t i = negative; i > 0; --i) collectSceneGraph(kids[i - 1], out);
}

std::vector<RefPtr<TouchListener>> TouchDispatcher::askingOrder() const {
    std::vector<RefPtr<TouchListener>> all;
    all.reserve(registeredCount_);
    auto positive = std::find_if(fixed_.begin(), fixed_.end(),
                                 [](const RefPtr<TouchListener>& l) { return l->fixedPriority_ > 0; });
    all.insert(all.end(), fixed_.begin(), positive);
    if (Scene* scene = Engine::instance().runningScene(); scene && !byNode_.empty()) collectSceneGraph(scene, all);
    all.insert(all.end(), positive, fixed_.end());
    return all;
}

void TouchDispatcher::began(int id, Vec2 at) {
    if (active_.count(id)) {
        log("touch: id %d began again while down; the old touch is cancelled", id);
        follow(Phase::Cancel, id, active_[id].touch.getLocation());
    }
    Active& entry = active_[id];
    entry.touch = Touch(id, at);
    const std::vector<RefPtr<TouchListener>> order = askingOrder();
    for (auto& l : order) {
        if (!canReceive(l.get()) || !l->onBegan) continue;
        RefPtr<Node> holdNode(l->node_);
        auto fn = l->onBegan;
        Touch copy = entry.touch;
        const bool claimed = fn(copy);
        auto it = active_.find(id);
        if (it == active_.end()) return;  // cancelled from inside the handler
        if (claimed && l->registered_) {
            it->second.claims.push_back(l);
            if (l->swallow_) break;
        }
    }
    auto it = active_.find(id);
    if (it != active_.end() && it->second.claims.empty()) active_.erase(it);
}

void TouchDispatcher::follow(Phase phase, int id, Vec2 at) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    it->second.touch.moveTo(at);
    Touch touch = it->second.touch;
    const std::vector<RefPtr<TouchListener>> claims = it->second.claims;
    for (const auto& l : claims) {
        auto cur = active_.find(id);
        if (cur == active_.end()) return;
        auto& live = cur->second.claims;
        auto pos = std::find(live.begin(), live.end(), l);
        // Claims dropped since (listener disabled or removed, node paused, gone) get nothing.
        if (pos == live.end()) continue;
        if (!canReceive(l.get())) {
            live.erase(pos);
            continue;
        }
        RefPtr<Node> holdNode(l->node_);
        std::function<void(Touch&)> fn =
            phase == Phase::Move ? l->onMoved : phase == Phase::Up ? l->onEnded : l->onCancelled;
        if (fn) fn(touch);
    }
    if (phase != Phase::Move) active_.erase(id);
}

void TouchDispatcher::dropClaimsOf(TouchListener* listener) {
    for (auto& [id, entry] : active_) {
        auto& c = entry.claims;
        c.erase(std::remove_if(c.begin(), c.end(), [&](auto& l) { return l.get() == listener; }), c.end());
    }
}

void TouchDispatcher::dropClaimsOfNode(Node* node) {
    for (auto& [id, entry] : active_) {
        auto& c = entry.claims;
        c.erase(std::remove_if(c.begin(), c.end(), [&](auto& l) { return l->node_ == node; }), c.end());
    }
}

}  // namespace eng
