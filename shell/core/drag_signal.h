// DragSignal: raised by the drag base (DropView) when a finger starts dragging a copy and when
// that drag ends, so that a higher layer can react (the top buttons slide aside meanwhile).
// Listeners run in connection order, inside the drag base's call, on the main thread. A game
// reset drops every connection; ids are never reused, so disconnecting after a reset is a no-op.
#pragma once

#include <functional>
#include <vector>

class DragSignal {
public:
    using Id = int;

    static DragSignal& get();

    Id connect(std::function<void()> started, std::function<void()> ended);
    void disconnect(Id id);

    void raiseStarted();
    void raiseEnded();

private:
    struct Connection {
        Id id;
        std::function<void()> started;
        std::function<void()> ended;
    };
    void raise(bool started);

    std::vector<Connection> connections_;
    Id nextId_ = 1;
};
