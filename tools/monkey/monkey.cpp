/*
 * Plays a seeded stream of random touches, keys, Java calls and restarts against the game and
 * checks it after every event. playEvent and its helpers draw from rng_ and hand each action to
 * emit, which writes it to the trace as text, parses that text and passes it to exec; replay feeds
 * the lines of a trace to the same exec. Frames pass through beforeFrame, which gathers timings,
 * work and scene counts in report_, and endEvent compares those with the limits. A check that does
 * not hold throws Failure, which ends the run and lands in the report. An action that bypasses
 * emit would be missing from the trace, so random play must not call exec or the driver's input
 * directly.
 */
#include "tools/monkey/monkey.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <typeinfo>

#include "engine/fx/particle_system.h"
#include "engine/input/keyboard.h"
#include "engine/platform/java_natives.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/picture_item.h"
#include "services/yin_si_view.h"
#include "shell/app/button_layer.h"
#include "shell/app/home_view.h"
#include "shell/app/logo_view.h"
#include "shell/app/map_view.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "shell/core/scene_registry.h"
#include "shell/core/ui_layer.h"
#include "tools/driver/route.h"

namespace monkey {

namespace {

// A steady clock does not follow changes of the system time. Only the difference of two readings
// means anything.
double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Nodes and live particles at and below `node`.
long workBelow(const eng::Node* node) {
    // The node counts itself, so a particle system with 200 live particles and no children gives
    // 201.
    long work = 1;
    if (auto* p = dynamic_cast<const eng::ParticleSystem*>(node))
        work += static_cast<long>(p->particleCount());
    for (const eng::Node* child : node->childrenInOrder()) work += workBelow(child);
    return work;
}

// The first visible node named `name` at or below `node` whose ancestors are visible too.
eng::Node* visibleNamed(eng::Node* node, const std::string& name) {
    // A hidden node ends the search for its whole subtree, since nothing below it can be seen or
    // tapped.
    if (!node || !node->isVisible()) return nullptr;
    if (node->getName() == name) return node;
    for (eng::Node* child : node->childrenInOrder())
        if (eng::Node* found = visibleNamed(child, name)) return found;
    return nullptr;
}

// A dialog's close button: "close", or "btn_close" (the guess-you-like pop-up's).
eng::Node* closeButton(eng::Node* dialog) {
    // The whole dialog is searched for "close" first, so a deeply nested "close" wins over a
    // "btn_close" near the top.
    if (eng::Node* c = visibleNamed(dialog, "close")) return c;
    return visibleNamed(dialog, "btn_close");
}

std::string viewName(const eng::Node* view) {
    if (!view) return "none";
    // The view is dereferenced so that typeid gives its dynamic type. With GCC and Clang the name
    // of a class outside a namespace starts with its length, as in "8HomeView", and the loop below
    // strips those digits.
    std::string name = typeid(*view).name();
    while (!name.empty() && name.front() >= '0' && name.front() <= '9') name.erase(0, 1);
    return name;
}

// Takes the string only as a whole: "12x" parses as 12 with two of three characters used, and
// throws. std::stoi itself throws invalid_argument or out_of_range, the two types replay turns
// into a message with the line number.
int toInt(const std::string& s) {
    size_t used = 0;
    const int v = std::stoi(s, &used);
    if (used != s.size()) throw std::invalid_argument(s);
    return v;
}

// The same whole-string rule as toInt, for coordinates, delays and frame times.
double toNumber(const std::string& s) {
    size_t used = 0;
    const double v = std::stod(s, &used);
    if (used != s.size()) throw std::invalid_argument(s);
    return v;
}

}  // namespace

// A check that did not hold, or a step that could not be played.
struct Monkey::Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Thrown from the frame hook when a route stretch has played its frames.
struct Monkey::LegEnd {};

// Ends the process when one frame runs far past the frame limit (a frame that never ends).
class Monkey::Watchdog {
public:
    Watchdog(double limit, uint64_t seed, std::string trace)
        : limit_(limit), seed_(seed), trace_(std::move(trace)) {
        // Started in the body, when all members are constructed, because watch reads them at once
        // from the other thread.
        thread_ = std::thread([this] { watch(); });
    }
    // The join may take about 100 ms, until watch wakes and sees stop_. Without it, destroying a
    // running std::thread would terminate the process.
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    // The event is stored before the start time, so a watcher that sees the new start does not
    // report the previous event's number.
    void frameStarted(double at, long event) {
        event_ = event;
        start_ = at;
    }
    // A negative start means that no frame is open, so time spent between events cannot count as a
    // stuck frame.
    void frameEnded() { start_ = -1.0; }

private:
    void watch() {
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // Read once, so that the test and the subtraction use the same value even if the main
            // thread closes the frame in between.
            const double start = start_;
            // With a limit of 0.5 s the process ends once a frame has run for more than 10 s.
            // Frames that are slow but do end are left to endEvent.
            if (start >= 0.0 && wallSeconds() - start > 20.0 * limit_) {
                std::fprintf(stderr,
                             "monkey: STUCK: a frame has run %.1f s at event %ld (seed %llu)\n"
                             "monkey: replay with: monkey --replay %s\n",
                             wallSeconds() - start, event_.load(), static_cast<unsigned long long>(seed_),
                             trace_.c_str());
                // _Exit need not flush open streams, so the message is flushed first.
                std::fflush(stderr);
                // The main thread is still inside the frame and cannot be unwound, so the process
                // ends without destructors or exit handlers. The trace is complete up to the
                // current step because emit flushes every line.
                std::_Exit(3);
            }
        }
    }

    const double limit_;
    const uint64_t seed_;
    const std::string trace_;
    // These three are written by the playing thread and read by the watching one, hence atomic.
    std::atomic<bool> stop_{false};
    // In wallSeconds time; negative while no frame is open.
    std::atomic<double> start_{-1.0};
    std::atomic<long> event_{0};
    std::thread thread_;
};

// rng_ is seeded from options_, so options_ has to stay declared before rng_ in the class.
Monkey::Monkey(drive::Driver driver, Options options)
    : d_(std::move(driver)), options_(std::move(options)), rng_(options_.seed) {
    // The distance to the next walk is drawn from mapEvery / 2 to mapEvery * 3 / 2. A value of 1
    // gives 0 to 1, while a negative one would turn the range round, which the distribution does
    // not allow.
    if (options_.mapEvery < 1) options_.mapEvery = 1;
    // playEvent draws a stretch's length from 60 up to this value, so it must not be less than 60.
    options_.routeFrames = std::max(60L, options_.routeFrames);
    if (!options_.print) options_.print = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    // The hooks capture this, so the object must stay at its address until the destructor clears
    // them.
    d_.hooks().beforeFrame = [this] { beforeFrame(); };
    d_.hooks().say = [this](const std::string& line) {
        if (options_.echo) options_.print("  route: " + line);
    };
    // A limit of zero or less turns off the watchdog as well as the timing of frames.
    if (options_.frameLimit > 0.0)
        watchdog_ = std::make_unique<Watchdog>(options_.frameLimit, options_.seed, options_.tracePath);
}

// Clears the hooks so that no later call through them reaches the destroyed object.
Monkey::~Monkey() {
    d_.hooks().beforeFrame = nullptr;
    d_.hooks().say = nullptr;
}

// ---- running

Report Monkey::run() {
    if (!options_.tracePath.empty()) {
        trace_.open(options_.tracePath, std::ios::trunc);
        if (!trace_) {
            report_.failure = "cannot write the trace " + options_.tracePath;
            return report_;
        }
        trace_ << "# monkey seed " << options_.seed << ", " << options_.events << " events\n";
    }
    // The first walk comes at a random event: with mapEvery 40, somewhere from 20 to 60.
    nextWalk_ = between(options_.mapEvery / 2, options_.mapEvery * 3 / 2);
    try {
        // The boot is a step like the others, so a replay starts the game from its trace too.
        emit({"restart", {}, "boot"});
        // The index is a member because the watchdog message and failedAt need it while an event
        // is under way.
        for (event_ = 0; event_ < options_.events; ++event_) {
            playEvent(event_);
            // A game that asked the Java side to quit is opened again, as a player would.
            const long exits = drive::Driver::javaCalls("onExit");
            // A rise over the count last seen means a new request to quit. The restart step then
            // sets exitsSeen_ back to 0.
            if (exits > exitsSeen_) {
                exitsSeen_ = exits;
                emit({"restart", {}, "the game asked the Java side to quit"});
            }
            // Now and then the next event comes at once, while a copy may still fly back.
            emit(chance(0.3) ? Step{"end", {"quick"}, ""} : Step{"end", {}, ""});
            // Set after the end step, so an event whose checks fail is not counted as done.
            report_.events = event_ + 1;
        }
        // Whatever state the last event left behind, the game must still find its way to the map.
        emit({"map", {}, "the closing walk"});
        emit({"end", {}, ""});
    } catch (const Failure& f) {
        // The counters gathered so far stay in the report; failedAt is the zero-based index of the
        // event under way.
        report_.failure = f.what();
        report_.failedAt = event_;
    }
    d_.closeHost();
    return report_;
}

// Plays a trace without drawing any random number, so the result does not depend on the seed or on
// how playEvent chooses.
Report Monkey::replay(std::istream& trace) {
    std::string line;
    long lineNo = 0;
    try {
        while (std::getline(trace, line)) {
            ++lineNo;
            const std::optional<Step> step = parseStep(line);
            // Lines that hold no step are passed over.
            if (!step) continue;
            if (options_.echo) options_.print(line);
            // Malformed numbers and unknown verbs come out of exec as invalid_argument or
            // out_of_range and become a Failure naming the line. A Failure from a check is neither
            // of these, so it passes through with its own message.
            try {
                exec(*step);
            } catch (const std::invalid_argument&) {
                fail("line " + std::to_string(lineNo) + " of the trace is not a step: " + line);
            } catch (const std::out_of_range&) {
                fail("line " + std::to_string(lineNo) + " of the trace is not a step: " + line);
            }
            // Events are counted by their end steps, which keeps failedAt in line with the index
            // that run reports.
            if (step->verb == "end") report_.events = ++event_;
        }
    } catch (const Failure& f) {
        report_.failure = f.what();
        report_.failedAt = event_;
    }
    d_.closeHost();
    return report_;
}

std::string Monkey::summary(const Report& r) {
    std::string scenes;
    for (const auto& [scene, frames] : r.scenes) scenes += " " + std::to_string(scene);
    char buf[512];
    // Play time is counted at 60 frames per second, so 3600 frames read as 60 s.
    std::snprintf(buf, sizeof buf,
                  "%ld events, %ld frames (%.0f s of play), %ld restarts, %ld walks to the map, %ld route "
                  "stretches (%ld to the route's end, %ld to a step it could not do), %ld frames of its own "
                  "drags, most work in a frame %ld",
                  r.events, r.frames, static_cast<double>(r.frames) / 60.0, r.restarts, r.walks, r.legs, r.legsToEnd,
                  r.legsBroken, r.framesDragging, r.mostWork);
    std::string out = buf;
    // slowestFrame is recorded only under a frame limit; without one the figure is left out.
    if (r.slowestFrame > 0.0) {
        std::snprintf(buf, sizeof buf, ", slowest frame %.3f s", r.slowestFrame);
        out += buf;
    }
    return out + "; scenes reached:" + scenes;
}

// ---- steps

void Monkey::emit(Step step) {
    // Written as text and read back, so that the run plays exactly what a replay will.
    const std::string line = formatStep(step);
    // Written and flushed before the step runs, so a step that hangs or kills the process is
    // already the trace's last line.
    if (trace_.is_open()) trace_ << line << '\n' << std::flush;
    if (options_.echo) options_.print(line);
    // The result is used unchecked: formatStep has to write text that parseStep accepts for every
    // step made here.
    exec(*parseStep(line));
}

// Performs one step for both run and replay. A step that cannot be read throws invalid_argument,
// while one that contradicts the state, such as moving a raised finger, is a Failure.
void Monkey::exec(const Step& s) {
    const std::string& v = s.verb;
    if (v == "down") {
        fingerDown(toInt(s.arg(0)),
                   {static_cast<float>(toNumber(s.arg(1))), static_cast<float>(toNumber(s.arg(2)))});
    } else if (v == "move") {
        const int id = toInt(s.arg(0));
        const eng::Vec2 at{static_cast<float>(toNumber(s.arg(1))), static_cast<float>(toNumber(s.arg(2)))};
        if (!fingers_.count(id)) fail("finger " + std::to_string(id) + " moved while it was up");
        // The place is kept because fingerUp lifts the finger where it last was, and drag
        // continues from there.
        fingers_[id] = at;
        if (id == 0) {
            d_.moveTo(at);  // finger 0 is the driver's own, which the route's stretches use
        } else {
            d_.host().moveTo(at, id);
            frame();
        }
    } else if (v == "up" || v == "cancel") {
        fingerUp(toInt(s.arg(0)), v == "cancel");
    } else if (v == "frames") {
        // A count of zero or less plays nothing.
        for (int n = toInt(s.arg(0)); n > 0; --n) frame();
    } else if (v == "jump") {
        // runFrame goes straight to the engine, so the hook is called by hand; this way the long
        // frame is timed and counted like the others.
        beforeFrame();
        eng::Engine::instance().runFrame(static_cast<float>(toNumber(s.arg(0))));
    } else if (v == "key") {
        // Press and release are both given before the one frame that follows.
        d_.host().pressKey(eng::kKeyBack);
        d_.host().releaseKey(eng::kKeyBack);
        frame();
    } else if (v == "background") {
        // Remembered so that endEvent leaves out the check on dragged copies and walkToMap knows
        // to bring the game back first.
        background_ = true;
        d_.host().background();
    } else if (v == "foreground") {
        background_ = false;
        d_.host().foreground();
    } else if (v == "native" || v == "later") {
        callNative(s, v == "later");
    } else if (v == "restart") {
        restart();
    } else if (v == "map") {
        walkToMap();
    } else if (v == "route") {
        const int from = toInt(s.arg(0));
        // Checked before the cast, which would turn -1 into a huge index.
        if (from < 0) throw std::invalid_argument(s.arg(0));
        routeLeg(static_cast<size_t>(from), toInt(s.arg(1)));
    } else if (v == "end") {
        endEvent(s.arg(0) == "quick");
    } else {
        throw std::invalid_argument(v);
    }
}

void Monkey::frame() {
    d_.frame();
}

// Runs before a frame is played. A frame's time is the span from this call to the next one, or to
// endEvent for the last frame of an event.
void Monkey::beforeFrame() {
    const double now = wallSeconds();
    // Closed by endEvent and restart, so the work between events is not charged to a frame.
    if (frameOpen_) {
        const double took = now - frameStart_;
        if (took > report_.slowestFrame && options_.frameLimit > 0.0) report_.slowestFrame = took;
    }
    frameOpen_ = true;
    frameStart_ = now;
    if (watchdog_) watchdog_->frameStarted(now, event_);
    ++report_.frames;
    // Work is running actions plus nodes plus live particles: 30 actions, 400 nodes and 50
    // particles make 480.
    long work = static_cast<long>(eng::Engine::instance().actions().runningCount());
    if (const eng::Scene* scene = eng::Engine::instance().runningScene()) work += workBelow(scene);
    if (work > report_.mostWork) report_.mostWork = work;
    ++report_.scenes[drive::Driver::currentScene()];
    if (!inLeg_ && eng::Engine::instance().runningScene() && drive::Driver::copy()) ++report_.framesDragging;
    // Counts a route stretch down and stops it on its last frame: with 3 frames left, the third
    // call reaches 0. A stretch given zero or fewer frames never gets here and runs until the
    // route ends or breaks.
    if (inLeg_ && legFramesLeft_ > 0 && --legFramesLeft_ == 0) {
        // The route's last frame still runs, so that the input its step queued arrives.
        d_.host().frame();
        // Unwinds through the driver and the route's step to routeLeg, which catches it.
        throw LegEnd{};
    }
}

void Monkey::fingerDown(int id, eng::Vec2 at) {
    // Three fingers at most, 0 to 2. Another id makes the step unreadable, while a second press of
    // a held finger is a Failure.
    if (id < 0 || id > 2) throw std::invalid_argument("finger " + std::to_string(id));
    if (fingers_.count(id)) fail("finger " + std::to_string(id) + " pressed while it was down");
    fingers_[id] = at;
    if (id == 0) {
        d_.press(at);
    } else {
        d_.host().press(at, id);
        frame();
    }
}

void Monkey::fingerUp(int id, bool cancel) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) fail("finger " + std::to_string(id) + " lifted while it was up");
    // Copied before the erase, which invalidates the iterator.
    const eng::Vec2 at = it->second;
    fingers_.erase(it);
    if (id == 0) {
        cancel ? d_.cancel() : d_.release();
    } else {
        cancel ? d_.host().cancel(at, id) : d_.host().release(at, id);
        frame();
    }
    // Game time of the lift, from which endEvent allows a dragged copy 0.5 s to vanish.
    lastLift_ = drive::Driver::now();
}

void Monkey::callNative(const Step& s, bool later) {
    // A later step carries its delay first, so class, method and text sit one place further on
    // than in a native step.
    const size_t at = later ? 1 : 0;
    const std::string& cls = s.arg(at);
    const std::string& method = s.arg(at + 1);
    const std::string& arg = s.arg(at + 2);
    eng::ScriptedJavaSide& java = drive::Driver::java();
    // The bare word null asks for a null string. nativeCall writes it only in native steps, which
    // have no delay.
    if (arg == "null") {
        java.callNativeWithNull(cls, method);
        return;
    }
    std::optional<std::string> text;
    // An empty argument selects the form without a string. Text that does not decode makes the
    // step unreadable instead of being passed on raw.
    if (!arg.empty()) {
        text = fromTextArg(arg);
        if (!text) throw std::invalid_argument(arg);
    }
    if (!later) {
        java.callNative(cls, method, text);
    } else if (text) {
        java.callNativeAfter(toNumber(s.arg(0)), cls, method, *text);
    } else {
        java.callNativeAfter(toNumber(s.arg(0)), cls, method);
    }
}

void Monkey::restart() {
    // No lifts are sent: the game that held these touches is gone, and the new one starts with all
    // fingers up.
    fingers_.clear();
    background_ = false;
    exitsSeen_ = 0;
    // Closes the open frame so that the time until the next one does not count as a slow or stuck
    // frame.
    frameOpen_ = false;
    if (watchdog_) watchdog_->frameEnded();
    ++report_.restarts;
    if (!d_.boot()) fail("the game did not launch on its data folder");
}

// Holds the checks made after each event. A quick end plays no extra frames, so the next event may
// arrive while a copy is still flying back.
void Monkey::endEvent(bool quick) {
    // The event's last frame has no following beforeFrame to time it, so it is closed here.
    if (frameOpen_) {
        const double took = wallSeconds() - frameStart_;
        if (options_.frameLimit > 0.0 && took > report_.slowestFrame) report_.slowestFrame = took;
        frameOpen_ = false;
        if (watchdog_) watchdog_->frameEnded();
    }
    if (!eng::Engine::instance().runningScene()) fail("no running scene");
    // A finger still held may rightly carry a copy, so the check waits until all are up and the
    // game is in the foreground.
    if (fingers_.empty() && !background_) {
        // The last lift: the monkey's own fingers, or the driver's finger in a route stretch.
        const double lifted = std::max(lastLift_, d_.releasedAt());
        if (!quick)
            for (int n = 0; n < 31 && drive::Driver::copy() && drive::Driver::now() < lifted + 0.5; ++n) frame();
        // After a full end, a copy that is still there has had its time, since 31 frames at 60 per
        // second are about 0.52 s. After a quick end it counts only if 0.5 s had already passed by
        // itself.
        if (drive::Driver::copy() && (!quick || drive::Driver::now() >= lifted + 0.5))
            fail("a dragged copy is left 0.5 s after the last finger lifted");
    }
    // mostWork is the highest value of the whole run, so a single heavy frame is enough, and it
    // shows at the end of its event.
    if (report_.mostWork > kWorkLimit)
        fail("a frame's work reached " + std::to_string(report_.mostWork) + " (nodes, actions, particles)");
    if (options_.frameLimit > 0.0 && report_.slowestFrame > options_.frameLimit)
        fail("a frame took " + std::to_string(report_.slowestFrame) + " s");
}

// Never returns; callers such as fingerUp rely on that and use their iterator right after the
// check.
void Monkey::fail(const std::string& what) const {
    throw Failure(what + " [" + where() + "]");
}

std::string Monkey::where() const {
    std::string out = "scene " + std::to_string(drive::Driver::currentScene());
    // Without a running scene the text ends here, before the layers are asked for their contents.
    if (!eng::Engine::instance().runningScene()) return out;
    out += ", view " + viewName(MainLayer::getInstance()->getUINode());
    std::string popUps;
    for (const eng::Node* n : UiLayer::getInstance()->childrenInOrder()) popUps += " " + viewName(n);
    if (!popUps.empty()) out += ", pop-ups" + popUps;
    std::string dialogs;
    // UiLayer is left out because its children are already listed as pop-ups.
    for (const eng::Node* n : eng::Engine::instance().runningScene()->childrenInOrder())
        if (dynamic_cast<const BaseView*>(n) && n != UiLayer::getInstance()) dialogs += " " + viewName(n);
    if (!dialogs.empty()) out += ", on the scene" + dialogs;
    if (eng::Node* start = d_.find("kaishi"))
        out += std::string(", start button") + (start->isVisible() ? "" : " hidden") + " at opacity " +
               std::to_string(start->getOpacity());
    if (!ButtonLayer::getInstance()->isVisible()) out += ", top buttons hidden";
    out += ", fingers down " + std::to_string(fingers_.size());
    if (const eng::Node* c = drive::Driver::copy()) {
        char buf[160];
        const eng::Vec2 at = drive::Driver::worldOf(c);
        std::snprintf(buf, sizeof buf, ", dragged copy at (%.0f, %.0f)%s, opacity %d, %zu actions", at.x,
                      at.y, c->isVisible() ? "" : " hidden", c->getOpacity(), c->getNumberOfRunningActions());
        out += buf;
    }
    return out;
}

// ---- the walk back to the map

void Monkey::walkToMap() {
    // Clears one obstacle per attempt and then looks at the whole state afresh, since a tap may
    // close a dialog, open another or switch the scene.
    ++report_.walks;
    while (!fingers_.empty()) fingerUp(fingers_.begin()->first, false);
    if (background_) {
        background_ = false;
        d_.host().foreground();
    }
    using drive::Driver;
    // The map is on screen with no loading overlay over it; mapReady also asks that the map
    // accepts taps.
    auto mapStands = [] {
        return Driver::currentScene() == SCENE_MAP && Driver::showing<MapView>() && Driver::overlayGone();
    };
    auto mapReady = [&] { return mapStands() && Driver::showing<MapView>()->getTapsAllowed(); };
    for (int attempt = 0; attempt < 16; ++attempt) {
        eng::Scene* scene = eng::Engine::instance().runningScene();
        if (!scene) fail("no running scene");
        // Dialogs and panels on the scene above the game's layers, and the pop-ups of UiLayer,
        // the topmost first: their close button. One that does not answer (another takes the touches
        // first) is followed by the next on the next try.
        std::vector<eng::Node*> closes;
        const std::vector<eng::Node*> onScene = scene->getChildren();
        for (auto it = onScene.rbegin(); it != onScene.rend(); ++it) {
            if (*it == UiLayer::getInstance()) {
                const std::vector<eng::Node*> popUps = UiLayer::getInstance()->getChildren();
                for (auto p = popUps.rbegin(); p != popUps.rend(); ++p)
                    if (eng::Node* c = closeButton(*p)) closes.push_back(c);
            } else if (*it != MainLayer::getInstance() && *it != ButtonLayer::getInstance() &&
                       *it != EffectLayer::getInstance()) {
                // Reached only for children of the scene other than the game's four layers, such
                // as dialogs laid directly on it.
                if (eng::Node* c = closeButton(*it)) closes.push_back(c);
            }
        }
        // Comes before the test for the map, so a map under an open dialog does not count as
        // reached.
        if (!closes.empty()) {
            // The attempt number picks the button: with two of them, attempts 0, 1 and 2 tap the
            // first, the second and the first again.
            d_.tap(closes[static_cast<size_t>(attempt) % closes.size()]);
            d_.seconds(1.0);
            continue;
        }
        if (mapReady()) {
            // Taps are allowed 1 s after the map entered, its touches come on at 2.7 s.
            d_.seconds(1.8);
            // Asked again because the scene can change during the wait.
            if (mapReady()) return;
            continue;
        }
        if (Driver::showing<YinSiView>()) {
            if (eng::Node* agree = d_.find("agree")) d_.tap(agree);
            d_.seconds(1.0);
            continue;
        }
        if (Driver::showing<HomeView>()) {
            // The button is looked up again for the tap, after the frames played by the wait.
            if (d_.waitFor([this] { return d_.readyStart() != nullptr; }, 10.0)) d_.tap(d_.readyStart());
            d_.waitFor(mapStands, 8.0);
            continue;
        }
        if (Driver::currentScene() == SCENE_MAP && Driver::showing<MapView>()) {
            // A level was tapped (its scene is on the way) or the map is still coming in.
            d_.waitFor([&] { return mapReady() || Driver::currentScene() != SCENE_MAP; }, 3.0);
            continue;
        }
        if (Driver::currentScene() == SCENE_LOGO || Driver::currentScene() == SCENE_NONE ||
            !Driver::overlayGone()) {
            // The logo waits for the Java side's splash report; a switch waits for its overlay.
            d_.seconds(2.0);
            continue;
        }
        eng::Node* map = ButtonLayer::getInstance()->getMapButton();
        // The button's own flag is not enough, because a hidden parent hides it too.
        if (map && map->isVisible() && map->getParent() && map->getParent()->isVisible()) {
            d_.tap(map);
            d_.waitFor(mapStands, 6.0);
            continue;
        }
        d_.seconds(1.0);  // a finale that holds the buttons back
    }
    fail("stuck: no way back to the map");
}

// ---- a stretch of the route

void Monkey::routeLeg(size_t from, long frames) {
    // Counted before the test below, so legs includes stretches that could not start.
    ++report_.legs;
    // The route starts on the map, with its own finger (0) up.
    if (!fingers_.empty() ||
        !(drive::Driver::currentScene() == SCENE_MAP && drive::Driver::showing<MapView>()))
        return;
    // Both are set just before the route plays, because beforeFrame counts down only while inLeg_
    // holds.
    legFramesLeft_ = frames;
    inLeg_ = true;
    const long before = report_.frames;
    std::string outcome = "stopped";
    try {
        drive::playRouteFromMap(d_, from);
        outcome = "at its end";
    } catch (const LegEnd&) {
        // The step's own bookkeeping after its frame did not run: a lift in it counts from now.
        if (!d_.fingerDown()) lastLift_ = std::max(lastLift_, drive::Driver::now());
    } catch (const drive::Broken& b) {
        // A route step that cannot be done after random play is noted in the report and does not
        // fail the run.
        outcome = std::string("broken: ") + b.what() + " [" + where() + "]";
    }
    inLeg_ = false;
    legFramesLeft_ = 0;
    if (outcome == "at its end")
        ++report_.legsToEnd;
    else if (outcome != "stopped")
        ++report_.legsBroken;
    if (options_.echo)
        options_.print("  route " + outcome + " after " + std::to_string(report_.frames - before) +
                       " frames");
    // A stretch cut off in the middle of a drag leaves the driver's finger down. Entered here, it
    // can be moved and lifted by later events like any held finger.
    if (d_.fingerDown()) fingers_[0] = d_.finger();
}

// ---- random play

bool Monkey::chance(double p) {
    // The draw lies in [0, 1), so 0 never holds and 1 always does. All choices share rng_, so one
    // added draw changes everything after it for the same seed.
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p;
}

// Both ends are included, and lo must not exceed hi.
int Monkey::between(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng_);
}

// The upper end is not included. Calls must pass two floats or two ints, as a mixture is ambiguous
// between the overloads.
float Monkey::between(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

eng::Vec2 Monkey::randomPoint() {
    const eng::Size w = d_.setup().window;
    return {between(0.f, w.width), between(0.f, w.height)};
}

// A point 1 to 40 units outside one of the four edges: for a window 1000 wide and an offset of 25,
// the second case gives x = 1025.
eng::Vec2 Monkey::pastAnEdge() {
    const eng::Size w = d_.setup().window;
    const float out = between(1.f, 40.f);
    switch (between(0, 3)) {
        case 0: return {-out, between(0.f, w.height)};
        case 1: return {w.width + out, between(0.f, w.height)};
        case 2: return {between(0.f, w.width), -out};
        default: return {between(0.f, w.width), w.height + out};
    }
}

// Picks evenly among the visible nodes whose centre lies in the window. Covered nodes count too,
// so a touch there may reach whatever lies on top.
eng::Vec2 Monkey::visibleTarget(std::string* note) {
    std::vector<const eng::Node*> nodes;
    const eng::Size w = d_.setup().window;
    std::function<void(const eng::Node*)> collect = [&](const eng::Node* n) {
        // Being hidden rules out the whole subtree. A node that is too small, transparent or off
        // the window is only skipped itself, and its children are still visited.
        if (!n->isVisible()) return;
        const eng::Size size = n->getContentSize();
        if (size.width >= 4.f && size.height >= 4.f && n->getDisplayedOpacity() > 0) {
            const eng::Vec2 c = eng::Host::centreOf(n);
            if (c.x >= 0.f && c.y >= 0.f && c.x <= w.width && c.y <= w.height) nodes.push_back(n);
        }
        for (const eng::Node* child : n->childrenInOrder()) collect(child);
    };
    if (const eng::Scene* scene = eng::Engine::instance().runningScene()) collect(scene);
    // The note stays as it was in this case.
    if (nodes.empty()) return randomPoint();
    const eng::Node* n = nodes[static_cast<size_t>(between(0, static_cast<int>(nodes.size()) - 1))];
    if (note) *note = n->getName().empty() ? "a node" : n->getName();
    return eng::Host::centreOf(n);
}

int Monkey::freeFinger() const {
    for (int id = 0; id < 3; ++id)
        if (!fingers_.count(id)) return id;
    return -1;
}

void Monkey::tapAt(eng::Vec2 at, const std::string& note) {
    // With all three fingers down there is none to tap with, and nothing is emitted.
    const int id = freeFinger();
    if (id < 0) return;
    const std::string f = std::to_string(id);
    emit({"down", {f, coordArg(at.x), coordArg(at.y)}, note});
    emit({"up", {f}, ""});
}

void Monkey::tapNode() {
    std::string note;
    const eng::Vec2 at = visibleTarget(&note);
    tapAt(at, note);
}

void Monkey::tapLevel() {
    // Waits 30 to 170 frames, about 0.5 to 2.8 s, so the tap may fall before or after the map
    // starts to react.
    if (MapView* map = drive::Driver::showing<MapView>(); map && !map->getTapsAllowed())
        emit({"frames", {std::to_string(between(30, 170))}, "the map is coming in"});
    // Looked up after the wait: a scene switch during it frees the map's nodes.
    auto* map = drive::Driver::showing<MapView>();
    // The wait may have ended on another scene, so any visible node is tapped instead.
    if (!map || !map->getUINode()) return tapNode();
    std::vector<eng::Node*> levels;
    for (const char* group : {"shu", "gk"})
        if (eng::Node* g = map->getUINode()->getChildByName(group))
            for (eng::Node* step : g->childrenInOrder())
                if (step->getName() == "step") levels.push_back(step);
    if (levels.empty()) return tapNode();
    eng::Node* level = levels[static_cast<size_t>(between(0, static_cast<int>(levels.size()) - 1))];
    tapAt(eng::Host::centreOf(level), "level " + std::to_string(level->getTag()));
}

void Monkey::drag() {
    std::vector<int> ids;
    // One finger in 70 % of drags, two in 19.5 % (0.3 * 0.65) and three in the remaining 10.5 %.
    // Fingers already held reduce the number available.
    const int wanted = chance(0.7) ? 1 : chance(0.65) ? 2 : 3;
    for (int id = 0; id < 3 && static_cast<int>(ids.size()) < wanted; ++id)
        if (!fingers_.count(id)) ids.push_back(id);
    if (ids.empty()) return liftHeld();
    std::string note;
    for (int id : ids) {
        // The first finger looks for something that drags: a press that shows no dragged copy is
        // lifted again (a tap) and another node tried, a few times.
        for (int tries = id == ids.front() && chance(0.8) ? 8 : 1; tries > 0; --tries) {
            const eng::Vec2 at = chance(0.75) ? visibleTarget(&note) : randomPoint();
            // emit plays the press at once, so the test for a copy below already sees the game's
            // answer.
            emit({"down", {std::to_string(id), coordArg(at.x), coordArg(at.y)}, note});
            // Cleared because a random point does not set a note, and the old node's name would
            // otherwise stick to the next press.
            note.clear();
            // The last try stays down even without a copy, so every chosen finger is pressed when
            // the moves begin.
            if (tries == 1 || drive::Driver::copy()) break;
            emit({"up", {std::to_string(id)}, "nothing to drag there"});
        }
    }
    if (chance(0.6)) emit({"frames", {std::to_string(between(30, 45))}, "the copy grows"});
    // Towards a visible node (a tool to its target), or a wander.
    std::map<int, eng::Vec2> goal;
    for (int id : ids) goal[id] = chance(0.7) ? visibleTarget(&note) : chance(0.7) ? randomPoint() : pastAnEdge();
    const int moves = between(1, 30);
    for (int m = 0; m < moves; ++m) {
        for (int id : ids) {
            const eng::Vec2 from = fingers_.at(id);
            // Each move covers an equal share of what is left: with 4 moves the factors are 1/4,
            // 1/3, 1/2 and 1. Because it starts from the finger's current place, earlier jitter is
            // evened out and the last move ends within about 6 units of the goal on each axis.
            const float t = 1.f / static_cast<float>(moves - m);
            eng::Vec2 to = from + (goal[id] - from) * t;
            to = to + eng::Vec2(between(-6.f, 6.f), between(-6.f, 6.f));
            emit({"move", {std::to_string(id), coordArg(to.x), coordArg(to.y)}, m == 0 ? note : ""});
        }
        if (chance(0.1)) emit({"frames", {std::to_string(between(1, 40))}, "rubbing"});
    }
    for (int id : ids) {
        // Such a finger stays in fingers_ until liftHeld, a walk to the map or a restart takes it
        // away.
        if (chance(0.12)) continue;  // held across the next events
        emit({chance(0.12) ? "cancel" : "up", {std::to_string(id)}, ""});
    }
}

void Monkey::liftHeld() {
    if (fingers_.empty()) return tapNode();
    // The ids are copied because lifting a finger erases it from fingers_.
    std::vector<int> held;
    for (const auto& f : fingers_) held.push_back(f.first);
    // Up to eight rounds of wandering, by up to 40 units per axis, before the fingers go up.
    for (int m = between(0, 8); m > 0; --m)
        for (int id : held) {
            const eng::Vec2 to = fingers_.at(id) + eng::Vec2(between(-40.f, 40.f), between(-40.f, 40.f));
            emit({"move", {std::to_string(id), coordArg(to.x), coordArg(to.y)}, ""});
        }
    for (int id : held) emit({chance(0.15) ? "cancel" : "up", {std::to_string(id)}, "held"});
}

void Monkey::nativeCall() {
    const eng::JavaNatives* natives = eng::Engine::instance().findService<eng::JavaNatives>();
    // With nothing registered to call, the event lets time pass instead.
    if (!natives || natives->entries().empty()) return timePasses();
    const auto& entries = natives->entries();
    auto it = entries.begin();
    std::advance(it, between(0, static_cast<int>(entries.size()) - 1));
    const std::string& cls = it->first.first;
    const std::string& method = it->first.second;
    std::vector<std::string> args{cls, method};
    std::string note;
    const bool string = it->second.withString != nullptr;
    // The inequality swaps the form in 8 % of calls: a method that takes a string then gets none,
    // and one that takes none gets a string.
    if (string != chance(0.08)) {  // now and then the wrong form, which the Java side skips
        // Of ten kinds, 0 to 3 are normal lists, 4 is null, 5 to 7 index the odd texts, 8 holds a
        // NUL and 9 is the long text.
        const int kind = between(0, 9);
        if (kind < 4) {
            args.push_back(textArg(chance(0.5) ? "org.promo.exit1,org.promo.hot3,org.horsecare.other"
                                               : "org.promo.new2"));
            note = "a normal list";
        } else if (kind == 4) {
            args.push_back("null");
            note = "null";
        } else {
            static const char* odd[] = {"", ",,,,", "\xff\xfe\xc0\x80 broken"};
            std::string text;
            if (kind == 9) {
                text.assign(65536, 'a');
                // Puts a comma at every hundredth place, 655 in all, so the text is a long list
                // and not one long word.
                for (size_t i = 100; i < text.size(); i += 100) text[i] = ',';
                note = "64 KiB";
            } else if (kind == 8) {
                // The length is given (15 + 1 + 15 = 31) because a plain C string would end at the
                // NUL.
                text = std::string("org.promo.exit1\0org.promo.exit2", 31);
                note = "a NUL inside";
            } else {
                text = odd[kind - 5];
                note = "odd text";
            }
            args.push_back(textArg(text));
        }
    }
    // Returns before the delay is drawn, so a null is always sent at once.
    if (args.size() == 3 && args[2] == "null") return emit({"native", args, note});
    if (chance(0.4)) {
        // The delay goes in front, where callNative expects it for a later step. Up to 3 s on, the
        // call may meet a different state of the game.
        args.insert(args.begin(), coordArg(between(0.f, 3.f)));
        return emit({"later", args, note});
    }
    emit({"native", args, note});
    if (chance(0.2)) emit({"native", args, "again at once"});
}

void Monkey::timePasses() {
    // A jump is one single frame lasting 0.1 to 5 s, unlike the run of ordinary frames below.
    if (chance(0.2)) return emit({"jump", {coordArg(between(0.1f, 5.f))}, ""});
    emit({"frames", {std::to_string(between(6, 480))}, ""});
}

void Monkey::playEvent(long index) {
    // A walk takes the place of the event that is due, and the next one is scheduled from there.
    if (index >= nextWalk_) {
        nextWalk_ = index + between(options_.mapEvery / 2, options_.mapEvery * 3 / 2);
        emit({"map", {}, "the walk back to the map"});
        return;
    }
    const bool onMap = drive::Driver::currentScene() == SCENE_MAP && drive::Driver::showing<MapView>();
    // One draw decides the event, and the order of the tests gives the shares. Off the map with no
    // finger held, 0 to 269 taps a node, 270 to 399 a random point and 400 to 679 drags. A held
    // finger turns all rolls below 400 into lifts, except those below 120 on the map, which tap a
    // level.
    const int roll = between(0, 999);
    if (onMap && roll < 120) return tapLevel();
    if (!fingers_.empty() && roll < 400) return liftHeld();
    if (roll < 270) return tapNode();
    if (roll < 400) return tapAt(randomPoint(), "");
    if (roll < 680) return drag();
    if (roll < 720) return emit({"key", {"back"}, ""});
    if (roll < 740) {
        emit({"background", {}, ""});
        if (chance(0.5)) emit({"frames", {std::to_string(between(1, 120))}, "in the background"});
        // The game comes back within the same event, whether or not frames were played in the
        // background.
        return emit({"foreground", {}, ""});
    }
    if (roll < 850) return timePasses();
    if (roll < 930) return nativeCall();
    if (roll < 945) return emit({"restart", {}, "the player opens the game again"});
    if (roll < 970) {
        const std::vector<drive::RouteStretch>& stretches = drive::routeFromMap();
        const int from = between(0, static_cast<int>(stretches.size()) - 1);
        // routeLeg returns without playing unless the map stands and all fingers are up, and this
        // walk sees to both.
        emit({"map", {}, "to the route"});
        return emit(
            {"route",
             {std::to_string(from), std::to_string(between(60, static_cast<int>(options_.routeFrames)))},
             std::string("from ") + stretches[static_cast<size_t>(from)].name});
    }
    tapNode();
}

}  // namespace monkey
