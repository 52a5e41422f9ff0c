// FontFace: one face of a font file, opened with FreeType (rasterising) and HarfBuzz (shaping).
//
// Faces are immutable font data, so they live in a process-wide store: opened on first request,
// shared by every engine instance and closed only at exit. Pointers to them stay valid for the
// life of the process. A file that cannot be opened is remembered as such (open() answers null
// again without touching the disk).
//
// Metrics are the font's horizontal header values in em units (multiply by the font size in
// pixels): ascender above the baseline, descender below it (positive), and the line gap.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct hb_font_t;

namespace eng {

// A rasterised glyph: 8-bit coverage, rows top-down, placed by its bearing from the pen position
// on the baseline (left: pixels right of the pen; top: pixels above the baseline).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

class FontFace {
public:
    // The face `index` of the file at the full path `path`; null when it cannot be opened.
    static FontFace* open(const std::string& path, int index);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return path_; }
    int index() const { return index_; }
    // "path" or "path#index".
    std::string label() const;

    bool hasGlyph(char32_t cp) const;
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }
    float lineGap() const { return lineGap_; }

    // The HarfBuzz font, its scale left to the caller (1/64 pixel units: 64 x size).
    hb_font_t* shaper() const { return hb_; }
    // Renders glyph `glyph` at `size64` / 64 pixels per em (light hinting, grey coverage).
    // False when the glyph cannot be loaded; an empty bitmap (a space) is true.
    bool rasterize(uint32_t glyph, int size64, GlyphBitmap& out);

private:
    FontFace() = default;
    friend struct FaceStore;

    std::string path_;
    int index_ = 0;
    void* ft_ = nullptr;  // FT_Face
    hb_font_t* hb_ = nullptr;
    int rasterSize_ = -1;  // the size the FreeType face is set to
    float ascender_ = 0.f, descender_ = 0.f, lineGap_ = 0.f;
};

}  // namespace eng
