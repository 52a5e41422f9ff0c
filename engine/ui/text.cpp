#include "engine/ui/text.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace eng {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Expected byte length of a sequence starting with lead byte c (0: not a valid lead).
size_t sequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

}  // namespace

Text* Text::create(const std::string& text, const std::string& font, float size) {
    Text* t = make<Text>();
    t->font_ = font;
    t->size_ = size < 0.f ? 0.f : size;
    t->setString(text);
    return t;
}

Text::Text() { setCascadeEnabled(true); }

float Text::advanceAt(const std::string& s, size_t i, float size, size_t* length) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        *length = 1;
        return kAsciiAdvance * size;
    }
    const size_t want = sequenceLength(c);
    size_t n = 1;
    if (want > 1) {
        // Take the continuation bytes that are there; a cut sequence stops early.
        while (n < want && i + n < s.size() && isContinuation(static_cast<unsigned char>(s[i + n]))) ++n;
    }
    *length = n;
    return kWideAdvance * size;
}

void Text::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void Text::setFontSize(float size) {
    size_ = size < 0.f ? 0.f : size;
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
    lines_.clear();
    const float limit = area_.width;
    size_t i = 0;
    if (!text_.empty()) {
        Line line;
        line.begin = 0;
        while (i < text_.size()) {
            if (text_[i] == '\n') {
                line.end = i;
                lines_.push_back(line);
                line = Line{};
                line.begin = i + 1;
                ++i;
                continue;
            }
            size_t len = 1;
            const float adv = advanceAt(text_, i, size_, &len);
            const bool hasChars = line.end > line.begin || i > line.begin;
            if (limit > 0.f && hasChars && line.width + adv > limit + 1e-4f) {
                line.end = i;
                lines_.push_back(line);
                line = Line{};
                line.begin = i;
            }
            line.width += adv;
            i += len;
            line.end = i;
        }
        line.end = text_.size();
        lines_.push_back(line);
    }
    if (ignoreAdapt_) {
        Node::setContentSize(Size(renderedWidth(), renderedHeight()));
    } else {
        Node::setContentSize(area_);
    }
}

float Text::renderedHeight() const { return static_cast<float>(lines_.size()) * kLineHeight * size_; }

float Text::renderedWidth() const {
    float w = 0.f;
    for (const Line& l : lines_) w = std::max(w, l.width);
    return w;
}

size_t Text::lineCount() const { return lines_.size(); }

const std::vector<Text::Line>& Text::lines() const { return lines_; }

void Text::draw(Canvas& canvas, const DrawState& state) {
    if (lines_.empty() || size_ <= 0.f) return;
    const Size box = getContentSize();
    const float lineH = kLineHeight * size_;
    const float glyphH = kGlyphHeight * lineH;
    const float blockH = renderedHeight();
    float top = box.height;  // TextVAlign::Top
    if (vAlign_ == TextVAlign::Center) top = (box.height + blockH) * 0.5f;
    if (vAlign_ == TextVAlign::Bottom) top = blockH;
    const Color4B color(static_cast<uint8_t>(textColor_.r * state.color.r / 255),
                        static_cast<uint8_t>(textColor_.g * state.color.g / 255),
                        static_cast<uint8_t>(textColor_.b * state.color.b / 255),
                        static_cast<uint8_t>(textColor_.a * state.opacity / 255));
    if (color.a == 0) return;
    for (size_t li = 0; li < lines_.size(); ++li) {
        const Line& line = lines_[li];
        float x = 0.f;
        if (hAlign_ == TextHAlign::Center) x = (box.width - line.width) * 0.5f;
        if (hAlign_ == TextHAlign::Right) x = box.width - line.width;
        const float y = top - static_cast<float>(li + 1) * lineH + (lineH - glyphH) * 0.5f;
        for (size_t i = line.begin; i < line.end;) {
            size_t len = 1;
            const float adv = advanceAt(text_, i, size_, &len);
            const char c = text_[i];
            if (c != ' ' && c != '\t' && c != '\r') canvas.fillQuad(state.world, Rect(x, y, adv, glyphH), color);
            x += adv;
            i += len;
        }
    }
}

}  // namespace eng
