// File lookup and reading for the game's assets, plus the app's writable folder.
//
// Lookup: a relative name is tried in every asset root in the order the roots were added; inside
// one root it is tried first at the root itself ("<root>/<name>"), then under each search path
// in the order the paths were added ("<root>/<path>/<name>"). The first existing regular file
// wins. An absolute name ("/...") is used as it is when that file exists. Nothing found: "".
// The roots and search paths are set by the host (and tests); Files starts with none, so with no
// root a relative name is never found (the process's working folder is never consulted).
//
// Reading goes through that lookup; a missing or unreadable file answers false and writes one
// log line (tag "files") naming the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/engine.h"

namespace eng {

class Files : public Service {
public:
    static Files& get();

    // Roots are tried in the order added. A trailing '/' is optional; "" is ignored.
    void addAssetRoot(const std::string& dir);
    void clearAssetRoots();
    const std::vector<std::string>& assetRoots() const { return roots_; }

    // A sub-folder of every root, e.g. "common", "sound", "particle"; appended in order.
    // A trailing '/' is optional; "" is ignored; a path already present is not added twice.
    void addSearchPath(const std::string& path);
    void clearSearchPaths();
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Full path of the first match as described above, "" when nothing matches (or name is "").
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const;

    // Whole file contents; false (and a log line) when the name is not found or cannot be read.
    // `out` is cleared first either way.
    bool readText(const std::string& name, std::string& out) const;
    bool readBytes(const std::string& name, std::vector<uint8_t>& out) const;

    // The app's writable folder as set by the host, always ending with '/' (""
    // until set). The folder is not created here.
    std::string writableDir() const { return writableDir_; }
    void setWritableDir(const std::string& dir);

private:
    std::vector<std::string> roots_;
    std::vector<std::string> searchPaths_;
    std::string writableDir_;
};

// True when `path` names an existing regular file (no lookup).
bool isRegularFile(const std::string& path);

}  // namespace eng
