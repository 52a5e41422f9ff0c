// libFuzzer target: arbitrary bytes as a particle description file. Loads it the way the game
// does (ParticleSystem::create through the file lookup), runs it in a scene for 20 frames,
// drawing it each frame, then stops it and lets it play out a little. A frame that never ends
// (the fuzzer's timeout), a crash or undefined behaviour is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/fx/particle_system.h"
#include "engine/platform/files.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLogs();
    const std::string& folder = fuzz::scratchFolder();
    if (folder.empty()) std::abort();
    const std::string path = folder + "/description.plist";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    eng::Engine& engine = eng::Engine::instance();
    engine.reset();
    eng::Scene* scene = eng::Scene::create();
    engine.runFirstScene(scene);
    eng::ParticleSystem* ps = eng::ParticleSystem::create(path);
    ps->setPosition(32, 32);
    scene->addChild(ps);
    eng::Canvas canvas(64, 64);
    for (int i = 0; i < 20; ++i) {
        engine.runFrame(1.f / 60.f);
        if (ps->particleCount() > static_cast<size_t>(eng::ParticleSystem::kMaxParticles)) std::abort();
        eng::renderNode(canvas, scene, eng::Affine::identity());
    }
    ps->stopSystem();
    ps->setAutoRemoveOnFinish(true);
    for (int i = 0; i < 5; ++i) engine.runFrame(1.f / 60.f);
    engine.reset();
    return 0;
}
