// The font table and the font library: fallbacks with their one log line each, the glyph cache.
#include <string>
#include <vector>

#include "engine/text/font_face.h"
#include "engine/text/font_library.h"
#include "engine/text/font_table.h"
#include "text_test_support.h"

namespace eng {
namespace {

// Lays out short texts against small font tables written by each test, then compares the widths,
// faces and glyphs with a directly opened font file and counts the log lines. A table has to be in
// place before the first layout or library call that needs it, since that is when it is read.
// Layouts are repeated on purpose: a message must appear once however often its cause recurs. The
// last tests use the asset pack's own table, to check its fonts and to follow glyphs through the
// library's cache.
class FontLibraryTest : public test::TextTest {};

// A std::string, so that it can be joined with the raw string literals of the JSON tables below.
const std::string kNoto = test::kNotoSans;

TEST_F(FontLibraryTest, AMissingFontFallsBackToTheNextOfItsChainWithOneLogLine) {
    useTable(R"({"default": "f", "names": {"": "f"},
                 "families": {"f": {"default": ["/nonexistent/Missing.ttf", ")" + kNoto + R"("]}}})");
    test::FontFile noto;
    for (int i = 0; i < 3; ++i) {
        const TextLayout l = layoutText("mnmn", "", 20, 0);
        ASSERT_EQ(l.lines.size(), 1u);
        ASSERT_FALSE(l.lines[0].glyphs.empty());
        EXPECT_EQ(l.lines[0].glyphs[0].face->path(), kNoto);
        EXPECT_NEAR(l.width(), noto.advance(U"mnmn", 20), 0.05f);
    }
    EXPECT_EQ(logCount("missing font: /nonexistent/Missing.ttf (family f)"), 1u);
    // The total is checked as well as the one message, so any additional complaint fails the test.
    EXPECT_EQ(logs->lines.size(), 1u);
}

TEST_F(FontLibraryTest, UnknownNamesMissingGlyphsAndFontlessFamiliesAreLoggedOnce) {
    useTable(R"({"default": "sans", "names": {"round": "sans", "gone": "gone"},
                 "families": {"sans": {"default": [")" + kNoto + R"("]},
                              "gone": {"default": ["fonts/none.ttf"]}}})");
    // A name the table lacks takes the default family.
    const float width = layoutText("mnmn", "round", 20, 0).width();
    // The second pass must give the same width without logging the unknown name again.
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(layoutText("mnmn", "other.ttf", 20, 0).width(), width);
    EXPECT_EQ(logCount("unknown font other.ttf: using family sans"), 1u);

    // A character no font has is drawn with the chain's first font (its missing-glyph box).
    for (int i = 0; i < 2; ++i) {
        // The literal is split before "b" because a hex escape takes in every hex digit that
        // follows, and b is one.
        const TextLayout l = layoutText("a\xF4\x8F\xBF\xBD" "b", "round", 20, 0);  // U+10FFFD
        ASSERT_EQ(l.lines[0].glyphs.size(), 3u);
        // Glyph 0 is the font's missing-glyph box; it keeps an advance, so the letters around it
        // do not overlap.
        EXPECT_EQ(l.lines[0].glyphs[1].glyph, 0u);
        EXPECT_GT(l.lines[0].glyphs[1].advance, 0.f);
    }
    EXPECT_EQ(logCount("missing glyph U+10FFFD (family sans)"), 1u);

    // A family without a usable font falls back to the default family's fonts for its glyphs.
    EXPECT_FLOAT_EQ(layoutText("mnmn", "gone", 20, 0).width(), width);
    EXPECT_EQ(logCount("missing font: fonts/none.ttf (family gone)"), 1u);
    EXPECT_EQ(logCount("no usable font in family gone"), 1u);
    // One line each for the unknown name, the missing glyph, the missing file and the family
    // without a font.
    EXPECT_EQ(logs->lines.size(), 4u);
}

TEST_F(FontLibraryTest, WithoutAnyFontTextIsLaidOutAsBoxes) {
    useTable(R"({"default": "f", "families": {"f": {"default": ["/nonexistent/a.ttf"], "han": ["/nonexistent/b.ttc"]}}})");
    const TextLayout l = layoutText("ab\xE4\xBD\xA0 c", "", 20, 0);
    ASSERT_EQ(l.lines.size(), 1u);
    // Five characters at size 20: a, b, the space and c take 10 each and the Chinese one 20, 60 in
    // all.
    EXPECT_FLOAT_EQ(l.width(), 10 + 10 + 20 + 10 + 10);  // ASCII 0.5 x size, others 1 x size
    EXPECT_FLOAT_EQ(l.lineHeight, 24.f);
    EXPECT_EQ(l.lines[0].glyphs.size(), 4u);  // the space draws no box
    // Boxes carry no face, so code that walks the glyphs must allow for null here.
    EXPECT_EQ(l.lines[0].glyphs[0].face, nullptr);
    EXPECT_EQ(logCount("no usable font in family f"), 1u);
}

TEST_F(FontLibraryTest, AMissingOrBadTableIsLoggedAndTheBuiltInTableServes) {
    test::FontFile noto;
    const float expected = noto.advance(U"mnmn", 20);
    // No asset root has been added yet, so there is no table file to find.
    EXPECT_NEAR(layoutText("mnmn", "", 20, 0).width(), expected, 0.05f);
    EXPECT_EQ(logCount("missing font table fonts/fonts.json: using the built-in table"), 1u);

    // The reset makes the library load its table afresh. The log capture is not renewed, so lines
    // from both halves of the test are in it.
    Engine::instance().reset();
    useTable(R"({"default": "sans", "families": {"sans": {"latin": []}}})");
    EXPECT_NEAR(layoutText("mnmn", "", 20, 0).width(), expected, 0.05f);
    EXPECT_EQ(logCount("bad font table fonts/fonts.json: families.sans.latin: unknown script chain"), 1u);
}

TEST_F(FontLibraryTest, TableErrorsNameTheirKey) {
    struct Case {
        const char* json;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"[]", "not a JSON object"},
        {R"({"default": "a"})", "families: expected an object of families"},
        {R"({"default": "b", "families": {"a": {"default": ["x.ttf"]}}})", "default: expected the name of a family"},
        {R"({"default": "a", "families": {"a": {"default": "x.ttf"}}})", "families.a.default: expected a list of font files"},
        {R"({"default": "a", "families": {"a": {"han": [{"file": "x.ttc", "index": -1}]}}})",
         "families.a.han: expected a path or {\"file\": PATH, \"index\": N >= 0}"},
        {R"({"default": "a", "names": {"f": "b"}, "families": {"a": {}}})", "names.f: expected the name of a family"},
    };
    for (const Case& c : cases) {
        // A fresh table and error for each case, so nothing carries over from the one before.
        FontTable t;
        std::string error;
        EXPECT_FALSE(parseFontTable(c.json, t, error)) << c.json;
        EXPECT_EQ(error, c.error);
    }
    FontTable pack;
    std::string text, error;
    ASSERT_TRUE(!(text = test::readFileRaw(HC_ASSET_DIR "/fonts/fonts.json")).empty());
    ASSERT_TRUE(parseFontTable(text, pack, error)) << error;
    bool known = false;
    EXPECT_EQ(pack.familyOf("fonts/round.ttf", &known), "sans-bold");
    EXPECT_TRUE(known);
    EXPECT_EQ(pack.familyOf("", &known), "sans");
    EXPECT_EQ(pack.families.at("sans").chain(ScriptChain::Hangul).at(0).index, 1);
}

TEST_F(FontLibraryTest, EveryFontOfThePackTableIsInstalled) {
    usePack();
    FontLibrary& lib = FontLibrary::instance();
    // Called for its side effect: looking up a family tries its fonts, and one that is missing
    // leaves a log line, which the loop below turns into a failure.
    for (const auto& name : lib.table().names) lib.family(name.first);
    EXPECT_EQ(lib.table().families.size(), 2u);
    for (const LogLine& l : logs->lines) ADD_FAILURE() << l.text;
}

TEST_F(FontLibraryTest, GlyphsAreRasterisedOncePerFontAndSize) {
    usePack();
    FontLibrary& lib = FontLibrary::instance();
    const TextLayout l = layoutText("m", "", 20, 0);
    FontFace* face = l.lines[0].glyphs[0].face;
    const uint32_t m = l.lines[0].glyphs[0].glyph;
    // The size is passed in 64ths of a pixel, so 20 becomes 1280.
    const CachedGlyph* g = lib.glyph(face, 20 * 64, m);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->texture, nullptr);
    EXPECT_GT(g->width, 5);
    EXPECT_GT(g->top, 5);
    // A count of 1 after this first request shows that the layout itself rasterised nothing.
    EXPECT_EQ(lib.rasterizedGlyphCount(), 1u);
    EXPECT_EQ(lib.glyph(face, 20 * 64, m), g);
    EXPECT_EQ(lib.rasterizedGlyphCount(), 1u);
    const CachedGlyph* bigger = lib.glyph(face, 40 * 64, m);
    EXPECT_NE(bigger, g);
    EXPECT_GT(bigger->width, g->width);
    EXPECT_EQ(lib.cachedGlyphCount(), 2u);
    // Above the largest raster size the glyph is rasterised at that size (and drawn scaled).
    const CachedGlyph* huge = lib.glyph(face, 5000 * 64, m);
    // Both requests end at the same cache entry, hence the same pointer and only one more
    // rasterisation.
    EXPECT_EQ(huge, lib.glyph(face, FontLibrary::kMaxRasterSize * 64, m));
    EXPECT_LT(huge->height, FontLibrary::kMaxRasterSize);
    // The purge empties the cache, so g, bigger and huge must not be used after it; the face stays
    // usable.
    Engine::instance().purgeCachedData();
    EXPECT_EQ(lib.cachedGlyphCount(), 0u);
    lib.glyph(face, 20 * 64, m);
    // Sizes 20, 40 and the largest make three, and 20 again after the purge makes four: the purge
    // does not set this counter back.
    EXPECT_EQ(lib.rasterizedGlyphCount(), 4u);
}

}  // namespace
}  // namespace eng
