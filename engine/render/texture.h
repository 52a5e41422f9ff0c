// Texture: the pixels a sprite shows, copied from an Image and kept readable (tests read what a
// sprite shows through pixel()). Pixels are RGBA8888, straight alpha; row 0 in memory is the top
// row of the picture for textures made from images. A render texture's own texture is the
// exception: it stores the bottom row first, so a sprite on it needs setFlippedY(true) to show it
// upright (the render texture's display sprite does that).
//
// The placeholder, shown wherever a picture is missing or cannot be decoded: 32x32 pixels, a
// checker of 8x8-pixel cells, magenta (255,0,255) in the top-left cell alternating with black,
// fully opaque.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace eng {

class Image;

class Texture : public Ref {
public:
    static constexpr int kPlaceholderSide = 32;
    static constexpr int kPlaceholderCell = 8;
    static constexpr Color4B kPlaceholderLight{255, 0, 255, 255};
    static constexpr Color4B kPlaceholderDark{0, 0, 0, 255};

    // Autoreleased texture holding a copy of the image's pixels and its file path; a null or empty
    // image gives the placeholder.
    static Texture* createWithImage(const Image* image);
    // Autoreleased placeholder.
    static Texture* createPlaceholder();

    Texture();
    // Answers false (and becomes the placeholder) for a null or empty image.
    bool initWithImage(const Image* image);
    // w*h pixels copied from `rgba` (first row in memory first); w or h <= 0 gives the placeholder.
    bool initWithPixels(const uint8_t* rgba, int w, int h);
    void initPlaceholder();

    int width() const { return width_; }
    int height() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    bool isPlaceholder() const { return placeholder_; }

    // 4*width*height bytes, RGBA per pixel.
    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    // For producers that redraw the texture in place (render textures); the size stays fixed.
    uint8_t* mutableData() { return reinterpret_cast<uint8_t*>(pixels_.data()); }
    // Copies the w x h pixels whose top-left one is at column x of memory row y from an image of
    // the texture's own size over its own, in place: no allocation, the other pixels and the file
    // path kept. False, changing nothing, for a placeholder, another size or a rectangle that is
    // empty or not wholly inside the picture.
    bool updateRect(const Image* image, int x, int y, int w, int h);
    size_t dataLength() const { return pixels_.size() * 4; }
    // The same pixels as 32-bit words (R in the lowest byte on the little-endian hosts we build for).
    const uint32_t* texels() const { return pixels_.data(); }
    // Pixel at column x of memory row y; (0,0,0,0) outside.
    Color4B pixel(int x, int y) const;

    // Full path of the picture file it came from ("" when it was made otherwise).
    const std::string& filePath() const { return path_; }
    void setFilePath(const std::string& path) { path_ = path; }

private:
    int width_ = 0;
    int height_ = 0;
    bool placeholder_ = false;
    std::vector<uint32_t> pixels_;
    std::string path_;
};

}  // namespace eng
