/*
 * Delivers queued keys to listeners bound to nodes. Registration takes a reference to the listener
 * and adds a mark to its node, and removal undoes both; registered_ keeps the two in step.
 */
#include "engine/input/keyboard.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace eng {

KeyDispatcher::~KeyDispatcher() {
    for (auto& l : listeners_) {
        if (l->registered_ && l->node_) l->node_->addListenerMark(-1);
        l->registered_ = false;
        l->node_ = nullptr;
    }
}

void KeyDispatcher::addListener(KeyListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) return;
    listener->registered_ = true;
    listener->node_ = node;
    node->addListenerMark(1);
    listeners_.emplace_back(listener);
}

void KeyDispatcher::removeListener(KeyListener* listener) {
    if (!listener || !listener->registered_) return;
    listener->registered_ = false;
    if (listener->node_) listener->node_->addListenerMark(-1);
    listener->node_ = nullptr;
    RefPtr<KeyListener> hold(listener);
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [&](auto& l) { return l.get() == listener; }),
                     listeners_.end());
}

void KeyDispatcher::removeListenersFor(Node* node) {
    // Collected first, because removeListener() erases from listeners_ and would invalidate a loop
    // over it.
    std::vector<KeyListener*> doomed;
    for (auto& l : listeners_)
        if (l->node_ == node) doomed.push_back(l.get());
    for (KeyListener* l : doomed) removeListener(l);
}

void KeyDispatcher::dispatch(bool pressed, int keyCode) {
    // Handlers may add or remove listeners: the copy keeps the loop valid, a removed listener
    // fails the registered_ test, and a new one hears the next key.
    const std::vector<RefPtr<KeyListener>> snapshot = listeners_;
    for (const auto& l : snapshot) {
        if (!l->registered_ || !l->enabled_) continue;
        Node* n = l->node_;
        if (!n || !n->isRunning() || n->isPaused()) continue;
        RefPtr<Node> hold(n);
        // A copy, so a handler may replace itself while it runs.
        auto fn = pressed ? l->onPressed : l->onReleased;
        if (fn) fn(keyCode);
    }
}

void KeyDispatcher::frameInput(float) {
    std::vector<Queued> batch;
    // Keys queued by a handler land in the emptied queue_ and wait for the next call.
    batch.swap(queue_);
    for (const Queued& q : batch) dispatch(q.pressed, q.code);
}

}  // namespace eng
