// The font table: which font files draw a layout's font name, with a fallback chain per script.
//
// File format (JSON, the asset pack's "fonts/fonts.json"):
//   {
//     "default": "sans",                         // the family of a name the table lacks
//     "names": { "": "sans", "fonts/round.ttf": "sans-bold" },
//     "families": {
//       "sans": {
//         "default":  ["/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", ...],
//         "arabic":   [...], "thai": [...], "hangul": [...], "japanese": [...], "han": [...]
//       }
//     }
//   }
// A chain lists font files, first tried first: a path (absolute, or found through the asset
// roots) or {"file": PATH, "index": N} for face N of a collection (.ttc). Chain keys are the
// ScriptChain names; "default" draws every script without a chain of its own and is the next
// fallback of every chain. Other keys ("version", "comment") are ignored.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/text/char_class.h"

namespace eng {

struct FontFileRef {
    std::string file;
    int index = 0;
};

struct FontFamilySpec {
    std::array<std::vector<FontFileRef>, static_cast<size_t>(ScriptChain::Count)> chains;
    const std::vector<FontFileRef>& chain(ScriptChain c) const { return chains[static_cast<size_t>(c)]; }
};

struct FontTable {
    std::string defaultFamily;
    std::map<std::string, std::string> names;  // layout font name -> family
    std::map<std::string, FontFamilySpec> families;

    // The family name for a layout font name; `known` tells whether the table names it.
    const std::string& familyOf(const std::string& fontName, bool* known) const;
};

// False with a message naming the offending key when the text is not a valid table.
bool parseFontTable(const std::string& json, FontTable& out, std::string& error);

// The table used when the asset pack has none: one family "sans" of Debian's Noto fonts
// (fonts-noto-core, fonts-noto-cjk) with DejaVu Sans (fonts-dejavu-core) last.
FontTable builtInFontTable();

}  // namespace eng
