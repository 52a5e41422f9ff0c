// Writes small JPEG pictures into a folder as seeds for image_fuzz (the asset pack holds PNGs
// only): baseline colour, grey, progressive, with restart markers, and 4:2:0 odd-sized.
// Usage: image_seeds FOLDER. Exit status 1 when a file cannot be written.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

// One seed picture: name is the file name without its extension, and restartRows counts rows of
// JPEG coding blocks between restart markers, 0 for none.
struct Kind {
    const char* name;
    int w, h;
    bool grey, progressive;
    int restartRows;
};

// Returns false when the file cannot be opened or closed; errors inside libjpeg go to its standard
// handler, which ends the process.
bool write(const std::string& path, const Kind& k) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // Set before jpeg_create_compress(), which already reports through it.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = static_cast<JDIMENSION>(k.w);
    info.image_height = static_cast<JDIMENSION>(k.h);
    info.input_components = k.grey ? 1 : 3;
    info.in_color_space = k.grey ? JCS_GRAYSCALE : JCS_RGB;
    // Needs the input colour space, and resets the other settings, so quality, progression and
    // restarts follow it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    if (k.progressive) jpeg_simple_progression(&info);
    info.restart_in_rows = k.restartRows;
    jpeg_start_compress(&info, TRUE);
    const int comps = info.input_components;
    std::vector<JSAMPLE> row(static_cast<size_t>(k.w) * comps);
    // jpeg_write_scanlines() advances next_scanline, which ends the loop.
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        // A gradient wrapping at 256: x 15, y 0, component 1 gives 240 + 80 = 320, stored as 64.
        for (int x = 0; x < k.w; ++x)
            for (int c = 0; c < comps; ++c) row[static_cast<size_t>(x * comps + c)] = static_cast<JSAMPLE>((x * 16 + y * 8 + c * 80) & 255);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: image_seeds FOLDER\n");
        return 2;
    }
    // Colour is coded in 16 x 16 blocks by default, so 16 x 32 has two block rows with a restart
    // between them, and 13 x 7 fills only part of one.
    const Kind kinds[] = {
        {"baseline", 16, 16, false, false, 0},
        {"grey", 8, 8, true, false, 0},
        {"progressive", 24, 8, false, true, 0},
        {"restarts", 16, 32, false, false, 1},
        {"odd_size", 13, 7, false, false, 0},
    };
    for (const Kind& k : kinds) {
        // The folder must exist already; the first failure stops the run and leaves earlier files
        // in place.
        if (!write(std::string(argv[1]) + "/" + k.name + ".jpg", k)) {
            std::fprintf(stderr, "image_seeds: cannot write %s\n", k.name);
            return 1;
        }
    }
    return 0;
}
