#include "engine/scene/action_manager.h"

#include <algorithm>

#include "engine/scene/action.h"
#include "engine/scene/node.h"

namespace eng {
namespace {

// Distance, in entries, between prefetching an entry and prefetching what it points to, and
// between that and stepping it: long enough for a load from main memory to arrive meanwhile.
constexpr size_t kFetchDistance = 8;

inline void prefetch(const void* p) { __builtin_prefetch(p, 1, 3); }

// The first two cache lines of an object: its header and the fields right after it.
inline void prefetchHead(const void* p) {
    if (!p) return;
    prefetch(p);
    prefetch(static_cast<const char*>(p) + 64);
}

}  // namespace

ActionManager::~ActionManager() { clear(); }

ActionEntry* ActionManager::newEntry() {
    if (!spare_.empty()) {
        ActionEntry* e = spare_.back();
        spare_.pop_back();
        *e = ActionEntry();
        return e;
    }
    if (blockUsed_ == kBlockSize) {
        blocks_.emplace_back(new ActionEntry[kBlockSize]);
        blockUsed_ = 0;
    }
    return &blocks_.back()[blockUsed_++];
}

void ActionManager::add(Node* target, Action* action, uint64_t frame) {
    ActionEntry* e = newEntry();
    e->target = target;
    e->action = action;
    e->firstFrame = target->isRunning() ? frame + 1 : ActionEntry::kNever;
    target->retain();
    action->retain();
    entries_.push_back(e);
    target->actionEntries().push_back(e);
    action->start(target);
    follow(e, true);
}

void ActionManager::follow(ActionEntry* e, bool hints) {
    Action* direct = e->action;
    while (Action* next = direct->passesTo()) direct = next;
    e->direct = direct;
    if (!hints) return;
    // Written only when they changed: a clean entry need not go back to memory.
    const Action* part = direct;
    for (const void*& hint : e->hints) {
        if (hint != part) hint = part;
        part = part ? part->activePart() : nullptr;
    }
}

void ActionManager::remove(ActionEntry* e) {
    if (e->dead) return;
    e->dead = true;
    e->firstFrame = ActionEntry::kNever;
    ++deadCount_;
    auto& own = e->target->actionEntries();
    own.erase(std::find(own.begin(), own.end(), e));
    if (!e->action->isDone()) e->action->stop();
    // The entry being stepped keeps its action and node until its step returned (see step()).
    if (e != current_) {
        e->action->release();
        e->target->release();
    }
    if (!stepping_ && deadCount_ * 2 > entries_.size()) compact();
}

void ActionManager::removeAllFor(Node* target) {
    RefPtr<Node> hold(target);
    while (!target->actionEntries().empty()) remove(target->actionEntries().front());
}

void ActionManager::arm(Node* target, uint64_t frame) {
    for (ActionEntry* e : target->actionEntries()) e->firstFrame = frame + 1;
}

void ActionManager::step(float dt, uint64_t frame) {
    stepping_ = true;
    // Actions run during the step are appended (and may move the vector); they wait for the
    // next frame anyway.
    const size_t n = entries_.size();
    const bool large = n >= kFetchAheadFrom;
    for (size_t i = 0; i < n; ++i) {
        // Written out in the loop: the compiler took a separate function made only of prefetches
        // for one without effect and dropped its call.
        if (large && i + 2 * kFetchDistance < n) prefetch(entries_[i + 2 * kFetchDistance]);
        if (large && i + kFetchDistance < n) {
            // The entry itself has arrived meanwhile. What it points to may be gone (a dead
            // entry, a stale hint): a prefetch never faults and reads nothing.
            const ActionEntry* ahead = entries_[i + kFetchDistance];
            prefetchHead(ahead->target);
            for (const void* hint : ahead->hints) prefetchHead(hint);
        }
        ActionEntry* e = entries_[i];
        if (frame < e->firstFrame) continue;  // waiting, or removed
        Node* target = e->target;
        if (!target->isRunning() || target->isPaused()) continue;
        current_ = e;
        // The direct action alone when it does not end now; otherwise the whole tree.
        const bool passed = e->direct->stepIfNotEnding(dt);
        const float left = passed ? Action::kRunning : e->action->step(dt);
        current_ = nullptr;
        if (e->dead) {
            // Removed during its own step: hand back the references remove() left to us.
            e->action->release();
            target->release();
        } else if (left >= 0.f) {
            remove(e);
        } else if (!passed) {
            // The tree is alive (the entry holds its root) and in the cache right now.
            follow(e, large);
        }
    }
    stepping_ = false;
    if (deadCount_ > 0) compact();
}

size_t ActionManager::runningCount() const { return entries_.size() - deadCount_; }

void ActionManager::compact() {
    auto keep = std::remove_if(entries_.begin(), entries_.end(), [this](ActionEntry* e) {
        if (!e->dead) return false;
        spare_.push_back(e);
        return true;
    });
    entries_.erase(keep, entries_.end());
    deadCount_ = 0;
}

void ActionManager::clear() {
    std::vector<ActionEntry*> all;
    all.swap(entries_);
    for (ActionEntry* e : all) {
        if (e->dead) continue;
        e->target->actionEntries().clear();
        e->action->release();
        e->target->release();
    }
    deadCount_ = 0;
    spare_.clear();
    blocks_.clear();
    blockUsed_ = kBlockSize;
}

}  // namespace eng
