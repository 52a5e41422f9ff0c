// libFuzzer target: arbitrary bytes as a layout file. Loads the node tree and the timeline from
// the buffer, and when both load, plays the timeline on the tree in a running scene for a few
// frames (from frame 0 looping, then each named animation once at a high speed). Any crash,
// leak or undefined behaviour is a finding; refused input is the expected outcome.
#include <cstddef>
#include <cstdint>

#include "engine/layout/layout_reader.h"
#include "engine/layout/timeline.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLogs();
    eng::Engine& engine = eng::Engine::instance();
    engine.reset();

    eng::Node* root = eng::LayoutReader::loadFromBuffer(data, size, "fuzz");
    eng::Timeline* timeline = eng::LayoutReader::loadTimelineFromBuffer(data, size, "fuzz");
    if (root && timeline) {
        eng::Scene* scene = eng::Scene::create();
        engine.runFirstScene(scene);
        scene->addChild(root);
        int callbacks = 0;
        timeline->setLastFrameCallback([&callbacks] { ++callbacks; });
        timeline->setTag(1101);
        root->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
        for (int i = 0; i < 4; ++i) engine.runFrame(1.f / 60.f);
        timeline->setTimeSpeed(eng::Timeline::kMaxTimeSpeed);
        for (const eng::TimelineAnimation& a : timeline->data().animations) {
            timeline->play(a.name, false);
            engine.runFrame(1.f / 60.f);
        }
        root->removeFromParent();
    }
    engine.reset();
    return 0;
}
