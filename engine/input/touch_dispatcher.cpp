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
    for (auto& l : listeners_) {
        if (!l->registered_) continue;
        if (l->node_) l->node_->addListenerMark(-1);
        l->registered_ = false;
        l->node_ = nullptr;
    }
    listeners_.clear();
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
    listeners_.emplace_back(listener);
    byNode_.emplace(node, listener);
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
    listeners_.emplace_back(listener);
}

void TouchDispatcher::removeListener(TouchListener* listener) {
    if (!listener || !listener->registered_) return;
    RefPtr<TouchListener> hold(listener);
    dropClaimsOf(listener);
    listener->registered_ = false;
    if (Node* n = listener->node_) {
        auto range = byNode_.equal_range(n);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second == listener) {
                byNode_.erase(it);
                break;
            }
        n->addListenerMark(-1);
        listener->node_ = nullptr;
    }
    dirty_ = true;
    if (depth_ == 0) compact();
}

void TouchDispatcher::removeListenersFor(Node* node) {
    std::vector<TouchListener*> doomed;
    auto range = byNode_.equal_range(node);
    for (auto it = range.first; it != range.second; ++it) doomed.push_back(it->second);
    for (TouchListener* l : doomed) removeListener(l);
}

size_t TouchDispatcher::listenerCount() const {
    return static_cast<size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](auto& l) { return l->registered_; }));
}

void TouchDispatcher::compact() {
    if (!dirty_) return;
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [](auto& l) { return !l->registered_; }),
        listeners_.end());
    dirty_ = false;
}

void TouchDispatcher::queue(Phase phase, int id, Vec2 at) { queue_.push_back({phase, id, at}); }

void TouchDispatcher::frameInput(float) {
    std::vector<Queued> batch;
    batch.swap(queue_);
    for (const Queued& q : batch) dispatch(q.phase, q.id, q.at);
}

void TouchDispatcher::dispatch(Phase phase, int id, Vec2 at) {
    ++depth_;
    if (phase == Phase::Down)
        began(id, at);
    else
        follow(phase, id, at);
    if (--depth_ == 0) compact();
}

bool TouchDispatcher::canReceive(const TouchListener* l) const {
    if (!l->registered_ || !l->enabled_) return false;
    if (Node* n = l->node_) return n->isRunning() && !n->isPaused();
    return true;
}

void TouchDispatcher::collectSceneGraph(Node* node, std::vector<TouchListener*>& out) const {
    // Drawing order: negative-z children, the node, the other children. Listeners are collected
    // bottom-up here and reversed by the caller.
    const auto& kids = node->childrenInOrder();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collectSceneGraph(kids[i], out);
    if (node->listenerMarks() > 0) {
        std::vector<TouchListener*> own;
        auto range = byNode_.equal_range(node);
        for (auto it = range.first; it != range.second; ++it) own.push_back(it->second);
        // Reversed below, so put later registrations first to keep registration order at the end.
        std::sort(own.begin(), own.end(),
                  [](const TouchListener* a, const TouchListener* b) { return a->order_ > b->order_; });
        out.insert(out.end(), own.begin(), own.end());
    }
    for (; i < kids.size(); ++i) collectSceneGraph(kids[i], out);
}

std::vector<TouchListener*> TouchDispatcher::askingOrder() const {
    std::vector<TouchListener*> fixedNeg, fixedPos, graph;
    for (auto& l : listeners_) {
        if (!l->registered_ || l->node_) continue;
        (l->fixedPriority_ < 0 ? fixedNeg : fixedPos).push_back(l.get());
    }
    auto byPriority = [](const TouchListener* a, const TouchListener* b) {
        if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
        return a->order_ < b->order_;
    };
    std::sort(fixedNeg.begin(), fixedNeg.end(), byPriority);
    std::sort(fixedPos.begin(), fixedPos.end(), byPriority);
    if (Scene* scene = Engine::instance().runningScene(); scene && !byNode_.empty()) {
        collectSceneGraph(scene, graph);
        std::reverse(graph.begin(), graph.end());
    }
    std::vector<TouchListener*> all;
    all.reserve(fixedNeg.size() + graph.size() + fixedPos.size());
    all.insert(all.end(), fixedNeg.begin(), fixedNeg.end());
    all.insert(all.end(), graph.begin(), graph.end());
    all.insert(all.end(), fixedPos.begin(), fixedPos.end());
    return all;
}

void TouchDispatcher::began(int id, Vec2 at) {
    if (active_.count(id)) {
        log("touch: id %d began again while down; the old touch is cancelled", id);
        follow(Phase::Cancel, id, active_[id].touch.getLocation());
    }
    Active& entry = active_[id];
    entry.touch = Touch(id, at);
    std::vector<RefPtr<TouchListener>> order;
    for (TouchListener* l : askingOrder()) order.emplace_back(l);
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
