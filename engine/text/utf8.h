// UTF-8 decoding for text layout: a string's characters with the bytes each one came from.
//
// The widgets keep strings as raw bytes, so decoding never fails: a well-formed sequence gives
// its code point; a sequence cut short (by the end of the string or by a byte that does not
// continue it), an overlong form, a surrogate or a value past U+10FFFF gives one U+FFFD covering
// the bytes it took; a stray continuation byte or a byte that cannot lead (0x80-0xC1,
// 0xF5-0xFF) is one U+FFFD of one byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct DecodedChar {
    char32_t cp = 0;
    uint32_t byte = 0;    // offset of its first byte in the string
    uint32_t length = 0;  // bytes taken
};

constexpr char32_t kReplacementChar = 0xFFFD;

std::vector<DecodedChar> decodeUtf8(const std::string& s);

}  // namespace eng
