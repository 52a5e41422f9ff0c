// Helpers for the render tests: a temporary folder, log capture, small pictures built in code,
// and encoders for fixture bytes (PNG, JPEG) so that no binary fixture is committed.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/hash.h"
#include "engine/base/log.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace eng {
namespace test {

// Engine reset around every test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::instance().reset(); }
    void TearDown() override { Engine::instance().reset(); }
};

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};
inline constexpr Color4B kBlack{0, 0, 0, 255};
inline constexpr Color4B kClear{0, 0, 0, 0};

// An image whose pixel (x, y from the top) is fn(x, y); owned by the caller through RefPtr.
inline RefPtr<Image> makeImage(int w, int h, const std::function<Color4B(int, int)>& fn) {
    RefPtr<Image> img = RefPtr<Image>::adopt(new Image);
    img->initWithColor(w, h, kClear);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img->setPixel(x, y, fn(x, y));
    return img;
}

// 2x2 picture, top row red | green, bottom row blue | white: shows orientation at a glance.
inline RefPtr<Image> quadrantImage() {
    return makeImage(2, 2, [](int x, int y) { return y == 0 ? (x == 0 ? kRed : kGreen) : (x == 0 ? kBlue : kWhite); });
}

inline Texture* textureOf(const RefPtr<Image>& img) { return Texture::createWithImage(img.get()); }

inline std::vector<uint8_t> readAll(const std::string& path) {
    std::vector<uint8_t> out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    uint8_t buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return out;
}

inline void writeAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// PNG bytes of an image (through Image::savePng and a file in `dir`).
inline std::vector<uint8_t> pngBytes(const Image& img, const TempFolder& dir) {
    const std::string path = dir.file("encoded.png");
    EXPECT_TRUE(img.savePng(path));
    return readAll(path);
}

// JPEG bytes of a w x h picture with 3 components (or 1 for grey) made by libjpeg.
std::vector<uint8_t> jpegBytes(int w, int h, bool grey, const std::function<Color4B(int, int)>& fn, int quality = 100);

inline uint64_t hashBytes(const uint8_t* p, size_t n) { return fnv1a64(p, n); }

inline uint64_t hashCanvas(const Canvas& c) { return hashBytes(c.data(), c.dataLength()); }

inline ::testing::AssertionResult colorIs(Color4B actual, Color4B expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << "," << int(actual.a) << ") != (" << int(expected.r) << ","
                                         << int(expected.g) << "," << int(expected.b) << "," << int(expected.a) << ")";
}

}  // namespace test
}  // namespace eng
