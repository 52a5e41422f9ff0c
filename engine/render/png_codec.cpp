// PNG through libpng. libpng reports errors by calling our error function, which jumps back to
// the setjmp of the step in progress. Each step that may jump lives in its own small function
// holding only trivially destructible locals, so no C++ destructor is ever skipped; buffers are
// owned by the callers and the libpng structures are destroyed on every path. Plain pictures are
// read a row at a time into a buffer that grows with them.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/render/image_codec.h"

namespace eng {
namespace codec {
namespace {

struct PngFailure {
    std::jmp_buf jump;
    char message[256];
};

[[noreturn]] void onPngError(png_structp png, png_const_charp msg) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", msg ? msg : "libpng error");
    std::longjmp(failure->jump, 1);
}

// Warnings (unknown chunks, odd colour profiles) do not stop a decode.
void onPngWarning(png_structp, png_const_charp) {}

struct MemorySource {
    const uint8_t* bytes;
    size_t length;
    size_t pos;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (src->length - src->pos < n) png_error(png, "unexpected end of data");
    std::memcpy(out, src->bytes + src->pos, n);
    src->pos += n;
}

png_structp createReader(PngFailure& failure) {
    if (setjmp(failure.jump)) return nullptr;
    return png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
}

png_structp createWriter(PngFailure& failure) {
    if (setjmp(failure.jump)) return nullptr;
    return png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
}

png_infop createInfo(png_structp png, PngFailure& failure) {
    if (setjmp(failure.jump)) return nullptr;
    return png_create_info_struct(png);
}

// Reads the header and sets the transforms that turn every PNG kind into 8-bit RGBA.
bool readHeader(png_structp png, png_infop info, PngFailure& failure, MemorySource* src, int maxSide, int& w,
                int& h) {
    if (setjmp(failure.jump)) return false;
    png_set_read_fn(png, src, readFromMemory);
    png_set_user_limits(png, static_cast<png_uint_32>(maxSide), static_cast<png_uint_32>(maxSide));
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colorType = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colorType, nullptr, nullptr, nullptr);
    const bool hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (hasTrns) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTrns) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected row layout");
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

// One row of a plain (not interlaced) picture; a row at a time so that a truncated file with a
// huge header fails before its whole buffer was ever allocated.
bool readRow(png_structp png, PngFailure& failure, png_bytep row) {
    if (setjmp(failure.jump)) return false;
    png_read_row(png, row, nullptr);
    return true;
}

bool readAllRows(png_structp png, PngFailure& failure, png_bytep* rows) {
    if (setjmp(failure.jump)) return false;
    png_read_image(png, rows);
    return true;
}

bool readEnd(png_structp png, PngFailure& failure) {
    if (setjmp(failure.jump)) return false;
    png_read_end(png, nullptr);
    return true;
}

bool writeAll(png_structp png, png_infop info, PngFailure& failure, FILE* file, int w, int h, png_bytep* rows,
              int compressionLevel) {
    if (setjmp(failure.jump)) return false;
    png_init_io(png, file);
    png_set_compression_level(png, compressionLevel);
    // At the fastest level libpng's search for the best filter of each row would cost more than
    // the deflating: rows take the "sub" filter alone (nearly as small for rendered frames).
    if (compressionLevel == 1) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool isPng(const uint8_t* bytes, size_t length) {
    return length >= 8 && png_sig_cmp(const_cast<png_bytep>(bytes), 0, 8) == 0;
}

bool decodePng(const uint8_t* bytes, size_t length, int maxSide, std::vector<uint8_t>& out, int& w, int& h,
               std::string& error) {
    out.clear();
    w = h = 0;
    PngFailure failure{};
    png_structp png = createReader(failure);
    if (!png) {
        error = "cannot start the PNG decoder";
        return false;
    }
    png_infop info = createInfo(png, failure);
    bool ok = info != nullptr;
    MemorySource src{bytes, length, 0};
    int width = 0, height = 0;
    if (ok) ok = readHeader(png, info, failure, &src, maxSide, width, height);
    if (ok) {
        const size_t rowBytes = static_cast<size_t>(width) * 4;
        if (png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
            for (int y = 0; ok && y < height; ++y) {
                out.resize(rowBytes * static_cast<size_t>(y + 1));  // grows geometrically
                ok = readRow(png, failure, out.data() + rowBytes * static_cast<size_t>(y));
            }
        } else {
            out.resize(rowBytes * static_cast<size_t>(height));
            std::vector<png_bytep> rows(static_cast<size_t>(height));
            for (int y = 0; y < height; ++y) rows[static_cast<size_t>(y)] = out.data() + rowBytes * static_cast<size_t>(y);
            ok = readAllRows(png, failure, rows.data());
        }
        if (ok) ok = readEnd(png, failure);
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok) {
        out.clear();
        error = failure.message[0] ? failure.message : "cannot decode PNG";
        return false;
    }
    w = width;
    h = height;
    return true;
}

bool encodePngFile(const std::string& path, const uint8_t* rgba, int w, int h, std::string& error,
                   int compressionLevel) {
    if (!rgba || w <= 0 || h <= 0) {
        error = "empty image";
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot open for writing";
        return false;
    }
    PngFailure failure{};
    png_structp png = createWriter(failure);
    png_infop info = png ? createInfo(png, failure) : nullptr;
    bool ok = png && info;
    if (ok) {
        std::vector<png_bytep> rows(static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
            rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgba + static_cast<size_t>(y) * w * 4);
        ok = writeAll(png, info, failure, file, w, h, rows.data(), compressionLevel);
    }
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    if (std::fclose(file) != 0) ok = false;
    if (!ok) {
        std::remove(path.c_str());
        error = failure.message[0] ? failure.message : "cannot write PNG";
        return false;
    }
    return true;
}

}  // namespace codec
}  // namespace eng
