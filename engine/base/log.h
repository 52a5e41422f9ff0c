// The log. Lines are formatted printf-style into a bounded buffer (longer lines are
// truncated), carry a tag and a level, and go to the installed sink (stderr by default).
// Text from outside (a server, a file) is only ever passed as an argument, never as the format.
#pragma once

#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Debug, Info, Warn, Error };

struct LogLine {
    LogLevel level;
    std::string tag;
    std::string text;
};

constexpr size_t kMaxLogLine = 16 * 1024;

using LogSink = std::function<void(const LogLine&)>;

// Installs a sink; answers the previous one. An empty sink restores stderr.
LogSink setLogSink(LogSink sink);

void logWrite(LogLevel level, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

// log("...") writes at Info level with the tag "main".
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace eng
