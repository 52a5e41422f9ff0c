// Software rasterizer throughput: a full 1024x680 frame of 200 alpha-blended 128x128 sprites,
// cleared and drawn through the renderer each iteration. "px/s" counts blended sprite pixels
// (200 * 128 * 128 per frame); the goal is at least 400 million per second on one core for the
// upright case.
//
// BM_FrameVsPixman draws the upright frame side by side with pixman (peer_timing.h): the same
// sprites, premultiplied for pixman as it requires, composited with its OVER operator onto the
// same cleared frame. Goal: at least 0.9 times pixman's speed (ours/peer <= 1.11), better faster.
// "max_diff" is the largest difference of a channel between the two frames (rounding: premultiplied
// against straight alpha).
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "peer_timing.h"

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

RefPtr<Scene> sceneOfSprites(Variant variant, Texture* texture) {
    RefPtr<Scene> scene = Scene::create();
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
    return scene;
}

void frameOfSprites(benchmark::State& state, Variant variant) {
    Engine::instance().reset();
    Engine::instance().setWindowSize(Size(kWidth, kHeight));
    RefPtr<Scene> scene = sceneOfSprites(variant, translucentTexture());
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

// The upright frame with pixman: the sprites' texels premultiplied, composited OVER at the same
// places (pixman's rows go down from the top).
void BM_FrameVsPixman(benchmark::State& state) {
    Engine::instance().reset();
    Engine::instance().setWindowSize(Size(kWidth, kHeight));
    RefPtr<Texture> texture = translucentTexture();
    RefPtr<Scene> scene = sceneOfSprites(Variant::Upright, texture.get());
    Canvas canvas(kWidth, kHeight);

    std::vector<uint32_t> premultiplied(size_t(kSide) * kSide);
    for (size_t i = 0; i < premultiplied.size(); ++i) {
        const uint32_t t = texture->texels()[i], a = t >> 24;
        auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
        premultiplied[i] = mul(t & 0xFF) | mul((t >> 8) & 0xFF) << 8 | mul((t >> 16) & 0xFF) << 16 | a << 24;
    }
    pixman_image_t* sprite =
        pixman_image_create_bits(PIXMAN_a8b8g8r8, kSide, kSide, premultiplied.data(), kSide * 4);
    std::vector<uint32_t> frame(size_t(kWidth) * kHeight);
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8b8g8r8, kWidth, kHeight, frame.data(), kWidth * 4);
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    for (Node* n : scene->getChildren()) {
        const Rect box = n->getBoundingBox();
        places.push_back({int(box.minX()), kHeight - int(box.maxY())});
    }
    const pixman_color_t background{uint16_t(30 * 257), uint16_t(60 * 257), uint16_t(90 * 257), 0xFFFF};
    const pixman_rectangle16_t whole{0, 0, uint16_t(kWidth), uint16_t(kHeight)};
    auto ours = [&] {
        canvas.clear(Color4B(30, 60, 90, 255));
        renderNode(canvas, scene.get(), Affine::identity());
        benchmark::DoNotOptimize(canvas.data());
    };
    auto peer = [&] {
        pixman_image_fill_rectangles(PIXMAN_OP_SRC, target, &background, 1, &whole);
        for (const Place& p : places)
            pixman_image_composite32(PIXMAN_OP_OVER, sprite, nullptr, target, 0, 0, 0, 0, p.x, p.y, kSide, kSide);
        benchmark::DoNotOptimize(frame.data());
    };
    ours();
    peer();
    int maxDiff = 0;
    const uint8_t* a = canvas.data();
    const uint8_t* b = reinterpret_cast<const uint8_t*>(frame.data());
    for (size_t i = 0; i < frame.size() * 4; ++i) maxDiff = std::max(maxDiff, std::abs(int(a[i]) - int(b[i])));
    bench::interleaved(state, 1, ours, peer);
    state.counters["max_diff"] = maxDiff;
    pixman_image_unref(sprite);
    pixman_image_unref(target);
    scene.reset();
    Engine::instance().reset();
}

void BM_FrameUpright(benchmark::State& s) { frameOfSprites(s, Variant::Upright); }
void BM_FrameTintedTranslucent(benchmark::State& s) { frameOfSprites(s, Variant::TintedTranslucent); }
void BM_FrameRotated(benchmark::State& s) { frameOfSprites(s, Variant::Rotated); }

BENCHMARK(BM_FrameVsPixman)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameUpright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTintedTranslucent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameRotated)->Unit(benchmark::kMillisecond);

}  // namespace
