// Image: a decoded picture in memory, RGBA8888 with straight (not premultiplied) alpha,
// rows top-down, 4 bytes per pixel with no row padding.
//
// Decoding accepts PNG (any bit depth, palette, grey, with or without alpha; 16-bit channels are
// reduced to 8) and baseline or progressive JPEG (grey or colour; alpha is 255). The format is
// told by the leading bytes, never by the file name. Anything else, a truncated or corrupt file
// (a JPEG warning such as a premature end counts as corrupt), a picture wider or taller than
// kMaxSide, or a missing file leaves the image empty (0x0, dataLength() 0), answers false and
// writes one log line (tag "image") naming the file and the reason. A failed decode also empties
// an image that held a picture before; a successful one replaces it (same object, new pixels).
//
// Images are reference counted: `Image* img = make<Image>()` is autoreleased; `new Image` starts
// with one reference owned by the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace eng {

class Image : public Ref {
public:
    // Largest accepted width or height, in pixels.
    static constexpr int kMaxSide = 16384;

    // An empty image, autoreleased.
    static Image* create() { return make<Image>(); }
    Image() = default;

    // Decodes a file: a relative name goes through Files::fullPath (asset roots and search
    // paths), an absolute path is used as it is.
    bool initWithImageFile(const std::string& name);
    // Decodes PNG or JPEG bytes held in memory. `label` only names the data in log lines. A
    // picture wider or taller than maxSide (clamped to 1..kMaxSide) is refused like one past
    // kMaxSide, before its pixels are allocated: callers decoding outside data pass their bound.
    bool initWithImageData(const uint8_t* bytes, size_t length, const std::string& label = "<memory>",
                           int maxSide = kMaxSide);
    // Copies w*h RGBA8888 pixels given top-down. w or h <= 0 (or null pixels) gives an empty image
    // and false.
    bool initWithRawData(const uint8_t* rgba, int w, int h);
    // w x h pixels, every one set to `fill`.
    bool initWithColor(int w, int h, Color4B fill);
    // Back to 0x0.
    void clear();

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    // Writable pixels (null when empty); the size never changes through this pointer.
    uint8_t* data() { return pixels_.empty() ? nullptr : pixels_.data(); }
    const uint8_t* data() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    size_t dataLength() const { return pixels_.size(); }

    // Pixel at column x, row y counted from the top; (0,0,0,0) outside the image.
    Color4B pixel(int x, int y) const;
    void setPixel(int x, int y, Color4B c);

    // Full path of the file this image was last decoded from ("" for other sources).
    const std::string& filePath() const { return path_; }

    // zlib compression levels for savePng: the default (6) and the fastest (the play-through's
    // screenshots: about three times faster to write, files a third larger). 9 is the smallest.
    static constexpr int kPngDefaultCompression = -1;
    static constexpr int kPngFastestCompression = 1;

    // Writes an 8-bit RGBA PNG to `fullPath` as it is (no lookup, the folder must exist),
    // deflated at `compressionLevel` (-1, or 1 to 9; other values are taken as -1).
    // False (and a log line) for an empty image or when the file cannot be written; a partly
    // written file is removed.
    bool savePng(const std::string& fullPath, int compressionLevel = kPngDefaultCompression) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    std::string path_;
};

}  // namespace eng
