// The settings file format (see kv_store.h): writing version 2, reading versions 1 and 2 whole
// or, when damaged, line by line.
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/hash.h"
#include "engine/platform/kv_store.h"

namespace eng {
namespace {

// Both headers are matched as whole lines, without the newline. serialize writes only kHeaderV2,
// so a version 1 file turns into version 2 the next time its entries are written.
constexpr std::string_view kHeaderV1 = "hc-settings 1";
constexpr std::string_view kHeaderV2 = "hc-settings 2";
// No key line can start with this: a key line has a space as its second character, and here that
// is 'n'. The end line can therefore be tested for before parseLine.
constexpr std::string_view kEndPrefix = "end ";
// A 32-bit check in hex takes eight digits. This must agree with the %08 in serialize, since
// checkedPart finds the check by counting back from the line end.
constexpr size_t kCheckDigits = 8;

// Fields are split on spaces and lines on '\n', so neither may appear raw inside a key or string.
// A key "a b" is written a\sb, and byte 0x01 is written \x01. Bytes from 0x80 up pass unchanged,
// which keeps UTF-8 text readable.
void appendEscaped(std::string& out, const std::string& s) {
    static const char hex[] = "0123456789abcdef";
    // Unsigned matters here: as a signed char a byte such as 0xc3 would be negative, pass the c <
    // 0x20 test and index hex below its start.
    for (unsigned char c : s) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case ' ': out += "\\s"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
}

// Takes both letter cases, though appendEscaped writes lower case; -1 marks anything else.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The inverse of appendEscaped. On false, out holds whatever was decoded before the bad character,
// so callers must not use it.
bool unescape(std::string_view in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        // appendEscaped writes none of these raw, so meeting one means the line is damaged or was
        // split in the wrong place.
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') return false;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= in.size()) return false;
        switch (in[i]) {
            case '\\': out += '\\'; break;
            case 's': out += ' '; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                // i stands on the 'x' and both digits must lie inside the field. In \x41 (size 4)
                // i is 1, 3 < 4 passes, and 4 * 16 + 1 gives 'A'; \x4 (size 3) is refused.
                if (i + 2 >= in.size()) return false;
                int hi = hexDigit(in[i + 1]);
                int lo = hexDigit(in[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

// A number field copied into a terminated buffer, so strto* see exactly the field. Fields
// longer than any number this format writes are refused.
bool terminated(std::string_view s, char (&buf)[64]) {
    // One byte is kept for the terminator, so 63 characters is the longest field. Refusing an
    // empty one also lets the callers look at s[0] afterwards.
    if (s.empty() || s.size() >= sizeof buf) return false;
    std::memcpy(buf, s.data(), s.size());
    buf[s.size()] = '\0';
    return true;
}

bool parseInt(std::string_view s, int& v) {
    char buf[64];
    // strtoll would skip leading blanks and accept a '+', neither of which this format writes, so
    // the first character is checked here. terminated must run first, because s may be empty.
    if (!terminated(s, buf) || !(s[0] == '-' || std::isdigit(static_cast<unsigned char>(s[0])))) return false;
    char* end = nullptr;
    errno = 0;
    long long ll = std::strtoll(buf, &end, 10);
    // The end test refuses "12x" and a lone "-", where strtoll stops early. The range test is
    // needed because long long is wider than int: "2147483648" converts without an error but is
    // above INT_MAX.
    if (end != buf + s.size() || errno != 0 || ll < INT_MIN || ll > INT_MAX) return false;
    v = static_cast<int>(ll);
    return true;
}

bool parseFloat(std::string_view s, float& v) {
    char buf[64];
    // strtof would skip leading blanks, so they are refused first. Words such as "inf" and "nan"
    // stay readable, as %.9g can write them.
    if (!terminated(s, buf) || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    v = std::strtof(buf, &end);
    return end == buf + s.size();
}

// "<type> <key> <value>" (no check field) into key and value.
bool parseEntry(std::string_view line, std::string& key, KeyValueStore::Entry& value) {
    // The second space ends the key. In i a\sb 42 it is at index 6, so the key field is the four
    // characters a\sb, read as "a b", and the value text is 42. Searching from index 2 steps over
    // the space after the type letter.
    const size_t s2 = line.size() > 2 && line[1] == ' ' ? line.find(' ', 2) : std::string_view::npos;
    if (s2 == std::string_view::npos || !unescape(line.substr(2, s2 - 2), key)) return false;
    const std::string_view valueText = line.substr(s2 + 1);
    switch (line[0]) {
        case 'b':
            // value is assigned before the text is judged, so on false it may already be changed;
            // callers drop it then.
            value = valueText == "1";
            return valueText == "0" || valueText == "1";
        case 'i': {
            int v = 0;
            if (!parseInt(valueText, v)) return false;
            value = v;
            return true;
        }
        case 'f': {
            float v = 0.f;
            if (!parseFloat(valueText, v)) return false;
            value = v;
            return true;
        }
        case 's': {
            std::string v;
            if (!unescape(valueText, v)) return false;
            value = std::move(v);
            return true;
        }
        default: return false;
    }
}

// A version 2 key line: true, with `body` the line before " <check>", when the check matches.
bool checkedPart(std::string_view line, std::string_view& body) {
    // The length test comes first because the subtraction would wrap around on a shorter line. For
    // i a 5 0123abcd (14 characters) the space is looked for at index 5, and body becomes the
    // first five characters.
    if (line.size() < kCheckDigits + 1 || line[line.size() - kCheckDigits - 1] != ' ') return false;
    uint32_t check = 0;
    for (size_t i = line.size() - kCheckDigits; i < line.size(); ++i) {
        const char c = line[i];
        // Stricter than hexDigit: serialize writes the check in lower case, so an upper-case digit
        // counts as damage.
        const int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (d < 0) return false;
        check = check * 16 + static_cast<uint32_t>(d);
    }
    // body is set before the check is compared, so it is meaningful only when the result is true.
    body = line.substr(0, line.size() - kCheckDigits - 1);
    return KeyValueStore::lineCheck(body) == check;
}

bool parseLine(int version, std::string_view line, std::string& key, KeyValueStore::Entry& value) {
    if (version == 1) return parseEntry(line, key, value);
    std::string_view body;
    return checkedPart(line, body) && parseEntry(body, key, value);
}

// A file whose every line ends in CRLF (a copy through a tool that changed the line ends) reads
// as its LF original; a stray CR in some lines only is damage to those lines.
std::string_view withoutCrlf(const std::string& text, std::string& storage) {
    // The result views either text or storage, so both must outlive it. The first '\n' without a
    // '\r' before it ends the scan and returns text untouched.
    size_t lines = 0;
    for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
        if (i == 0 || text[i - 1] != '\r') return text;
        ++lines;
    }
    if (lines == 0) return text;
    storage.clear();
    // One '\r' goes for each '\n', so the size is exact: "a\r\nb\r\n" has 6 bytes and 2 lines, and
    // 4 bytes remain.
    storage.reserve(text.size() - lines);
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) storage += text[i];
    return storage;
}

int headerVersion(std::string_view header) {
    if (header == kHeaderV1) return 1;
    if (header == kHeaderV2) return 2;
    return 0;
}

// All or nothing: entries are gathered in a local and moved to out after the end line has matched,
// so a failure at any point leaves out empty.
bool readIntact(std::string_view all, KeyValueStore::Entries& out, std::string& error) {
    out.clear();
    size_t eol = all.find('\n');
    const int version = eol == std::string_view::npos ? 0 : headerVersion(all.substr(0, eol));
    if (version == 0) {
        error = "bad header";
        return false;
    }
    KeyValueStore::Entries entries;
    size_t pos = eol + 1;
    size_t lineNo = 1;
    std::string key;
    for (;;) {
        eol = all.find('\n', pos);
        ++lineNo;
        // Each line, the end line included, must close with '\n'. A file that stops after a
        // complete key line also arrives here, since pos is then at the end of the text.
        if (eol == std::string_view::npos) {
            error = "truncated at line " + std::to_string(lineNo);
            return false;
        }
        const std::string_view line = all.substr(pos, eol - pos);
        if (line.substr(0, kEndPrefix.size()) == kEndPrefix) {
            char expected[64];
            // The expected end line is rebuilt and compared as text, so count, checksum and
            // spelling must all agree. The checksum covers every byte before this line, header
            // included, just as serialize computes it.
            std::snprintf(expected, sizeof expected, "end %zu %016" PRIx64, entries.size(),
                          KeyValueStore::fileChecksum(all.substr(0, pos)));
            if (line != expected) {
                error = "count or checksum mismatch";
                return false;
            }
            if (eol + 1 != all.size()) {
                error = "text after the end line";
                return false;
            }
            break;
        }
        KeyValueStore::Entry value;
        if (!parseLine(version, line, key, value)) {
            error = "bad line " + std::to_string(lineNo);
            return false;
        }
        // Keys are written in order, so the end is the usual place; any order is accepted.
        const size_t before = entries.size();
        // emplace_hint does not say whether it inserted anything, so an unchanged size is what
        // reveals a duplicate key.
        entries.emplace_hint(entries.end(), std::move(key), std::move(value));
        if (entries.size() == before) {
            error = "duplicate key on line " + std::to_string(lineNo);
            return false;
        }
        // key was moved from and its content is unspecified; clearing gives it a known state
        // before it is used again.
        key.clear();
        pos = eol + 1;
    }
    out = std::move(entries);
    return true;
}

}  // namespace

// serialize and readIntact must hash alike: with a different function here, files already written
// would no longer read as intact.
uint64_t KeyValueStore::fileChecksum(std::string_view bytes) {
    return fnv1a64(bytes.data(), bytes.size());
}

// Covers a key line without the space and check that follow it. Files already written depend on
// this function too: salvage drops a version 2 line whose check does not match.
uint32_t KeyValueStore::lineCheck(std::string_view line) { return fnv1a32(line.data(), line.size()); }

std::string KeyValueStore::serialize(const Entries& entries) {
    std::string out(kHeaderV2);
    out += '\n';
    out.reserve(entries.size() * 48 + 64);
    // The end line is the longest text put here: 4 + 20 + 1 + 16 + 1 characters and the terminator
    // make 43 bytes with a 64-bit count.
    char num[64];
    for (const auto& [key, value] : entries) {
        const size_t lineStart = out.size();
        char type = std::holds_alternative<bool>(value)    ? 'b'
                    : std::holds_alternative<int>(value)   ? 'i'
                    : std::holds_alternative<float>(value) ? 'f'
                                                           : 's';
        out += type;
        out += ' ';
        appendEscaped(out, key);
        out += ' ';
        if (const bool* b = std::get_if<bool>(&value)) {
            out += *b ? '1' : '0';
        } else if (const int* i = std::get_if<int>(&value)) {
            int n = std::snprintf(num, sizeof num, "%d", *i);
            out.append(num, static_cast<size_t>(n));
        } else if (const float* f = std::get_if<float>(&value)) {
            // Nine significant digits are enough to bring back the same float: 0.1f is written as
            // 0.100000001.
            int n = std::snprintf(num, sizeof num, "%.9g", static_cast<double>(*f));
            out.append(num, static_cast<size_t>(n));
        } else {
            appendEscaped(out, std::get<std::string>(value));
        }
        // Taken before the separating space is appended, so it covers exactly what checkedPart
        // later hands back as body.
        const uint32_t check = lineCheck(std::string_view(out).substr(lineStart));
        int n = std::snprintf(num, sizeof num, " %08" PRIx32 "\n", check);
        out.append(num, static_cast<size_t>(n));
    }
    // The checksum is computed while out still ends at the last key line; the end line is added
    // afterwards and is not part of it.
    std::snprintf(num, sizeof num, "end %zu %016" PRIx64 "\n", entries.size(), fileChecksum(out));
    out += num;
    return out;
}

bool KeyValueStore::parse(const std::string& text, Entries& out, std::string& error) {
    // Declared here because the view given to readIntact may point into it.
    std::string storage;
    return readIntact(withoutCrlf(text, storage), out, error);
}

KeyValueStore::Salvage KeyValueStore::salvage(const std::string& text) {
    Salvage r;
    std::string storage;
    const std::string_view all = withoutCrlf(text, storage);
    // A failed strict read leaves r.entries empty, so the line-by-line pass starts clean, and
    // r.error keeps the reason.
    if (readIntact(all, r.entries, r.error)) {
        r.intact = true;
        return r;
    }

    // The first line is the header, damaged or not; the key lines run to the end line.
    std::vector<std::string_view> lines;
    size_t pos = all.find('\n');
    // Without any newline there are no key lines, and the result is empty with nothing counted as
    // lost.
    pos = pos == std::string_view::npos ? all.size() : pos + 1;
    while (pos < all.size()) {
        const size_t eol = all.find('\n', pos);
        if (eol == std::string_view::npos) {
            // Cut short: a key line lost unless what is left is (a part of) the end line.
            const std::string_view rest = all.substr(pos);
            // Compares as many characters as both have: a rest of "en" or "end 3" belongs to the
            // end line, while "i vol" differs at once and counts as one lost line.
            if (kEndPrefix.substr(0, std::min(rest.size(), kEndPrefix.size())) != rest.substr(0, kEndPrefix.size()))
                ++r.lost;
            break;
        }
        const std::string_view line = all.substr(pos, eol - pos);
        if (line.substr(0, kEndPrefix.size()) == kEndPrefix) break;
        lines.push_back(line);
        pos = eol + 1;
    }

    // An unknown header (itself damaged) leaves the version to the lines: version 2 when any
    // line matches its check.
    int version = headerVersion(all.substr(0, all.find('\n')));
    std::string_view body;
    if (version == 0) {
        // Reading a version 2 line as version 1 does not let its check slip into the value: i a 5
        // 0123abcd gives the value text "5 0123abcd", which parseInt refuses at the space.
        version = 1;
        for (std::string_view line : lines)
            if (checkedPart(line, body)) {
                version = 2;
                break;
            }
    }

    std::map<std::string, size_t> doubled;  // key -> further lines holding it
    std::string key;
    for (std::string_view line : lines) {
        Entry value;
        if (!parseLine(version, line, key, value)) {
            ++r.lost;
            continue;
        }
        // key is copied, not moved, because it is needed again when the insert finds it already
        // there.
        if (!r.entries.emplace(key, std::move(value)).second) ++doubled[key];
    }
    // A key on two lines: one of them is damage, and nothing tells which.
    for (const auto& [k, further] : doubled) {
        // Erasing waits until all lines are read. If the second line removed the key at once, a
        // third would be inserted as if it were new.
        r.entries.erase(k);
        // The added 1 stands for the first line, which had been stored: a key on three lines has
        // further = 2 and adds 3.
        r.lost += further + 1;
    }
    return r;
}

}  // namespace eng
