// Timers and per-frame updates of nodes.
//
// Per-frame updates run first, in the order they were scheduled, then timers in the order they
// were scheduled. A timer or update scheduled during frame k first runs in frame k+1; so does
// one whose node was outside the running scene, counting from the frame it entered. A timer whose
// period passes more than once in one frame fires once for each period, carrying the rest; an
// interval of 0 fires once per frame. Paused nodes' timers stand still. The scheduler holds a
// reference on every node that has a timer or an update.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    ~Scheduler();
    void scheduleUpdate(Node* target, uint64_t frame);
    void unscheduleUpdate(Node* target);
    void schedule(Node* target, std::function<void(float)> fn, float interval, unsigned repeat, float delay,
                  const std::string& key, uint64_t frame);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    void unscheduleAllFor(Node* target);
    void arm(Node* target, uint64_t frame);

    void runUpdates(float dt, uint64_t frame);
    void runTimers(float dt, uint64_t frame);
    void clear();

private:
    struct Timer {
        Node* target = nullptr;
        std::function<void(float)> fn;
        float interval = 0.f;
        unsigned repeatsLeft = 0;
        float delay = 0.f;
        float elapsed = 0.f;
        bool firstDone = false;
        std::string key;
        uint64_t armedFrame = 0;
        bool dead = false;
    };
    struct Update {
        Node* target = nullptr;
        uint64_t armedFrame = 0;
        bool dead = false;
    };
    static void compactTimers(std::vector<Timer*>& v);

    std::vector<Update> updates_;
    std::vector<Timer*> timers_;
    bool runningTimers_ = false;
    bool runningUpdates_ = false;
};

}  // namespace eng
