/*
 * Each setter stores its value and runs relayout(), which redoes the layout only when an input of
 * it differs from the copy kept at the last run, then sizes the node. draw() relies on that stored
 * layout and measures nothing itself: it aligns the block and each line in the content box, with y
 * growing upwards, and sends one quad per glyph.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/text/font_library.h"

namespace eng {

namespace {
// Keeping NaN out matters to relayout(): NaN differs from itself, so the size comparison there
// would force a new layout on every call.
float sanitizeSize(float size) { return size > 0.f && std::isfinite(size) ? size : 0.f; }
}  // namespace

Text* Text::create(const std::string& text, const std::string& font, float size) {
    Text* t = make<Text>();
    // The fields are set directly, so the layout runs once, in setString().
    t->font_ = font;
    t->size_ = sanitizeSize(size);
    t->setString(text);
    return t;
}

Text::Text() { setCascadeEnabled(true); }

void Text::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void Text::setFontName(const std::string& font) {
    font_ = font;
    relayout();
}

void Text::setFontSize(float size) {
    size_ = sanitizeSize(size);
    relayout();
}

void Text::setTextAreaSize(Size area) {
    area_ = area;
    relayout();
}

void Text::setIgnoreContentAdapt(bool ignore) {
    ignoreAdapt_ = ignore;
    relayout();
}

void Text::setContentSize(Size s) {
    if (ignoreAdapt_) return;
    area_ = s;
    relayout();
}

void Text::relayout() {
    // Zero and negative widths become one value, so going from 0 to -5 does not trigger a new
    // layout.
    const float width = area_.width > 0.f ? area_.width : 0.f;
    // laidOut_ forces the first run, when an empty string at size 0 already equals the initial
    // copies.
    if (!laidOut_ || text_ != laidText_ || font_ != laidFont_ || size_ != laidSize_ || width != laidWidth_) {
        layout_ = layoutText(text_, font_, size_, width);
        laidOut_ = true;
        laidText_ = text_;
        laidFont_ = font_;
        laidSize_ = size_;
        laidWidth_ = width;
    }
    if (ignoreAdapt_) {
        // The qualified call skips the override, which with adapt off would call relayout() again
        // without end.
        Node::setContentSize(Size(renderedWidth(), renderedHeight()));
    } else {
        Node::setContentSize(area_);
    }
}

void Text::draw(Canvas& canvas, const DrawState& state) {
    if (layout_.lines.empty() || size_ <= 0.f) return;
    // Integer products round down: 200 under a displayed 128 gives 25600 / 255 = 100.
    const Color4B color(static_cast<uint8_t>(textColor_.r * state.color.r / 255),
                        static_cast<uint8_t>(textColor_.g * state.color.g / 255),
                        static_cast<uint8_t>(textColor_.b * state.color.b / 255),
                        static_cast<uint8_t>(textColor_.a * state.opacity / 255));
    if (color.a == 0) return;
    const Size box = getContentSize();
    const float lineH = layout_.lineHeight;
    const float blockH = layout_.height();
    float top = box.height;  // TextVAlign::Top
    // A 40-high block in a 100-high box starts at 70 and ends at 30.
    if (vAlign_ == TextVAlign::Center) top = (box.height + blockH) * 0.5f;
    if (vAlign_ == TextVAlign::Bottom) top = blockH;

    FontLibrary& fonts = FontLibrary::instance();
    const int size64 = static_cast<int>(std::lround(size_ * 64.f));
    // Sizes above the cap use glyphs rasterised at the cap and enlarged by scale; at twice the
    // cap, scale is 2.
    const int raster64 = std::min(size64, FontLibrary::kMaxRasterSize * 64);
    const float scale = raster64 > 0 ? static_cast<float>(size64) / static_cast<float>(raster64) : 1.f;
    TexturedQuad quad;
    quad.tint = Color3B(color.r, color.g, color.b);
    quad.opacity = color.a;
    for (size_t li = 0; li < layout_.lines.size(); ++li) {
        const TextLine& line = layout_.lines[li];
        float x = 0.f;
        if (hAlign_ == TextHAlign::Center) x = (box.width - line.width) * 0.5f;
        if (hAlign_ == TextHAlign::Right) x = box.width - line.width;
        const float lineTop = top - static_cast<float>(li) * lineH;
        const float baseline = lineTop - layout_.ascent;
        for (const PlacedGlyph& g : line.glyphs) {
            if (!g.face) {  // no font: a box, 0.8 x the line high, centred in the line
                canvas.fillQuad(state.world, Rect(x + g.x, lineTop - 0.9f * lineH, g.advance, 0.8f * lineH), color);
                continue;
            }
            const CachedGlyph* cg = fonts.glyph(g.face, raster64, g.glyph);
            // x is not advanced in this loop, so a skipped glyph leaves the others in place.
            if (!cg || !cg->texture) continue;
            quad.texture = cg->texture.get();
            quad.source = Rect(0, 0, static_cast<float>(cg->width), static_cast<float>(cg->height));
            const float left = x + g.x + static_cast<float>(cg->left) * scale;
            const float glyphTop = baseline + g.y + static_cast<float>(cg->top) * scale;
            const float h = static_cast<float>(cg->height) * scale;
            quad.quad = Rect(left, glyphTop - h, static_cast<float>(cg->width) * scale, h);
            canvas.drawTexture(state.world, quad);
        }
    }
}

}  // namespace eng
