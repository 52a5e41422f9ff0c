/*
 * Runs per-frame updates and keyed timers for nodes. A live entry holds one reference to its node
 * and one unit of its timer count; cancelling marks the entry dead and gives both back at once.
 * During a pass dead entries stay in the list, so that indices and pointers hold, and are swept
 * out at the end. An entry waits until the frame number has passed the one it was armed with, and
 * entries of paused or non-running nodes are kept but skipped.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace eng {

Scheduler::~Scheduler() { clear(); }

void Scheduler::scheduleUpdate(Node* target, uint64_t frame) {
    // A second request is ignored; a dead entry does not count, so update() can be cancelled and
    // scheduled again within one pass.
    for (Update& u : updates_)
        if (u.target == target && !u.dead) return;
    target->retain();
    target->addTimerCount(1);
    updates_.push_back({target, frame, false});
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (Update& u : updates_)
        if (u.target == target && !u.dead) {
            u.dead = true;
            target->addTimerCount(-1);
            if (!runningUpdates_) {
                updates_.erase(std::find_if(updates_.begin(), updates_.end(),
                                            [&](const Update& x) { return &x == &u; }));
            }
            // Comes last, as it may destroy the node.
            target->release();
            return;
        }
}

void Scheduler::schedule(Node* target, std::function<void(float)> fn, float interval, unsigned repeat,
                         float delay, const std::string& key, uint64_t frame) {
    // A timer with the same key is dropped, so the new one starts its time and repeats afresh.
    unschedule(target, key);
    auto* t = new Timer;
    t->target = target;
    t->fn = std::move(fn);
    t->interval = interval < 0.f ? 0.f : interval;
    t->repeatsLeft = repeat;
    t->delay = delay < 0.f ? 0.f : delay;
    t->key = key;
    t->armedFrame = frame;
    target->retain();
    target->addTimerCount(1);
    timers_.push_back(t);
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    for (Timer* t : timers_)
        if (!t->dead && t->target == target && t->key == key) {
            t->dead = true;
            target->addTimerCount(-1);
            target->release();
            break;
        }
    if (!runningTimers_) compactTimers(timers_);
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    for (const Timer* t : timers_)
        if (!t->dead && t->target == target && t->key == key) return true;
    return false;
}

void Scheduler::unscheduleAllFor(Node* target) {
    // Several references may be given back below, and the node is still needed for the final call.
    RefPtr<Node> hold(target);
    for (Timer* t : timers_)
        if (!t->dead && t->target == target) {
            t->dead = true;
            target->addTimerCount(-1);
            target->release();
        }
    if (!runningTimers_) compactTimers(timers_);
    unscheduleUpdate(target);
}

// Only the frame mark changes: a timer kept while its node was away goes on with the time it had
// already gathered.
void Scheduler::arm(Node* target, uint64_t frame) {
    for (Timer* t : timers_)
        if (t->target == target) t->armedFrame = frame;
    for (Update& u : updates_)
        if (u.target == target) u.armedFrame = frame;
}

void Scheduler::runUpdates(float dt, uint64_t frame) {
    runningUpdates_ = true;
    // Entries added by callbacks lie beyond n and wait for a later pass.
    const size_t n = updates_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, because a callback that schedules an update may make the vector reallocate.
        Update u = updates_[i];
        if (u.dead || u.armedFrame >= frame) continue;
        if (!u.target->isRunning() || u.target->isPaused()) continue;
        RefPtr<Node> hold(u.target);
        u.target->update(dt);
    }
    runningUpdates_ = false;
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const Update& u) { return u.dead; }),
                   updates_.end());
}

void Scheduler::runTimers(float dt, uint64_t frame) {
    runningTimers_ = true;
    const size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        Timer* t = timers_[i];
        if (t->dead || t->armedFrame >= frame) continue;
        if (!t->target->isRunning() || t->target->isPaused()) continue;
        RefPtr<Node> hold(t->target);
        t->elapsed += dt;
        // Fire once per period passed; an interval of 0 fires once per frame.
        bool firedThisFrame = false;
        while (!t->dead) {
            // The delay, if there is one, replaces the interval for the first call.
            const float due = t->firstDone ? t->interval : (t->delay > 0.f ? t->delay : t->interval);
            // The small tolerance keeps rounding in the summed frame times from putting a call off
            // by a frame.
            if (t->elapsed < due - 1e-4f) break;
            // Without this a due time of 0 would be met forever within one frame.
            if (due <= 0.f && firedThisFrame) break;
            // The remainder carries over: with interval 0.5 and 1.2 elapsed, the timer fires twice
            // and keeps 0.2. The lower bound covers a call made slightly early by the tolerance.
            t->elapsed = std::max(0.f, t->elapsed - due);
            t->firstDone = true;
            firedThisFrame = true;
            // Tested before counting down, so repeat 2 gives three calls.
            const bool last = t->repeatsLeft == 0;
            if (!last && t->repeatsLeft != Node::kRepeatForever) --t->repeatsLeft;
            auto fn = t->fn;  // the callback may unschedule its own timer
            // The callback receives the period it waited for, not the frame time, unless the
            // period is 0.
            fn(due > 0.f ? due : dt);
            // If the callback cancelled this timer, its reference and count were already given
            // back.
            if (last && !t->dead) {
                t->dead = true;
                t->target->addTimerCount(-1);
                t->target->release();
            }
        }
    }
    runningTimers_ = false;
    compactTimers(timers_);
}

// Deleting inside the predicate works because remove_if tests each element exactly once. It must
// not run during a timer pass, which still uses these pointers.
void Scheduler::compactTimers(std::vector<Timer*>& v) {
    v.erase(std::remove_if(v.begin(), v.end(),
                           [](Timer* t) {
                               if (!t->dead) return false;
                               delete t;
                               return true;
                           }),
            v.end());
}

void Scheduler::clear() {
    for (Timer* t : timers_) {
        // Dead timers have already returned their reference and count, so they are just deleted.
        if (!t->dead) {
            t->target->addTimerCount(-1);
            t->target->release();
        }
        delete t;
    }
    timers_.clear();
    for (Update& u : updates_)
        if (!u.dead) {
            u.target->addTimerCount(-1);
            u.target->release();
        }
    updates_.clear();
}

}  // namespace eng
