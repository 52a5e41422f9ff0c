// Text layout: metrics from the fonts, line breaking per script, right-to-left runs.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/font_face.h"
#include "engine/text/text_layout.h"
#include "text_test_support.h"

namespace eng {
namespace {

constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

class TextLayoutTest : public test::TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        usePack();
    }
    float widthOf(const std::string& s, float size = 20.f) { return layoutText(s, "", size, 0).width(); }
};

TEST_F(TextLayoutTest, AdvancesAndLineHeightAreTheFontsAtTheSize) {
    test::FontFile noto;
    ASSERT_TRUE(noto.ok());
    for (float size : {10.f, 20.f, 37.5f}) {
        const TextLayout l = layoutText("mnmn", "", size, 0);
        ASSERT_EQ(l.lines.size(), 1u);
        EXPECT_NEAR(l.width(), noto.advance(U"mnmn", size), 0.05f) << size;
        EXPECT_NEAR(l.lineHeight, noto.lineHeight(size), 1e-3f) << size;
        EXPECT_NEAR(l.ascent, noto.ascender(size), 1e-3f) << size;
        EXPECT_NEAR(l.height(), noto.lineHeight(size), 1e-3f);
    }
    // Chinese is drawn from the CJK collection's Simplified Chinese face; every line of the text
    // then reaches from the higher ascender to the deeper descender of the two fonts.
    test::FontFile sc(kCjk, 2);
    ASSERT_TRUE(sc.ok());
    const TextLayout han = layoutText("小马\nab", "", 20, 0);
    ASSERT_EQ(han.lines.size(), 2u);
    EXPECT_NEAR(han.lines[0].width, sc.advance(U"小马", 20), 0.05f);
    const float lineHeight = std::max(sc.ascender(20), noto.ascender(20)) + std::max(sc.descender(20), noto.descender(20));
    EXPECT_GT(lineHeight, noto.lineHeight(20) + 1.f);
    EXPECT_NEAR(han.lineHeight, lineHeight, 1e-3f);
    EXPECT_NEAR(han.ascent, std::max(sc.ascender(20), noto.ascender(20)), 1e-3f);
    EXPECT_NEAR(han.height(), 2 * lineHeight, 1e-3f);
    EXPECT_EQ(han.lines[0].glyphs[0].face->index(), 2);
    // With kana in the text, its Han characters come from the Japanese face.
    const TextLayout ja = layoutText("手当てを", "", 20, 0);
    EXPECT_EQ(ja.lines[0].glyphs[0].face->index(), 0);
    EXPECT_EQ(layoutText("치료", "", 20, 0).lines[0].glyphs[0].face->index(), 1);
}

TEST_F(TextLayoutTest, EmptyTextHasNoLinesAndNewlinesMakeLines) {
    EXPECT_TRUE(layoutText("", "", 20, 0).lines.empty());
    EXPECT_EQ(lineTexts(layoutText("ab\ncd", "", 20, 0), "ab\ncd"), (std::vector<std::string>{"ab", "cd"}));
    const TextLayout trailing = layoutText("ab\n", "", 20, 0);
    EXPECT_EQ(lineTexts(trailing, "ab\n"), (std::vector<std::string>{"ab", ""}));
    EXPECT_TRUE(trailing.lines[1].glyphs.empty());
    EXPECT_EQ(layoutText("\n\n", "", 20, 0).lines.size(), 3u);
}

struct WrapCase {
    const char* label;
    std::string text;
    std::string measure;  // the width is this text's width plus `extra`
    float extra;
    std::vector<std::string> lines;
};

TEST_F(TextLayoutTest, BreaksBeforeTheWordOrCharacterThatWouldCrossTheWidth) {
    const std::vector<WrapCase> cases = {
        {"words that fit exactly stay", "aaa bbb ccc", "aaa bbb", 0.f, {"aaa bbb ", "ccc"}},
        {"a word that would cross goes down", "aaa bbb aaa", "aaa bbb", -1.f, {"aaa ", "bbb ", "aaa"}},
        {"spaces at the wrap hang", "aaa     aaa", "aaa", 0.5f, {"aaa     ", "aaa"}},
        {"no width, no wrap", "aaa bbb ccc", "", 0.f, {"aaa bbb ccc"}},
        {"a word wider than the area breaks where it crosses", "abcdefgh", "abcde", 0.5f, {"abcde", "fgh"}},
        {"a character wider than the area still gets a line", "WW", "W", -5.f, {"W", "W"}},
        {"Chinese breaks between any characters", "小马受伤了", "小马", 0.5f, {"小马", "受伤", "了"}},
        {"no line starts with closing punctuation", "小马。快来", "小马", 0.f, {"小", "马。", "快来"}},
        {"Korean words break at any syllable", "조랑말이 다쳤어요", "조랑", 0.5f, {"조랑", "말이 ", "다쳤", "어요"}},
        {"Latin before Chinese may break at the script change", "OK小马", "小马", 0.5f, {"OK", "小马"}},
    };
    for (const WrapCase& c : cases) {
        const float width = c.measure.empty() ? 0.f : widthOf(c.measure) + c.extra;
        const TextLayout l = layoutText(c.text, "", 20, width);
        EXPECT_EQ(lineTexts(l, c.text), c.lines) << c.label;
        for (const TextLine& line : l.lines) {
            if (width > 0 && line.glyphs.size() > 1) {
                EXPECT_LE(line.width, width + 1e-3f) << c.label;
            }
        }
    }
    // Hanging spaces add no width and draw nothing.
    const TextLayout hang = layoutText("aaa     aaa", "", 20, widthOf("aaa") + 0.5f);
    EXPECT_NEAR(hang.lines[0].width, widthOf("aaa"), 1e-3f);
    EXPECT_EQ(hang.lines[0].glyphs.size(), 3u);
}

TEST_F(TextLayoutTest, ThaiBreaksBetweenClustersOnly) {
    // Marks (above and below) and vowels written after a consonant never start a line; vowels
    // written before one never end a line.
    const std::string text = "ม้าแคระของฉันบาดเจ็บ! ช่วยฉันรักษามันหน่อยนะ";
    auto isMark = [](char32_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); };
    auto decode = [](const std::string& s) {
        std::u32string out;
        for (size_t i = 0; i < s.size();) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
            for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            out += cp;
            i += n;
        }
        return out;
    };
    for (float width : {40.f, 60.f, 90.f}) {
        const TextLayout l = layoutText(text, "", 20, width);
        ASSERT_GT(l.lines.size(), 2u) << width;
        std::string joined;
        for (const std::string& line : lineTexts(l, text)) {
            const std::u32string cps = decode(line);
            ASSERT_FALSE(cps.empty());
            EXPECT_FALSE(isMark(cps.front()) || cps.front() == 0x0E30 || cps.front() == 0x0E32 || cps.front() == 0x0E33)
                << width << ": " << line;
            EXPECT_FALSE(cps.back() >= 0x0E40 && cps.back() <= 0x0E44) << width << ": " << line;
            joined += line;
        }
        EXPECT_EQ(joined, text);
        for (const TextLine& line : l.lines) {
            if (line.glyphs.size() > 3) {
                EXPECT_LE(line.width, width + 1e-3f);
            }
        }
    }
}

TEST_F(TextLayoutTest, ArabicRunsRightToLeftWithItsLettersJoined) {
    // "marhaban bik": two words; the first letter is rightmost, the second word left of the first.
    const std::string text = "مرحبا بك";
    const TextLayout l = layoutText(text, "", 20, 0);
    ASSERT_EQ(l.lines.size(), 1u);
    const TextLine& line = l.lines[0];
    const size_t lastLetter = text.size() - 2;
    EXPECT_GT(xOfByte(line, 0), xOfByte(line, lastLetter));
    EXPECT_GT(xOfByte(line, 0), xOfByte(line, text.find(' ') + 1));
    // The glyphs run left to right in the line: the last glyph is the first letter's.
    EXPECT_EQ(line.glyphs.back().byte, 0u);
    EXPECT_NE(line.glyphs.front().face, nullptr);
    EXPECT_NE(line.glyphs.front().face->path().find("Arabic"), std::string::npos);
    // Joined forms: the same letter shapes differently at the start and the end of a word.
    const TextLayout pair = layoutText("بب", "", 20, 0);
    ASSERT_EQ(pair.lines[0].glyphs.size(), 2u);
    EXPECT_NE(pair.lines[0].glyphs[0].glyph, pair.lines[0].glyphs[1].glyph);

    // Digits inside Arabic read left to right; Arabic inside a Latin sentence keeps its order.
    const std::string number = "عدد 123 هنا";
    const TextLayout numbered = layoutText(number, "", 20, 0);
    const TextLine& n = numbered.lines[0];
    const size_t one = number.find('1');
    EXPECT_LT(xOfByte(n, one), xOfByte(n, one + 2));
    EXPECT_GT(xOfByte(n, 0), xOfByte(n, one + 2));
    EXPECT_LT(xOfByte(n, number.rfind(' ') + 1), xOfByte(n, one));
    const std::string mixed = "abc مرحبا def";
    const TextLayout mixedLayout = layoutText(mixed, "", 20, 0);
    const TextLine& m = mixedLayout.lines[0];
    const size_t arabic = mixed.find(' ') + 1, def = mixed.rfind(' ') + 1;
    EXPECT_LT(xOfByte(m, 0), xOfByte(m, arabic));
    EXPECT_LT(xOfByte(m, arabic), xOfByte(m, def));
    EXPECT_GT(xOfByte(m, arabic), xOfByte(m, def - 3));  // the word's first letter is its rightmost

    // A wrapped Arabic sentence keeps the first words on the first line.
    const std::string sentence = "مهري مصاب! ساعدني في علاجه من فضلك.";
    const TextLayout wrapped = layoutText(sentence, "", 26, 300);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.lines[0].begin, 0u);
    EXPECT_EQ(wrapped.lines[0].glyphs.back().byte, 0u);
}

}  // namespace
}  // namespace eng
