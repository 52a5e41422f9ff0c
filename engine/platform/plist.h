// XML property lists read into Values, through Files (search paths apply).
//
// Understood elements: <plist> (the document element; its first element child is the root),
// <array>, <dict> with <key> followed by one value element, <string>, <integer>, <real>,
// <true/>, <false/>. A document whose element is not <plist> is read as if it were the root.
// Within a file, an unknown element, a <key> without a value, a value without a <key> or a
// number that does not parse is skipped (or read as 0) with a log line, and the rest is kept.
// Nesting deeper than kMaxPlistDepth is cut off (read as null) with a log line.
// Text is taken as written (entities decoded); numbers ignore surrounding blanks.
#pragma once

#include <string>

#include "engine/platform/value.h"

namespace eng {

constexpr int kMaxPlistDepth = 128;

// Parses property-list text. False (and `error` set) when the text is not well-formed XML or
// has no root element; `out` is then null.
bool parsePlist(const std::string& text, Value& out, std::string& error);

// The root array of the property list `file`. Empty, with a log line (tag "plist"), when the
// file is missing, unreadable, malformed or its root is not an array.
ValueVector readValueVector(const std::string& file);

// The root dictionary of the property list `file`; empty with a log line as above.
ValueMap readValueMap(const std::string& file);

}  // namespace eng
