// A font file read straight through FreeType, so that tests can check text layout against what
// the font itself gives (advances, line height) rather than against the layout code.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <string>

namespace eng {
namespace test {

// The primary font of the asset pack's "sans" family (and of the built-in table).
constexpr const char* kNotoSans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

class FontFile {
public:
    explicit FontFile(const std::string& path = kNotoSans, int index = 0) {
        if (FT_Init_FreeType(&library_) != 0) return;
        if (FT_New_Face(library_, path.c_str(), index, &face_) != 0) face_ = nullptr;
    }
    ~FontFile() {
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    bool ok() const { return face_ != nullptr; }
    float em() const { return static_cast<float>(face_->units_per_EM); }
    // Sum of the nominal advances of the code points at `size` pixels per em (no kerning).
    float advance(const std::u32string& text, float size) const {
        float units = 0.f;
        for (char32_t cp : text) {
            FT_Fixed adv = 0;
            FT_Get_Advance(face_, FT_Get_Char_Index(face_, cp), FT_LOAD_NO_SCALE, &adv);
            units += static_cast<float>(adv);
        }
        return units / em() * size;
    }
    // The font's line spacing (ascender + descender + line gap) at `size`.
    float lineHeight(float size) const { return static_cast<float>(face_->height) / em() * size; }
    float ascender(float size) const { return static_cast<float>(face_->ascender) / em() * size; }
    // Below the baseline, positive.
    float descender(float size) const { return static_cast<float>(-face_->descender) / em() * size; }
    bool hasGlyph(char32_t cp) const { return FT_Get_Char_Index(face_, cp) != 0; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace test
}  // namespace eng
