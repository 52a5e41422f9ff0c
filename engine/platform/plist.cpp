/*
 * Turns XML property lists into Value trees. parsePlist lets pugixml build the document, picks the
 * root element and hands it to readNode, which recurses through readArray and readDict with a
 * growing depth. Ill-formed XML or a missing root fails the whole parse, while a bad element
 * inside costs just its own value and a log line. The two file readers share readRoot and then
 * check the type of the root.
 */
#include "engine/platform/plist.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace eng {
namespace {

const char* kTag = "plist";

// Text of blanks alone gives "", which the number readers refuse. For " 42\n" b is 1 and e is 2,
// so two characters are kept.
std::string trimmed(const char* s) {
    std::string t(s);
    size_t b = t.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = t.find_last_not_of(" \t\r\n");
    return t.substr(b, e - b + 1);
}

// Declared ahead because arrays and dicts call back into it for their children.
Value readNode(const pugi::xml_node& node, int depth);

Value readInteger(const pugi::xml_node& node) {
    std::string t = trimmed(node.child_value());
    char* end = nullptr;
    // strtoll sets errno on overflow but does not reset it on success, so an old error would make
    // a good number look bad.
    errno = 0;
    long long v = std::strtoll(t.c_str(), &end, 10);
    // The number must use up the whole text: "12abc" stops at 'a' and reads as 0, and so does a
    // number beyond the long long range.
    if (t.empty() || *end != '\0' || errno != 0) {
        logWrite(LogLevel::Warn, kTag, "bad integer '%s', read as 0", t.c_str());
        return Value(0);
    }
    return Value(static_cast<int64_t>(v));
}

Value readReal(const pugi::xml_node& node) {
    std::string t = trimmed(node.child_value());
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (t.empty() || *end != '\0') {
        logWrite(LogLevel::Warn, kTag, "bad real '%s', read as 0", t.c_str());
        return Value(0.0);
    }
    return Value(v);
}

Value readArray(const pugi::xml_node& node, int depth) {
    ValueVector items;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        // Passes over text and comments between the elements. An unknown element still adds a null
        // item, so the items after it keep their index.
        if (child.type() != pugi::node_element) continue;
        items.push_back(readNode(child, depth + 1));
    }
    return Value(std::move(items));
}

// key and haveKey carry a <key> over to the next element. A second <key> in a row replaces the
// first, and one still waiting at the end is logged.
Value readDict(const pugi::xml_node& node, int depth) {
    ValueMap entries;
    std::string key;
    bool haveKey = false;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") == 0) {
            if (haveKey) logWrite(LogLevel::Warn, kTag, "key '%s' has no value, skipped", key.c_str());
            key = child.child_value();
            haveKey = true;
            continue;
        }
        if (!haveKey) {
            logWrite(LogLevel::Warn, kTag, "<%s> without a key in a dict, skipped", child.name());
            continue;
        }
        // Assignment, so when a key is repeated the last value stays.
        entries[key] = readNode(child, depth + 1);
        haveKey = false;
    }
    if (haveKey) logWrite(LogLevel::Warn, kTag, "key '%s' has no value, skipped", key.c_str());
    return Value(std::move(entries));
}

Value readNode(const pugi::xml_node& node, int depth) {
    // Checked before anything is read, which bounds the recursion on hostile or broken nesting.
    // The root has depth 0, so depth 128 is still read and depth 129 becomes null.
    if (depth > kMaxPlistDepth) {
        logWrite(LogLevel::Warn, kTag, "nesting deeper than %d, cut off", kMaxPlistDepth);
        return Value();
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return readDict(node, depth);
    if (std::strcmp(name, "array") == 0) return readArray(node, depth);
    if (std::strcmp(name, "string") == 0) return Value(std::string(node.child_value()));
    if (std::strcmp(name, "integer") == 0) return readInteger(node);
    if (std::strcmp(name, "real") == 0) return readReal(node);
    if (std::strcmp(name, "true") == 0) return Value(true);
    if (std::strcmp(name, "false") == 0) return Value(false);
    logWrite(LogLevel::Warn, kTag, "unknown element <%s>, read as null", name);
    return Value();
}

bool readRoot(const std::string& file, Value& root) {
    std::string text;
    if (!Files::get().readText(file, text)) {
        logWrite(LogLevel::Warn, kTag, "cannot read property list: %s", file.c_str());
        return false;
    }
    std::string error;
    // parsePlist does not know the file name, so it is added to the message here.
    if (!parsePlist(text, root, error)) {
        logWrite(LogLevel::Warn, kTag, "bad property list: %s: %s", file.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool parsePlist(const std::string& text, Value& out, std::string& error) {
    // Reset first, so each failing return below leaves out null.
    out = Value();
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return false;
    }
    pugi::xml_node top = doc.document_element();
    if (!top) {
        error = "no root element";
        return false;
    }
    // The <plist> wrapper is stripped by taking its first element child; further children are
    // ignored.
    if (std::strcmp(top.name(), "plist") == 0) {
        pugi::xml_node first;
        for (pugi::xml_node c = top.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) {
                first = c;
                break;
            }
        if (!first) {
            error = "empty <plist>";
            return false;
        }
        top = first;
    }
    // Problems from here on are logged, not returned: an unknown root element gives true with a
    // null Value.
    out = readNode(top, 0);
    return true;
}

ValueVector readValueVector(const std::string& file) {
    Value root;
    if (!readRoot(file, root)) return {};
    // Also catches a root that was read as null, which is logged as not being an array.
    if (root.type() != Value::Type::Array) {
        logWrite(LogLevel::Warn, kTag, "property list root is not an array: %s", file.c_str());
        return {};
    }
    return root.asValueVector();
}

ValueMap readValueMap(const std::string& file) {
    Value root;
    if (!readRoot(file, root)) return {};
    if (root.type() != Value::Type::Map) {
        logWrite(LogLevel::Warn, kTag, "property list root is not a dictionary: %s", file.c_str());
        return {};
    }
    return root.asValueMap();
}

}  // namespace eng
