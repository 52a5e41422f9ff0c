/*
 * Opens font files with FreeType and HarfBuzz side by side and renders single glyphs to 8-bit
 * coverage. FontFace::open looks a face up in the process-wide FaceStore, which loads it on the
 * first request and owns it from then on. Each face carries its current FreeType size, so
 * rasterize changes the face even though the font data stays the same.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>
#include <memory>
#include <utility>

namespace eng {

// The process-wide store. Faces close before the FreeType library at exit.
struct FaceStore {
    FT_Library library = nullptr;
    bool libraryFailed = false;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces;  // null: failed to open

    // FT_Done_FreeType also frees faces still open, and members are destroyed only after this
    // body. Without the explicit clear, ~FontFace would release its FT_Face a second time.
    ~FaceStore() {
        faces.clear();
        if (library) FT_Done_FreeType(library);
    }

    static FaceStore& get() {
        static FaceStore store;
        return store;
    }

    std::unique_ptr<FontFace> load(const std::string& path, int index) {
        if (!library && !libraryFailed && FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            libraryFailed = true;
        }
        if (!library) return nullptr;
        FT_Face ft = nullptr;
        if (FT_New_Face(library, path.c_str(), index, &ft) != 0 || !ft) return nullptr;
        // Rejecting a zero em size keeps the metric divisions below valid.
        if (!FT_IS_SCALABLE(ft) || ft->units_per_EM == 0) {
            FT_Done_Face(ft);
            return nullptr;
        }
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
        if (!blob) {
            FT_Done_Face(ft);
            return nullptr;
        }
        // Each HarfBuzz object holds a reference on the one it was made from, so the local
        // references can go at once and the font alone keeps face and blob alive.
        hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
        hb_blob_destroy(blob);
        hb_font_t* font = hb_font_create(face);
        hb_face_destroy(face);
        std::unique_ptr<FontFace> f(new FontFace());
        f->path_ = path;
        f->index_ = index;
        f->ft_ = ft;
        f->hb_ = font;
        // FreeType's descender is normally negative, hence the sign change. With em 1000, ascender
        // 800, descender -200 and height 1100, the results are 0.8, 0.2 and a gap of 0.1.
        const float em = static_cast<float>(ft->units_per_EM);
        f->ascender_ = static_cast<float>(ft->ascender) / em;
        f->descender_ = static_cast<float>(-ft->descender) / em;
        const float gap = static_cast<float>(ft->height - ft->ascender + ft->descender) / em;
        f->lineGap_ = gap > 0.f ? gap : 0.f;
        return f;
    }
};

FontFace* FontFace::open(const std::string& path, int index) {
    FaceStore& store = FaceStore::get();
    // The key is the path as spelled, so two spellings of one file open two faces.
    const auto key = std::make_pair(path, index);
    auto it = store.faces.find(key);
    if (it == store.faces.end()) it = store.faces.emplace(key, store.load(path, index)).first;
    return it->second.get();
}

FontFace::~FontFace() {
    if (hb_) hb_font_destroy(hb_);
    if (ft_) FT_Done_Face(static_cast<FT_Face>(ft_));
}

std::string FontFace::label() const { return index_ ? path_ + "#" + std::to_string(index_) : path_; }

// Glyph index 0 is FreeType's answer for a character the font lacks.
bool FontFace::hasGlyph(char32_t cp) const { return FT_Get_Char_Index(static_cast<FT_Face>(ft_), cp) != 0; }

bool FontFace::rasterize(uint32_t glyph, int size64, GlyphBitmap& out) {
    out = GlyphBitmap{};
    FT_Face ft = static_cast<FT_Face>(ft_);
    if (size64 <= 0) return true;
    // At 72 dpi a point equals a pixel, so size64 1536 means 24 pixels per em. The size call is
    // skipped while rasterSize_ matches, which holds only if nothing else resizes this FT_Face.
    if (rasterSize_ != size64) {
        if (FT_Set_Char_Size(ft, 0, size64, 72, 72) != 0) return false;
        rasterSize_ = size64;
    }
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_LIGHT) != 0) return false;
    const FT_Bitmap& bm = ft->glyph->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = ft->glyph->bitmap_left;
    out.top = ft->glyph->bitmap_top;
    if (out.width <= 0 || out.height <= 0) {
        out.width = out.height = 0;
        return true;
    }
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        // Rows are copied one by one because the pitch can be larger than the width; the output
        // has no padding.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        uint8_t* dst = out.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width);
        for (int x = 0; x < out.width; ++x) {
            // Mono rows pack eight pixels to a byte, highest bit first: x = 10 reads byte 1 with
            // mask 0x20.
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO) dst[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) dst[x] = row[x];
            else dst[x] = 0;
        }
    }
    return true;
}

}  // namespace eng
