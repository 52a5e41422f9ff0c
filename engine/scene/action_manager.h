// Runs actions on nodes.
//
// All running actions form one global sequence in the order they were run; each frame steps
// them in that order. An action run during frame k (any phase, callbacks included) or between
// frames is first stepped in frame k+1 with that frame's whole dt. An action on a node outside
// the running scene waits until the first frame after the node entered it. A stopped action is
// never stepped again, not even later in the same frame. Paused nodes' actions stand still.
// The manager holds a reference on every running action and on its target.
//
// Lifetime while stepping: while an action runs game code (a Call, RemoveSelf, a custom action)
// its node and the action itself stay alive through the entry's own references, which go away
// only when the entry is removed; so step() takes no extra reference per entry. When the entry
// being stepped is removed during its own step, its references are released once that step
// returned. Other entries removed meanwhile are released at once, marked dead and never looked
// at again; their storage stays valid until the end of the frame.
//
// Deep trees: each entry keeps the action that its root's step would only pass the frame's dt
// down to (following Action::passesTo() from the root as the tree stood after its last step:
// for a repeated sequence of eased moves, the running ease). While that action does not end in
// a frame, step() steps it alone (Action::stepIfNotEnding()) and the composites above it are
// not read; a frame in which it ends steps the tree from its root. Both give the same result.
//
// Large frames: from kFetchAheadFrom entries on, step() asks the memory system for the entries
// a few places ahead, their nodes and the parts of their action trees that a step reads
// (following Action::activePart() as it was after the entry's previous step), so that the
// loads of many entries overlap instead of each entry waiting for its own cache misses in turn.
// Prefetching changes nothing else.
//
// Entries live in blocks owned by the manager (stable addresses, reused after removal);
// clear() must not be called from inside step().
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace eng {

class Action;
class Node;

struct alignas(64) ActionEntry {
    static constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();
    static constexpr int kHintDepth = 3;

    Node* target = nullptr;
    Action* action = nullptr;
    // The first frame in which the entry may be stepped: kNever while its node is outside the
    // running scene (until it enters) and once the entry was removed.
    uint64_t firstFrame = kNever;
    // The deepest action reached from `action` through Action::passesTo(), as of its last full
    // step (held by the tree; `action` itself when it passes nothing on).
    Action* direct = nullptr;
    // `direct` and its active parts, level by level, as of its last step. Only ever prefetched,
    // never dereferenced: they may be stale.
    const void* hints[kHintDepth] = {};
    bool dead = false;
};

class ActionManager {
public:
    // Entry count from which step() prefetches (below it the working set stays in the caches).
    static constexpr size_t kFetchAheadFrom = 2048;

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
    ActionEntry* newEntry();
    // Sets the entry's direct action and, on large frames, its hints from the tree as it is.
    static void follow(ActionEntry* e, bool hints);
    void compact();

    std::vector<ActionEntry*> entries_;  // the global run order
    size_t deadCount_ = 0;
    bool stepping_ = false;
    ActionEntry* current_ = nullptr;  // the entry whose action is being stepped

    // Entry storage: fixed-size blocks handed out in order; removed entries are reused.
    static constexpr size_t kBlockSize = 256;
    std::vector<std::unique_ptr<ActionEntry[]>> blocks_;
    size_t blockUsed_ = kBlockSize;  // entries handed out from blocks_.back()
    std::vector<ActionEntry*> spare_;
};

}  // namespace eng
