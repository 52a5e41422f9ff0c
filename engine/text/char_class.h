// What text layout needs to know of a character: its script (from HarfBuzz's Unicode data), a
// reduced bidirectional type, and the line-breaking rules of the scripts the game writes in.
#pragma once

#include <hb.h>

#include <cstddef>
#include <cstdint>

namespace eng {

// Reduced bidirectional types: enough for sentences in one script with embedded numbers,
// Latin words and punctuation (no explicit embeddings, overrides or isolates).
enum class BidiType : uint8_t {
    L,    // left-to-right letter (every script not listed under R)
    R,    // right-to-left letter: Arabic, Hebrew, Syriac, Thaana, N'Ko and kin
    EN,   // European digit (and other decimal digits outside right-to-left scripts)
    AN,   // Arabic-Indic digit
    NSM,  // non-spacing or enclosing mark: takes the type of the character before it
    ON,   // neutral: spaces, punctuation, symbols
};

// The fallback chain of a font family a script is drawn from (the font table's keys).
enum class ScriptChain : uint8_t { Default, Arabic, Thai, Hangul, Japanese, Han, Count };
const char* chainName(ScriptChain chain);

hb_script_t scriptOf(char32_t cp);
hb_unicode_general_category_t categoryOf(char32_t cp);
BidiType bidiTypeOf(char32_t cp, hb_script_t script, hb_unicode_general_category_t category);

// A script that takes no part in choosing a font or a run (Common, Inherited, Unknown).
bool isNeutralScript(hb_script_t script);
// A combining mark (general category Mn, Mc or Me) or a joiner / variation selector: it is
// drawn with the character before it.
bool attachesToPrevious(char32_t cp, hb_unicode_general_category_t category);
// Control characters and default-ignorable code points: never shown, never looked up in a font.
bool isInvisible(char32_t cp);

// The chain for a script; Han (and Bopomofo) takes the Japanese chain in a text holding kana
// and the Hangul chain in one holding Hangul, so that a sentence keeps one glyph style.
ScriptChain chainFor(hb_script_t script, bool textHasKana, bool textHasHangul);

// Line breaking. A space ends a word: a line may break after the spaces that follow a word.
// In the scripts written without spaces between words (Han, kana, Hangul, Thai, Lao, Khmer,
// Myanmar, Yi) a line may break between any two characters, except before closing punctuation,
// small kana and the prolonged sound mark, and after opening punctuation; a Thai vowel written
// before or after its consonant stays with it.
bool isBreakingSpace(char32_t cp);
bool breaksAnywhere(hb_script_t script);
bool noBreakBefore(char32_t cp);
bool noBreakAfter(char32_t cp);

}  // namespace eng
