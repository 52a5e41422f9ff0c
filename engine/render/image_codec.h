// Internal to the render module: the PNG and JPEG codecs behind Image.
//
// The decoders answer RGBA8888 rows top-down in `out` (resized to 4*w*h) or false with a short
// reason in `error`; they never throw, never abort and free everything they took on every path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
namespace codec {

bool isPng(const uint8_t* bytes, size_t length);
bool isJpeg(const uint8_t* bytes, size_t length);

bool decodePng(const uint8_t* bytes, size_t length, int maxSide, std::vector<uint8_t>& out, int& w, int& h,
               std::string& error);
bool decodeJpeg(const uint8_t* bytes, size_t length, int maxSide, std::vector<uint8_t>& out, int& w, int& h,
                std::string& error);

// Writes w*h RGBA8888 pixels (rows top-down) as an 8-bit RGBA PNG file, deflated at zlib's
// compression level (-1 its default, 1 fastest .. 9 smallest); level 1 also filters every row
// the same cheap way instead of searching for the best filter.
bool encodePngFile(const std::string& path, const uint8_t* rgba, int w, int h, std::string& error,
                   int compressionLevel);

}  // namespace codec
}  // namespace eng
