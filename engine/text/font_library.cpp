/*
 * Finds a face for each character and keeps rasterised glyphs as textures. A font name leads
 * through the table to a family, whose files resolve opens once; faceFor then picks a face from
 * its chains or the default family's, and glyph renders from that face. Families last as long as
 * the library, while purge drops the glyph caches, so a CachedGlyph pointer must not be kept
 * across it.
 */
#include "engine/text/font_library.h"

#include <hb.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace eng {

namespace {
constexpr const char* kTag = "fonts";
}

FontFace* FontFamily::primary() const {
    if (!chain(ScriptChain::Default).empty()) return chain(ScriptChain::Default).front();
    for (const auto& c : chains)
        if (!c.empty()) return c.front();
    return nullptr;
}

const FontTable& FontLibrary::table() {
    if (loaded_) return table_;
    // Set before loading, so a missing or bad table is tried and logged only once.
    loaded_ = true;
    Files& files = Files::get();
    std::string text, error;
    if (!files.exists(kTableFile)) {
        logWrite(LogLevel::Warn, kTag, "missing font table %s: using the built-in table", kTableFile);
        table_ = builtInFontTable();
    } else if (!files.readText(kTableFile, text) || !parseFontTable(text, table_, error)) {
        logWrite(LogLevel::Warn, kTag, "bad font table %s: %s: using the built-in table", kTableFile,
                 error.empty() ? "unreadable" : error.c_str());
        table_ = builtInFontTable();
    }
    return table_;
}

// Reads table_ directly, so table() must have run before; both callers see to that. A family the
// table lacks, or one without fonts, is stored with empty chains, so its warning is not repeated.
// The unique_ptr keeps each family's address fixed as the map grows, which byFontName_ relies on.
const FontFamily& FontLibrary::resolve(const std::string& familyName) {
    auto it = families_.find(familyName);
    if (it != families_.end()) return *it->second;
    auto fam = std::make_unique<FontFamily>();
    fam->name = familyName;
    const auto spec = table_.families.find(familyName);
    if (spec != table_.families.end()) {
        Files& files = Files::get();
        for (size_t c = 0; c < fam->chains.size(); ++c) {
            for (const FontFileRef& ref : spec->second.chains[c]) {
                const std::string path = files.fullPath(ref.file);
                FontFace* face = path.empty() ? nullptr : FontFace::open(path, ref.index);
                if (face) {
                    fam->chains[c].push_back(face);
                    continue;
                }
                const std::string label = ref.index ? ref.file + "#" + std::to_string(ref.index) : ref.file;
                // insert().second is true only for a new label, so a missing file listed by two
                // families is reported for the first one resolved.
                if (loggedMissingFiles_.insert(label).second)
                    logWrite(LogLevel::Warn, kTag, "missing font: %s (family %s)", label.c_str(), familyName.c_str());
            }
        }
    }
    if (!fam->primary()) logWrite(LogLevel::Warn, kTag, "no usable font in family %s", familyName.c_str());
    return *families_.emplace(familyName, std::move(fam)).first->second;
}

const FontFamily& FontLibrary::family(const std::string& fontName) {
    table();
    const auto cached = byFontName_.find(fontName);
    if (cached != byFontName_.end()) return *cached->second;
    bool known = false;
    const std::string familyName = table_.familyOf(fontName, &known);
    if (!known) logWrite(LogLevel::Warn, kTag, "unknown font %s: using family %s", fontName.c_str(), familyName.c_str());
    const FontFamily& fam = resolve(familyName);
    // Several font names may point to one family; caching by name also limits the unknown-font
    // warning to once per name.
    byFontName_[fontName] = &fam;
    return fam;
}

FontFace* FontLibrary::search(const FontFamily& fam, ScriptChain chain, char32_t cp) const {
    for (FontFace* f : fam.chain(chain))
        if (f->hasGlyph(cp)) return f;
    for (FontFace* f : fam.chain(ScriptChain::Default))
        if (f->hasGlyph(cp)) return f;
    for (size_t c = 0; c < fam.chains.size(); ++c) {
        // Skips the two chains already searched. For Arabic the order is Arabic, Default, Thai,
        // Hangul, Japanese, Han.
        if (c == static_cast<size_t>(chain) || c == static_cast<size_t>(ScriptChain::Default)) continue;
        for (FontFace* f : fam.chains[c])
            if (f->hasGlyph(cp)) return f;
    }
    return nullptr;
}

FontFace* FontLibrary::faceFor(const FontFamily& fam, ScriptChain chain, char32_t cp) {
    if (FontFace* f = search(fam, chain, cp)) return f;
    // The default family gets no fallback to itself, which would only repeat the search. The
    // table() call also guarantees that table_ is loaded before resolve uses it.
    const FontFamily* fallback = fam.name == table().defaultFamily ? nullptr : &resolve(table_.defaultFamily);
    if (fallback)
        if (FontFace* f = search(*fallback, chain, cp)) return f;
    // From here on no face has the character, so the choice only decides whose missing-glyph box
    // appears; the family's own fonts come before the fallback's.
    FontFace* shown = !fam.chain(chain).empty() ? fam.chain(chain).front() : fam.primary();
    if (!shown && fallback) shown = !fallback->chain(chain).empty() ? fallback->chain(chain).front() : fallback->primary();
    if (shown && loggedMissingGlyphs_.insert({fam.name, cp}).second)
        logWrite(LogLevel::Warn, kTag, "missing glyph U+%04X (family %s)", static_cast<unsigned>(cp), fam.name.c_str());
    return shown;
}

const CachedGlyph* FontLibrary::glyph(FontFace* face, int size64, uint32_t glyph) {
    // Clamping before the lookup lets all larger sizes share one cache: 300 and 512 pixels both
    // use 256. The caller has to scale the bitmap and its placement, by 2 for 512.
    size64 = std::min(size64, kMaxRasterSize * 64);
    auto& cache = glyphs_[{face, size64}];
    const auto hit = cache.find(glyph);
    if (hit != cache.end()) return &hit->second;
    GlyphBitmap bm;
    // A failure is not cached, so the next request tries again.
    if (!face->rasterize(glyph, size64, bm)) return nullptr;
    ++rasterized_;
    CachedGlyph g;
    g.left = bm.left;
    g.top = bm.top;
    g.width = bm.width;
    g.height = bm.height;
    if (bm.width > 0 && bm.height > 0) {
        // Colour stays white and is not multiplied by alpha: coverage 128 becomes 255, 255, 255,
        // 128.
        std::vector<uint8_t> rgba(bm.coverage.size() * 4);
        for (size_t i = 0; i < bm.coverage.size(); ++i) {
            rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
            rgba[i * 4 + 3] = bm.coverage[i];
        }
        g.texture = RefPtr<Texture>::adopt(new Texture());
        g.texture->initWithPixels(rgba.data(), bm.width, bm.height);
    }
    // Pointers to unordered_map elements survive rehashing, so glyphs returned earlier stay valid
    // as the cache grows.
    return &cache.emplace(glyph, std::move(g)).first->second;
}

size_t FontLibrary::cachedGlyphCount() const {
    size_t n = 0;
    for (const auto& c : glyphs_) n += c.second.size();
    return n;
}

// Families, faces and the rasterized_ total are kept; glyphs asked for again are rendered and
// counted anew.
void FontLibrary::purge() { glyphs_.clear(); }

// The library owns the buffer, so callers must not destroy it. It is not cleared here and may
// still hold the previous text.
hb_buffer_t* FontLibrary::shapingBuffer() {
    if (!buffer_) buffer_ = hb_buffer_create();
    return buffer_;
}

// Faces are not released here, since FontFace's store owns them and they outlive the library.
FontLibrary::~FontLibrary() {
    if (buffer_) hb_buffer_destroy(buffer_);
}

}  // namespace eng
