/*
 * Turns steps into trace lines and back: formatStep joins verb, arguments and note, and parseStep
 * splits them again at whitespace. Text must pass through textArg first, because a space inside an
 * argument would split it in two.
 */
#include "tools/monkey/trace.h"

#include <cstdio>
#include <sstream>

namespace monkey {

const std::string& Step::arg(size_t i) const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return i < args.size() ? args[i] : none;
}

std::string formatStep(const Step& step) {
    std::string line = step.verb;
    for (const std::string& a : step.args) line += " " + a;
    if (!step.note.empty()) line += " # " + step.note;
    return line;
}

std::optional<Step> parseStep(const std::string& line) {
    std::string body = line;
    std::string note;
    // The first " # " starts the note: "tap 1.00 # ok" gives body "tap 1.00" and note "ok".
    if (const size_t hash = line.find(" # "); hash != std::string::npos) {
        body = line.substr(0, hash);
        note = line.substr(hash + 3);
    }
    std::istringstream words(body);
    Step step;
    if (!(words >> step.verb) || step.verb.front() == '#') return std::nullopt;
    for (std::string w; words >> w;) step.args.push_back(w);
    step.note = note;
    return step;
}

std::string textArg(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out = "x:";
    // Unsigned keeps bytes from 0x80 up from giving a negative index; 0xC3 becomes "c3".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::optional<std::string> fromTextArg(const std::string& arg) {
    // The prefix is two characters, so an even length guarantees that arg[i + 1] exists below.
    if (arg.rfind("x:", 0) != 0 || arg.size() % 2) return std::nullopt;
    auto nibble = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 2; i < arg.size(); i += 2) {
        const int hi = nibble(arg[i]), lo = nibble(arg[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

std::string coordArg(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

}  // namespace monkey
