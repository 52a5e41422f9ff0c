#include "engine/scene/action_manager.h"

#include <algorithm>

#include "engine/scene/action.h"
#include "engine/scene/node.h"

namespace eng {

ActionManager::~ActionManager() { clear(); }

void ActionManager::add(Node* target, Action* action, uint64_t frame) {
    auto* e = new ActionEntry;
    e->target = target;
    e->action = action;
    e->armed = target->isRunning();
    e->armedFrame = frame;
    target->retain();
    action->retain();
    entries_.push_back(e);
    target->actionEntries().push_back(e);
    action->start(target);
}

void ActionManager::remove(ActionEntry* e) {
    if (e->dead) return;
    e->dead = true;
    ++deadCount_;
    auto& own = e->target->actionEntries();
    own.erase(std::find(own.begin(), own.end(), e));
    Action* action = e->action;
    Node* target = e->target;
    if (!action->isDone()) action->stop();
    action->release();
    target->release();
    if (!stepping_ && deadCount_ * 2 > entries_.size()) compact();
}

void ActionManager::removeAllFor(Node* target) {
    RefPtr<Node> hold(target);
    while (!target->actionEntries().empty()) remove(target->actionEntries().front());
}

void ActionManager::arm(Node* target, uint64_t frame) {
    for (ActionEntry* e : target->actionEntries()) {
        e->armed = true;
        e->armedFrame = frame;
    }
}

void ActionManager::step(float dt, uint64_t frame) {
    stepping_ = true;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        ActionEntry* e = entries_[i];
        if (e->dead || !e->armed || e->armedFrame >= frame) continue;
        Node* target = e->target;
        if (!target->isRunning() || target->isPaused()) continue;
        RefPtr<Node> holdTarget(target);
        RefPtr<Action> holdAction(e->action);
        const float left = e->action->step(dt);
        if (left >= 0.f && !e->dead) remove(e);
    }
    stepping_ = false;
    if (deadCount_ > 0) compact();
}

size_t ActionManager::runningCount() const { return entries_.size() - deadCount_; }

void ActionManager::compact() {
    auto keep = std::remove_if(entries_.begin(), entries_.end(), [](ActionEntry* e) {
        if (!e->dead) return false;
        delete e;
        return true;
    });
    entries_.erase(keep, entries_.end());
    deadCount_ = 0;
}

void ActionManager::clear() {
    std::vector<ActionEntry*> all;
    all.swap(entries_);
    for (ActionEntry* e : all) {
        if (!e->dead) {
            e->target->actionEntries().clear();
            e->action->release();
            e->target->release();
        }
        delete e;
    }
    deadCount_ = 0;
}

}  // namespace eng
