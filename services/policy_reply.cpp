#include "services/policy_reply.h"

#include <rapidjson/document.h>

namespace policy {

bool readPolicyReply(const char* bytes, size_t length, std::string& html) {
    if (!bytes || length == 0) return false;
    rapidjson::Document doc;
    // Without kParseStopWhenDoneFlag anything but blanks after the value is an error.
    doc.Parse<rapidjson::kParseIterativeFlag>(bytes, length);
    if (doc.HasParseError() || !doc.IsObject()) return false;
    auto data = doc.FindMember("data");
    if (data == doc.MemberEnd() || !data->value.IsObject()) return false;
    auto content = data->value.FindMember("p_content");
    if (content == data->value.MemberEnd() || !content->value.IsString()) return false;
    html.assign(content->value.GetString(), content->value.GetStringLength());
    return true;
}

std::vector<std::string> splitAt(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    size_t at = 0;
    if (!separator.empty()) {
        for (size_t found = text.find(separator, at); found != std::string::npos;
             found = text.find(separator, at)) {
            pieces.push_back(text.substr(at, found - at));
            at = found + separator.size();
        }
    }
    if (at < text.size()) pieces.push_back(text.substr(at));
    if (pieces.empty()) pieces.push_back(text);
    return pieces;
}

// Both passes scan left to right once. After a removal the part of the line before the removed
// range holds neither of the pass's two characters, so "the first" of each, searched from the
// start of the line, is the first at or after the scan position.
std::string stripLine(const std::string& line) {
    std::string unmarked;
    for (size_t at = 0;;) {
        const size_t open = line.find('<', at);
        const size_t close = line.find('>', at);
        if (open == std::string::npos || close == std::string::npos) {
            unmarked.append(line, at, std::string::npos);
            break;
        }
        unmarked.append(line, at, open - at);
        // A '>' before the first '<' (directly before included, which would otherwise make no
        // progress) cuts the line at the '<'.
        if (close < open) break;
        at = close + 1;
    }

    std::string out;
    for (size_t at = 0;;) {
        const size_t amp = unmarked.find('&', at);
        const size_t semi = unmarked.find(';', at);
        if (amp == std::string::npos || semi == std::string::npos) {
            out.append(unmarked, at, std::string::npos);
            break;
        }
        out.append(unmarked, at, amp - at);
        out += ' ';
        if (semi > amp) {
            at = semi + 1;
            continue;
        }
        // ';' directly before '&': a space and nothing removed, then the next round finds the
        // ';' two places before the '&' and cuts there, after a second space.
        if (semi + 1 == amp) out += ' ';
        break;
    }
    return out;
}

std::string reduceHtml(const std::string& html) {
    std::string out;
    for (const std::string& paragraph : splitAt(html, "</p>"))
        for (const std::string& line : splitAt(paragraph, "<br/>")) {
            out += stripLine(line);
            out += '\n';
        }
    return out;
}

}  // namespace policy
