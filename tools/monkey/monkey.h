// The seeded monkey: plays the whole game at random on a driver (tools/driver/driver.h), checks
// after every event that the game is still sound, and writes what it played as a trace
// (trace.h) that replay() plays again step for step.
//
//   drive::Driver d;
//   d.setup().dataDir = folder;                 // kept across the monkey's restarts
//   monkey::Options o;
//   o.seed = 42; o.events = 5000; o.tracePath = folder + "/trace.txt";
//   monkey::Report r = monkey::Monkey(d, o).run();   // r.ok(), r.failure, r.scenes, ...
//
// An event is one of (weights in monkey.cpp): a tap at a random point; a tap on a random
// visible node; on the map, a tap on a random level (every child "step" of the map's level
// groups, whatever scene it opens); a drag with one to three fingers, started on visible
// nodes or anywhere, held until the dragged copy has grown or not, moved towards a visible
// node, at random or off an edge of the window, and then released, cancelled or left held for later events; the fingers
// left held moved and lifted; the Back key; the game sent to the background and brought back;
// time passing (frames) or jumping (one frame of up to 5 s); a call of a native the game
// registered (every one in eng::JavaNatives, so new ones are covered), with a normal argument or
// an odd one (empty, separators only, 64 KiB, broken UTF-8, a NUL inside, a null string, the
// wrong form), at once or from the Java side's queue; a restart of the game on the same data
// folder; and, now and then, a part of the play-through's route from the map, from a random
// stretch of it on (drive::playRouteFromMap) and stopped after a random number of frames, so
// that drags reach deep into each game the route plays. When the game asks the Java side to exit, the app is
// restarted, as a player would open it again. Every Options::mapEvery events or so the monkey
// walks back to the map as a player would (lifts its fingers, closes dialogs and pop-ups, agrees
// to the policy, waits out the logo, taps the title's start or the map button).
//
// Checks, after every event (a failure ends the run and is the report's `failure`):
//   - the engine has a running scene;
//   - with no finger down, no dragged copy ("drop_view" on the effect layer) is left 0.5 s
//     after the last finger lifted (a copy flies back in 0.3 s); the check waits for that,
//     except after some events, so that the next one may begin during a fly-back;
//   - no frame's work (nodes in the running scene + running actions + live particles, counted
//     before each frame) exceeds kWorkLimit, what would take the engine about a second;
//   - with Options::frameLimit, no frame took longer than that in wall-clock seconds; a frame
//     that runs 20 times longer is reported from a watchdog thread and ends the process (exit 3);
//   - a walk to the map gets there (else the game is stuck: the report says where).
// Crashes and sanitizer reports end the process itself; the trace is flushed before each step
// is played, so it holds the step that crashed.
//
// Trace verbs (touch points in window pixels, times in seconds):
//   restart                      boot the game again on the same data folder (the first step)
//   down ID X Y / move ID X Y    finger ID (0..2) pressed / moved, then one frame
//   up ID / cancel ID            finger ID lifted / its touch cancelled where it is, one frame
//   frames N                     N frames of 1/60 s
//   jump S                       one frame of S seconds
//   key back                     the Back key pressed and released, one frame
//   background / foreground      the app leaves / comes back to the foreground
//   native CLASS METHOD [ARG]    the native called at once; ARG: none (the plain form), a text
//                                (trace.h), or "null" (the string form with a null jstring)
//   later DELAY CLASS METHOD [ARG]  the same from the Java side's queue, DELAY seconds later
//   map                          the walk back to the map
//   route K N                    the route from the map, from its stretch K on
//                                (drive::routeFromMap()), stopped after N frames or at its end
//   end [quick]                  the event is over: the checks run; "quick" does not wait for
//                                a dragged copy's fly-back (it is checked once 0.5 s have passed)
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <iosfwd>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "tools/driver/driver.h"
#include "tools/monkey/trace.h"

namespace monkey {

struct Options {
    uint64_t seed = 1;
    long events = 1000;
    std::string tracePath;  // where the trace is written ("": nowhere)
    int mapEvery = 300;     // a walk to the map every mapEvery events on average (at least 1)
    // The most frames a part of the route plays (at least 60).
    long routeFrames = 12000;
    double frameLimit = 0.0;  // wall-clock seconds a frame may take; 0: not measured
    bool echo = false;        // print every step as it is played
    // Where the monkey's lines go (progress, the summary); stdout when empty.
    std::function<void(const std::string&)> print;
};

struct Report {
    long events = 0;  // events played (all of them unless a check failed)
    long frames = 0;
    long restarts = 0;
    long walks = 0;              // walks back to the map
    long legs = 0;               // stretches of the route played
    long legsToEnd = 0;          // of which reached the route's end
    long legsBroken = 0;         // of which came to a step the route could not do (the game was elsewhere)
    long framesDragging = 0;     // frames with a dragged copy outside the route's stretches
    std::map<int, long> scenes;  // frames run in each scene (CURRENTSCENE)
    double slowestFrame = 0.0;   // wall-clock seconds (measured with Options::frameLimit only)
    long mostWork = 0;           // the largest work count of a frame
    std::string failure;         // what failed; empty when every check held
    long failedAt = -1;          // the event (0 based) whose checks failed
    bool ok() const { return failure.empty(); }
};

class Monkey {
public:
    // Nodes + running actions + live particles before a frame, beyond what a second holds
    // (the benchmarks step an eased action in ~40 ns and visit a node in less).
    static constexpr long kWorkLimit = 5'000'000;

    // The driver needs setup().dataDir; the monkey boots it itself and owns its hooks while it
    // plays (the driver's beforeFrame and say hooks are replaced).
    Monkey(drive::Driver driver, Options options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Plays Options::events random events from a fresh boot.
    Report run();
    // Plays a trace's steps as they are, with the same checks.
    Report replay(std::istream& trace);
    // One line of the summary (events, frames, scenes, restarts, walks, legs, work).
    static std::string summary(const Report& report);

private:
    struct Failure;
    struct LegEnd;

    // ---- steps
    void emit(Step step);
    void exec(const Step& step);
    void frame();
    void beforeFrame();
    void fingerDown(int id, eng::Vec2 at);
    void fingerUp(int id, bool cancel);
    void callNative(const Step& step, bool later);
    void restart();
    void walkToMap();
    void routeLeg(size_t from, long frames);
    void endEvent(bool quick);
    [[noreturn]] void fail(const std::string& what) const;
    std::string where() const;

    // ---- random play
    void playEvent(long index);
    void tapAt(eng::Vec2 at, const std::string& note);
    void tapNode();
    void tapLevel();
    void drag();
    void liftHeld();
    void nativeCall();
    void timePasses();
    int freeFinger() const;
    eng::Vec2 randomPoint();
    // A point up to 40 pixels outside a random edge of the window (a finger sliding off it).
    eng::Vec2 pastAnEdge();
    // A random visible node's centre (its name in `note`), or a random point when none.
    eng::Vec2 visibleTarget(std::string* note);
    bool chance(double p);
    int between(int lo, int hi);
    float between(float lo, float hi);

    drive::Driver d_;
    Options options_;
    std::mt19937_64 rng_;
    std::ofstream trace_;
    Report report_;
    std::map<int, eng::Vec2> fingers_;  // fingers down, by id
    double lastLift_ = 0.0;
    bool background_ = false;
    long exitsSeen_ = 0;
    long legFramesLeft_ = 0;  // > 0 while a route stretch plays
    bool inLeg_ = false;
    long nextWalk_ = 0;
    long event_ = 0;
    bool frameOpen_ = false;
    double frameStart_ = 0.0;  // wall-clock seconds
    class Watchdog;
    std::unique_ptr<Watchdog> watchdog_;
};

}  // namespace monkey
