// Test helpers: a temporary folder removed with its contents, file writing, log capture.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace eng {

class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/hc_platform_XXXXXX";
        char* p = ::mkdtemp(tmpl);
        path_ = p ? p : "/tmp";
    }
    ~TempDir() {
        std::string cmd = "rm -rf '" + path_ + "'";
        if (path_ != "/tmp" && std::system(cmd.c_str()) != 0) std::perror("rm");
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Writes `data` to `path`, creating missing parent folders.
inline void writeFile(const std::string& path, const std::string& data) {
    for (size_t i = 1; i < path.size(); ++i)
        if (path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
}

inline std::string readFileRaw(const std::string& path) {
    std::string out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
}

// Collects log lines while alive (and keeps them off stderr).
class LogCapture {
public:
    LogCapture() {
        previous_ = setLogSink([this](const LogLine& l) { lines.push_back(l); });
    }
    ~LogCapture() { setLogSink(std::move(previous_)); }
    bool contains(const std::string& text) const {
        for (const LogLine& l : lines)
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<LogLine> lines;

private:
    LogSink previous_;
};

}  // namespace eng
