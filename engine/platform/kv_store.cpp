#include "engine/platform/kv_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/base/hash.h"
#include "engine/base/log.h"

namespace eng {
namespace {

const char* kTag = "settings";
const char* kHeader = "hc-settings 1\n";
constexpr size_t kMaxFileBytes = 64u * 1024u * 1024u;

void appendEscaped(std::string& out, const std::string& s) {
    static const char hex[] = "0123456789abcdef";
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

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool unescape(std::string_view in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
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

// `s` lies inside a NUL-terminated text and is followed by '\n', so strto* stop within it or at
// its end; the whole field must be the number, with no blanks.
bool parseInt(std::string_view s, int& v) {
    if (s.empty() || !(s[0] == '-' || std::isdigit(static_cast<unsigned char>(s[0])))) return false;
    char* end = nullptr;
    errno = 0;
    long long ll = std::strtoll(s.data(), &end, 10);
    if (end != s.data() + s.size() || errno != 0 || ll < INT_MIN || ll > INT_MAX) return false;
    v = static_cast<int>(ll);
    return true;
}

bool parseFloat(std::string_view s, float& v) {
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    v = std::strtof(s.data(), &end);
    return end == s.data() + s.size();
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool readFile(const std::string& path, std::string& out, bool& missing) {
    out.clear();
    missing = false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        missing = errno == ENOENT;
        return false;
    }
    char buf[64 * 1024];
    size_t n;
    bool ok = true;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        out.append(buf, n);
        if (out.size() > kMaxFileBytes) {
            ok = false;
            break;
        }
    }
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    return ok;
}

}  // namespace

KeyValueStore& KeyValueStore::get() { return Engine::instance().service<KeyValueStore>(); }

bool KeyValueStore::getBool(const std::string& key, bool def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    const bool* v = std::get_if<bool>(&it->second);
    return v ? *v : def;
}

int KeyValueStore::getInt(const std::string& key, int def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float KeyValueStore::getFloat(const std::string& key, float def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

void KeyValueStore::setBool(const std::string& key, bool value) { set(key, Entry(value)); }
void KeyValueStore::setInt(const std::string& key, int value) { set(key, Entry(value)); }
void KeyValueStore::setFloat(const std::string& key, float value) { set(key, Entry(value)); }
void KeyValueStore::setString(const std::string& key, const std::string& value) {
    set(key, Entry(std::in_place_type<std::string>, value));
}

void KeyValueStore::set(const std::string& key, Entry value) {
    entries_[key] = std::move(value);
    save();
}

std::string KeyValueStore::filePath() const { return dir_.empty() ? "" : dir_ + kFileName; }

void KeyValueStore::setDataDir(const std::string& dir) {
    if (dir.empty()) {
        dir_.clear();
        return;
    }
    dir_ = dir.back() == '/' ? dir : dir + "/";
    entries_.clear();
    std::string path = filePath();
    std::string text;
    bool missing = false;
    if (!readFile(path, text, missing)) {
        if (missing)
            logWrite(LogLevel::Info, kTag, "no settings file yet at %s, starting empty", path.c_str());
        else
            logWrite(LogLevel::Error, kTag, "cannot read settings file %s, starting empty", path.c_str());
        return;
    }
    std::string error;
    if (!parse(text, entries_, error))
        logWrite(LogLevel::Error, kTag, "corrupt settings file %s (%s), starting empty", path.c_str(),
                 error.c_str());
}

std::string KeyValueStore::serialize(const Entries& entries) {
    std::string out = kHeader;
    out.reserve(entries.size() * 40 + 64);
    char num[64];
    for (const auto& [key, value] : entries) {
        char type = std::holds_alternative<bool>(value)  ? 'b'
                    : std::holds_alternative<int>(value) ? 'i'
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
            int n = std::snprintf(num, sizeof num, "%.9g", static_cast<double>(*f));
            out.append(num, static_cast<size_t>(n));
        } else {
            appendEscaped(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    std::snprintf(num, sizeof num, "end %zu %016" PRIx64 "\n", entries.size(), fnv1a64(out.data(), out.size()));
    out += num;
    return out;
}

bool KeyValueStore::parse(const std::string& text, Entries& out, std::string& error) {
    out.clear();
    Entries entries;
    const size_t headerLen = std::strlen(kHeader);
    if (text.compare(0, headerLen, kHeader) != 0) {
        error = "bad header";
        return false;
    }
    const std::string_view all(text);
    size_t pos = headerLen;
    size_t lineNo = 1;
    std::string key;
    for (;;) {
        size_t eol = all.find('\n', pos);
        ++lineNo;
        if (eol == std::string_view::npos) {
            error = "truncated at line " + std::to_string(lineNo);
            return false;
        }
        std::string_view line = all.substr(pos, eol - pos);
        if (line.compare(0, 4, "end ") == 0) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "end %zu %016" PRIx64, entries.size(), fnv1a64(text.data(), pos));
            if (line != expected) {
                error = "count or checksum mismatch";
                return false;
            }
            if (eol + 1 != text.size()) {
                error = "text after the end line";
                return false;
            }
            break;
        }
        size_t s2 = line.size() > 2 && line[1] == ' ' ? line.find(' ', 2) : std::string_view::npos;
        if (s2 == std::string_view::npos) {
            error = "bad line " + std::to_string(lineNo);
            return false;
        }
        if (!unescape(line.substr(2, s2 - 2), key)) {
            error = "bad key on line " + std::to_string(lineNo);
            return false;
        }
        std::string_view valueText = line.substr(s2 + 1);
        Entry value;
        bool ok = true;
        switch (line[0]) {
            case 'b':
                ok = valueText == "0" || valueText == "1";
                value = valueText == "1";
                break;
            case 'i': {
                int v = 0;
                ok = parseInt(valueText, v);
                value = v;
                break;
            }
            case 'f': {
                float v = 0.f;
                ok = parseFloat(valueText, v);
                value = v;
                break;
            }
            case 's': {
                std::string v;
                ok = unescape(valueText, v);
                value = std::move(v);
                break;
            }
            default: ok = false;
        }
        if (!ok) {
            error = "bad value on line " + std::to_string(lineNo);
            return false;
        }
        // Keys are written in order, so the end is the usual place; any order is accepted.
        size_t before = entries.size();
        entries.emplace_hint(entries.end(), std::move(key), std::move(value));
        if (entries.size() == before) {
            error = "duplicate key on line " + std::to_string(lineNo);
            return false;
        }
        key.clear();
        pos = eol + 1;
    }
    out = std::move(entries);
    return true;
}

void KeyValueStore::save() {
    if (dir_.empty()) return;
    std::string data = serialize(entries_);
    std::string tmp = dir_ + kTempFileName;
    std::string path = filePath();

    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logWrite(LogLevel::Error, kTag, "cannot write settings to %s: %s", tmp.c_str(), std::strerror(errno));
        return;
    }
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        logWrite(LogLevel::Error, kTag, "cannot write settings to %s: %s", tmp.c_str(), std::strerror(err));
        ::unlink(tmp.c_str());
        return;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        logWrite(LogLevel::Error, kTag, "cannot replace settings file %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return;
    }
    int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    ++writes_;
}

}  // namespace eng
