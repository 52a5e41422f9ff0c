#include "engine/platform/kv_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/log.h"

namespace eng {
namespace {

const char* kTag = "settings";
constexpr size_t kMaxFileBytes = 64u * 1024u * 1024u;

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

enum class ReadOutcome { Read, Missing, Unreadable };

ReadOutcome readFile(const std::string& path, std::string& out) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Unreadable;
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
    if (!ok) out.clear();
    return ok ? ReadOutcome::Read : ReadOutcome::Unreadable;
}

void fsyncFolder(const std::string& dir) {
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

KeyValueStore& KeyValueStore::get() { return Engine::instance().service<KeyValueStore>(); }

KeyValueStore::~KeyValueStore() { flush(); }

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
    if (dir_.empty()) return;
    dirty_ = true;
    const Engine& engine = Engine::instance();
    // Inside a frame whose end-of-frame write is still to come, the set waits for it.
    if (engine.inFrame() && renderedFrame_ != engine.frameIndex()) return;
    flush();
}

bool KeyValueStore::flush() {
    if (!dirty_ || dir_.empty()) return true;
    dirty_ = false;  // a failed write is logged and not retried until the next set
    return save();
}

void KeyValueStore::frameRender() {
    renderedFrame_ = Engine::instance().frameIndex();
    flush();
}

std::string KeyValueStore::filePath() const { return dir_.empty() ? "" : dir_ + kFileName; }

void KeyValueStore::setDataDir(const std::string& dir) {
    flush();
    if (dir.empty()) {
        dir_.clear();
        return;
    }
    dir_ = dir.back() == '/' ? dir : dir + "/";
    entries_.clear();
    const std::string path = filePath();
    const std::string backup = dir_ + kBackupFileName;

    std::string text;
    const ReadOutcome current = readFile(path, text);
    Salvage got;
    if (current == ReadOutcome::Read) {
        got = salvage(text);
        if (got.intact) {
            entries_ = std::move(got.entries);
            return;
        }
    }

    // The current file is missing, unreadable or damaged: the previous generation fills in.
    Salvage previous;
    const ReadOutcome old = readFile(backup, text);
    if (old == ReadOutcome::Read) previous = salvage(text);
    size_t restored = 0;
    for (auto& [key, value] : previous.entries) restored += got.entries.emplace(key, std::move(value)).second;
    entries_ = std::move(got.entries);

    const char* oldState = old == ReadOutcome::Missing ? "none" : old == ReadOutcome::Unreadable ? "unreadable"
                                                              : previous.intact                 ? "intact"
                                                                                                : "damaged";
    switch (current) {
        case ReadOutcome::Missing:
            if (old == ReadOutcome::Missing)
                logWrite(LogLevel::Info, kTag, "no settings file yet at %s, starting empty", path.c_str());
            else
                logWrite(LogLevel::Error, kTag, "settings file %s missing: %zu entries from the previous generation (%s)",
                         path.c_str(), restored, oldState);
            break;
        case ReadOutcome::Unreadable:
            logWrite(LogLevel::Error, kTag,
                     "cannot read settings file %s: %zu entries from the previous generation (%s)", path.c_str(),
                     restored, oldState);
            break;
        case ReadOutcome::Read:
            logWrite(LogLevel::Error, kTag,
                     "corrupt settings file %s (%s): kept %zu entries, lost %zu lines, %zu entries from the previous "
                     "generation (%s)",
                     path.c_str(), got.error.c_str(), entries_.size() - restored, got.lost, restored, oldState);
            break;
    }
}

bool KeyValueStore::save() {
    const std::string data = serialize(entries_);
    const std::string tmp = dir_ + kTempFileName;
    const std::string path = filePath();
    const std::string backup = dir_ + kBackupFileName;

    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logWrite(LogLevel::Error, kTag, "cannot write settings to %s: %s", tmp.c_str(), std::strerror(errno));
        return false;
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
        return false;
    }
    // The current file becomes the previous generation; between the two renames only the
    // previous generation exists, and a load then reads it. Only a regular file is kept so
    // (something else in its place is left for the rename below to refuse).
    struct stat st;
    const bool isFile = ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    const bool kept = isFile && ::rename(path.c_str(), backup.c_str()) == 0;
    if (isFile && !kept)
        logWrite(LogLevel::Warn, kTag, "cannot keep the previous settings as %s: %s", backup.c_str(),
                 std::strerror(errno));
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        logWrite(LogLevel::Error, kTag, "cannot replace settings file %s: %s", path.c_str(), std::strerror(errno));
        if (kept) ::rename(backup.c_str(), path.c_str());
        ::unlink(tmp.c_str());
        return false;
    }
    fsyncFolder(dir_);
    ++writes_;
    return true;
}

}  // namespace eng
