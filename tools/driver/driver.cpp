/*
 * Boots the game in a headless host and steps it frame by frame, with touches, waits and checks
 * built on that. All state sits in one Rig that copies of a Driver share, so a boot or a press
 * through one copy is seen by the others. Every frame the driver steps goes through frame(), where
 * the hook and the network pacing apply. A boot must come first, since host() throws without one,
 * and failures leave through fail() as Broken.
 */
#include "tools/driver/driver.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/base/hash.h"
#include "engine/base/ref.h"
#include "engine/platform/audio.h"
#include "engine/platform/files.h"
#include "engine/platform/http_client.h"
#include "engine/platform/kv_store.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/node_path.h"
#include "engine/ui/picture_item.h"
#include "shell/app/button_layer.h"
#include "shell/app/game_application.h"
#include "shell/app/home_view.h"
#include "shell/app/loading_view.h"
#include "shell/app/map_view.h"
#include "shell/app/print_screen_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/scene_registry.h"

namespace drive {

// The host is declared after the answers and hooks and is therefore destroyed before them. That
// matters because the host's game factory reads the answers through a plain pointer to the rig.
struct Driver::Rig {
    GameSetup setup;
    ScriptedJavaAnswers answers;
    Hooks hooks;
    std::unique_ptr<eng::Host> host;
    eng::Vec2 finger;
    bool fingerDown = false;
    double releasedAt = 0.0;
};

Driver::Driver() : rig_(std::make_shared<Rig>()) {}

GameSetup& Driver::setup() const {
    return rig_->setup;
}
ScriptedJavaAnswers& Driver::answers() const {
    return rig_->answers;
}
Hooks& Driver::hooks() const {
    return rig_->hooks;
}

std::vector<std::string> Driver::assetRoots() const {
    // An empty list stands for the defaults; a list that is set replaces them and is not added to
    // them.
    if (rig_->setup.assetRoots.empty()) return {HC_ASSET_DIR, HC_GEN_ASSET_DIR};
    return rig_->setup.assetRoots;
}

bool Driver::boot() {
    // Assigning the new host alone would build it while the old one still lived, and both would
    // work on the same Engine instance.
    rig_->host.reset();
    rig_->fingerDown = false;
    eng::HostConfig config;
    config.window = rig_->setup.window;
    config.dataDir = rig_->setup.dataDir;
    config.assetRoots = assetRoots();
    config.echoLog = rig_->setup.echoLog;
    config.realHttp = rig_->setup.realHttp;
    config.javaEnv = rig_->setup.javaEnv;
    Rig* rig = rig_.get();  // owns the host, so it outlives the factory
    rig_->host = std::make_unique<eng::Host>(config, [rig] {
        configureScriptedJavaSide(rig->answers);
        return createGameApplication();
    });
    return rig_->host->boot();
}

void Driver::storeConsent() const {
    if (rig_->setup.dataDir.empty()) fail("storeConsent: no data folder set");
    // The store is pointed at this rig's folder before the write, and boot() hands the same folder
    // to the host, so the launch finds the stored value.
    eng::KeyValueStore::get().setDataDir(rig_->setup.dataDir);
    eng::KeyValueStore::get().setBool("yinsi_agree", true);
    eng::Engine::instance().reset();
}

void Driver::bootReturning() {
    storeConsent();
    if (!boot()) fail("the game did not launch");
}

void Driver::closeHost() {
    rig_->host.reset();
}
bool Driver::hasHost() const {
    return rig_->host != nullptr;
}

eng::Host& Driver::host() const {
    if (!rig_->host) fail("no host: the game was not booted");
    return *rig_->host;
}

// ---- time

void Driver::frame() {
    // Taken before the hook runs, so a beforeFrame hook must not close or reboot the host.
    eng::Host& h = host();
    if (rig_->hooks.beforeFrame) rig_->hooks.beforeFrame();
    // 16667 microseconds are one frame at 60 per second. The test is made anew on each frame, so
    // the run goes back to full speed once no request is in flight.
    if (rig_->setup.realHttp && eng::HttpClient::get().inFlight() > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    h.frame();
}

void Driver::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

void Driver::seconds(double s) {
    // Rounds to the nearest frame: 1.1 s is 66 frames, while 0.004 s is 0.24 of a frame and runs
    // none.
    frames(static_cast<int>(std::lround(s * 60.0)));
}

bool Driver::waitFor(const std::function<bool()>& done, double limit) {
    // The loop includes n: a limit of 0.1 gives n = 6, hence seven checks with a frame after each,
    // then the last check below.
    for (int i = 0, n = static_cast<int>(limit * 60.0 + 0.5); i <= n; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

double Driver::now() {
    return eng::Engine::instance().time();
}

// ---- name paths

eng::Node* Driver::find(const std::string& path) const {
    return host().find(path);
}

eng::Node* Driver::need(const std::string& path) const {
    eng::Node* n = find(path);
    if (!n) fail("no node at \"" + path + "\"");
    return n;
}

eng::Vec2 Driver::worldOf(const eng::Node* node) {
    // A node's position is given in its parent's space, so the parent does the conversion; a node
    // without a parent is taken to be in window pixels already.
    return node->getParent() ? node->getParent()->toWorld(node->getPosition()) : node->getPosition();
}

eng::Vec2 Driver::centreOf(const eng::Node* node) {
    return eng::Host::centreOf(node);
}

// ---- touches

void Driver::tap(eng::Vec2 at) {
    // Only the flag is cleared; finger() still tells the last press or move, not the tapped point.
    rig_->fingerDown = false;
    host().press(at);
    frame();
    host().release(at);
    frame();
    // Read after the frame that delivers the release, so the stamp includes that frame.
    rig_->releasedAt = now();
}

void Driver::tap(const eng::Node* node) {
    if (!node) fail("tap: no node");
    tap(centreOf(node));
}

void Driver::press(eng::Vec2 at) {
    rig_->finger = at;
    rig_->fingerDown = true;
    host().press(at);
    frame();
}

void Driver::moveTo(eng::Vec2 at) {
    rig_->finger = at;
    host().moveTo(at);
    frame();
}

void Driver::release() {
    // Lifts at the last recorded point, so the release adds no movement of its own.
    host().release(rig_->finger);
    rig_->fingerDown = false;
    frame();
    rig_->releasedAt = now();
}

void Driver::cancel() {
    host().cancel(rig_->finger);
    rig_->fingerDown = false;
    frame();
    // A cancelled touch is stamped like a lifted one.
    rig_->releasedAt = now();
}

eng::Vec2 Driver::finger() const {
    return rig_->finger;
}
bool Driver::fingerDown() const {
    return rig_->fingerDown;
}
double Driver::releasedAt() const {
    return rig_->releasedAt;
}

// ---- drags

eng::Node* Driver::copy() {
    return EffectLayer::getInstance()->getChildByName(EffectLayer::kDropViewName);
}

bool Driver::pick(const eng::Node* node, double grow) {
    return node && pick(centreOf(node), grow);
}

bool Driver::pick(eng::Vec2 at, double grow) {
    press(at);
    // press() has run one frame by now, and the copy must have appeared in it; one that came later
    // would count as no pick.
    if (!copy()) return false;
    seconds(grow);
    return true;
}

void Driver::tipTo(eng::Vec2 target, float fx, float fy) {
    eng::Node* c = copy();
    if (!c) fail("tipTo: no dragged copy");
    // The finger goes to the target less the tip's offset. For a target of (500, 300) and an
    // offset of (-20, 60) it moves to (520, 240), which puts the tip on the target when the copy
    // follows the finger.
    moveTo(target - DropView::tipOffset(c, fx, fy));
}

void Driver::tipTo(const eng::Node* target, float fx, float fy) {
    if (!target) fail("tipTo: no target node");
    tipTo(worldOf(target), fx, fy);
}

int Driver::rub(eng::Vec2 target, float fx, float fy, int moves, const std::function<bool()>& done,
                float wobble) {
    int made = 0;
    for (; made < moves; ++made) {
        // Fetched again on each pass, because every move runs a frame in which the game may remove
        // the copy.
        eng::Node* c = copy();
        if (!c || !c->isVisible() || (done && done())) break;
        // Even moves go left and odd ones right: around x 500 with wobble 1 the tip visits 499,
        // 501, 499 and so on.
        tipTo(target + eng::Vec2(made % 2 ? wobble : -wobble, 0.f), fx, fy);
    }
    // A result equal to `moves` does not tell whether `done` holds, as nothing is checked after
    // the last move.
    return made;
}

// ---- screens

bool Driver::overlayGone() {
    for (eng::Node* n : EffectLayer::getInstance()->getChildren())
        if (dynamic_cast<LoadingView*>(n)) return false;
    return true;
}

int Driver::currentScene() {
    return ScreenManager::getInstance()->currentScene;
}

void Driver::reachTitle() {
    // Two waits, since the title can stand while its start button is still fading in.
    if (!waitFor([] { return showing<HomeView>() && overlayGone(); }, 8.0)) fail("no title");
    shot("title");
    if (!waitFor([this] { return readyStart() != nullptr; }, 10.0))
        fail("the start button never became ready");
    shot("title_ready");
}

eng::Node* Driver::readyStart() const {
    eng::Node* start = find("kaishi");
    // Opacity must be exactly 255; at 254 the button still counts as fading. Missing, hidden and
    // fading all give null, so callers can poll this.
    return start && start->isVisible() && start->getOpacity() == 255 ? start : nullptr;
}

void Driver::startToMap() {
    if (!waitFor([this] { return readyStart() != nullptr; }, 1.0)) fail("the start button is not ready");
    say("tap start");
    // No frame runs between the wait's success and this second lookup, so the button is still the
    // ready one.
    tap(readyStart());
    if (!waitFor([] { return showing<MapView>() && overlayGone(); }, 8.0)) fail("no map");
    seconds(1.0);  // the map takes taps 2.7 s after it entered
    shot("map");
}

void Driver::reachMap() {
    reachTitle();
    startToMap();
}

void Driver::enter() {
    bootReturning();
    reachMap();
    // Virtual: a per-screen driver goes on from the map into its own screen here.
    openFromMap();
}

bool Driver::typedOut(const eng::Node* bubble) {
    if (!bubble || !bubble->isVisible()) return false;
    const eng::Node* text = eng::findNodeByPath(bubble, "text");
    return text && text->getOpacity() == 255;
}

void Driver::tapNext(const std::string& line) {
    ButtonLayer* buttons = ButtonLayer::getInstance();
    buttons->setNextVisible(true, false);
    say(line);
    tap(buttons->getNextButton());
}

void Driver::waitForMap(const std::string& shotName, double limit) {
    waitForScreen<MapView>(SCENE_MAP, "the map", limit);
    seconds(1.0);  // the map takes taps 2.7 s after it entered
    shot(shotName);
}

void Driver::tapLevel(int n) {
    eng::Node* shu = find("shu");
    // Levels are found by tag among the direct children of "shu"; a missing "shu" ends in the same
    // failure as an unknown level.
    eng::Node* level = shu ? shu->getChildByTag(n) : nullptr;
    if (!level) fail("no level " + std::to_string(n) + " on the map");
    say("tap level " + std::to_string(n));
    tap(level);
}

// ---- pop-ups on UiLayer

PrintScreenView* Driver::printScreen() {
    return onUiLayer<PrintScreenView>();
}

void Driver::savePhoto(const std::string& shotName) {
    PrintScreenView* popUp = printScreen();
    if (!popUp) fail("no screenshot pop-up to save from");
    const eng::RefPtr<PrintScreenView> keep(popUp);  // checked after it has left its layer
    seconds(0.5);
    shot(shotName);
    say("tap photo");
    // The wait below asks for exactly one call more: with 2 earlier saves it holds at 3.
    const int saved = javaCalls("savePrintScreen");  // earlier saves of the run (a monkey's) count
    tap(popUp->getUINode()->getChildByName("photo"));
    // An unset path becomes an empty string, which names no existing file, so the step fails
    // below. A relative path is appended directly to the writable folder; one starting with "/" is
    // used as it is.
    const std::string picture = answers().picturePath.value_or("");
    const std::string file =
        !picture.empty() && picture.front() != '/' ? eng::Files::get().writableDir() + picture : picture;
    // The file is looked for once, right after the call was counted, so it must be on disk by
    // then.
    if (!waitFor([saved] { return javaCalls("savePrintScreen") == saved + 1; }, 1.0) ||
        !std::filesystem::exists(file))
        fail("the photo was not written and handed to the Java side");
    say("tap close");
    tap(popUp->getUINode()->getChildByName("close"));
    if (!waitFor([popUp] { return popUp->getParent() == nullptr; }, 2.0))
        fail("the screenshot pop-up did not close");
}

// ---- what happened

eng::AudioRecorder& Driver::audio() {
    return *eng::Audio::get().recorder();
}

int Driver::playedSince(const std::string& file, double t) {
    int n = 0;
    // Adds 1 for each exact match of the file name, so repeated plays are all counted.
    for (const std::string& f : audio().effectsPlayedSince(t)) n += f == file;
    return n;
}

std::vector<double> Driver::playTimes(const std::string& file) {
    std::vector<double> out;
    for (const eng::AudioCall& c : audio().calls())
        if (c.kind == eng::AudioCall::Kind::PlayEffect && c.file == file) out.push_back(c.time);
    return out;
}

bool Driver::stopped(unsigned id) {
    // Looks for a recorded stop of this id; an effect that merely played to its end gives false.
    for (const eng::AudioCall& c : audio().calls())
        if (c.kind == eng::AudioCall::Kind::StopEffect && c.id == id) return true;
    return false;
}

eng::ScriptedJavaSide& Driver::java() {
    return eng::ScriptedJavaSide::get();
}

int Driver::javaCalls(const std::string& method) {
    return static_cast<int>(java().callCount(method));
}

uint64_t Driver::screenHash() {
    eng::Image* picture = eng::renderScene(eng::Engine::instance().runningScene());
    // Without a picture the result is the hash of no bytes rather than a failure, so two runs
    // without one compare equal.
    if (!picture || !picture->data()) return eng::fnv1a64(nullptr, 0);
    return eng::fnv1a64(picture->data(), picture->dataLength());
}

uint64_t Driver::settingsHash() {
    std::ifstream in(eng::KeyValueStore::get().filePath(), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return eng::fnv1a64(bytes.data(), bytes.size());
}

// ---- output and failure

void Driver::say(const std::string& line) const {
    // Calling an empty std::function would throw, so an unset hook is skipped.
    if (rig_->hooks.say) rig_->hooks.say(line);
}

void Driver::shot(const std::string& name) const {
    if (rig_->hooks.shot) rig_->hooks.shot(name);
}

void Driver::fail(const std::string& what) {
    // Never returns, which lets callers use a pointer straight after the null check that leads
    // here.
    throw Broken(what);
}

}  // namespace drive
