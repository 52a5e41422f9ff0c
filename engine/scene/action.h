// Action: something that changes a node over time, stepped once per frame by the engine.
//
// step(dt) advances the action by dt seconds and answers the time left over when it finished in
// this step (>= 0), or kRunning. Interval actions finish on the first step where their elapsed
// time reaches duration - kTimeEpsilon, exactly on their target value; the leftover is
// max(0, elapsed - duration). Composite actions hand the leftover on to their next step in the
// same frame, so one long frame can finish several short steps in order.
#pragma once

#include <cstddef>
#include <limits>
#include <new>

#include "engine/base/ref.h"
#include "engine/base/small_object_pool.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr float kRunning = -1.f;
    static constexpr float kTimeEpsilon = 1e-4f;
    static constexpr float kForever = std::numeric_limits<float>::infinity();
    static constexpr int kNoTag = -1;

    // Actions live in the small-object pool: the parts of a tree made one after another lie next
    // to each other without allocator headers, which is what a frame stepping many trees reads.
    static void* operator new(size_t size) { return small_object_pool::allocate(size); }
    static void operator delete(void* p, size_t size) noexcept { small_object_pool::release(p, size); }
    // Answers null when out of memory. Should the constructor throw, that storage is not reused
    // (the placement form of delete is not told its size).
    static void* operator new(size_t size, const std::nothrow_t&) noexcept {
        try {
            return small_object_pool::allocate(size);
        } catch (...) {
            return nullptr;
        }
    }
    static void operator delete(void*, const std::nothrow_t&) noexcept {}
    // Over-aligned types go to the general allocator's aligned form.
    static void* operator new(size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, size_t, std::align_val_t align) noexcept {
        ::operator delete(p, align);
    }

    // Binds the action to its target and resets it to its beginning.
    virtual void start(Node* target) {
        target_ = target;
        done_ = false;
    }
    virtual float step(float dt) = 0;
    // Called when the action is stopped before it finished.
    virtual void stop() {}
    // A fresh, unstarted copy.
    virtual Action* clone() const = 0;
    virtual float getDuration() const { return 0.f; }
    // Progress hook used by easing: t in [0, 1] (easings may overshoot either end).
    virtual void update(float t) {}
    // The part the next step() begins with (a composite's running part, the action an ease
    // drives), held by this action; null for leaf actions. Only a memory hint: the
    // ActionManager follows it to load large action trees ahead of stepping them.
    virtual const Action* activePart() const { return nullptr; }
    // The action manager's shortcut for deep trees. passesTo(): the part that a step() of this
    // action only hands its whole dt on to, answering kRunning, whenever that part does not end
    // in the step (a sequence's running part, a repeat's inner action); null when a step does
    // more than that.
    virtual Action* passesTo() const { return nullptr; }
    // Steps by dt and answers true when that step does not end the action, doing exactly what
    // step() would have done; answers false and changes nothing when it would end it (or when
    // the action has no such shortcut). An override of step() overrides this too.
    virtual bool stepIfNotEnding(float dt) { return false; }

    bool isDone() const { return done_; }
    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    float finish(float leftover) {
        done_ = true;
        return leftover < 0.f ? 0.f : leftover;
    }

    // In this order the tag fills the gap after the reference count and the flag leaves room
    // for a subclass's first small field: actions are small and many are stepped every frame.
    int tag_ = kNoTag;
    Node* target_ = nullptr;
    bool done_ = false;
};

}  // namespace eng
