/*
 * Classifies code points for text layout from HarfBuzz's Unicode data and fixed lists. The results
 * of scriptOf and categoryOf are passed in to the functions that need them, such as bidiTypeOf and
 * chainFor, rather than looked up again inside. The functions share no mutable state, so they can
 * be called in any order.
 */
#include "engine/text/char_class.h"

namespace eng {

const char* chainName(ScriptChain chain) {
    switch (chain) {
        case ScriptChain::Default: return "default";
        case ScriptChain::Arabic: return "arabic";
        case ScriptChain::Thai: return "thai";
        case ScriptChain::Hangul: return "hangul";
        case ScriptChain::Japanese: return "japanese";
        case ScriptChain::Han: return "han";
        // Count is the number of chains, not a chain, so it falls through to the default name.
        case ScriptChain::Count: break;
    }
    return "default";
}

hb_script_t scriptOf(char32_t cp) { return hb_unicode_script(hb_unicode_funcs_get_default(), cp); }

hb_unicode_general_category_t categoryOf(char32_t cp) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), cp);
}

namespace {

bool isRightToLeftScript(hb_script_t s) {
    switch (s) {
        case HB_SCRIPT_ARABIC:
        case HB_SCRIPT_HEBREW:
        case HB_SCRIPT_SYRIAC:
        case HB_SCRIPT_THAANA:
        case HB_SCRIPT_NKO:
        case HB_SCRIPT_SAMARITAN:
        case HB_SCRIPT_MANDAIC:
        case HB_SCRIPT_ADLAM:
        case HB_SCRIPT_HANIFI_ROHINGYA:
            return true;
        default:
            return false;
    }
}

// Spacing marks count here but not as NSM in bidiTypeOf, where they take the direction of their
// script instead.
bool isMark(hb_unicode_general_category_t c) {
    return c == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || c == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           c == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// N is deduced from the array, so a list can grow without a separate count to keep in step.
template <size_t N>
bool inList(char32_t cp, const char32_t (&list)[N]) {
    for (char32_t c : list)
        if (c == cp) return true;
    return false;
}

}  // namespace

// Category is tested before script because many marks are Inherited and the ASCII digits are
// Common; tested by script first, both would come out as ON. So '5' is EN, while a space, also
// Common but no digit, is ON.
BidiType bidiTypeOf(char32_t cp, hb_script_t script, hb_unicode_general_category_t category) {
    if (category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
        category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK)
        return BidiType::NSM;
    if (category == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER)
        return isRightToLeftScript(script) ? BidiType::AN : BidiType::EN;
    if (isRightToLeftScript(script)) return BidiType::R;
    if (isNeutralScript(script)) return BidiType::ON;
    return BidiType::L;
}

bool isNeutralScript(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN || s == HB_SCRIPT_INVALID;
}

// The two joiners, U+200C and U+200D, are format characters rather than marks, so the category
// test alone would miss them.
bool attachesToPrevious(char32_t cp, hb_unicode_general_category_t category) {
    return isMark(category) || cp == 0x200C || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) ||
           (cp >= 0xE0100 && cp <= 0xE01EF);
}

// A tab falls in the first range and is also a breaking space, so code that treats the two cases
// differently must decide which test comes first.
bool isInvisible(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x00AD || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x2064) || cp == 0xFEFF;
}

ScriptChain chainFor(hb_script_t script, bool textHasKana, bool textHasHangul) {
    switch (script) {
        case HB_SCRIPT_ARABIC: return ScriptChain::Arabic;
        case HB_SCRIPT_THAI: return ScriptChain::Thai;
        case HB_SCRIPT_HANGUL: return ScriptChain::Hangul;
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA: return ScriptChain::Japanese;
        case HB_SCRIPT_HAN:
        case HB_SCRIPT_BOPOMOFO:
            // Kana outranks Hangul, so Han characters in a text holding both use the Japanese
            // chain.
            if (textHasKana) return ScriptChain::Japanese;
            if (textHasHangul) return ScriptChain::Hangul;
            return ScriptChain::Han;
        default: return ScriptChain::Default;
    }
}

// The no-break space U+00A0 is left out, so it does not end a word.
bool isBreakingSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

bool breaksAnywhere(hb_script_t s) {
    switch (s) {
        case HB_SCRIPT_HAN:
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
        case HB_SCRIPT_HANGUL:
        case HB_SCRIPT_BOPOMOFO:
        case HB_SCRIPT_THAI:
        case HB_SCRIPT_LAO:
        case HB_SCRIPT_KHMER:
        case HB_SCRIPT_MYANMAR:
        case HB_SCRIPT_YI:
            return true;
        default:
            return false;
    }
}

// Matching is by code point because most of this punctuation belongs to the Common script, which
// says nothing about breaking. Thai vowels above or below the consonant need no entry: they are
// non-spacing marks, which attachesToPrevious recognises.
bool noBreakBefore(char32_t cp) {
    static const char32_t kList[] = {
        ')',    ']',    '}',    ',',    '.',    ':',    ';',    '!',    '?',    '%',    0x2019, 0x201D, 0x2026,
        0x2025, 0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301B, 0x301E,
        0x30FB, 0x30FC, 0x3005, 0x309D, 0x309E, 0x30FD, 0x30FE, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B,
        0xFF1F, 0xFF3D, 0xFF5D, 0xFF5E, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087,
        0x308E, 0x3095, 0x3096, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE,
        0x30F5, 0x30F6, 0x0E2F, 0x0E46,
    };
    // Thai vowels written after their consonant stay with it.
    return inList(cp, kList) || cp == 0x0E30 || cp == 0x0E32 || cp == 0x0E33 || cp == 0x0E45;
}

// In the pair U+0E40 U+0E01 the vowel comes first in memory, so a break after it would strand it
// at the end of the line. Straight quotes, which both open and close, are in neither list.
bool noBreakAfter(char32_t cp) {
    static const char32_t kList[] = {'(',    '[',    '{',    0x2018, 0x201C, 0x3008, 0x300A, 0x300C, 0x300E,
                                     0x3010, 0x3014, 0x3016, 0x3018, 0x301A, 0x301D, 0xFF08, 0xFF3B, 0xFF5B};
    // Thai vowels written before their consonant stay with it.
    return inList(cp, kList) || (cp >= 0x0E40 && cp <= 0x0E44);
}

}  // namespace eng
