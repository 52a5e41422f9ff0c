// The driver: one way to play the game headless, shared by the tests and the play-through.
//
// A Driver boots the whole game in the engine's headless host (the asset pack, a data folder,
// the scripted Java side) and plays it as a player would: by name paths, taps, presses, moves and
// releases of one finger, and time in frames. The per-screen drivers (treatment_driver.h,
// spa_driver.h, shopping_driver.h, promotion_driver.h) add the moves of one screen on top of
// it; route.h strings them into the play-through's route.
//
// Units: points are window pixels (origin bottom-left, y up); time is seconds of frames, one
// frame being 1/60 s; nothing here reads the wall clock. Every touch is finger 0, and every call
// that touches runs the frame that delivers it (host touches arrive in the next frame).
//
// Handles: a Driver is a handle on one rig (the host, the data folder, the Java answers, the
// finger, the hooks). Copies, and per-screen drivers made from a driver, drive the same rig, so
// the play-through boots once and hands the same game from screen to screen.
//
// Failures: a call that cannot do what it is asked (no such node, no dragged copy to move, a
// screen or a step that did not come within its time) throws drive::Broken with a sentence
// saying what did not happen. GoogleTest reports it as the test's failure and stops the test;
// the play-through prints "route broken: <what>" and exits 1. Calls that answer bool (pick,
// waitFor) report an outcome that a test may expect either way, and never throw for it.
//
// A promotion server on 127.0.0.1 (promo_server.h, with GameSetup::realHttp) serves the lists
// of promoted apps that promotion_driver.h plays through.
//
// How to drive a screen (a new game's tests and its play-through leg):
//   1. Reach it as a player: boot (bootReturning() for a player who agreed to the policy
//      before), reachMap(), tapLevel(n), then waitFor(showing<YourView>) — or build the view
//      directly on the logo scene when the map cannot reach it yet.
//   2. Address nodes by name paths: find("kaishi") searches the whole running scene (the host's
//      search); the view's own layout is better addressed from its UI node with
//      eng::findNodeByPath (engine/scene/node_path.h), as the per-screen drivers' ui() do.
//   3. Touch: tap(node or point); for a drag, pick(tool) presses and holds until the copy has
//      grown, tipTo(target, fx, fy) moves the finger so that the tool's tip (DropView::tipOffset,
//      the tool's own factors) lands on the target, rub(...) keeps it there, release() lifts.
//   4. Let time pass with seconds(s) or frames(n); wait for what the game promises with
//      waitFor(condition, limit) and fail() with a sentence when it does not come.
//   5. Check what a player or the Java side sees: nodes, playedSince / playTimes (sounds),
//      javaCalls (what the Java side was asked), the stored settings (settingsHash, the store).
//   6. Write the screen's steps once, in a per-screen driver (see care_driver.h), with say() for
//      a line of progress and shot() where a screenshot is worth keeping; the tests call the
//      steps one by one, the play-through calls them all.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/host/host.h"
#include "engine/platform/audio_recorder.h"
#include "engine/platform/scripted_java_side.h"
#include "shell/core/main_layer.h"
#include "shell/core/ui_layer.h"
#include "toolkit/drop_view.h"
#include "tools/driver/scripted_java_answers.h"

namespace eng {
class Node;
}
class PrintScreenView;

namespace drive {

// A step that could not be done; what() says what did not happen.
class Broken : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// How the game is booted. The data folder must be set before boot() or storeConsent().
struct GameSetup {
    eng::Size window{1024, 680};  // window pixels
    std::string dataDir;          // the settings and the writable folder; created if missing
    // Asset roots, tried in order; by default the source pack and the generated pictures that
    // the build compiled in (HC_ASSET_DIR, HC_GEN_ASSET_DIR).
    std::vector<std::string> assetRoots;
    bool echoLog = false;  // also print the game's log lines to stderr
    // The engine's real HTTP client (libcurl) instead of scripted replies, for a server on
    // 127.0.0.1 (promo_server.h). While one of its requests is on the wire, every frame first
    // waits one frame interval of real time, so that the network keeps pace with the game clock.
    bool realHttp = false;
    // A real JVM's main-thread env as the Java side instead of the scripted one
    // (eng::HostConfig::javaEnv); answers() then only reach the unused scripted side.
    JNIEnv* javaEnv = nullptr;
};

// What the driver tells its user; every hook may be left empty.
struct Hooks {
    std::function<void()> beforeFrame;             // before every frame the driver runs
    std::function<void(const std::string&)> say;   // one line of progress
    std::function<void(const std::string&)> shot;  // a screenshot worth keeping, by name
};

class Driver {
  public:
    // How long a picked tool is held before it moves: its copy grows in 0.5 s (DropView).
    static constexpr double kGrowSeconds = 0.6;

    // A fresh rig: no host, default setup and answers, no hooks.
    Driver();
    virtual ~Driver() = default;
    Driver(const Driver&) = default;
    Driver& operator=(const Driver&) = default;

    // ---- the game
    GameSetup& setup() const;
    // setup().assetRoots, or the build's defaults when it is empty.
    std::vector<std::string> assetRoots() const;
    // What the scripted Java side answers (banner height, language, the splash report); read at
    // every launch the host performs, so a change holds from the next boot or restart on.
    ScriptedJavaAnswers& answers() const;
    Hooks& hooks() const;
    // Builds the host on setup() and boots the game (a host already there is replaced); false
    // when the launch failed.
    bool boot();
    // Stores "yinsi_agree" in the data folder, as an earlier run that agreed to the policy
    // would have, then resets the engine so that the next boot starts clean.
    void storeConsent() const;
    // storeConsent(), then boot(); throws when the boot fails.
    void bootReturning();
    // Destroys the host (no-op without one); the engine and the data folder stay.
    void closeHost();
    bool hasHost() const;
    // The host; throws without one.
    eng::Host& host() const;

    // ---- time
    // One frame (paced by real time while a real HTTP request is on the wire: GameSetup).
    void frame();
    void frames(int n);
    // round(s x 60) frames.
    void seconds(double s);
    // Runs frames until `done` holds, checking it before each frame and after the last: true as
    // soon as it holds (no frame when it holds at once), false when it still does not after
    // round(limit x 60) + 1 frames.
    bool waitFor(const std::function<bool()>& done, double limit);
    // Seconds of frames the engine has run.
    static double now();

    // ---- name paths
    // The host's search below the running scene (PathSearch::Below); null when missing.
    eng::Node* find(const std::string& path) const;
    // find(), throwing when the node is missing.
    eng::Node* need(const std::string& path) const;
    // A node's position carried into window pixels / the centre of its content rectangle.
    static eng::Vec2 worldOf(const eng::Node* node);
    static eng::Vec2 centreOf(const eng::Node* node);

    // ---- touches (finger 0)
    // Press and release at the point (or the node's centre), one frame each; the finger of a
    // drag is not moved. A null node throws.
    void tap(eng::Vec2 at);
    void tap(const eng::Node* node);
    void press(eng::Vec2 at);
    void moveTo(eng::Vec2 at);
    // Lifts the finger where it is.
    void release();
    // Cancels the finger's touch where it is (the system took the touch away).
    void cancel();
    // Where the finger is (the last press or move).
    eng::Vec2 finger() const;
    // Whether the finger is down: pressed (press(), pick()) and not yet lifted (release(), tap()).
    bool fingerDown() const;
    // Engine time when the finger last lifted (release() or tap()).
    double releasedAt() const;

    // ---- drags
    // The dragged copy on the effect layer ("drop_view"), or null when no drag is under way.
    static eng::Node* copy();
    // Presses on the node's centre (or at the point); when a copy appeared, holds `grow` seconds
    // so that it has grown and answers true; otherwise answers false at once (the finger stays
    // down: release() it). A null node answers false without touching.
    bool pick(const eng::Node* node, double grow = kGrowSeconds);
    bool pick(eng::Vec2 at, double grow = kGrowSeconds);
    // One move that puts the copy's tip (factors fx, fy: DropView::tipOffset) on the point or
    // the node's position; throws without a copy.
    void tipTo(eng::Vec2 target, float fx = DropView::kTipX, float fy = DropView::kTipY);
    void tipTo(const eng::Node* target, float fx = DropView::kTipX, float fy = DropView::kTipY);
    // Up to `moves` tip moves on the point, the finger wobbling by ±wobble pixels in x so that
    // each is a real move; stops before a move once `done` holds or the copy has gone or hidden.
    // Answers the moves made.
    int rub(eng::Vec2 target, float fx, float fy, int moves, const std::function<bool()>& done = nullptr,
            float wobble = 1.f);

    // ---- screens
    // MainLayer's current view as a View, or null when another view (or none) stands.
    template <class View>
    static View* showing() {
        return dynamic_cast<View*>(MainLayer::getInstance()->getUINode());
    }
    // No loading overlay stands on the effect layer.
    static bool overlayGone();
    // The scene last switched to (CURRENTSCENE).
    static int currentScene();
    // From the title's boot on: waits for the title and for its start button to have faded in.
    void reachTitle();
    // The title's start button, once it has faded in (null before).
    eng::Node* readyStart() const;
    // On the title: taps its start button once ready (1 s at most), waits for the level map and
    // runs the second after which the map takes taps.
    void startToMap();
    // reachTitle(), then startToMap().
    void reachMap();
    // Taps level n (1 based) on the level map.
    void tapLevel(int n);
    // Taps level n and waits (up to 6 s) for its view of type View to stand; the loading overlay
    // may still be up. Throws when it does not come.
    template <class View>
    View* openLevel(int n) {
        tapLevel(n);
        if (!waitFor([] { return showing<View>() != nullptr; }, 6.0))
            fail("level " + std::to_string(n) + " opened nothing");
        return showing<View>();
    }
    // A returning player's way into a screen: bootReturning(), reachMap(), openFromMap().
    void enter();
    // From the map (taking taps) into the driver's screen; a per-screen driver's own way in
    // (the base class does nothing).
    virtual void openFromMap() {}
    // The dialogue bubble (a layout's "dhkN") stands and its child "text" is typed out (full
    // opacity); false for a null bubble.
    static bool typedOut(const eng::Node* bubble);
    // Shows ButtonLayer's Next button (a game may hold it back until it is done), says `line` and
    // taps it.
    void tapNext(const std::string& line = "tap next");
    // Waits (up to `limit` s) for the map with no overlay left, runs the second after which it
    // takes taps and keeps a screenshot `shotName`.
    void waitForMap(const std::string& shotName, double limit);
    // Waits for the scene to be switched to and its view of type View built with no overlay left.
    template <class View>
    void waitForScreen(int scene, const std::string& what, double limit = 6.0) {
        if (!waitFor([scene] { return currentScene() == scene && showing<View>() && overlayGone(); }, limit))
            fail(what + " was not built");
    }

    // ---- pop-ups on UiLayer
    // The first pop-up of type T on UiLayer, or null.
    template <class T>
    static T* onUiLayer() {
        for (eng::Node* n : UiLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<T*>(n)) return p;
        return nullptr;
    }
    // The screenshot pop-up (shell/app/print_screen_view.h), or null.
    static PrintScreenView* printScreen();
    // On the screenshot pop-up: after 0.5 s (a screenshot `shotName`) taps its photo button and
    // waits (1 s) for the photo to be written to answers().picturePath (relative to the data
    // folder's writable dir) and handed to the Java side's savePrintScreen once more; then taps
    // its close button and waits (2 s) for the pop-up to be gone. Throws without a pop-up or
    // when a wait fails.
    void savePhoto(const std::string& shotName);

    // ---- what happened
    static eng::AudioRecorder& audio();
    // How often the effect `file` was played since `t` (seconds of frames).
    static int playedSince(const std::string& file, double t);
    // When `file` was played as an effect (one shots and loops), in order.
    static std::vector<double> playTimes(const std::string& file);
    // Whether the effect with this id was stopped.
    static bool stopped(unsigned id);
    static eng::ScriptedJavaSide& java();
    // How often the Java side was asked for `method` (any signature).
    static int javaCalls(const std::string& method);
    // FNV-1a 64 of the running scene rendered as the host's screenshot is (RGBA rows).
    static uint64_t screenHash();
    // FNV-1a 64 of the settings store file's bytes; that of no bytes when there is no file.
    static uint64_t settingsHash();

    // ---- output and failure
    void say(const std::string& line) const;
    void shot(const std::string& name) const;
    [[noreturn]] static void fail(const std::string& what);

  private:
    struct Rig;
    std::shared_ptr<Rig> rig_;
};

}  // namespace drive
