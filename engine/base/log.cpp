/*
 * Formats each printf-style message into one bounded line and passes it to a single process-wide
 * sink, or to stderr while none is installed. The public writers only collect their arguments;
 * emit does the formatting and delivery.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {
namespace {

// Built on first use, so static initialisers elsewhere can log.
LogSink& sink() {
    static LogSink s;
    return s;
}

const char* levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "D";
        case LogLevel::Info: return "I";
        case LogLevel::Warn: return "W";
        case LogLevel::Error: return "E";
    }
    return "?";
}

void emit(LogLevel level, const char* tag, const char* fmt, va_list args) {
    char buf[kMaxLogLine];
    int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    // Formatting failed, so the buffer's contents can't be relied on; send empty text.
    if (n < 0) buf[0] = '\0';
    LogLine line{level, tag ? tag : "", buf};
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "[%s/%s] %s\n", levelName(level), line.tag.c_str(), buf);
    }
}

}  // namespace

LogSink setLogSink(LogSink s) {
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void logWrite(LogLevel level, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emit(level, tag, fmt, args);
    va_end(args);
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    emit(LogLevel::Info, "main", fmt, args);
    va_end(args);
}

}  // namespace eng
