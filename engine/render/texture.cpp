/*
 * Keeps a pixel buffer in step with its width, height and placeholder flag. Images pass through
 * initWithImage() to initWithPixels(), which copies them; both fall back to initPlaceholder() on
 * unusable input, so a texture has a picture from construction on. updateRect() then overwrites
 * part of a loaded picture without changing its size.
 */
#include "engine/render/texture.h"

#include <cstring>

#include "engine/render/image.h"

namespace eng {

Texture* Texture::createWithImage(const Image* image) {
    auto* t = make<Texture>();
    t->initWithImage(image);
    return t;
}

Texture* Texture::createPlaceholder() { return make<Texture>(); }

Texture::Texture() { initPlaceholder(); }

bool Texture::initWithImage(const Image* image) {
    if (!image || image->empty()) {
        initPlaceholder();
        return false;
    }
    initWithPixels(image->data(), image->width(), image->height());
    // Set after the copy, because initWithPixels() clears the path.
    path_ = image->filePath();
    return true;
}

bool Texture::initWithPixels(const uint8_t* rgba, int w, int h) {
    if (!rgba || w <= 0 || h <= 0) {
        initPlaceholder();
        return false;
    }
    width_ = w;
    height_ = h;
    placeholder_ = false;
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    std::memcpy(pixels_.data(), rgba, pixels_.size() * 4);
    path_.clear();
    return true;
}

bool Texture::updateRect(const Image* image, int x, int y, int w, int h) {
    if (placeholder_ || !image || image->width() != width_ || image->height() != height_) return false;
    // Comparing x with width_ - w avoids the overflow that x + w could have; with width_ 100 and w
    // 30, x may be at most 70.
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x > width_ - w || y > height_ - h) return false;
    const size_t pitch = static_cast<size_t>(width_) * 4;
    // One offset serves both buffers because their sizes match: width 100, x 3, y 2 gives 2 * 400
    // + 12 = 812.
    const size_t start = static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4;
    uint8_t* to = mutableData() + start;
    const uint8_t* from = image->data() + start;
    for (int row = 0; row < h; ++row, to += pitch, from += pitch) std::memcpy(to, from, static_cast<size_t>(w) * 4);
    return true;
}

void Texture::initPlaceholder() {
    width_ = height_ = kPlaceholderSide;
    placeholder_ = true;
    path_.clear();
    pixels_.resize(static_cast<size_t>(kPlaceholderSide) * kPlaceholderSide);
    for (int y = 0; y < kPlaceholderSide; ++y)
        for (int x = 0; x < kPlaceholderSide; ++x) {
            // Even cell sums are light: pixel (9, 3) lies in cell (1, 0), sum 1, so it is dark.
            const bool light = ((x / kPlaceholderCell) + (y / kPlaceholderCell)) % 2 == 0;
            const Color4B c = light ? kPlaceholderLight : kPlaceholderDark;
            uint8_t* p = mutableData() + (static_cast<size_t>(y) * kPlaceholderSide + x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
}

Color4B Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    const uint8_t* p = data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace eng
