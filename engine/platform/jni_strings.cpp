#include "engine/platform/jni_strings.h"

namespace eng {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isCont(unsigned char c) { return (c & 0xC0) == 0x80; }

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

}  // namespace

std::u16string utf8ToUtf16(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
    size_t n = s.size();
    for (size_t i = 0; i < n;) {
        unsigned char b = p[i];
        char32_t cp = kReplacement;
        size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            if (i + 1 < n && isCont(p[i + 1])) {
                cp = (char32_t(b & 0x1F) << 6) | (p[i + 1] & 0x3F);
                len = 2;
            }
        } else if (b >= 0xE0 && b <= 0xEF) {
            unsigned char lo = b == 0xE0 ? 0xA0 : 0x80;
            unsigned char hi = b == 0xED ? 0x9F : 0xBF;
            if (i + 2 < n && p[i + 1] >= lo && p[i + 1] <= hi && isCont(p[i + 2])) {
                cp = (char32_t(b & 0x0F) << 12) | (char32_t(p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
                len = 3;
            }
        } else if (b >= 0xF0 && b <= 0xF4) {
            unsigned char lo = b == 0xF0 ? 0x90 : 0x80;
            unsigned char hi = b == 0xF4 ? 0x8F : 0xBF;
            if (i + 3 < n && p[i + 1] >= lo && p[i + 1] <= hi && isCont(p[i + 2]) && isCont(p[i + 3])) {
                cp = (char32_t(b & 0x07) << 18) | (char32_t(p[i + 1] & 0x3F) << 12) |
                     (char32_t(p[i + 2] & 0x3F) << 6) | (p[i + 3] & 0x3F);
                len = 4;
            }
        }
        appendUtf16(out, cp);
        i += len;
    }
    return out;
}

std::string utf16ToUtf8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t u = s[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            char32_t cp = 0x10000 + ((u - 0xD800) << 10) + (char32_t(s[i + 1]) - 0xDC00);
            appendUtf8(out, cp);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::string utf16ToModifiedUtf8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (char16_t u : s) {
        if (u == 0) {
            out += static_cast<char>(0xC0);
            out += static_cast<char>(0x80);
        } else {
            appendUtf8(out, u);  // every unit, surrogate halves included, in at most 3 bytes
        }
    }
    return out;
}

std::u16string modifiedUtf8ToUtf16(const char* m) {
    std::u16string out;
    if (!m) return out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(m);
    for (size_t i = 0; p[i];) {
        unsigned char b = p[i];
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            i += 1;
        } else if ((b & 0xE0) == 0xC0 && isCont(p[i + 1])) {
            out += static_cast<char16_t>((char16_t(b & 0x1F) << 6) | (p[i + 1] & 0x3F));
            i += 2;
        } else if ((b & 0xF0) == 0xE0 && isCont(p[i + 1]) && isCont(p[i + 2])) {
            out += static_cast<char16_t>((char16_t(b & 0x0F) << 12) | (char16_t(p[i + 1] & 0x3F) << 6) |
                                         (p[i + 2] & 0x3F));
            i += 3;
        } else {
            out += static_cast<char16_t>(kReplacement);
            i += 1;
        }
    }
    return out;
}

std::string utf8ToModifiedUtf8(const std::string& utf8) { return utf16ToModifiedUtf8(utf8ToUtf16(utf8)); }

std::string modifiedUtf8ToUtf8(const char* modified) { return utf16ToUtf8(modifiedUtf8ToUtf16(modified)); }

std::string jstringToUtf8(JNIEnv* env, jstring str) {
    if (!env || !str) return "";
    const char* chars = env->GetStringUTFChars(str, nullptr);
    if (!chars) {
        if (env->ExceptionCheck()) env->ExceptionClear();
        return "";
    }
    std::string out = modifiedUtf8ToUtf8(chars);
    env->ReleaseStringUTFChars(str, chars);
    return out;
}

jstring utf8ToJstring(JNIEnv* env, const std::string& utf8) {
    if (!env) return nullptr;
    std::string modified = utf8ToModifiedUtf8(utf8);
    jstring s = env->NewStringUTF(modified.c_str());
    if (!s && env->ExceptionCheck()) env->ExceptionClear();
    return s;
}

}  // namespace eng
