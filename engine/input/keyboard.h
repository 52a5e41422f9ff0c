// Keyboard listeners and their dispatch.
//
// A key listener is bound to a node and hears keys while the node is in the running scene and
// not paused. Every such listener hears every key, in registration order. The host queues
// presses and releases; they are delivered in step 1 of the next frame.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/engine.h"

namespace eng {

class Node;

enum KeyCode : int {
    kKeyNone = 0,
    kKeyBack = 6,
    kKeyMenu = 15,
    kKeyEnter = 35,
    kKeySpace = 59,
};

class KeyListener : public Ref {
public:
    static KeyListener* create() { return make<KeyListener>(); }
    std::function<void(int keyCode)> onPressed;
    std::function<void(int keyCode)> onReleased;
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Node* node() const { return node_; }

private:
    friend class KeyDispatcher;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
};

class KeyDispatcher : public Service {
public:
    static KeyDispatcher& get() { return Engine::instance().service<KeyDispatcher>(); }
    ~KeyDispatcher() override;

    void addListener(KeyListener* listener, Node* node);
    void removeListener(KeyListener* listener);
    void removeListenersFor(Node* node);

    void queuePress(int keyCode) { queue_.push_back({true, keyCode}); }
    void queueRelease(int keyCode) { queue_.push_back({false, keyCode}); }
    void dispatch(bool pressed, int keyCode);

    void frameInput(float dt) override;
    void nodeCleanedUp(Node* node) override { removeListenersFor(node); }
    void nodeDestroyed(Node* node) override { removeListenersFor(node); }

private:
    struct Queued {
        bool pressed;
        int code;
    };
    std::vector<Queued> queue_;
    std::vector<RefPtr<KeyListener>> listeners_;
};

}  // namespace eng
