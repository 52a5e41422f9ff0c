// Text: metrics, wrapping (ASCII and multi-byte), raw bytes, adapt flag and glyph boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/ui/text.h"
#include "widget_test_support.h"

using namespace eng;

namespace {

class TextTest : public WidgetTest {};

struct WrapCase {
    const char* label;
    std::string text;
    float areaWidth;
    std::vector<std::string> lines;
};

std::vector<std::string> lineTexts(const Text* t) {
    std::vector<std::string> out;
    for (const Text::Line& l : t->lines()) out.push_back(t->getString().substr(l.begin, l.end - l.begin));
    return out;
}

TEST_F(TextTest, WrapsAtNewlinesAndWhereTheNextCharacterWouldPassTheWidth) {
    // Size 20: ASCII 10 wide, other characters 20 wide.
    const std::string ni = "\xE4\xBD\xA0", hao = "\xE5\xA5\xBD", shi = "\xE4\xB8\x96", jie = "\xE7\x95\x8C";
    const std::vector<WrapCase> cases = {
        {"fits exactly", "abcde", 50, {"abcde"}},
        {"one past", "abcdef", 50, {"abcde", "f"}},
        {"newline", "ab\ncd", 0, {"ab", "cd"}},
        {"trailing newline", "ab\n", 0, {"ab", ""}},
        {"no width: no wrap", "abcdefghij", 0, {"abcdefghij"}},
        {"wide characters", ni + hao + shi + jie, 50, {ni + hao, shi + jie}},
        {"mixed", "a" + ni + "b" + hao, 40, {"a" + ni + "b", hao}},
        {"a character wider than the area still gets a line", ni + ni, 10, {ni, ni}},
    };
    for (const WrapCase& c : cases) {
        Text* t = Text::create(c.text, "font.ttf", 20);
        t->setTextAreaSize(Size(c.areaWidth, 0));
        EXPECT_EQ(lineTexts(t), c.lines) << c.label;
        EXPECT_FLOAT_EQ(t->renderedHeight(), 24.f * static_cast<float>(c.lines.size())) << c.label;
    }
}

TEST_F(TextTest, SizeFollowsTheTextOrTheAreaByTheAdaptFlag) {
    const std::string ni = "\xE4\xBD\xA0";
    Text* t = Text::create("ab" + ni, "font.ttf", 10);
    EXPECT_EQ(t->getContentSize(), Size(20, 12));  // 5 + 5 + 10 wide, one line of 12
    t->setString("");
    EXPECT_EQ(t->getContentSize(), Size(0, 0));
    EXPECT_FLOAT_EQ(t->renderedHeight(), 0.f);

    t->setString("abcdefgh");
    t->setTextAreaSize(Size(30, 100));
    t->setIgnoreContentAdapt(false);
    EXPECT_EQ(t->getContentSize(), Size(30, 100));
    EXPECT_FLOAT_EQ(t->renderedHeight(), 24.f);  // "abcdef" (30 wide) and "gh"
    t->setIgnoreContentAdapt(true);
    EXPECT_EQ(t->getContentSize(), Size(30, 24));
    t->setContentSize(Size(500, 500));  // ignored while the size follows the text
    EXPECT_EQ(t->getContentSize(), Size(30, 24));
}

TEST_F(TextTest, KeepsRawBytesAndAcceptsACutMultiByteTail) {
    const std::string cut = std::string("ab") + "\xE4\xBD";  // the last character lost its third byte
    Text* t = Text::create(cut, "font.ttf", 20);
    EXPECT_EQ(t->getString(), cut);
    EXPECT_FLOAT_EQ(t->renderedWidth(), 10 + 10 + 20);
    t->setString("\x80\xFF" "a");  // stray continuation and invalid lead: one wide character each
    EXPECT_FLOAT_EQ(t->renderedWidth(), 20 + 20 + 10);
    t->setFontName("other.ttf");
    t->setFontSize(40);
    EXPECT_EQ(t->getFontName(), "other.ttf");
    EXPECT_FLOAT_EQ(t->renderedWidth(), 100);
}

TEST_F(TextTest, DrawsGlyphBoxesPlacedByAlignment) {
    Text* t = Text::create("ab", "font.ttf", 10);  // 10 wide, line 12, glyph boxes 9.6 high
    t->setTextColor(Color4B(255, 0, 0, 255));
    t->setIgnoreContentAdapt(false);
    t->setTextAreaSize(Size(40, 24));
    t->setHorizontalAlignment(TextHAlign::Right);
    t->setVerticalAlignment(TextVAlign::Bottom);
    Canvas canvas(40, 24);
    DrawState state;
    t->draw(canvas, state);
    // Right-aligned: x 30..40; bottom line: y 0..12, the box in its middle.
    EXPECT_EQ(canvas.pixel(35, 6), Color4B(255, 0, 0, 255));
    EXPECT_EQ(canvas.pixel(25, 6).a, 0);
    EXPECT_EQ(canvas.pixel(35, 18).a, 0);

    Canvas top(40, 24);
    t->setHorizontalAlignment(TextHAlign::Left);
    t->setVerticalAlignment(TextVAlign::Top);
    t->setString("a b");  // the space draws nothing
    t->draw(top, state);
    EXPECT_EQ(top.pixel(2, 18), Color4B(255, 0, 0, 255));
    EXPECT_EQ(top.pixel(7, 18).a, 0);
    EXPECT_EQ(top.pixel(12, 18), Color4B(255, 0, 0, 255));
}

}  // namespace
