// The headless host: boots the game as the platform's launcher would, then drives it with a
// simulated clock, simulated touches and keys, and records what it shows.
//
// It owns the window size, the data folder, the random seed, the clock seconds, the day of the
// month, the HTTP transport and the Java side; nothing in the game knows it is headless.
// Time passes only in whole frames of Engine::frameInterval() (1/60 s). Touches and keys are
// queued and delivered in step 1 of the next frame.
//
// Name paths: find("a/b/c") is findNodeByPath(running scene, "a/b/c", PathSearch::Below)
// (engine/scene/node_path.h): the first node named "a" anywhere below the running scene
// (breadth-first, in drawing order), then below it the first node named "b", and so on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/scene/application.h"

namespace eng {

class Node;
class ScriptedJavaSide;
class ScriptedTransport;

struct HostConfig {
    Size window{1024, 680};
    float safeAreaOriginX = 0.f;
    std::string dataDir;                  // settings and the writable folder; created if missing
    std::vector<std::string> assetRoots;  // tried in order
    unsigned seed = 1;                    // the random source's seed
    double clockSeconds = 1.7e9;          // what the game reads as "now" for its start-up seed
    int dayOfMonth = 1;
    bool echoLog = false;                 // also print log lines to stderr
    // HTTP: scripted replies (tests) or the real libcurl transport (a loopback server).
    bool realHttp = false;
    // Runs at every boot, after the services are wired and before the launch hook, so that the
    // scripted Java side can be given its answers (banner height, language, ...).
    std::function<void(ScriptedJavaSide&)> scriptJava;
};

using AppFactory = std::function<std::unique_ptr<Application>()>;

class Host {
public:
    Host(HostConfig config, AppFactory makeApp);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Resets the engine, wires the services, makes the application and launches it.
    bool boot();
    // Shuts the game down and boots it again on the same data folder.
    bool restart();
    void shutdown();

    // ---- time
    void frame();
    // Runs round(seconds / frame interval) frames (at least one when seconds > 0).
    void advance(float seconds);
    double time() const;

    // ---- touches (window pixels) and keys
    void press(Vec2 at, int id = 0);
    void moveTo(Vec2 at, int id = 0);
    void release(Vec2 at, int id = 0);
    void cancel(Vec2 at, int id = 0);
    // press, one frame, release, one frame.
    void tap(Vec2 at, int id = 0);
    // press at `from`, `steps` moves (one frame each) to `to`, release, one frame.
    void drag(Vec2 from, Vec2 to, int steps = 10, int id = 0);
    void pressKey(int code);
    void releaseKey(int code);

    // ---- nodes
    Node* find(const std::string& path) const;
    // The world position of the centre of a node's content rectangle.
    static Vec2 centreOf(const Node* node);
    bool tapNode(const std::string& path);
    bool dragNode(const std::string& fromPath, const std::string& toPath, int steps = 10);

    // ---- life cycle
    void background();
    void foreground();

    // ---- output
    // The running scene as a PNG at pngPath, deflated at compressionLevel (Image::savePng).
    bool screenshot(const std::string& pngPath, int compressionLevel = Image::kPngDefaultCompression) const;
    const std::vector<LogLine>& logLines() const { return logs_; }
    bool logged(const std::string& fragment) const;
    void clearLog() { logs_.clear(); }

    Application* app() const { return app_.get(); }
    ScriptedJavaSide& java() const;
    // The scripted HTTP transport; only when realHttp is off.
    ScriptedTransport& http() const;
    const HostConfig& config() const { return config_; }
    HostConfig& config() { return config_; }

private:
    void wireServices();

    HostConfig config_;
    AppFactory makeApp_;
    std::unique_ptr<Application> app_;
    std::vector<LogLine> logs_;
    LogSink previousSink_;
    bool booted_ = false;
    mutable ScriptedTransport* scriptedHttp_ = nullptr;
};

}  // namespace eng
