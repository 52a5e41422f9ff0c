// Text layout: a UTF-8 string in a named font at a size, shaped by HarfBuzz into lines of
// positioned glyphs.
//
//   TextLayout layout = layoutText("Hello", "fonts/round.ttf", 26.f, 400.f);
//
// Steps, per paragraph (the text split at "\n"; a trailing "\n" leaves an empty last line):
//   1. decode (utf8.h); tabs shape as spaces, control and default-ignorable characters are
//      invisible and take no width;
//   2. each character's script (a neutral one, such as spaces and punctuation, takes the script
//      before it, or after it at the start), its font (font_library.h: the chain of its script;
//      marks and neutrals stay with the font before them when it has them), its bidirectional
//      level (bidi.h);
//   3. runs of one font, script and level shaped by HarfBuzz (the paragraph is the context),
//      right-to-left runs in right-to-left direction; advances are the font's, unhinted;
//   4. lines break inside maxWidth (<= 0, or not a number: no limit) at the break opportunities of
//      char_class.h, never inside a cluster (a character with its marks); a line takes the words
//      that fit and breaks before the first that would cross the width; a word wider than a whole
//      line is broken before the cluster that would cross it; a line holds at least one cluster.
//      The spaces where a line wraps stay at the end of that line's bytes but hang: they add no
//      width and draw nothing;
//   5. each line's runs are put in visual order and its glyphs placed left to right from x = 0.
//
// Metrics: every line has the same height: the largest ascender plus the largest descender plus
// the largest line gap among the fonts the text uses and the family's primary font, times the size;
// the baseline lies `ascent` below the line's top. A family without any font lays out boxes:
// 0.5 x size wide for ASCII, 1 x size otherwise, lines 1.2 x size high.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class FontFace;

struct PlacedGlyph {
    FontFace* face = nullptr;  // null: a box `advance` wide (no font)
    uint32_t glyph = 0;
    float x = 0.f;  // pen position from the line's left edge
    float y = 0.f;  // offset above the baseline
    float advance = 0.f;
    uint32_t byte = 0;  // first byte of the cluster it belongs to
};

struct TextLine {
    size_t begin = 0;  // byte range [begin, end) of the string
    size_t end = 0;
    float width = 0.f;
    std::vector<PlacedGlyph> glyphs;  // in visual order
};

struct TextLayout {
    std::vector<TextLine> lines;  // none for an empty string
    float size = 0.f;             // pixels per em
    float lineHeight = 0.f;
    float ascent = 0.f;
    float width() const;  // the widest line
    float height() const { return static_cast<float>(lines.size()) * lineHeight; }
};

TextLayout layoutText(const std::string& text, const std::string& fontName, float size, float maxWidth);

}  // namespace eng
