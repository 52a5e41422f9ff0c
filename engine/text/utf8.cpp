/*
 * Decodes UTF-8 into characters that remember their bytes. The lead byte announces a length,
 * continuation bytes are gathered up to it, and the result is checked last, so a bad sequence
 * becomes one replacement character. Each step takes at least one byte, so the loop ends on any
 * input.
 */
#include "engine/text/utf8.h"

namespace eng {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte length announced by a lead byte; 0 for a byte that cannot lead.
uint32_t sequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::vector<DecodedChar> decodeUtf8(const std::string& s) {
    std::vector<DecodedChar> out;
    out.reserve(s.size());
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(s[i]);
        const uint32_t want = sequenceLength(lead);
        DecodedChar d;
        d.byte = static_cast<uint32_t>(i);
        if (want <= 1) {
            d.cp = want == 1 ? lead : kReplacementChar;
            d.length = 1;
        } else {
            uint32_t len = 1;
            // Keeps the payload bits of the lead byte. For E2 82 AC the mask is 0x0F, cp starts at
            // 0x2, then grows to 0x82 and 0x20AC.
            char32_t cp = lead & (0xFF >> (want + 1));
            while (len < want && i + len < n && isContinuation(static_cast<unsigned char>(s[i + len]))) {
                cp = (cp << 6) | (static_cast<unsigned char>(s[i + len]) & 0x3F);
                ++len;
            }
            d.length = len;
            const bool complete = len == want;
            // Smallest value that needs this length; E0 80 80 decodes to 0, below 0x800, and is
            // refused as overlong.
            const char32_t minimum = want == 2 ? 0x80 : (want == 3 ? 0x800 : 0x10000);
            const bool valid = complete && cp >= minimum && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
            d.cp = valid ? cp : kReplacementChar;
        }
        out.push_back(d);
        i += d.length;
    }
    return out;
}

}  // namespace eng
