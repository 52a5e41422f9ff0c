// Text: a node that shows a string in a named font at a size in points (window pixels).
//
// The string is kept as raw UTF-8 bytes exactly as given. A multi-byte sequence cut short (at the
// end of the string or by a byte that does not continue it) is accepted and shows as one U+FFFD,
// as does a stray continuation byte or an invalid lead byte (engine/text/utf8.h).
//
// Fonts and metrics: the font name goes through the asset pack's font table to a family of font
// files with a fallback chain per script (engine/text/font_library.h); the string is shaped by
// HarfBuzz, right-to-left runs (Arabic) included, and laid out by engine/text/text_layout.h:
// advances and the line height are the fonts', lines break at "\n" and, when the text area has
// a width > 0, before a word that would cross that width (any character boundary in CJK and
// Thai; a word wider than the area breaks where it crosses). The area width wraps whatever the
// adapt flag says.
//
// Size: with ignore-content-adapt on (the default), the content size follows the text: the
// widest line by the number of lines x line height (an empty string is 0 x 0). With it off, the
// content size is the text area, and lines are placed in it by the horizontal and vertical
// alignment (default Left / Top; each line is aligned on its own). setContentSize() with adapt
// off sets the text area; with adapt on it is ignored (the size follows the text).
//
// Drawing: the glyphs, rasterised by FreeType once per font, size and glyph (the font library's
// glyph cache), in the text colour times the displayed colour, their coverage times the text
// colour's alpha times the displayed opacity. A family without any usable font draws boxes.
// Cascading opacity/colour is on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

namespace eng {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

class Text : public Node {
public:
    static Text* create(const std::string& text, const std::string& font, float size);
    Text();

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return font_; }
    // Negative sizes (and NaN) are taken as 0.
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
    float renderedHeight() const { return layout_.height(); }
    // Width of the widest laid-out line.
    float renderedWidth() const { return layout_.width(); }
    // Number of laid-out lines (an empty string has none; "a\n" has two).
    size_t lineCount() const { return layout_.lines.size(); }
    // The height of one line (the fonts' ascender + descender + line gap, times the size).
    float lineHeight() const { return layout_.lineHeight; }

    // One laid-out line: byte range [begin, end) of the string, its width and its glyphs.
    using Line = TextLine;
    const std::vector<Line>& lines() const { return layout_.lines; }
    const TextLayout& layout() const { return layout_; }

    void setContentSize(Size s) override;
    void draw(Canvas& canvas, const DrawState& state) override;

private:
    // Lays the text out again when the string, font, size or wrap width changed; then sets the
    // content size by the adapt flag.
    void relayout();

    std::string text_;
    std::string font_;
    float size_ = 0.f;
    Color4B textColor_{255, 255, 255, 255};
    Size area_;
    bool ignoreAdapt_ = true;
    TextHAlign hAlign_ = TextHAlign::Left;
    TextVAlign vAlign_ = TextVAlign::Top;
    TextLayout layout_;
    // What layout_ was made from.
    bool laidOut_ = false;
    std::string laidText_, laidFont_;
    float laidSize_ = 0.f, laidWidth_ = 0.f;
};

}  // namespace eng
