/*
 * Turns the JSON font table into a FontTable and answers which family draws a layout font name.
 * parseFontTable checks while it fills: families come first, because the default and every alias
 * must name a family already read, and the first bad key ends the parse with a message. familyOf
 * then maps a name to its family or to the default one. builtInFontTable builds the same structure
 * from fixed paths, with no parsing.
 */
#include "engine/text/font_table.h"

#include <rapidjson/document.h>

namespace eng {

namespace {

// Compares the key with chainName of each enum value, so the match is exact and case-sensitive.
// When nothing matches, out is left unwritten and must not be read.
bool chainOf(const std::string& key, ScriptChain& out) {
    for (size_t i = 0; i < static_cast<size_t>(ScriptChain::Count); ++i) {
        if (key == chainName(static_cast<ScriptChain>(i))) {
            out = static_cast<ScriptChain>(i);
            return true;
        }
    }
    return false;
}

// The index is written only when the entry gives one, so the caller has to pass a fresh ref for
// the default of 0 to hold.
bool readEntry(const rapidjson::Value& v, FontFileRef& out) {
    if (v.IsString()) {
        out.file = v.GetString();
        return !out.file.empty();
    }
    if (!v.IsObject() || !v.HasMember("file") || !v["file"].IsString()) return false;
    out.file = v["file"].GetString();
    if (v.HasMember("index")) {
        // IsInt is false for fractions and for numbers beyond int, so 1.5 or 3000000000 is refused
        // before GetInt could assert on it.
        if (!v["index"].IsInt() || v["index"].GetInt() < 0) return false;
        out.index = v["index"].GetInt();
    }
    return !out.file.empty();
}

}  // namespace

// Only aliases in names are looked up: asking for "sans" without such an entry gives the default
// family and known = false. The reference points into the table, and known may be null.
const std::string& FontTable::familyOf(const std::string& fontName, bool* known) const {
    const auto it = names.find(fontName);
    if (known) *known = it != names.end();
    return it != names.end() ? it->second : defaultFamily;
}

// out is reset first and filled in place, so after a failure it holds whatever was read before the
// bad key. Use it only when the result is true.
bool parseFontTable(const std::string& json, FontTable& out, std::string& error) {
    out = FontTable{};
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    if (!doc.HasMember("families") || !doc["families"].IsObject() || doc["families"].MemberCount() == 0) {
        error = "families: expected an object of families";
        return false;
    }
    for (const auto& fam : doc["families"].GetObject()) {
        const std::string name = fam.name.GetString();
        if (!fam.value.IsObject()) {
            error = "families." + name + ": expected an object of chains";
            return false;
        }
        FontFamilySpec spec;
        for (const auto& ch : fam.value.GetObject()) {
            const std::string key = ch.name.GetString();
            const std::string where = "families." + name + "." + key;
            ScriptChain chain;
            if (!chainOf(key, chain)) {
                error = where + ": unknown script chain";
                return false;
            }
            if (!ch.value.IsArray()) {
                error = where + ": expected a list of font files";
                return false;
            }
            for (const auto& e : ch.value.GetArray()) {
                FontFileRef ref;
                if (!readEntry(e, ref)) {
                    error = where + ": expected a path or {\"file\": PATH, \"index\": N >= 0}";
                    return false;
                }
                // Order in the file becomes order of trial. A chain key repeated within one family
                // appends to the same list, while a repeated family name replaces the earlier
                // family.
                spec.chains[static_cast<size_t>(chain)].push_back(ref);
            }
        }
        out.families[name] = spec;
    }
    if (!doc.HasMember("default") || !doc["default"].IsString() || !out.families.count(doc["default"].GetString())) {
        error = "default: expected the name of a family";
        return false;
    }
    out.defaultFamily = doc["default"].GetString();
    if (doc.HasMember("names")) {
        if (!doc["names"].IsObject()) {
            error = "names: expected an object";
            return false;
        }
        for (const auto& n : doc["names"].GetObject()) {
            if (!n.value.IsString() || !out.families.count(n.value.GetString())) {
                error = std::string("names.") + n.name.GetString() + ": expected the name of a family";
                return false;
            }
            out.names[n.name.GetString()] = n.value.GetString();
        }
    }
    return true;
}

// names stays empty, so familyOf answers "sans" with known = false for any font name.
FontTable builtInFontTable() {
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    const std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    FontFamilySpec sans;
    auto set = [&sans](ScriptChain c, std::vector<FontFileRef> files) { sans.chains[static_cast<size_t>(c)] = files; };
    set(ScriptChain::Default, {{noto + "NotoSans-Regular.ttf", 0}, {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}});
    set(ScriptChain::Arabic, {{noto + "NotoSansArabic-Regular.ttf", 0}, {noto + "NotoNaskhArabic-Regular.ttf", 0}});
    set(ScriptChain::Thai, {{noto + "NotoSansThai-Regular.ttf", 0}});
    // Faces of the CJK collection: 0 Japanese, 1 Korean, 2 Simplified Chinese.
    set(ScriptChain::Japanese, {{cjk, 0}});
    set(ScriptChain::Hangul, {{cjk, 1}});
    set(ScriptChain::Han, {{cjk, 2}});
    FontTable t;
    t.defaultFamily = "sans";
    t.families["sans"] = sans;
    return t;
}

}  // namespace eng
