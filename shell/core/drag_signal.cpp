/*
 * Keeps pairs of callbacks for the start and the end of a drag and runs one side of each pair when
 * a drag event is raised. Both public raise functions go through raise, which picks the side.
 */
#include "shell/core/drag_signal.h"

#include <algorithm>
#include <utility>

#include "shell/core/game_reset.h"

DragSignal& DragSignal::get() {
    static DragSignal* signal = [] {
        auto* s = new DragSignal();
        registerGameReset([s] { s->connections_.clear(); });
        return s;
    }();
    return *signal;
}

DragSignal::Id DragSignal::connect(std::function<void()> started, std::function<void()> ended) {
    const Id id = nextId_++;
    connections_.push_back({id, std::move(started), std::move(ended)});
    return id;
}

void DragSignal::disconnect(Id id) {
    connections_.erase(std::remove_if(connections_.begin(), connections_.end(),
                                      [id](const Connection& c) { return c.id == id; }),
                       connections_.end());
}

void DragSignal::raiseStarted() { raise(true); }

void DragSignal::raiseEnded() { raise(false); }

void DragSignal::raise(bool started) {
    // A listener may connect or disconnect while it runs: walk a copy.
    const std::vector<Connection> now = connections_;
    // A listener that an earlier one disconnects during this pass is still called, and one
    // connected meanwhile first hears the next raise.
    for (const Connection& c : now) {
        const std::function<void()>& fn = started ? c.started : c.ended;
        // Either callback may be empty, so a caller can listen for just one of the two moments.
        if (fn) fn();
    }
}
