// JPEG through libjpeg(-turbo). Fatal errors and warnings both jump back to the setjmp of the
// step in progress: a warning means damaged data (a truncated file only warns and pads the
// picture with grey), and a damaged picture is refused rather than shown half grey. As in the
// PNG codec, each step that may jump is a small function with trivially destructible locals and
// the decompressor is destroyed on every path.
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

#include "engine/render/image_codec.h"

namespace eng {
namespace codec {
namespace {

struct JpegFailure {
    jpeg_error_mgr manager;  // first member: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onJpegError(j_common_ptr info) {
    auto* failure = reinterpret_cast<JpegFailure*>(info->err);
    (*info->err->format_message)(info, failure->message);
    std::longjmp(failure->jump, 1);
}

void onJpegMessage(j_common_ptr info, int level) {
    if (level < 0) onJpegError(info);  // warnings are damage; trace messages are ignored
}

bool readHeader(jpeg_decompress_struct& info, JpegFailure& failure, const uint8_t* bytes, size_t length,
                int maxSide, int& w, int& h, bool& created) {
    if (setjmp(failure.jump)) return false;
    jpeg_create_decompress(&info);
    created = true;
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(length));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > static_cast<JDIMENSION>(maxSide) || info.image_height > static_cast<JDIMENSION>(maxSide)) {
        std::snprintf(failure.message, sizeof failure.message, "picture larger than %d pixels", maxSide);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (info.output_components != 4) {
        std::snprintf(failure.message, sizeof failure.message, "unexpected output layout");
        return false;
    }
    w = static_cast<int>(info.output_width);
    h = static_cast<int>(info.output_height);
    return true;
}

// One scanline; a line at a time so that a truncated file with a huge header fails before its
// whole buffer was ever allocated.
bool readRow(jpeg_decompress_struct& info, JpegFailure& failure, uint8_t* row) {
    if (setjmp(failure.jump)) return false;
    JSAMPROW rows[1] = {row};
    return jpeg_read_scanlines(&info, rows, 1) == 1;
}

bool finish(jpeg_decompress_struct& info, JpegFailure& failure) {
    if (setjmp(failure.jump)) return false;
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

bool isJpeg(const uint8_t* bytes, size_t length) {
    return length >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool decodeJpeg(const uint8_t* bytes, size_t length, int maxSide, std::vector<uint8_t>& out, int& w, int& h,
                std::string& error) {
    out.clear();
    w = h = 0;
    jpeg_decompress_struct info;
    std::memset(&info, 0, sizeof info);
    JpegFailure failure;
    std::memset(&failure, 0, sizeof failure);
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = onJpegError;
    failure.manager.emit_message = onJpegMessage;

    bool created = false;
    int width = 0, height = 0;
    bool ok = readHeader(info, failure, bytes, length, maxSide, width, height, created);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; ok && y < height; ++y) {
        out.resize(rowBytes * static_cast<size_t>(y + 1));  // grows geometrically
        ok = readRow(info, failure, out.data() + rowBytes * static_cast<size_t>(y));
    }
    if (ok) ok = finish(info, failure);
    if (created) jpeg_destroy_decompress(&info);
    if (!ok) {
        out.clear();
        error = failure.message[0] ? failure.message : "cannot decode JPEG";
        return false;
    }
    w = width;
    h = height;
    return true;
}

}  // namespace codec
}  // namespace eng
