/*
 * Turns a UTF-8 string into lines of positioned glyphs. layoutText decodes the text, cuts it at
 * newlines and hands each piece to a Paragraph, whose constructor settles script, font and level
 * per character. shape() must run before breakLines(): it shapes runs of like characters and fills
 * the cluster starts and running widths that line breaking measures with. Lines are then cut from
 * glyphs already shaped, without shaping again. Characters are addressed by their index in the
 * paragraph until the finished lines turn these into byte offsets. The fonts met on the way decide
 * the line height.
 */
#include "engine/text/text_layout.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/bidi.h"
#include "engine/text/char_class.h"
#include "engine/text/font_face.h"
#include "engine/text/font_library.h"
#include "engine/text/utf8.h"

namespace eng {

float TextLayout::width() const {
    float w = 0.f;
    for (const TextLine& l : lines) w = std::max(w, l.width);
    return w;
}

namespace {

constexpr size_t kNone = std::numeric_limits<size_t>::max();
constexpr float kWidthSlack = 1e-3f;  // pixels: rounding never pushes a word that fits to the next line

// cp can differ from the text: a tab becomes a space and an invisible character U+200B, while byte
// still gives the original position. A face still null after classify means no font was found, and
// the character is laid out as a box.
struct Char {
    char32_t cp = 0;  // what is shaped
    uint32_t byte = 0;
    hb_script_t script = HB_SCRIPT_COMMON;  // resolved
    BidiType bidi = BidiType::ON;
    FontFace* face = nullptr;
    bool space = false;
    bool invisible = false;
};

struct ShapedGlyph {
    uint32_t glyph = 0;
    uint32_t cluster = 0;  // index of the cluster's first character in the paragraph
    float advance = 0.f, dx = 0.f, dy = 0.f;
};

// Characters [begin, end) that share face, script and level. Runs cover the paragraph in logical
// order without gaps, so their ends rise and place() can search by them.
struct Run {
    size_t begin = 0, end = 0;
    FontFace* face = nullptr;
    hb_script_t script = HB_SCRIPT_LATIN;
    uint8_t level = 0;
    std::vector<ShapedGlyph> glyphs;  // in visual order
};

// Lays out one paragraph: the decoded characters [first, last) of the text.
class Paragraph {
public:
    // Copies the characters but keeps only a reference to the family and the pointer to the
    // buffer, so both must outlive the paragraph.
    Paragraph(const std::vector<DecodedChar>& text, size_t first, size_t last, size_t endByte, const FontFamily& family,
              bool hasKana, bool hasHangul, float size, int size64, hb_buffer_t* buffer)
        : family_(family), size_(size), size64_(size64), endByte_(endByte), buffer_(buffer) {
        for (size_t i = first; i < last; ++i) {
            Char c;
            c.cp = text[i].cp;
            c.byte = text[i].byte;
            chars_.push_back(c);
        }
        classify(hasKana, hasHangul);
    }

    // Call once per paragraph, since makeRuns appends to runs_.
    void shape() {
        makeRuns();
        for (Run& r : runs_) shapeRun(r);
        const size_t n = chars_.size();
        advance_.assign(n, 0.f);
        clusterStart_.assign(n + 1, false);
        clusterStart_[n] = true;
        for (const Run& r : runs_) {
            clusterStart_[r.begin] = true;
            for (const ShapedGlyph& g : r.glyphs) {
                // The whole advance of a cluster is booked on its first character. With a
                // two-character cluster 10 wide followed by a character 6 wide, advance_ is 10, 0,
                // 6 and x_ becomes 0, 10, 10, 16.
                advance_[g.cluster] += g.advance;
                clusterStart_[g.cluster] = true;
            }
        }
        x_.assign(n + 1, 0.f);
        for (size_t i = 0; i < n; ++i) x_[i + 1] = x_[i] + advance_[i];
    }

    // Greedy breaking. Take "ab cd" with every character 10 wide and a limit of 35: the break
    // before 'c' is remembered at index 3, then the cluster 'c' ends at 40 and crosses the limit,
    // so the line takes [0, 3). Its trailing space is trimmed from the content, which leaves a
    // width of 20, and the next line starts at 3.
    void breakLines(float limit, std::vector<TextLine>& out) const {
        const size_t n = chars_.size();
        if (n == 0) {
            TextLine empty;
            empty.begin = empty.end = endByte_;
            out.push_back(empty);
            return;
        }
        size_t a = 0;
        while (a < n) {
            size_t end = n, opportunity = kNone, prev = a;
            // The limit is tested before the end of the paragraph, so the last cluster is measured
            // too. Requiring prev > a lets the first cluster in however wide it is; without that
            // the line could be empty and the outer loop would not advance. A space is let past
            // the limit because it will hang.
            for (size_t i = next(a);; i = next(i)) {
                // The cluster [prev, i) joins the line unless it is the first that crosses the limit.
                if (limit > 0.f && prev > a && !chars_[prev].space && x_[i] - x_[a] > limit + kWidthSlack) {
                    end = opportunity != kNone ? opportunity : prev;
                    break;
                }
                if (i >= n) break;
                if (canBreakBefore(i)) opportunity = i;
                prev = i;
            }
            size_t content = end;
            // Only a wrapped line drops its trailing spaces; those at the end of the paragraph
            // keep their width.
            if (end < n)
                while (content > a && chars_[content - 1].space) --content;
            out.push_back(place(a, end, content));
            a = end;
        }
    }

    const std::vector<Run>& runs() const { return runs_; }

private:
    // The order matters: characters are replaced before their properties are read, scripts are
    // resolved before fonts because the script picks the chain, and faces of visible characters
    // are set before invisible ones copy them.
    void classify(bool hasKana, bool hasHangul) {
        const size_t n = chars_.size();
        std::vector<hb_script_t> raw(n);
        std::vector<hb_unicode_general_category_t> cat(n);
        std::vector<bool> attaches(n);
        for (size_t i = 0; i < n; ++i) {
            Char& c = chars_[i];
            if (c.cp == '\t') c.cp = ' ';
            c.invisible = isInvisible(c.cp);
            if (c.invisible) c.cp = 0x200B;  // HarfBuzz hides it
            c.space = isBreakingSpace(c.cp);
            raw[i] = scriptOf(c.cp);
            cat[i] = categoryOf(c.cp);
            attaches[i] = attachesToPrevious(c.cp, cat[i]);
            c.bidi = bidiTypeOf(c.cp, raw[i], cat[i]);
        }
        // Neutral scripts take the script before them, or the first one after at the start.
        hb_script_t last = HB_SCRIPT_INVALID;
        for (size_t i = 0; i < n; ++i) {
            if (!isNeutralScript(raw[i])) last = raw[i];
            chars_[i].script = last;
        }
        // Only neutrals at the start are still unresolved here, and walking backwards gives them
        // the first real script after them. A paragraph of neutrals alone ends up Latin.
        hb_script_t following = HB_SCRIPT_LATIN;
        for (size_t i = n; i-- > 0;) {
            if (!isNeutralScript(raw[i])) following = raw[i];
            if (chars_[i].script == HB_SCRIPT_INVALID) chars_[i].script = following;
        }
        // Fonts: marks and neutrals stay with the font before them when it has them.
        FontLibrary& lib = FontLibrary::instance();
        for (size_t i = 0; i < n; ++i) {
            Char& c = chars_[i];
            if (c.invisible) continue;
            FontFace* before = i ? chars_[i - 1].face : nullptr;
            if (before && (attaches[i] || isNeutralScript(raw[i])) && before->hasGlyph(c.cp)) {
                c.face = before;
                continue;
            }
            c.face = lib.faceFor(family_, chainFor(c.script, hasKana, hasHangul), c.cp);
        }
        // Invisible characters join the font next to them, so they do not split runs.
        for (size_t i = 0; i < n; ++i)
            if (chars_[i].invisible && i) chars_[i].face = chars_[i - 1].face;
        // The forward pass leaves only leading invisible characters without a neighbour's face;
        // going backwards carries the face across several of them in a row. If nothing next to
        // them has one, the font for a space is used.
        for (size_t i = n; i-- > 0;)
            if (chars_[i].invisible && !chars_[i].face && i + 1 < n) chars_[i].face = chars_[i + 1].face;
        for (Char& c : chars_)
            if (c.invisible && !c.face) c.face = lib.faceFor(family_, ScriptChain::Default, ' ');
        std::vector<BidiType> types(n);
        for (size_t i = 0; i < n; ++i) types[i] = chars_[i].bidi;
        // Levels are resolved over the whole paragraph, before lines exist; only the visual
        // reordering is done per line.
        levels_ = resolveLevels(types, paragraphLevel(types));
    }

    void makeRuns() {
        cps_.resize(chars_.size());
        for (size_t i = 0; i < chars_.size(); ++i) cps_[i] = chars_[i].cp;
        for (size_t i = 0; i < chars_.size(); ++i) {
            const Char& c = chars_[i];
            if (!runs_.empty()) {
                Run& r = runs_.back();
                if (r.face == c.face && r.script == c.script && r.level == levels_[i]) {
                    r.end = i + 1;
                    continue;
                }
            }
            Run r;
            r.begin = i;
            r.end = i + 1;
            r.face = c.face;
            r.script = c.script;
            r.level = levels_[i];
            runs_.push_back(r);
        }
    }

    void shapeRun(Run& r) {
        if (!r.face) {  // no font at all: one box per character
            for (size_t i = r.begin; i < r.end; ++i) {
                ShapedGlyph g;
                g.cluster = static_cast<uint32_t>(i);
                g.advance = chars_[i].invisible ? 0.f : (chars_[i].cp < 0x80 ? 0.5f : 1.f) * size_;
                r.glyphs.push_back(g);
            }
            // Matches the order HarfBuzz gives right-to-left runs, with clusters falling along the
            // glyphs, which the search in place() relies on.
            if (r.level & 1) std::reverse(r.glyphs.begin(), r.glyphs.end());
            return;
        }
        hb_buffer_clear_contents(buffer_);
        // Passing the full paragraph with an offset lets letters at the run's edges see their
        // neighbours, and makes the cluster values paragraph indices rather than run indices.
        hb_buffer_add_codepoints(buffer_, cps_.data(), static_cast<int>(cps_.size()), static_cast<unsigned>(r.begin),
                                 static_cast<int>(r.end - r.begin));
        hb_buffer_set_direction(buffer_, (r.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer_, r.script);
        // Fills in only what is still unset, here the language; the direction and script set above
        // stay.
        hb_buffer_guess_segment_properties(buffer_);
        hb_font_t* font = r.face->shaper();
        // The scale is size x 64, so positions come back in 64ths of a pixel: at size 26 the scale
        // is 1664, and an advance of 832 is 13 pixels. It is set before each shaping because the
        // font belongs to the face, not to this layout.
        hb_font_set_scale(font, size64_, size64_);
        hb_shape(font, buffer_, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
        r.glyphs.reserve(count);
        for (unsigned k = 0; k < count; ++k) {
            ShapedGlyph g;
            g.glyph = info[k].codepoint;
            g.cluster = std::min<uint32_t>(info[k].cluster, static_cast<uint32_t>(r.end - 1));
            g.advance = static_cast<float>(pos[k].x_advance) / 64.f;
            g.dx = static_cast<float>(pos[k].x_offset) / 64.f;
            g.dy = static_cast<float>(pos[k].y_offset) / 64.f;
            r.glyphs.push_back(g);
        }
    }

    // Start of the cluster after the one holding i, or the character count when there is none.
    size_t next(size_t i) const {
        ++i;
        while (i < chars_.size() && !clusterStart_[i]) ++i;
        return i;
    }

    // Needs 1 <= i < the character count. Refusing a break before a space puts the opportunity
    // after the last of several spaces, so they all hang on the earlier line. Without a space, one
    // of the two neighbours must have a script that breaks anywhere.
    bool canBreakBefore(size_t i) const {
        const Char& a = chars_[i - 1];
        const Char& b = chars_[i];
        if (b.space) return false;
        if (a.space) return true;
        if (!breaksAnywhere(a.script) && !breaksAnywhere(b.script)) return false;
        return !noBreakBefore(b.cp) && !noBreakAfter(a.cp);
    }

    // The line of characters [a, end) showing [a, content).
    TextLine place(size_t a, size_t end, size_t content) const {
        TextLine line;
        line.begin = chars_[a].byte;
        line.end = end < chars_.size() ? chars_[end].byte : endByte_;
        // The runs the line covers (runs are in logical order, so a search finds the first).
        std::vector<const Run*> pieces;
        std::vector<uint8_t> levels;
        // Finds the first run ending after a: with runs [0, 3) and [3, 7) and a = 3 it is the
        // second. A run may continue over several lines, each taking its own part.
        auto first = std::upper_bound(runs_.begin(), runs_.end(), a, [](size_t x, const Run& r) { return x < r.end; });
        for (auto r = first; r != runs_.end() && r->begin < content; ++r) {
            pieces.push_back(&*r);
            levels.push_back(r->level);
        }
        float pen = 0.f;
        for (size_t p : visualOrder(levels)) {
            const Run& r = *pieces[p];
            // A run's clusters rise along its glyphs (fall in a right-to-left run): the line's
            // glyphs are one stretch of them.
            const bool rtl = r.level & 1;
            auto before = [rtl](const ShapedGlyph& g, size_t c) { return rtl ? g.cluster >= c : g.cluster < c; };
            // Left to right, lo is the first glyph with cluster >= a and hi the first with cluster
            // >= content. Right to left the bounds swap: lo is the first with cluster < content
            // and hi the first with cluster < a.
            auto lo = std::lower_bound(r.glyphs.begin(), r.glyphs.end(), rtl ? content : a, before);
            auto hi = std::lower_bound(lo, r.glyphs.end(), rtl ? a : content, before);
            for (auto g = lo; g != hi; ++g) {
                PlacedGlyph pg;
                pg.face = r.face;
                pg.glyph = g->glyph;
                pg.x = pen + g->dx;
                pg.y = g->dy;
                pg.advance = g->advance;
                pg.byte = chars_[g->cluster].byte;
                // Skipped glyphs still move the pen, so a space without a font leaves a gap
                // instead of a box.
                if (!chars_[g->cluster].invisible && !(pg.face == nullptr && chars_[g->cluster].space))
                    line.glyphs.push_back(pg);
                pen += g->advance;
            }
        }
        line.width = pen;
        return line;
    }

    const FontFamily& family_;
    float size_;
    int size64_;
    size_t endByte_;
    hb_buffer_t* buffer_;
    std::vector<Char> chars_;
    std::vector<uint32_t> cps_;  // what HarfBuzz shapes: the whole paragraph, for context
    std::vector<uint8_t> levels_;
    std::vector<Run> runs_;
    std::vector<float> advance_;
    std::vector<bool> clusterStart_;
    std::vector<float> x_;  // x_[i]: advance of the characters before i
};

bool isKana(hb_script_t s) { return s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA; }

}  // namespace

TextLayout layoutText(const std::string& text, const std::string& fontName, float size, float maxWidth) {
    TextLayout out;
    // The negated comparison also catches NaN. Such sizes, like infinite ones, lay out at 0, and
    // the cap below keeps size x 64 well within int.
    if (!(size > 0.f) || !std::isfinite(size)) size = 0.f;
    size = std::min(size, 1e5f);
    out.size = size;
    const int size64 = static_cast<int>(std::lround(size * 64.f));
    const float limit = maxWidth > 0.f ? maxWidth : 0.f;  // NaN: no limit

    FontLibrary& lib = FontLibrary::instance();
    const FontFamily& family = lib.family(fontName);
    std::vector<FontFace*> used;
    // Counted even if no character uses it, so an empty string still gets the font's line metrics.
    if (FontFace* primary = lib.faceFor(family, ScriptChain::Default, ' ')) used.push_back(primary);

    const std::vector<DecodedChar> chars = decodeUtf8(text);
    // Gathered over the whole text before any paragraph is built, so that chainFor gets the same
    // flags in all of them. Hangul and kana start no lower than U+1100, which lets the loop skip
    // the script lookup for earlier characters.
    bool hasKana = false, hasHangul = false;
    for (const DecodedChar& c : chars) {
        if (c.cp < 0x1100) continue;
        const hb_script_t s = scriptOf(c.cp);
        hasKana = hasKana || isKana(s);
        hasHangul = hasHangul || s == HB_SCRIPT_HANGUL;
    }
    if (!text.empty()) {
        hb_buffer_t* buffer = lib.shapingBuffer();
        size_t first = 0;
        // Running one past the last character closes the final paragraph. For "a\n" this gives
        // lines with bytes [0, 1) and [2, 2); the newline itself belongs to neither.
        for (size_t i = 0; i <= chars.size(); ++i) {
            if (i < chars.size() && chars[i].cp != '\n') continue;
            const size_t endByte = i < chars.size() ? chars[i].byte : text.size();
            Paragraph p(chars, first, i, endByte, family, hasKana, hasHangul, size, size64, buffer);
            p.shape();
            p.breakLines(limit, out.lines);
            for (const Run& r : p.runs())
                if (r.face && std::find(used.begin(), used.end(), r.face) == used.end()) used.push_back(r.face);
            first = i + 1;
        }
    }
    if (used.empty()) {
        out.lineHeight = 1.2f * size;
        out.ascent = 0.96f * size;
        return out;
    }
    float ascender = 0.f, descender = 0.f, gap = 0.f;
    // Each maximum is taken separately, so the tallest ascender and the deepest descender may come
    // from different fonts.
    for (const FontFace* f : used) {
        ascender = std::max(ascender, f->ascender());
        descender = std::max(descender, f->descender());
        gap = std::max(gap, f->lineGap());
    }
    out.ascent = ascender * size;
    out.lineHeight = (ascender + descender + gap) * size;
    return out;
}

}  // namespace eng
