// Text: a node that shows a string in a named font at a size in points (window pixels).
//
// The string is kept as raw UTF-8 bytes exactly as given. A multi-byte sequence cut short (at the
// end of the string or by a byte that does not continue it) is accepted: its bytes count as one
// wide character; a stray continuation byte or an invalid lead byte is one wide character too.
//
// Metrics (no font files are read; the font name is only remembered):
//   - an ASCII character (code point < 128) advances 0.5 x size, any other character 1 x size;
//   - a line is 1.2 x size high;
//   - lines break at "\n" and, when the text area has a width > 0, before a character whose
//     advance would carry the line past that width (a line always holds at least one character).
//     No word-wrapping beyond that. The area width wraps whatever the adapt flag says.
//
// Size: with ignore-content-adapt on (the default), the content size follows the text: the
// widest line by the number of lines x line height (an empty string is 0 x 0). With it off, the
// content size is the text area, and lines are placed in it by the horizontal and vertical
// alignment (default Left / Top). setContentSize() with adapt off sets the text area; with adapt
// on it is ignored (the size follows the text).
//
// Drawing: each character other than a space, tab or carriage return is a filled box (advance
// wide, 0.8 x line height high, centred in its line) in the text colour times the displayed
// colour, its alpha times the displayed opacity. Cascading opacity/colour is on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace eng {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

class Text : public Node {
public:
    static constexpr float kAsciiAdvance = 0.5f;   // x font size
    static constexpr float kWideAdvance = 1.0f;    // x font size
    static constexpr float kLineHeight = 1.2f;     // x font size
    static constexpr float kGlyphHeight = 0.8f;    // x line height, the drawn box

    static Text* create(const std::string& text, const std::string& font, float size);
    Text();

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font) { font_ = font; }
    const std::string& getFontName() const { return font_; }
    // Negative sizes are taken as 0.
    void setFontSize(float size);
    float getFontSize() const { return size_; }
    void setTextColor(Color4B c) { textColor_ = c; }
    Color4B getTextColor() const { return textColor_; }

    // The area lines wrap in (width <= 0: no width limit). Default 0 x 0.
    void setTextAreaSize(Size area);
    Size getTextAreaSize() const { return area_; }
    // true (default): content size follows the text; false: content size = text area.
    void setIgnoreContentAdapt(bool ignore);
    bool isIgnoreContentAdapt() const { return ignoreAdapt_; }
    void setHorizontalAlignment(TextHAlign a) { hAlign_ = a; }
    TextHAlign getHorizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(TextVAlign a) { vAlign_ = a; }
    TextVAlign getVerticalAlignment() const { return vAlign_; }

    // Height of the laid-out lines: line count x line height (0 for an empty string).
    float renderedHeight() const;
    // Width of the widest laid-out line.
    float renderedWidth() const;
    // Number of laid-out lines (an empty string has none; "a\n" has two).
    size_t lineCount() const;

    // One laid-out line: byte range [begin, end) of the string and its width.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0.f;
    };
    const std::vector<Line>& lines() const;

    void setContentSize(Size s) override;
    void draw(Canvas& canvas, const DrawState& state) override;

    // Advance of the character starting at byte i, and the byte length of that character.
    static float advanceAt(const std::string& s, size_t i, float size, size_t* length);

private:
    void relayout();

    std::string text_;
    std::string font_;
    float size_ = 0.f;
    Color4B textColor_{255, 255, 255, 255};
    Size area_;
    bool ignoreAdapt_ = true;
    TextHAlign hAlign_ = TextHAlign::Left;
    TextVAlign vAlign_ = TextVAlign::Top;
    std::vector<Line> lines_;
};

}  // namespace eng
