// Software rasterizer throughput: a full 1024x680 frame of 200 alpha-blended 128x128 sprites,
// cleared and drawn through the renderer each iteration. "px/s" counts blended sprite pixels
// (200 * 128 * 128 per frame); the goal is at least 400 million per second on one core for the
// upright case.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace {

using namespace eng;

constexpr int kWidth = 1024, kHeight = 680, kSprites = 200, kSide = 128;

// A 128x128 picture whose every pixel is translucent (alpha 60..250), so each one is blended.
Texture* translucentTexture() {
    RefPtr<Image> img = RefPtr<Image>::adopt(new Image);
    img->initWithColor(kSide, kSide, Color4B(0, 0, 0, 0));
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            img->setPixel(x, y, Color4B(uint8_t(x * 2), uint8_t(y * 2), uint8_t(255 - x), uint8_t(60 + (x + y) % 191)));
    return Texture::createWithImage(img.get());
}

enum class Variant { Upright, TintedTranslucent, Rotated };

void frameOfSprites(benchmark::State& state, Variant variant) {
    Engine::instance().reset();
    Engine::instance().setWindowSize(Size(kWidth, kHeight));
    RefPtr<Scene> scene = Scene::create();
    Texture* texture = translucentTexture();
    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
    };
    for (int i = 0; i < kSprites; ++i) {
        Sprite* s = Sprite::createWithTexture(texture);
        // Whole sprites inside the frame (a rotated one still fits: half diagonal < 91).
        s->setPosition(float(91 + next(kWidth - 182)), float(91 + next(kHeight - 182)));
        if (variant == Variant::TintedTranslucent) {
            s->setColor(Color3B(255, 200, 150));
            s->setOpacity(200);
        }
        if (variant == Variant::Rotated) s->setRotation(float(i * 7 % 360));
        scene->addChild(s);
    }
    Canvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        canvas.clear(Color4B(30, 60, 90, 255));
        renderNode(canvas, scene.get(), Affine::identity());
        benchmark::DoNotOptimize(canvas.data());
        benchmark::ClobberMemory();
    }
    const double pixels = double(kSprites) * kSide * kSide;
    state.counters["px/s"] = benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate);
    scene.reset();
    Engine::instance().reset();
}

void BM_FrameUpright(benchmark::State& s) { frameOfSprites(s, Variant::Upright); }
void BM_FrameTintedTranslucent(benchmark::State& s) { frameOfSprites(s, Variant::TintedTranslucent); }
void BM_FrameRotated(benchmark::State& s) { frameOfSprites(s, Variant::Rotated); }

BENCHMARK(BM_FrameUpright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTintedTranslucent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRotated)->Unit(benchmark::kMillisecond);

}  // namespace
