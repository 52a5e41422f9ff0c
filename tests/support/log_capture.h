// Collects log lines while alive (and keeps them off stderr).
#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace eng {
namespace test {

// The constructor installs a sink that appends to lines and keeps the one it replaced; the
// destructor puts that one back, so nested captures must end in reverse order of creation.
class LogCapture {
public:
    LogCapture() {
        previous_ = setLogSink([this](const LogLine& l) { lines.push_back(l); });
    }
    ~LogCapture() { setLogSink(std::move(previous_)); }
    // The installed sink holds this object's address, so the object cannot be duplicated.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const std::string& text) const {
        for (const LogLine& l : lines)
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    size_t count(const std::string& exact) const {
        size_t n = 0;
        for (const LogLine& l : lines) n += l.text == exact;
        return n;
    }
    std::vector<LogLine> lines;

private:
    LogSink previous_;
};

}  // namespace test
}  // namespace eng
