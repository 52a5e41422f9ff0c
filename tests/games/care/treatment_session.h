// A player's session in the treatment scene, for the care tests.
//
// enterTreatment() boots the game (consent stored, as after an earlier run), waits for the title
// to finish its reveal, taps its start button, waits for the level map to take taps and taps
// level 1; it returns once the treatment view is built (builtAt). The helpers then speak in
// touches and time: pick a tool, move its tip onto a target (the finger is placed so that the
// tool's tip point, as the bar computes it from the dragged copy, lands there), release.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/host/host.h"
#include "engine/platform/audio.h"
#include "engine/platform/audio_recorder.h"
#include "engine/platform/kv_store.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "games/care/qxgame_jiu_zhi_er_duo_view.h"
#include "games/care/qxgame_jiu_zhi_gu_tou_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_jian_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_view.h"
#include "games/care/qxgame_jiu_zhi_tool_view.h"
#include "games/care/qxgame_jiu_zhi_view.h"
#include "engine/ui/picture_item.h"
#include "shell/button_layer.h"
#include "shell/effect_layer.h"
#include "shell/game_application.h"
#include "shell/home_view.h"
#include "shell/loading_view.h"
#include "shell/main_layer.h"
#include "shell/map_view.h"
#include "shell/screen_manager.h"
#include "shell/scripted_java_answers.h"

class TreatmentSession : public ::testing::Test {
public:
    void SetUp() override {
        eng::Engine::instance().reset();
        char pattern[] = "/tmp/care_test_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dataDir_ = made;
    }
    void TearDown() override {
        host_.reset();
        eng::Engine::instance().reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    eng::Host& host() { return *host_; }
    static double now() { return eng::Engine::instance().time(); }
    static eng::AudioRecorder& audio() { return *eng::Audio::get().recorder(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host_->frame();
    }
    // Runs frames until `done` holds; false after `seconds`.
    bool waitFor(const std::function<bool()>& done, float seconds) {
        for (int i = 0, limit = static_cast<int>(seconds * 60.f + 0.5f); i <= limit; ++i) {
            if (done()) return true;
            host_->frame();
        }
        return done();
    }

    static bool overlayGone() {
        for (eng::Node* n : EffectLayer::getInstance()->getChildren())
            if (dynamic_cast<LoadingView*>(n)) return false;
        return true;
    }
    template <class View>
    static View* showing() {
        return dynamic_cast<View*>(MainLayer::getInstance()->getUINode());
    }

    void boot() {
        eng::KeyValueStore::get().setDataDir(dataDir_);
        eng::KeyValueStore::get().setBool("yinsi_agree", true);
        eng::Engine::instance().reset();
        eng::HostConfig config;
        config.window = {1024, 680};
        config.dataDir = dataDir_;
        config.assetRoots = {HC_ASSET_DIR, HC_GEN_ASSET_DIR};
        ScriptedJavaAnswers answers;
        host_ = std::make_unique<eng::Host>(config, [answers] {
            configureScriptedJavaSide(answers);
            return createGameApplication();
        });
        ASSERT_TRUE(host_->boot());
    }

    // Title -> start -> map -> level 1 -> the treatment view built.
    void enterTreatment() {
        boot();
        ASSERT_TRUE(waitFor([] { return showing<HomeView>() && overlayGone(); }, 8.f)) << "no title";
        eng::Node* start = nullptr;
        ASSERT_TRUE(waitFor(
            [&] {
                start = host_->find("kaishi");
                return start && start->isVisible() && start->getOpacity() == 255;
            },
            10.f))
            << "the start button never became ready";
        host_->tap(eng::Host::centreOf(start));
        ASSERT_TRUE(waitFor([] { return showing<MapView>() && overlayGone(); }, 8.f)) << "no map";
        host_->advance(1.f);  // the map takes taps 2.7 s after it entered
        eng::Node* level = nullptr;
        if (eng::Node* shu = host_->find("shu")) level = shu->getChildByTag(1);
        ASSERT_NE(level, nullptr);
        host_->tap(eng::Host::centreOf(level));
        mapTappedAt = now();
        ASSERT_TRUE(waitFor([] { return showing<QXGAMEJiuZhiView>() != nullptr; }, 6.f)) << "level 1 opened nothing";
        builtAt = now();
        ASSERT_NE(bar(), nullptr);
    }

    static QXGAMEJiuZhiView* view() { return showing<QXGAMEJiuZhiView>(); }
    static QXGAMEJiuZhiToolView* bar() { return view() ? view()->getToolView() : nullptr; }
    static eng::Node* ui(const std::string& path) { return view() ? view()->findUI(path) : nullptr; }
    static eng::Node* tool(const std::string& name) { return bar() ? bar()->getTool(name) : nullptr; }
    static eng::Node* copy() { return EffectLayer::getInstance()->getChildByName("drop_view"); }
    static eng::Vec2 worldOf(eng::Node* n) {
        return n->getParent() ? n->getParent()->toWorld(n->getPosition()) : n->getPosition();
    }
    static eng::Node* textNode() { return ui("dhk_root/dhk1/text"); }
    static eng::Node* skipSprite() { return ui("dhk_root/skip_sprite"); }

    // The first bubble has opened and its text is typed out.
    bool waitForTypedOut() {
        return waitFor([] { return ui("dhk_root/dhk1")->isVisible() && textNode()->getOpacity() == 255; }, 8.f);
    }
    // Waits for the typed-out bubble, taps an empty spot, and waits for the bar to slide in.
    void closeFirstDialog() {
        ASSERT_TRUE(waitForTypedOut());
        host_->tap(kEmptySpot);
        host_->advance(1.1f);
        ASSERT_TRUE(bar()->isVisible());
        ASSERT_EQ(bar()->step, 1);
    }

    // Presses on a tool and holds until its copy has grown (0.6 s). True when a drag began.
    bool pick(const std::string& name) {
        eng::Node* t = tool(name);
        if (!t) return false;
        finger_ = eng::Host::centreOf(t);
        host_->press(finger_);
        host_->frame();
        if (!copy()) return false;
        host_->advance(0.6f);
        return true;
    }
    // One move event that puts the tool's tip (kx, ky) at the world point.
    void tipTo(eng::Vec2 target, float kx, float ky) {
        eng::Node* c = copy();
        ASSERT_NE(c, nullptr);
        const eng::Size s = c->getContentSize();
        finger_ = {target.x - kx * s.width * c->getScaleX(), target.y - ky * s.height * c->getScaleY()};
        host_->moveTo(finger_);
        host_->frame();
    }
    void tipTo(eng::Node* target, float kx, float ky) { tipTo(worldOf(target), kx, ky); }
    void release() {
        host_->release(finger_);
        host_->frame();
    }
    // Removes an open pop-up of type T from the scene and reports `event` for it, as its closing
    // would; false when no such pop-up is open.
    template <class T>
    bool reportPopup(const std::string& event) {
        for (eng::Node* n : view()->getChildren())
            if (auto* p = dynamic_cast<T*>(n)) {
                p->removeFromParent(true);
                view()->callback(event);
                return true;
            }
        return false;
    }
    template <class T>
    static T* openPopup() {
        for (eng::Node* n : view()->getChildren())
            if (auto* p = dynamic_cast<T*>(n)) return p;
        return nullptr;
    }

    // ---- the route, step by step: each leaves the bar back in (and its page turned) for the next
    void children(const std::string& path, const std::function<void(eng::Node*)>& each) {
        eng::Node* parent = ui(path);
        ASSERT_NE(parent, nullptr) << path;
        for (eng::Node* n : parent->getChildren()) each(n);
    }
    void settle(float seconds = 0.7f) { host_->advance(seconds); }
    void playScissors() {
        ASSERT_TRUE(pick("jiandao"));
        children("zhuangtai/jinji", [&](eng::Node* thorn) {
            tipTo(thorn, -0.44f, 0.45f);
            host_->advance(1.6f);
        });
        release();
        ASSERT_EQ(bar()->step, 2);
        settle();
    }
    void playProbe(bool report = true) {
        ASSERT_TRUE(pick("bchao"));
        tipTo(ui("shiyong/Bchao/area"), -0.3f, 0.3f);
        host_->advance(0.6f);
        release();
        if (report) {
            ASSERT_TRUE(reportPopup<QXGAMEJiuZhiGuTouView>("QXGAMEJiuZhiGuTouView_over"));
            ASSERT_EQ(bar()->step, 3);
            settle();
        }
    }
    void playBandage() {
        ASSERT_TRUE(pick("bengdai"));
        tipTo(ui("shiyong/Bchao/baozha"), -0.3f, 0.3f);
        release();
        ASSERT_EQ(bar()->step, 4);
        host_->advance(2.6f);  // the page turns 1.5 s after the release, in 1 s
    }
    void playEar(int tag) {
        ASSERT_TRUE(pick("dierjing"));
        tipTo(ui("shiyong/erman")->getChildByTag(tag), -0.75f, 0.75f);
        release();
        ASSERT_TRUE(reportPopup<QXGAMEJiuZhiErDuoView>("QXGAMEJiuZhiErDuoView_over"));
        settle();
    }
    void playTweezers() {
        ASSERT_TRUE(pick("niezi"));
        children("zhuangtai/zacao", [&](eng::Node* burr) {
            tipTo(burr, -0.8f, 0.69f);
            host_->advance(0.6f);
            tipTo(ui("shiyong/pan"), -0.8f, 0.69f);
            host_->advance(0.1f);
        });
        ASSERT_EQ(bar()->step, 7);
        release();
        host_->advance(2.6f);
    }
    void playRows(const char* toolName, const char* targets, float kx, float ky) {
        ASSERT_TRUE(pick(toolName));
        children(targets, [&](eng::Node* n) { tipTo(n, kx, ky); });
        release();
    }
    void playOintment() {
        playRows("piyangao", "zhuangtai/fayan", -0.8f, -0.2f);
        ASSERT_EQ(bar()->step, 8);
        settle();
    }
    void playSpray() {
        playRows("shengfaji", "zhuangtai/liekou", -0.75f, 0.75f);
        ASSERT_EQ(bar()->step, 9);
        host_->advance(2.6f);
    }
    void playSponge() {
        playRows("muyuye", "shiyong/parpao_node", -0.3f, 0.3f);
        ASSERT_EQ(bar()->step, 11);
        settle();
    }
    void playShower() {
        ASSERT_TRUE(pick("huasa"));
        children("shiyong/shuidi_node", [&](eng::Node* n) { tipTo(n, -0.8f, 0.3f); });
        children("shiyong/parpao_node", [&](eng::Node* n) { tipTo(n, -0.8f, 0.3f); });
        release();
        ASSERT_EQ(bar()->step, 12);
        settle();
    }
    void playDryer() {
        ASSERT_TRUE(pick("chuifeng"));
        children("shiyong/zamao", [&](eng::Node* n) { tipTo(n, -0.94f, -0.2f); });
        children("shiyong/shuidi_node", [&](eng::Node* n) { tipTo(n, -0.94f, -0.2f); });
        release();
        ASSERT_EQ(bar()->step, 13);
        settle();
    }
    void playComb() {
        playRows("shuzi", "shiyong/zamao", -0.5f, 0.5f);
        ASSERT_EQ(bar()->step, 15);
        host_->advance(2.6f);
    }
    void playHoof(int tag, bool report = true) {
        ASSERT_TRUE(pick("banshou"));
        tipTo(ui("shiyong/mati")->getChildByTag(tag), -0.5f, 0.5f);
        release();
        if (report) {
            const bool first = openPopup<QXGAMEJiuZhiMaTiView>() != nullptr;
            ASSERT_TRUE(first ? reportPopup<QXGAMEJiuZhiMaTiView>("QXGAMEJiuZhiMaTiView_over")
                              : reportPopup<QXGAMEJiuZhiMaTiJianView>("QXGAMEJiuZhiMaTiView_over"));
            settle();
        }
    }
    // Plays every step before `step` (1 .. 15) from the first dialogue on.
    void playUntil(int step) {
        closeFirstDialog();
        const std::function<void()> steps[] = {
            [&] { playScissors(); },  [&] { playProbe(); },    [&] { playBandage(); },
            [&] { playEar(1); playEar(2); },
            [&] { playTweezers(); },  [&] { playOintment(); }, [&] { playSpray(); },
            [&] { playSponge(); },    [&] { playShower(); },   [&] { playDryer(); },
            [&] { playComb(); }};
        const int firstOf[] = {1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13};
        for (int i = 0; i < 11 && firstOf[i] < step; ++i) {
            if (::testing::Test::HasFatalFailure()) return;
            steps[i]();
        }
    }

    // How often `file` was played since `t`.
    static int playedSince(const std::string& file, double t) {
        int n = 0;
        for (const std::string& f : audio().effectsPlayedSince(t)) n += f == file;
        return n;
    }
    static constexpr eng::Vec2 kEmptySpot{900.f, 560.f};
    double builtAt = 0.0;
    double mapTappedAt = 0.0;

private:
    std::unique_ptr<eng::Host> host_;
    std::string dataDir_;
    eng::Vec2 finger_;
};
