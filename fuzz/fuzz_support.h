// Shared by the libFuzzer targets: quiet logs, and a private temporary folder for targets that
// go through files.
#pragma once

#include <cstdlib>
#include <string>

#include "engine/base/log.h"

namespace fuzz {

// Drops every log line (refused input logs by design; the fuzzer's output stays readable).
inline void quietLogs() {
    static const bool once = [] {
        eng::setLogSink([](const eng::LogLine&) {});
        return true;
    }();
    (void)once;
}

// A folder of this process, made on first use under $TMPDIR (or /tmp); "" when it cannot be
// made. Left behind at exit (libFuzzer ends the process without clean-up).
inline const std::string& scratchFolder() {
    static const std::string path = [] {
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/hc_fuzz_XXXXXX";
        return ::mkdtemp(tmpl.data()) ? tmpl : std::string();
    }();
    return path;
}

}  // namespace fuzz
