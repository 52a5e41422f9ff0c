// A player's session in the treatment scene, for the care tests.
//
// enterTreatment() boots the game (consent stored, as after an earlier run) and, through
// GameSession's reachMap() and tapLevel(), waits for the title to finish its reveal, taps its
// start button, waits for the level map to take taps and taps level 1; it returns once the
// treatment view is built (builtAt). The helpers then speak in touches and time: pick a tool, move its tip onto a target (the finger is placed so that the
// tool's tip point, as the bar computes it from the dragged copy, lands there), release.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/audio_recorder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/picture_item.h"
#include "games/care/qxgame_jiu_zhi_er_duo_view.h"
#include "games/care/qxgame_jiu_zhi_gu_tou_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_jian_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_view.h"
#include "games/care/qxgame_jiu_zhi_tool_view.h"
#include "games/care/qxgame_jiu_zhi_view.h"
#include "shell/app/button_layer.h"
#include "shell/app/home_view.h"
#include "shell/app/loading_view.h"
#include "shell/app/map_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "tests/support/game_session.h"

class TreatmentSession : public GameSession {
public:
    // Boots the game as a returning player (consent stored).
    void boot() {
        storeConsent();
        ASSERT_TRUE(bootHost());
    }

    // Title -> start -> map -> level 1 -> the treatment view built.
    void enterTreatment() {
        ASSERT_NO_FATAL_FAILURE(boot());
        ASSERT_NO_FATAL_FAILURE(reachMap());
        ASSERT_NO_FATAL_FAILURE(tapLevel(1));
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
    static eng::Node* textNode() { return ui("dhk_root/dhk1/text"); }
    static eng::Node* skipSprite() { return ui("dhk_root/skip_sprite"); }

    // The first bubble has opened and its text is typed out.
    bool waitForTypedOut() {
        return waitFor([] { return ui("dhk_root/dhk1")->isVisible() && textNode()->getOpacity() == 255; }, 8.f);
    }
    // Waits for the typed-out bubble, taps an empty spot, and waits for the bar to slide in.
    void closeFirstDialog() {
        ASSERT_TRUE(waitForTypedOut());
        host().tap(kEmptySpot);
        host().advance(1.1f);
        ASSERT_TRUE(bar()->isVisible());
        ASSERT_EQ(bar()->step, 1);
    }

    // Presses on a tool and holds until its copy has grown (0.6 s). True when a drag began.
    bool pick(const std::string& name) {
        eng::Node* t = tool(name);
        if (!t) return false;
        finger_ = eng::Host::centreOf(t);
        host().press(finger_);
        host().frame();
        if (!copy()) return false;
        host().advance(0.6f);
        return true;
    }
    // One move event that puts the tool's tip (kx, ky) at the world point.
    void tipTo(eng::Vec2 target, float kx, float ky) {
        eng::Node* c = copy();
        ASSERT_NE(c, nullptr);
        const eng::Size s = c->getContentSize();
        finger_ = {target.x - kx * s.width * c->getScaleX(), target.y - ky * s.height * c->getScaleY()};
        host().moveTo(finger_);
        host().frame();
    }
    void tipTo(eng::Node* target, float kx, float ky) { tipTo(worldOf(target), kx, ky); }
    void release() {
        host().release(finger_);
        host().frame();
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
    void settle(float seconds = 0.7f) { host().advance(seconds); }
    void playScissors() {
        ASSERT_TRUE(pick("jiandao"));
        children("zhuangtai/jinji", [&](eng::Node* thorn) {
            tipTo(thorn, -0.44f, 0.45f);
            host().advance(1.6f);
        });
        release();
        ASSERT_EQ(bar()->step, 2);
        settle();
    }
    void playProbe(bool report = true) {
        ASSERT_TRUE(pick("bchao"));
        tipTo(ui("shiyong/Bchao/area"), -0.3f, 0.3f);
        host().advance(0.6f);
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
        host().advance(2.6f);  // the page turns 1.5 s after the release, in 1 s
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
            host().advance(0.6f);
            tipTo(ui("shiyong/pan"), -0.8f, 0.69f);
            host().advance(0.1f);
        });
        ASSERT_EQ(bar()->step, 7);
        release();
        host().advance(2.8f);  // the later of the two page turns (1.75 s after the drop, 1.5 s after the release)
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
        host().advance(2.6f);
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
        host().advance(2.6f);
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

    static constexpr eng::Vec2 kEmptySpot{900.f, 560.f};
    double builtAt = 0.0;
    double mapTappedAt = 0.0;

private:
    eng::Vec2 finger_;
};
