// monkey [--seed N] [--events N] [--out DIR] [--map-every N] [--route-frames N] [--frame-limit S]
//        [--echo]
// monkey --replay TRACE [--out DIR] [--frame-limit S] [--echo]
//
// Plays the game at random from a first start (tools/monkey/monkey.h): N events (default
// 1000) from seed N (default: a fresh one, printed), checking the game after every event. The
// game's data folder is OUT/data, emptied first; the trace goes to OUT/trace.txt (OUT defaults
// to "monkey_out"). --replay plays a trace again, with the same checks, on an emptied OUT/data.
// --route-frames N bounds the frames of each part of the route played (Options::routeFrames);
// --frame-limit S also fails a frame that takes more than S wall-clock seconds (and ends a frame
// that runs 20 times that); --echo prints every step. Prints "monkey: seed S, ..." first, a
// summary line, then "monkey: 0 failures" or "monkey: FAILED at event E (seed S): WHAT" with
// the replay command.
//
// Exit status: 0 when every check held; 1 when one failed; 2 on bad arguments; 3 when a frame
// never ended (the watchdog). Crashes and sanitizer reports end the process with theirs.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/scene/engine.h"
#include "tools/driver/driver.h"
#include "tools/monkey/monkey.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: monkey [--seed N] [--events N] [--out DIR] [--map-every N] [--route-frames N]\n"
                 "              [--frame-limit S] [--echo]\n"
                 "       monkey --replay TRACE [--out DIR] [--frame-limit S] [--echo]\n");
    return 2;
}

bool number(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    monkey::Options options;
    options.seed = std::random_device{}();
    std::string out = "monkey_out";
    std::string replay;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        double v = 0.0;
        if (a == "--echo") {
            options.echo = true;
            continue;
        }
        if (!value) return usage();
        ++i;
        if (a == "--out") {
            out = value;
        } else if (a == "--replay") {
            replay = value;
        } else if (!number(value, v) || v < 0.0) {
            return usage();
        } else if (a == "--seed") {
            options.seed = static_cast<uint64_t>(v);
        } else if (a == "--events") {
            options.events = static_cast<long>(v);
        } else if (a == "--map-every") {
            options.mapEvery = static_cast<int>(v);
        } else if (a == "--route-frames") {
            options.routeFrames = static_cast<long>(v);
        } else if (a == "--frame-limit") {
            options.frameLimit = v;
        } else {
            return usage();
        }
    }

    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    std::filesystem::remove_all(out + "/data", ec);
    drive::Driver driver;
    driver.setup().dataDir = out + "/data";

    monkey::Report report;
    if (!replay.empty()) {
        std::ifstream trace(replay);
        if (!trace) {
            std::fprintf(stderr, "monkey: cannot read %s\n", replay.c_str());
            return 2;
        }
        std::printf("monkey: replaying %s\n", replay.c_str());
        std::fflush(stdout);
        report = monkey::Monkey(driver, options).replay(trace);
    } else {
        options.tracePath = out + "/trace.txt";
        std::printf("monkey: seed %llu, %ld events, trace %s\n",
                    static_cast<unsigned long long>(options.seed), options.events, options.tracePath.c_str());
        std::fflush(stdout);
        report = monkey::Monkey(driver, options).run();
    }
    eng::Engine::instance().reset();

    std::printf("monkey: %s\n", monkey::Monkey::summary(report).c_str());
    if (report.ok()) {
        std::printf("monkey: 0 failures\n");
        return 0;
    }
    std::printf("monkey: FAILED at event %ld (seed %llu): %s\n", report.failedAt,
                static_cast<unsigned long long>(options.seed), report.failure.c_str());
    std::printf("monkey: replay with: monkey --replay %s\n",
                replay.empty() ? options.tracePath.c_str() : replay.c_str());
    return 1;
}
