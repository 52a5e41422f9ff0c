/*
 * Runs one application on the engine's global services under the control of its caller. boot()
 * wires the services from the config, then makes and launches the application; the touch and key
 * calls queue events, and frame() has the engine deliver them and step time. Log lines are
 * collected from construction to destruction, across restarts, while shutdown() takes down the
 * application and the engine state.
 */
#include "engine/host/host.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>

#include "engine/input/keyboard.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/clock.h"
#include "engine/platform/curl_transport.h"
#include "engine/platform/files.h"
#include "engine/platform/http_client.h"
#include "engine/platform/kv_store.h"
#include "engine/platform/random.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/platform/scripted_transport.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/node_path.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

// Calls mkdir on each prefix that ends at a slash and on the whole path: "a/b" gives "a/" and then
// "a/b". Results are ignored, so folders that already exist are no obstacle.
void makeDirs(const std::string& dir) {
    std::string partial;
    for (size_t i = 0; i < dir.size(); ++i) {
        partial += dir[i];
        if (dir[i] == '/' || i + 1 == dir.size()) ::mkdir(partial.c_str(), 0755);
    }
}

}  // namespace

Host::Host(HostConfig config, AppFactory makeApp) : config_(std::move(config)), makeApp_(std::move(makeApp)) {
    // The sink captures this, so it must not outlive the host; the destructor puts the previous
    // one back.
    previousSink_ = setLogSink([this](const LogLine& line) {
        logs_.push_back(line);
        if (config_.echoLog) std::fprintf(stderr, "[%s] %s\n", line.tag.c_str(), line.text.c_str());
    });
}

Host::~Host() {
    // Shut down first, so that lines logged during the teardown still reach logs_.
    shutdown();
    setLogSink(std::move(previousSink_));
}

void Host::wireServices() {
    Engine& e = Engine::instance();
    e.setWindowSize(config_.window);
    e.setSafeAreaOriginX(config_.safeAreaOriginX);
    Files& files = Files::get();
    for (const std::string& root : config_.assetRoots) files.addAssetRoot(root);
    if (!config_.dataDir.empty()) {
        makeDirs(config_.dataDir);
        files.setWritableDir(config_.dataDir);
        KeyValueStore::get().setDataDir(config_.dataDir);
    }
    Random::get().seed(config_.seed);
    Clock::get().setSeconds(static_cast<int64_t>(config_.clockSeconds));
    Clock::get().setDayOfMonth(config_.dayOfMonth);
    ScriptedJavaSide::get().install();
    if (config_.realHttp) {
        HttpClient::get().setTransport(std::make_unique<CurlTransport>());
        scriptedHttp_ = nullptr;
    } else {
        scriptedHttp_ = &ScriptedTransport::install();
    }
    TouchDispatcher::get();
    KeyDispatcher::get();
    if (config_.scriptJava) config_.scriptJava(ScriptedJavaSide::get());
}

ScriptedJavaSide& Host::java() const { return ScriptedJavaSide::get(); }

ScriptedTransport& Host::http() const {
    if (!scriptedHttp_) scriptedHttp_ = &ScriptedTransport::install();
    return *scriptedHttp_;
}

bool Host::boot() {
    shutdown();
    Engine::instance().reset();
    wireServices();
    app_ = makeApp_ ? makeApp_() : nullptr;
    booted_ = true;
    // booted_ is already set here, so shutdown() still resets the wired engine when there is no
    // application.
    if (!app_) return false;
    app_->initContextAttributes();
    const bool ok = app_->launch();
    AutoreleasePool::instance().drain();
    return ok;
}

bool Host::restart() { return boot(); }

void Host::shutdown() {
    if (!booted_) return;
    booted_ = false;
    scriptedHttp_ = nullptr;
    // Reset while the application still exists, then again after its destructor, which may have
    // touched the engine.
    Engine::instance().reset();
    app_.reset();
    Engine::instance().reset();
}

void Host::frame() { Engine::instance().runFrame(Engine::instance().frameInterval()); }

void Host::advance(float seconds) {
    if (seconds <= 0.f) return;
    const float step = Engine::instance().frameInterval();
    long n = std::lround(seconds / step);
    // At 1/60 s a frame, 0.1 s gives 6 frames; 0.001 s rounds to 0 and is raised to 1.
    if (n < 1) n = 1;
    for (long i = 0; i < n; ++i) frame();
}

double Host::time() const { return Engine::instance().time(); }

void Host::press(Vec2 at, int id) { TouchDispatcher::get().queue(TouchDispatcher::Phase::Down, id, at); }
void Host::moveTo(Vec2 at, int id) { TouchDispatcher::get().queue(TouchDispatcher::Phase::Move, id, at); }
void Host::release(Vec2 at, int id) { TouchDispatcher::get().queue(TouchDispatcher::Phase::Up, id, at); }
void Host::cancel(Vec2 at, int id) { TouchDispatcher::get().queue(TouchDispatcher::Phase::Cancel, id, at); }

void Host::tap(Vec2 at, int id) {
    press(at, id);
    // Without this frame the press and the release would be delivered in the same batch.
    frame();
    release(at, id);
    frame();
}

void Host::drag(Vec2 from, Vec2 to, int steps, int id) {
    if (steps < 1) steps = 1;
    press(from, id);
    frame();
    for (int i = 1; i <= steps; ++i) {
        // Four steps from x = 0 to x = 100 visit 25, 50, 75 and 100, so the last move lands on the
        // release point.
        const float f = static_cast<float>(i) / steps;
        moveTo(from + (to - from) * f, id);
        frame();
    }
    release(to, id);
    frame();
}

void Host::pressKey(int code) { KeyDispatcher::get().queuePress(code); }
void Host::releaseKey(int code) { KeyDispatcher::get().queueRelease(code); }

Node* Host::find(const std::string& path) const {
    return findNodeByPath(Engine::instance().runningScene(), path, PathSearch::Below);
}

Vec2 Host::centreOf(const Node* node) {
    const Size s = node->getContentSize();
    return node->toWorld({s.width * 0.5f, s.height * 0.5f});
}

// True means that the node was found and the touch sent to its centre, not that a listener claimed
// it.
bool Host::tapNode(const std::string& path) {
    Node* n = find(path);
    if (!n) {
        log("host: no node at \"%s\" to tap", path.c_str());
        return false;
    }
    tap(centreOf(n));
    return true;
}

bool Host::dragNode(const std::string& fromPath, const std::string& toPath, int steps) {
    Node* from = find(fromPath);
    Node* to = find(toPath);
    if (!from || !to) {
        log("host: cannot drag \"%s\" to \"%s\"", fromPath.c_str(), toPath.c_str());
        return false;
    }
    // Both centres are computed before the press, so the drag aims at where the target stood then,
    // even if it moves meanwhile.
    drag(centreOf(from), centreOf(to), steps);
    return true;
}

void Host::background() {
    if (app_) app_->enterBackground();
}

void Host::foreground() {
    if (app_) app_->enterForeground();
}

bool Host::screenshot(const std::string& pngPath, int compressionLevel) const {
    return saveScreenshot(pngPath, compressionLevel);
}

// Case-sensitive substring search over the lines since construction or the last clearLog();
// restart() keeps them.
bool Host::logged(const std::string& fragment) const {
    for (const LogLine& l : logs_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace eng
