// Test-only JPEG encoder: builds fixture bytes in memory with libjpeg.
#include <cstdio>

#include <jpeglib.h>

#include <cstdlib>

#include "tests/engine/render/render_test_util.h"

namespace eng {
namespace test {

// Compresses a picture into JPEG bytes held in memory. Rows are sampled from fn top to bottom and
// handed to libjpeg one at a time, so only a single uncompressed row exists at once.
std::vector<uint8_t> jpegBytes(int w, int h, bool grey, const std::function<Color4B(int, int)>& fn, int quality) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults are chosen from in_color_space, so that field is set first; jpeg_set_quality
    // then replaces the default quantization tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color4B c = fn(x, y);
            if (grey) {
                row[x] = c.r;
            } else {
                row[x * 3] = c.r;
                row[x * 3 + 1] = c.g;
                row[x * 3 + 2] = c.b;
            }
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer and its size are final only after jpeg_finish_compress. jpeg_destroy_compress
    // leaves that buffer to the caller, hence the separate free.
    std::vector<uint8_t> bytes(out, out + outSize);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

}  // namespace test
}  // namespace eng
