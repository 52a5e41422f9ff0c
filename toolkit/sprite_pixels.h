// Sprite-space pixel addressing shared by the colouring fill (ColorManager) and the bite eraser
// (EatManager). The picture is an engine Image (RGBA, 4 bytes a pixel, rows from the top); a
// point (x, y) of the sprite's own space (origin bottom-left, one unit a pixel, y up) is the
// pixel at column x, row height - y, i.e. byte ((height - y) x width + x) x 4. Only pixels with
// 0 <= x < width and 0 <= height - y < height exist; the others are skipped by every caller.
#pragma once

#include <cmath>

#include "engine/base/geometry.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace sprite_pixels {

// Node-space coordinates beyond this (pixels) are treated as off the picture, so that truncating
// them to int is always defined (a sprite scaled to 0 gives infinite or NaN coordinates).
constexpr float kMaxCoordinate = 65536.f;

// Byte offset of pixel (x, y), or -1 when it does not exist (or there is no image).
inline long long offset(const eng::Image* image, int x, int y) {
    if (!image || image->empty()) return -1;
    const long long w = image->width(), h = image->height();
    const long long row = h - y;
    if (x < 0 || x >= w || row < 0 || row >= h) return -1;
    return (row * w + x) * 4;
}

// The world point in the sprite's own space; false when that is not finite or lies beyond
// kMaxCoordinate on an axis (then nothing is painted).
inline bool toSpriteSpace(const eng::Node* sprite, eng::Vec2 world, eng::Vec2& out) {
    if (!sprite) return false;
    out = sprite->toNode(world);
    return std::isfinite(out.x) && std::isfinite(out.y) && std::fabs(out.x) <= kMaxCoordinate &&
           std::fabs(out.y) <= kMaxCoordinate;
}

// Sets a new texture made from the image on the sprite (content size and rectangle kept). An
// empty image (an undecodable picture) leaves the sprite as it is rather than showing the
// placeholder.
inline void show(eng::Sprite* sprite, const eng::Image* image) {
    if (sprite && image && !image->empty()) sprite->setTexture(eng::Texture::createWithImage(image));
}

}  // namespace sprite_pixels
