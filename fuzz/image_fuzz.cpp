// libFuzzer target: arbitrary bytes through the image API, as PNG or JPEG data. Decodes them
// (Image::initWithImageData); a decoded picture must be consistent (size within kMaxSide,
// width x height x 4 bytes, every pixel readable), is edited in place, made into a texture and
// drawn; then the same object decodes the bytes again (it must answer the same) and an image
// holding a picture decodes them (a refusal must leave it empty).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLogs();
    eng::RefPtr<eng::Image> img = eng::RefPtr<eng::Image>::adopt(new eng::Image);
    const bool ok = img->initWithImageData(data, size, "fuzz");
    if (ok) {
        const int w = img->width(), h = img->height();
        if (w <= 0 || h <= 0 || w > eng::Image::kMaxSide || h > eng::Image::kMaxSide) std::abort();
        if (img->dataLength() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4 || !img->data()) std::abort();
        const std::vector<uint8_t> first(img->data(), img->data() + img->dataLength());
        (void)img->pixel(w - 1, h - 1);
        (void)img->pixel(-1, h);
        img->setPixel(0, 0, eng::Color4B(1, 2, 3, 4));
        img->setPixel(w, -1, eng::Color4B(1, 2, 3, 4));
        if (static_cast<size_t>(w) * static_cast<size_t>(h) <= 512u * 512u) {
            eng::RefPtr<eng::Texture> tex = eng::RefPtr<eng::Texture>::adopt(new eng::Texture);
            tex->initWithImage(img.get());
            eng::Canvas canvas(32, 32);
            eng::TexturedQuad quad;
            quad.texture = tex.get();
            quad.source = eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
            quad.quad = eng::Rect(0, 0, 32, 32);
            canvas.drawTexture(eng::Affine::identity(), quad);
        }
        // Decoding again into the same object gives the same picture.
        if (!img->initWithImageData(data, size, "fuzz") || img->width() != w || img->height() != h ||
            std::memcmp(img->data(), first.data(), first.size()) != 0)
            std::abort();
    } else {
        if (!img->empty() || img->width() != 0 || img->height() != 0) std::abort();
        eng::RefPtr<eng::Image> held = eng::RefPtr<eng::Image>::adopt(new eng::Image);
        held->initWithColor(3, 2, eng::Color4B(9, 9, 9, 9));
        if (held->initWithImageData(data, size, "fuzz") || !held->empty()) std::abort();
    }
    return 0;
}
