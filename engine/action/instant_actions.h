// Instant actions: they do their work on their first step and end there, handing the whole dt
// on as leftover, so inside a sequence they run at their exact place in the same frame.
//
//   Call(fn)    calls fn (held by value). fn may stop this action, its sequence or every action
//               of the node, or remove the node: the engine keeps the node and the action alive
//               until fn returns, and a stopped sequence runs none of its later steps.
//   Show, Hide  set the target visible / invisible.
//   RemoveSelf  removes the target from its parent with clean-up (its actions and timers stop,
//               so the steps after it in a sequence never run). A target without parent: no-op.
#pragma once

#include <functional>

#include "engine/scene/action.h"

namespace eng {

class InstantAction : public Action {
public:
    float step(float dt) override;

protected:
    virtual void run() = 0;
};

class Call : public InstantAction {
public:
    static Call* create(std::function<void()> fn);
    Call* clone() const override;
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}

protected:
    void run() override;

private:
    std::function<void()> fn_;
};

class Show : public InstantAction {
public:
    static Show* create();
    Show* clone() const override;

protected:
    void run() override;
};

class Hide : public InstantAction {
public:
    static Hide* create();
    Hide* clone() const override;

protected:
    void run() override;
};

class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;

protected:
    void run() override;
};

}  // namespace eng
