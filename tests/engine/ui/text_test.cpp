// Text: glyphs drawn from the fonts in every script, sizes from the font's metrics, wrapping,
// raw bytes, alignment, colour and the glyph cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/text/font_library.h"
#include "engine/ui/text.h"
#include "tests/support/font_file.h"
#include "widget_test_support.h"

using namespace eng;

namespace {

class TextTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Files::get().addAssetRoot(HC_ASSET_DIR);  // the pack's font table
    }
};

// The box around the pixels a draw covered (alpha > 0), in canvas pixels; count 0 when none.
struct Ink {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int count = 0;
};
Ink inkOf(const Canvas& c) {
    Ink ink;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y).a > 0) {
                ink.x0 = std::min(ink.x0, x);
                ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x + 1);
                ink.y1 = std::max(ink.y1, y + 1);
                ++ink.count;
            }
    return ink;
}

// Draws the text at (margin, margin) on a canvas `margin` larger on every side.
Canvas drawWithMargin(Text* t, int margin) {
    const Size s = t->getContentSize();
    Canvas canvas(static_cast<int>(s.width) + 2 * margin, static_cast<int>(s.height) + 2 * margin);
    DrawState state;
    state.world.tx = static_cast<float>(margin);
    state.world.ty = static_cast<float>(margin);
    t->draw(canvas, state);
    return canvas;
}

TEST_F(TextTest, EveryScriptDrawsGlyphPixelsInsideItsContentRectangle) {
    struct Case {
        const char* script;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"Latin", "My pony is hurt!"},
        {"Cyrillic", "Мой пони поранился!"},
        {"Vietnamese", "Chú ngựa con bị thương rồi!"},
        {"Arabic", "مهري مصاب! ساعدني"},
        {"Thai", "ม้าแคระของฉันบาดเจ็บ!"},
        {"Chinese", "小马受伤了！"},
        {"Japanese", "ポニーがけがをしちゃった！"},
        {"Korean", "내 조랑말이 다쳤어요!"},
    };
    const int margin = 8;
    for (const Case& c : cases) {
        Text* t = Text::create(c.text, "", 24);
        const Size s = t->getContentSize();
        EXPECT_GT(s.width, 24.f) << c.script;
        const Canvas canvas = drawWithMargin(t, margin);
        const Ink ink = inkOf(canvas);
        EXPECT_GT(ink.count, 200) << c.script;
        // Every inked pixel lies in the content rectangle (one pixel of overhang allowed).
        EXPECT_GE(ink.x0, margin - 1) << c.script;
        EXPECT_GE(ink.y0, margin - 1) << c.script;
        EXPECT_LE(ink.x1, margin + static_cast<int>(std::ceil(s.width)) + 1) << c.script;
        EXPECT_LE(ink.y1, margin + static_cast<int>(std::ceil(s.height)) + 1) << c.script;
        // Glyphs, not boxes: the ink covers well under the whole rectangle.
        EXPECT_LT(ink.count, static_cast<int>(s.width * s.height * 0.6f)) << c.script;
    }
    for (const LogLine& l : logs().lines) ADD_FAILURE() << l.text;
}

TEST_F(TextTest, SizeFollowsTheFontsMetricsOrTheAreaByTheAdaptFlag) {
    test::FontFile noto;
    ASSERT_TRUE(noto.ok());
    Text* t = Text::create("mnmn", "", 20);
    EXPECT_NEAR(t->getContentSize().width, noto.advance(U"mnmn", 20), 0.05f);
    EXPECT_NEAR(t->getContentSize().height, noto.lineHeight(20), 1e-3f);
    t->setFontSize(40);
    EXPECT_NEAR(t->getContentSize().width, noto.advance(U"mnmn", 40), 0.05f);
    EXPECT_NEAR(t->getContentSize().height, noto.lineHeight(40), 1e-3f);
    t->setString("");
    EXPECT_EQ(t->getContentSize(), Size(0, 0));
    EXPECT_FLOAT_EQ(t->renderedHeight(), 0.f);

    // "mnmn mnmn" in an area one word wide: two lines.
    t->setFontSize(20);
    t->setString("mnmn mnmn");
    const float word = noto.advance(U"mnmn", 20);
    t->setTextAreaSize(Size(word + 2, 100));
    t->setIgnoreContentAdapt(false);
    EXPECT_EQ(t->getContentSize(), Size(word + 2, 100));
    EXPECT_EQ(t->lineCount(), 2u);
    EXPECT_NEAR(t->renderedHeight(), 2 * noto.lineHeight(20), 1e-3f);
    t->setIgnoreContentAdapt(true);
    EXPECT_NEAR(t->getContentSize().width, word, 0.05f);
    EXPECT_NEAR(t->getContentSize().height, 2 * noto.lineHeight(20), 1e-3f);
    const Size adapted = t->getContentSize();
    t->setContentSize(Size(500, 500));  // ignored while the size follows the text
    EXPECT_EQ(t->getContentSize(), adapted);
}

TEST_F(TextTest, KeepsRawBytesAndAcceptsACutMultiByteTail) {
    const std::string cut = std::string("ab") + "\xE4\xBD";  // the last character lost its third byte
    Text* t = Text::create(cut, "", 20);
    EXPECT_EQ(t->getString(), cut);
    EXPECT_FLOAT_EQ(t->renderedWidth(), Text::create("ab\xEF\xBF\xBD", "", 20)->renderedWidth());  // "ab" U+FFFD
    t->setString("\x80\xFF" "a");  // a stray continuation and an invalid lead
    EXPECT_FLOAT_EQ(t->renderedWidth(), Text::create("\xEF\xBF\xBD\xEF\xBF\xBD" "a", "", 20)->renderedWidth());
    // The font name maps through the font table: the pack draws "fonts/round.ttf" bold.
    t->setString("mnmn");
    const float regular = t->renderedWidth();
    t->setFontName("fonts/round.ttf");
    EXPECT_EQ(t->getFontName(), "fonts/round.ttf");
    EXPECT_GT(t->renderedWidth(), regular);
}

TEST_F(TextTest, PlacesEachLineByTheAlignmentInTheTextColour) {
    Text* t = Text::create("mm\nmmmm", "", 20);
    const float shortLine = t->lines()[0].width, longLine = t->lines()[1].width, lineH = t->lineHeight();
    t->setTextColor(Color4B(255, 0, 0, 255));
    t->setIgnoreContentAdapt(false);
    t->setTextAreaSize(Size(200, 4 * lineH));
    struct Case {
        TextHAlign h;
        TextVAlign v;
        float left;    // of the short first line
        float bottom;  // of the two-line block
    };
    const std::vector<Case> cases = {
        {TextHAlign::Left, TextVAlign::Top, 0, 2 * lineH},
        {TextHAlign::Right, TextVAlign::Bottom, 200 - shortLine, 0},
        {TextHAlign::Center, TextVAlign::Center, (200 - shortLine) / 2, lineH},
    };
    for (const Case& c : cases) {
        t->setHorizontalAlignment(c.h);
        t->setVerticalAlignment(c.v);
        Canvas canvas(200, static_cast<int>(4 * lineH));
        t->draw(canvas, DrawState{});
        // The first line's ink starts at its aligned position (a glyph's side bearing in).
        Ink first;
        {
            Canvas line(200, static_cast<int>(4 * lineH));
            Text* only = Text::create("mm", "", 20);
            only->setTextColor(Color4B(255, 0, 0, 255));
            only->setIgnoreContentAdapt(false);
            only->setTextAreaSize(Size(200, 4 * lineH));
            only->setHorizontalAlignment(c.h);
            only->setVerticalAlignment(TextVAlign::Top);
            only->draw(line, DrawState{});
            first = inkOf(line);
        }
        EXPECT_NEAR(static_cast<float>(first.x0), c.left + 1.5f, 2.f);
        const Ink ink = inkOf(canvas);
        EXPECT_GE(static_cast<float>(ink.y0), c.bottom - 1.f);
        EXPECT_LE(static_cast<float>(ink.y1), c.bottom + 2 * lineH + 1.f);
        EXPECT_NEAR(static_cast<float>(ink.x1 - ink.x0), longLine, 3.f);
    }
    // Stems are fully covered: there the pixel is the text colour.
    Canvas canvas(200, static_cast<int>(4 * lineH));
    t->draw(canvas, DrawState{});
    int full = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) full += canvas.pixel(x, y) == Color4B(255, 0, 0, 255);
    EXPECT_GT(full, 50);
    // Opacity and colour of the node multiply in.
    DrawState dim;
    dim.opacity = 128;
    dim.color = Color3B(255, 255, 0);
    Canvas faded(200, static_cast<int>(4 * lineH));
    t->draw(faded, dim);
    uint8_t maxAlpha = 0;
    for (int y = 0; y < faded.height(); ++y)
        for (int x = 0; x < faded.width(); ++x) maxAlpha = std::max(maxAlpha, faded.pixel(x, y).a);
    EXPECT_EQ(maxAlpha, 128);
    t->setTextColor(Color4B(255, 255, 255, 255));
    Canvas tinted(200, static_cast<int>(4 * lineH));
    t->draw(tinted, DrawState{{}, 255, Color3B(0, 0, 255)});
    bool blue = false;
    for (int y = 0; y < tinted.height() && !blue; ++y)
        for (int x = 0; x < tinted.width() && !blue; ++x) blue = tinted.pixel(x, y) == Color4B(0, 0, 255, 255);
    EXPECT_TRUE(blue);
}

TEST_F(TextTest, ATypedDialogueRasterisesEachGlyphOnce) {
    const std::string full = "My pony is hurt! Please help me.";
    Text* t = Text::create("", "", 26);
    t->setTextAreaSize(Size(400, 110));
    t->setIgnoreContentAdapt(false);
    FontLibrary& fonts = FontLibrary::instance();
    Canvas canvas(400, 110);
    for (size_t n = 1; n <= full.size(); ++n) {  // as the typewriter does: one character more each tick
        t->setString(full.substr(0, n));
        t->draw(canvas, DrawState{});
        t->draw(canvas, DrawState{});
    }
    std::vector<uint32_t> glyphs;
    for (const Text::Line& l : t->lines())
        for (const PlacedGlyph& g : l.glyphs) glyphs.push_back(g.glyph);
    std::sort(glyphs.begin(), glyphs.end());
    glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
    EXPECT_EQ(fonts.rasterizedGlyphCount(), glyphs.size());
    EXPECT_EQ(fonts.cachedGlyphCount(), glyphs.size());
}

}  // namespace
