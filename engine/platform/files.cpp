/*
 * Resolves asset names to full paths and reads whole files. Both read methods share readFile,
 * which asks fullPath for the location and readWhole for the bytes, whatever the container type.
 * Roots and search paths are stored with a trailing slash, so fullPath can build candidates by
 * plain joining.
 */
#include "engine/platform/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/base/log.h"

namespace eng {
namespace {

// Leaves an empty string empty; adding a slash would turn it into the filesystem root.
std::string withSlash(const std::string& dir) {
    if (dir.empty() || dir.back() == '/') return dir;
    return dir + "/";
}

template <class Container>
bool readWhole(const std::string& path, Container& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[64 * 1024];
    bool ok = true;
    for (;;) {
        size_t n = std::fread(buf, 1, sizeof buf, f);
        out.insert(out.end(), buf, buf + n);
        // A short read means end of file or an error, and ferror tells which. A file of exactly
        // 65536 bytes fills the buffer once, then the next read returns 0 and ends the loop.
        if (n < sizeof buf) {
            ok = !std::ferror(f);
            break;
        }
    }
    std::fclose(f);
    return ok;
}

template <class Container>
bool readFile(const Files& files, const std::string& name, Container& out) {
    out.clear();
    std::string path = files.fullPath(name);
    if (path.empty()) {
        logWrite(LogLevel::Warn, "files", "file not found: %s", name.c_str());
        return false;
    }
    if (!readWhole(path, out)) {
        // A read that fails midway has already appended data; clearing keeps callers from seeing
        // part of a file.
        out.clear();
        logWrite(LogLevel::Warn, "files", "cannot read file: %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool isRegularFile(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a link to a regular file counts, while a folder does not.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Files& Files::get() { return Engine::instance().service<Files>(); }

void Files::addAssetRoot(const std::string& dir) {
    if (dir.empty()) return;
    // Roots are kept absolute: full paths handed out are looked up again as they are.
    std::string root = dir;
    if (root[0] != '/') {
        if (char* real = ::realpath(dir.c_str(), nullptr)) {
            root = real;
            // realpath allocates its result with malloc when given a null buffer, so it is
            // released with free.
            std::free(real);
        } else {
            log("files: asset root \"%s\" does not exist", dir.c_str());
        }
    }
    roots_.push_back(withSlash(root));
}

void Files::clearAssetRoots() { roots_.clear(); }

void Files::addSearchPath(const std::string& path) {
    if (path.empty()) return;
    std::string p = withSlash(path);
    // Compared after the slash is added, so "sound" and "sound/" count as the same path.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), p) != searchPaths_.end()) return;
    searchPaths_.push_back(p);
}

void Files::clearSearchPaths() { searchPaths_.clear(); }

std::string Files::fullPath(const std::string& name) const {
    if (name.empty()) return "";
    if (name[0] == '/') return isRegularFile(name) ? name : "";
    // With roots /a/ and /b/, search path x/ and name f, the order is /a/f, /a/x/f, /b/f, /b/x/f.
    // An earlier root therefore wins even when its match lies in a search path.
    for (const std::string& root : roots_) {
        std::string direct = root + name;
        if (isRegularFile(direct)) return direct;
        for (const std::string& sp : searchPaths_) {
            std::string candidate = root + sp + name;
            if (isRegularFile(candidate)) return candidate;
        }
    }
    return "";
}

bool Files::exists(const std::string& name) const { return !fullPath(name).empty(); }

bool Files::readText(const std::string& name, std::string& out) const { return readFile(*this, name, out); }

bool Files::readBytes(const std::string& name, std::vector<uint8_t>& out) const {
    return readFile(*this, name, out);
}

void Files::setWritableDir(const std::string& dir) { writableDir_ = withSlash(dir); }

}  // namespace eng
