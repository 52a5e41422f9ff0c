// libFuzzer target: arbitrary bytes as the settings store's file, read twice: as they are, and
// with their checks fixed up (every key line's check and the end line's count and checksum
// made to fit, so that the fuzzer gets past them into the lines). For each text:
//   - parse() and salvage() agree: an intact file salvages to the same entries;
//   - whatever either reads, written again and parsed, gives the same values;
//   - the store loads it from its folder (as the current file, the other text as the previous
//     generation) and holds what salvage() kept plus what the previous generation fills in.
// A difference is a finding (abort), as is any crash or undefined behaviour.
#include <cinttypes>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/platform/kv_store.h"
#include "fuzz/fuzz_support.h"

namespace {

using eng::KeyValueStore;
using Entries = KeyValueStore::Entries;

// Floats are equal in their bits, or both NaN (the file keeps no NaN payload).
bool sameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }

bool sameValue(const KeyValueStore::Entry& a, const KeyValueStore::Entry& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    return fa && fb ? sameFloat(*fa, *fb) : a == b;
}

bool isCheck(std::string_view field) {
    if (field.size() != 8) return false;
    for (char c : field)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool same(const Entries& a, const Entries& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || !sameValue(i->second, j->second)) return false;
    return true;
}

void roundTrip(const Entries& entries) {
    Entries back;
    std::string error;
    if (!KeyValueStore::parse(KeyValueStore::serialize(entries), back, error) || !same(back, entries)) std::abort();
}

// The text with every key line's check (version 2 header) and the end line made to fit.
std::string fixedUp(const std::string& text) {
    const bool v2 = text.compare(0, 14, "hc-settings 2\n") == 0;
    std::string out;
    size_t pos = 0, keys = 0;
    const size_t header = text.find('\n');
    if (header == std::string::npos) return text;
    out.append(text, 0, header + 1);
    pos = header + 1;
    char buf[64];
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string::npos) eol = text.size();
        std::string_view line(text.data() + pos, eol - pos);
        pos = eol + 1;
        if (line.substr(0, 4) == "end ") break;
        if (v2) {  // replace the line's check, or add one
            const size_t space = line.rfind(' ');
            const bool hasCheck = space != std::string_view::npos && isCheck(line.substr(space + 1));
            const std::string_view body = hasCheck ? line.substr(0, space) : line;
            out.append(body.data(), body.size());
            std::snprintf(buf, sizeof buf, " %08" PRIx32, KeyValueStore::lineCheck(body));
            out += buf;
        } else {
            out.append(line.data(), line.size());
        }
        out += '\n';
        ++keys;
    }
    std::snprintf(buf, sizeof buf, "end %zu %016" PRIx64 "\n", keys, KeyValueStore::fileChecksum(out));
    return out + buf;
}

void check(const std::string& text) {
    Entries parsed;
    std::string error;
    const bool intact = KeyValueStore::parse(text, parsed, error);
    const KeyValueStore::Salvage s = KeyValueStore::salvage(text);
    if (intact != s.intact || (intact && (!same(parsed, s.entries) || s.lost != 0))) std::abort();
    if (!intact && !parsed.empty()) std::abort();
    roundTrip(s.entries);
}

void writeFile(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLogs();
    const std::string raw(reinterpret_cast<const char*>(data), size);
    const std::string fixed = fixedUp(raw);
    check(raw);
    check(fixed);

    // Through the store: the fixed-up text as the current file, the raw one as the previous
    // generation. Every key the current file keeps reads with its value.
    const std::string& folder = fuzz::scratchFolder();
    if (folder.empty()) std::abort();
    writeFile(folder + "/" + KeyValueStore::kFileName, fixed);
    writeFile(folder + "/" + KeyValueStore::kBackupFileName, raw);
    eng::Engine::instance().reset();
    KeyValueStore& kv = KeyValueStore::get();
    kv.setDataDir(folder);
    const KeyValueStore::Salvage current = KeyValueStore::salvage(fixed);
    for (const auto& [key, value] : current.entries) {
        bool ok = false;
        if (const bool* b = std::get_if<bool>(&value)) ok = kv.getBool(key, !*b) == *b;
        else if (const int* i = std::get_if<int>(&value)) ok = kv.getInt(key, ~*i) == *i;
        else if (const float* f = std::get_if<float>(&value)) ok = sameFloat(kv.getFloat(key, 1.f), *f) && sameFloat(kv.getFloat(key, 2.f), *f);
        else ok = kv.getString(key, "\x01") == std::get<std::string>(value);
        if (!ok) std::abort();
    }
    if (kv.size() < current.entries.size()) std::abort();
    eng::Engine::instance().reset();
    return 0;
}
