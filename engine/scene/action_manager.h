// Runs actions on nodes.
//
// All running actions form one global sequence in the order they were run; each frame steps
// them in that order. An action run during frame k (any phase, callbacks included) or between
// frames is first stepped in frame k+1 with that frame's whole dt. An action on a node outside
// the running scene waits until the first frame after the node entered it. A stopped action is
// never stepped again, not even later in the same frame. Paused nodes' actions stand still.
// The manager holds a reference on every running action and on its target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/ref.h"

namespace eng {

class Action;
class Node;

struct ActionEntry {
    Node* target = nullptr;
    Action* action = nullptr;
    uint64_t armedFrame = 0;
    bool armed = false;
    bool dead = false;
};

class ActionManager {
public:
    ~ActionManager();
    void add(Node* target, Action* action, uint64_t frame);
    void remove(ActionEntry* entry);
    void removeAllFor(Node* target);
    // The node entered the running scene: its waiting actions start on the next frame.
    void arm(Node* target, uint64_t frame);
    void step(float dt, uint64_t frame);
    size_t runningCount() const;
    void clear();

private:
    void compact();
    std::vector<ActionEntry*> entries_;
    size_t deadCount_ = 0;
    bool stepping_ = false;
};

}  // namespace eng
