// FontLibrary: the engine's fonts, a service (one per engine, gone at Engine::reset).
//
//   FontLibrary& fonts = FontLibrary::instance();
//   const FontFamily& family = fonts.family("fonts/round.ttf");
//   FontFace* face = fonts.faceFor(family, ScriptChain::Arabic, U'\u0645');
//
// On first use it reads the font table kTableFile through Files (see font_table.h). A missing
// or invalid table is logged once and the built-in table is used. A family's font files are
// opened when the family is first asked for (through FontFace's process-wide store).
//
// Fallbacks, each logged once per engine (tag "fonts"), never a crash:
//   - a font name the table lacks: "unknown font NAME: using family F";
//   - a font file that is missing or unreadable: "missing font: PATH (family F)"; the chain goes on
//     without it;
//   - a character no font of the family has: "missing glyph U+XXXX (family F)"; it is drawn with the
//     first font of its chain (whose missing-glyph box shows);
//   - a family without any usable font: "no usable font in family F"; its characters come from the
//     default family, and when that has none either they are laid out as boxes (text_layout.h).
// faceFor() looks for the character in the chain of its script, then the family's default chain,
// then the family's other chains, then the default family the same way.
//
// The glyph cache: one cache per face and pixel size, holding each glyph rasterised once as a
// texture (white, coverage as alpha) that the canvas draws tinted. Sizes above kMaxRasterSize are
// rasterised at that size and drawn scaled. purge() (Engine::purgeCachedData) empties the caches.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/text/font_face.h"
#include "engine/text/font_table.h"

struct hb_buffer_t;

namespace eng {

struct FontFamily {
    std::string name;
    std::array<std::vector<FontFace*>, static_cast<size_t>(ScriptChain::Count)> chains;
    const std::vector<FontFace*>& chain(ScriptChain c) const { return chains[static_cast<size_t>(c)]; }
    // The first face of the default chain, else of any chain; null when the family has none.
    FontFace* primary() const;
};

// A cached glyph; `texture` is null for a glyph without pixels. Placement as in GlyphBitmap, in
// pixels of the raster size.
struct CachedGlyph {
    RefPtr<Texture> texture;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class FontLibrary : public Service {
public:
    static constexpr const char* kTableFile = "fonts/fonts.json";
    static constexpr int kMaxRasterSize = 256;  // pixels per em

    static FontLibrary& instance() { return Engine::instance().service<FontLibrary>(); }

    // The table in use (loaded on first call).
    const FontTable& table();

    const FontFamily& family(const std::string& fontName);
    // Null only when neither the family nor the default family has any usable font.
    FontFace* faceFor(const FontFamily& family, ScriptChain chain, char32_t cp);

    // The cached glyph of `face` at `size64` / 64 pixels per em (at most kMaxRasterSize), rasterised
    // on first request; null when FreeType cannot load it.
    const CachedGlyph* glyph(FontFace* face, int size64, uint32_t glyph);
    // Glyphs held in all caches, and glyphs rasterised since the engine started.
    size_t cachedGlyphCount() const;
    size_t rasterizedGlyphCount() const { return rasterized_; }

    void purge() override;

    // One HarfBuzz buffer that text layout reuses (it keeps its storage between texts).
    hb_buffer_t* shapingBuffer();
    FontLibrary() = default;
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

private:
    const FontFamily& resolve(const std::string& familyName);
    FontFace* search(const FontFamily& family, ScriptChain chain, char32_t cp) const;

    bool loaded_ = false;
    FontTable table_;
    std::map<std::string, std::unique_ptr<FontFamily>> families_;  // by family name
    std::map<std::string, const FontFamily*> byFontName_;
    std::set<std::string> loggedMissingFiles_;
    std::set<std::pair<std::string, char32_t>> loggedMissingGlyphs_;
    std::map<std::pair<FontFace*, int>, std::unordered_map<uint32_t, CachedGlyph>> glyphs_;
    size_t rasterized_ = 0;
    hb_buffer_t* buffer_ = nullptr;
};

}  // namespace eng
