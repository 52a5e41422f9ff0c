// A game view for the toolkit's widget tests: it counts the touches it is asked for (claiming
// none, so it only sees what the widgets above it let through) and records the events its
// children send, with the engine time of each.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/engine.h"
#include "shell/core/base_view.h"

class GameStage : public BaseView {
public:
    bool onTouchBegan(eng::Touch*) override {
        ++touches;
        return false;
    }
    void callback(const std::string& event) override { received.push_back({event, eng::Engine::instance().time()}); }
    using BaseView::callback;

    // The events received, in order, leaving out `except`.
    std::vector<std::string> events(const std::string& except = "") const {
        std::vector<std::string> out;
        for (const auto& e : received)
            if (e.first != except) out.push_back(e.first);
        return out;
    }

    int touches = 0;
    std::vector<std::pair<std::string, double>> received;
};
