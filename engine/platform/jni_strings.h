// Strings across JNI. Java's "UTF" functions (NewStringUTF, GetStringUTFChars) speak modified
// UTF-8: U+0000 is written as the two bytes C0 80 and a character beyond U+FFFF as two
// three-byte surrogate halves. The game speaks standard UTF-8. These convert between the two
// (through UTF-16, Java's own form). Malformed input never fails: each bad byte or unpaired
// surrogate becomes U+FFFD.
#pragma once

#include <string>

#include "engine/platform/jni_types.h"

namespace eng {

std::u16string utf8ToUtf16(const std::string& utf8);
std::string utf16ToUtf8(const std::u16string& utf16);
std::string utf16ToModifiedUtf8(const std::u16string& utf16);
std::u16string modifiedUtf8ToUtf16(const char* modified);

std::string utf8ToModifiedUtf8(const std::string& utf8);
std::string modifiedUtf8ToUtf8(const char* modified);

// A Java string as standard UTF-8, for the game's native functions. A null env or string
// answers "". The characters are fetched and released again (no reference is kept).
std::string jstringToUtf8(JNIEnv* env, jstring str);

// A new local reference to a Java string holding `utf8`; the caller deletes it. Null when env
// is null or Java could not make the string.
jstring utf8ToJstring(JNIEnv* env, const std::string& utf8);

}  // namespace eng
