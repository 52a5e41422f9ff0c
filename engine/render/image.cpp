/*
 * Fills an Image from a file, encoded bytes, raw pixels or a single colour, gives access to its
 * pixels and writes it out as PNG. Each init method empties the object first, so a refused input
 * leaves a 0x0 image instead of the previous picture. File loading goes through the in-memory
 * decoder, which picks the codec from the bytes. The size fields are set only once the input has
 * been accepted, so they agree with the pixel buffer.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cstring>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/render/image_codec.h"

namespace eng {

bool Image::initWithImageFile(const std::string& name) {
    clear();
    const std::string path = Files::get().fullPath(name);
    if (path.empty()) {
        logWrite(LogLevel::Warn, "image", "image file not found: %s", name.c_str());
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!Files::get().readBytes(path, bytes)) {
        logWrite(LogLevel::Warn, "image", "cannot read image file: %s", path.c_str());
        return false;
    }
    if (!initWithImageData(bytes.data(), bytes.size(), path)) return false;
    // Set only after decoding, because initWithImageData() clears path_ on entry; set any earlier,
    // it would be lost.
    path_ = path;
    return true;
}

bool Image::initWithImageData(const uint8_t* bytes, size_t length, const std::string& label, int maxSide) {
    clear();
    // A limit of 0 or below becomes 1, and one above kMaxSide becomes kMaxSide.
    maxSide = std::max(1, std::min(maxSide, kMaxSide));
    if (!bytes || length == 0) {
        logWrite(LogLevel::Warn, "image", "cannot decode %s: no data", label.c_str());
        return false;
    }
    std::string error;
    bool ok = false;
    int w = 0, h = 0;
    if (codec::isPng(bytes, length)) {
        ok = codec::decodePng(bytes, length, maxSide, pixels_, w, h, error);
    } else if (codec::isJpeg(bytes, length)) {
        ok = codec::decodeJpeg(bytes, length, maxSide, pixels_, w, h, error);
    } else {
        error = "not a PNG or JPEG picture";
    }
    if (!ok) {
        // The decoders are handed pixels_ itself, so a failed decode may have left data there;
        // empty() looks only at that buffer.
        clear();
        logWrite(LogLevel::Warn, "image", "cannot decode %s: %s", label.c_str(), error.c_str());
        return false;
    }
    width_ = w;
    height_ = h;
    return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int w, int h) {
    clear();
    if (!rgba || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
    // With both sides capped at 16384, the byte count is at most 2^30.
    pixels_.assign(rgba, rgba + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    width_ = w;
    height_ = h;
    return true;
}

bool Image::initWithColor(int w, int h, Color4B fill) {
    clear();
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
    width_ = w;
    height_ = h;
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    const uint8_t px[4] = {fill.r, fill.g, fill.b, fill.a};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
    return true;
}

void Image::clear() {
    width_ = height_ = 0;
    pixels_.clear();
    // clear() on a vector keeps its capacity; this asks for the memory back too.
    pixels_.shrink_to_fit();
    path_.clear();
}

Color4B Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    // Four bytes per pixel, rows unpadded: in an image 10 wide, (3, 2) starts at byte (2 * 10 + 3)
    // * 4 = 92.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, Color4B c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

bool Image::savePng(const std::string& fullPath, int compressionLevel) const {
    // Level 0 also falls back to the default.
    if (compressionLevel < 1 || compressionLevel > 9) compressionLevel = kPngDefaultCompression;
    std::string error;
    if (empty()) {
        error = "empty image";
    } else if (codec::encodePngFile(fullPath, pixels_.data(), width_, height_, error, compressionLevel)) {
        return true;
    }
    logWrite(LogLevel::Warn, "image", "cannot save PNG %s: %s", fullPath.c_str(), error.c_str());
    return false;
}

}  // namespace eng
