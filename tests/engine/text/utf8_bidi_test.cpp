// UTF-8 decoding of raw bytes, and the reduced bidirectional algorithm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/bidi.h"
#include "engine/text/utf8.h"

namespace eng {
namespace {

// Checks two independent steps of text handling with tables of cases. Decoding must account for
// each input byte: a character records its first byte and its length, and malformed bytes become
// replacements that still cover their place in the input. The bidirectional part goes from
// character types to a paragraph level, then to one level per character, and finally to the order
// in which the characters are shown.
TEST(Utf8Test, DecodesEveryByteIntoOneCharacterOrAReplacement) {
    struct Case {
        const char* label;
        std::string bytes;
        std::vector<DecodedChar> chars;
    };
    const char32_t R = kReplacementChar;
    const std::vector<Case> cases = {
        {"ASCII", "ab", {{'a', 0, 1}, {'b', 1, 1}}},
        {"two, three and four bytes", "\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x90\xB4", {{0xE9, 0, 2}, {0x4F60, 2, 3}, {0x1F434, 5, 4}}},
        {"a cut tail is one replacement", "a\xE4\xBD", {{'a', 0, 1}, {R, 1, 2}}},
        {"a sequence cut by a new lead", "\xE4\xBD" "a", {{R, 0, 2}, {'a', 2, 1}}},
        {"stray continuation and invalid lead", "\x80\xFF" "a", {{R, 0, 1}, {R, 1, 1}, {'a', 2, 1}}},
        {"overlong lead bytes cannot lead", "\xC0\xAF", {{R, 0, 1}, {R, 1, 1}}},
        {"overlong three-byte form", "\xE0\x80\xAF", {{R, 0, 3}}},
        {"surrogate", "\xED\xA0\x80", {{R, 0, 3}}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {{R, 0, 4}}},
    };
    for (const Case& c : cases) {
        const std::vector<DecodedChar> got = decodeUtf8(c.bytes);
        // Stops the test on a different count, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(got.size(), c.chars.size()) << c.label;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].cp, c.chars[i].cp) << c.label << " #" << i;
            EXPECT_EQ(got[i].byte, c.chars[i].byte) << c.label << " #" << i;
            EXPECT_EQ(got[i].length, c.chars[i].length) << c.label << " #" << i;
        }
    }
}

TEST(BidiTest, LevelsAndVisualOrder) {
    using T = BidiType;
    struct Case {
        const char* label;
        std::vector<T> types;
        int paragraph;
        std::vector<uint8_t> levels;
    };
    // Even levels run left to right, odd ones right to left. In "digits after R" the digits get
    // level 2, yet the neutral before them takes level 1, as if it stood between two R.
    const std::vector<Case> cases = {
        {"left to right", {T::L, T::ON, T::L}, 0, {0, 0, 0}},
        {"right to left, neutrals between R", {T::R, T::ON, T::R, T::ON}, 1, {1, 1, 1, 1}},
        {"R inside L; the neutrals between differ and take the paragraph's", {T::L, T::ON, T::R, T::ON, T::L}, 0, {0, 0, 1, 0, 0}},
        {"digits after R in an L paragraph", {T::L, T::ON, T::R, T::ON, T::EN}, 0, {0, 0, 1, 1, 2}},
        {"digits and Latin in an R paragraph", {T::R, T::ON, T::EN, T::EN, T::ON, T::L, T::ON, T::R}, 1, {1, 1, 2, 2, 1, 2, 1, 1}},
        {"a mark takes the letter before it", {T::R, T::NSM, T::ON}, 1, {1, 1, 1}},
        {"only neutrals", {T::ON, T::EN}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paragraphLevel(c.types), c.paragraph) << c.label;
        EXPECT_EQ(resolveLevels(c.types, c.paragraph), c.levels) << c.label;
    }
    EXPECT_EQ(visualOrder({0, 1, 1, 0}), (std::vector<size_t>{0, 2, 1, 3}));
    // Entries are logical indexes from left to right. Runs of the highest level are reversed
    // first: level 2 gives 0 2 1 3, then level 1 reverses the whole line to 3 1 2 0.
    EXPECT_EQ(visualOrder({1, 2, 2, 1}), (std::vector<size_t>{3, 1, 2, 0}));
    EXPECT_EQ(visualOrder({1, 2, 1, 2}), (std::vector<size_t>{3, 2, 1, 0}));
    EXPECT_EQ(visualOrder({0, 2}), (std::vector<size_t>{0, 1}));
}

}  // namespace
}  // namespace eng
