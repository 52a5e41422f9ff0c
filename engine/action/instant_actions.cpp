/*
 * Instant actions do their whole work in one step() and use no time, so the full dt is handed to
 * finish() as left over. Each kind supplies only its run().
 */
#include "engine/action/instant_actions.h"

#include "engine/scene/node.h"

namespace eng {

float InstantAction::step(float dt) {
    run();
    return finish(dt);
}

Call* Call::create(std::function<void()> fn) { return make<Call>(std::move(fn)); }

// The closure is copied, so state it captured by value is separate in the clone.
Call* Call::clone() const { return make<Call>(fn_); }

void Call::run() {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!fn_) return;
    // The closure may release the last outside references to this action or its node.
    RefPtr<Action> holdSelf(this);
    RefPtr<Node> holdTarget(target_);
    fn_();
}

Show* Show::create() { return make<Show>(); }
Show* Show::clone() const { return make<Show>(); }
void Show::run() {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return make<Hide>(); }
Hide* Hide::clone() const { return make<Hide>(); }
void Hide::run() {
    if (target_) target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create() { return make<RemoveSelf>(); }
RemoveSelf* RemoveSelf::clone() const { return make<RemoveSelf>(); }
void RemoveSelf::run() {
    if (target_) target_->removeFromParent(true);
}

}  // namespace eng
