// Shared fixture of the action tests: the running-scene fixture with one node in the scene.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tests/support/running_scene.h"

namespace eng::test {

constexpr float kFrame = 1.f / 60.f;

class ActionTest : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override {
        setLogSink({});
        RunningScene::TearDown();
    }

    static uint64_t frameIndex() { return Engine::instance().frameIndex(); }

    // Runs frames until `n` has no running action; answers how many were run (cap + 1 if never).
    static int framesUntilIdle(Node* n, int cap = 20000) {
        for (int i = 1; i <= cap; ++i) {
            Engine::instance().runFrame(kFrame);
            if (n->getNumberOfRunningActions() == 0) return i;
        }
        return cap + 1;
    }

    // A Call that appends `what` and the frame it ran in to the journal.
    Call* note(const std::string& what) {
        return Call::create([this, what] { journal.push_back(what + "@" + std::to_string(frameIndex())); });
    }

    // Collects log lines until the test ends.
    void captureLog() {
        setLogSink([this](const LogLine& l) { logLines.push_back(l.text); });
    }

    Node* node = nullptr;
    std::vector<std::string> journal;
    std::vector<std::string> logLines;
};

// An interval action that records the progress it was last updated with.
class Probe : public IntervalAction {
public:
    static Probe* create(float duration) { return make<Probe>(duration); }
    explicit Probe(float duration) : IntervalAction(duration) {}
    void update(float t) override {
        last = t;
        ++updates;
    }
    Probe* clone() const override { return make<Probe>(getDuration()); }
    float last = -99.f;
    int updates = 0;
};

}  // namespace eng::test
