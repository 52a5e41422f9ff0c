// A player's session in the spa, for the care tests.
//
// enterSpa() boots the game (consent stored), waits for the title's start button, taps it, waits
// for the map to take taps and taps level 2; it returns once the spa view is built (builtAt).
// The helpers speak in touches and time: pick a tool, put its tip on a target (the finger is
// placed so that the tool's tip point, as the bar computes it from the dragged copy, lands
// there), release; tap the scene's slices and butterflies. The play* steps each leave the bar
// ready for the next step, so playUntil(step) reaches any step of the spa by touch.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/host/host.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "games/care/node_path.h"
#include "games/care/qxgame_spa_mian_mo_view.h"
#include "games/care/qxgame_spa_mo_sha_view.h"
#include "games/care/qxgame_spa_tool_view.h"
#include "games/care/qxgame_spa_view.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "tests/support/game_session.h"

class SpaSession : public GameSession {
public:
    // Boots the game as a returning player (consent stored).
    void boot() {
        storeConsent();
        ASSERT_TRUE(bootHost());
    }

    // Title -> start -> map -> level 2 -> the spa view built.
    void enterSpa() {
        ASSERT_NO_FATAL_FAILURE(boot());
        ASSERT_NO_FATAL_FAILURE(reachMap());
        ASSERT_NO_FATAL_FAILURE(tapLevel(2));
        ASSERT_TRUE(waitFor([] { return showing<QXGAMESpaView>() != nullptr; }, 6.f)) << "level 2 opened nothing";
        builtAt = now();
        ASSERT_NE(bar(), nullptr);
    }

    static QXGAMESpaView* view() { return showing<QXGAMESpaView>(); }
    static QXGAMESpaToolView* bar() { return view() ? view()->getToolView() : nullptr; }
    static eng::Node* ui(const std::string& path) { return view() ? view()->findUI(path) : nullptr; }
    static eng::Node* tool(const std::string& name) { return bar() ? bar()->getTool(name) : nullptr; }
    static eng::Node* copy() { return EffectLayer::getInstance()->getChildByName("drop_view"); }
    static eng::Node* slice(const std::string& name) { return ui("sy/shuiguo/" + name); }
    static eng::Node* textNode() { return ui("dhk_root/dhk1/text"); }
    static eng::Node* butterflyRest(int n) { return findNodeByPath(view()->getButterflyLayout(n), "sy/hudie/st"); }
    static eng::Node* clickAnim() { return view()->getUINode()->getChildByName(QXGAMESpaView::kClickAnim); }
    static eng::Node* finale() { return view()->getChildByName("qiaolin_view"); }
    template <class T>
    static T* popup() {
        for (eng::Node* n : view()->getChildren())
            if (auto* p = dynamic_cast<T*>(n)) return p;
        return nullptr;
    }
    template <class T>
    static int popupCount() {
        int k = 0;
        for (eng::Node* n : view()->getChildren()) k += dynamic_cast<T*>(n) != nullptr;
        return k;
    }
    // Removes an open pop-up of type T and reports `event` for it, as its closing would.
    template <class T>
    bool reportPopup(const std::string& event) {
        T* p = popup<T>();
        if (!p) return false;
        p->removeFromParent(true);
        view()->callback(event);
        return true;
    }

    bool waitForTypedOut() {
        return waitFor([] { return ui("dhk_root/dhk1")->isVisible() && textNode()->getOpacity() == 255; }, 8.f);
    }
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
    void tapAt(eng::Vec2 at) { host().tap(at); }
    void tapTool(const std::string& name) { host().tap(eng::Host::centreOf(tool(name))); }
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
    void fingerTo(eng::Vec2 at) {
        finger_ = at;
        host().moveTo(at);
        host().frame();
    }
    void release() {
        host().release(finger_);
        host().frame();
    }
    eng::Vec2 finger() const { return finger_; }

    // ---- the route, step by step
    void playClip() {
        ASSERT_TRUE(pick("fajia"));
        tipTo(ui("sy/jiaqi/qx_jiazi1"), -0.3f, 0.3f);
        release();
        host().advance(0.7f);
        ASSERT_EQ(bar()->step, 2);
    }
    void openMask() {
        tapTool("wan");
        ASSERT_NE(popup<QXGAMESpaMianMoView>(), nullptr);
        ASSERT_TRUE(reportPopup<QXGAMESpaMianMoView>(QXGAMESpaView::kMaskOver));
        host().advance(0.5f);
        ASSERT_EQ(bar()->step, 6);
    }
    void loadBrush() {
        ASSERT_TRUE(pick("shuazi"));
        tipTo(bar()->findBar("tool/tool1/wan/mianmoni"), -0.7f, -0.7f);
        release();
        host().advance(1.5f);
        ASSERT_TRUE(bar()->brushLoaded);
    }
    // Strokes the loaded brush's tip across the face (rows of the mask picture), then releases.
    void paintMask(bool andRelease = true) {
        ASSERT_TRUE(pick("shuazi"));
        eng::Node* mask = ui("ma/mianmo");
        const eng::Vec2 c = worldOf(mask);
        for (float dy = -50.f; dy <= 50.f; dy += 25.f)
            for (float dx = -80.f; dx <= 80.f; dx += 20.f) tipTo(eng::Vec2{c.x + dx, c.y + dy}, -0.7f, 0.7f);
        if (andRelease) release();
    }
    void playMask() {
        openMask();
        loadBrush();
        paintMask();
        host().advance(7.1f);  // page 2 at 6 s, picks again 1 s later
        ASSERT_EQ(bar()->step, 7);
    }
    void playFruits() {
        ASSERT_TRUE(pick("caomei"));
        tipTo(slice("7_1"), -0.3f, 0.3f);
        tipTo(slice("7_2"), -0.3f, 0.3f);
        release();
        host().advance(4.1f);
        ASSERT_TRUE(view()->fruitTapsOn);
        tapAt(worldOf(slice("7_1")));
        tapAt(worldOf(slice("7_2")));
        host().advance(3.1f);
        ASSERT_EQ(bar()->step, 10);
    }
    void playTube() {
        ASSERT_TRUE(pick("moshagao"));
        for (eng::Node* m : ui("sy/moshagao")->getChildren()) {
            if (m->getName() != "tishi") continue;
            tipTo(m, -0.3f, 0.3f);
            host().advance(1.1f);
        }
        release();
        host().advance(0.5f);
        ASSERT_EQ(bar()->step, 11);
    }
    // Scrubs every spot (50 moves each, the tip jiggling on the spot).
    void scrubAll() {
        for (eng::Node* s : ui("sy/moshagao")->getChildren()) {
            if (s->getName() != "moshagao") continue;
            const eng::Vec2 at = worldOf(s);
            for (int i = 0; i < 52 && s->getTag() != 0; ++i)
                tipTo(eng::Vec2{at.x + (i % 2 ? 3.f : -3.f), at.y}, -0.3f, 0.3f);
        }
    }
    void playScrub() {
        ASSERT_TRUE(pick("moshagaoshua"));
        scrubAll();
        host().advance(4.6f);
        release();
        host().advance(1.6f);
        ASSERT_EQ(bar()->step, 12);
    }
    void fillSprayer() {
        tapTool("penwu");
        ASSERT_TRUE(reportPopup<QXGAMESpaMoShaView>(QXGAMESpaView::kSprayOver));
        host().advance(0.5f);
        ASSERT_TRUE(bar()->sprayerFilled);
    }
    void playSprayer() {
        fillSprayer();
        ASSERT_TRUE(pick("penwu"));
        fingerTo(worldOf(ui("ma/st")));
        host().advance(2.1f);
        release();
        host().advance(1.6f);
        ASSERT_EQ(bar()->step, 21);
    }
    void tapButterflyTools() {
        for (int n = 1; n <= 5; ++n) tapTool("hudie" + std::to_string(n));
        host().advance(2.6f);
        ASSERT_NE(clickAnim(), nullptr);
    }
    void sendButterflies() {
        tapAt(worldOf(clickAnim()));
        for (int n = 2; n <= 5; ++n) tapAt(worldOf(butterflyRest(n)));
    }
    // Plays every step before `step` (1, 2, 6, 7, 10, 11, 12, 21, or 22 for the finale).
    void playUntil(int step) {
        closeFirstDialog();
        const std::function<void()> steps[] = {[&] { playClip(); },  [&] { playMask(); },  [&] { playFruits(); },
                                               [&] { playTube(); },  [&] { playScrub(); }, [&] { playSprayer(); },
                                               [&] { tapButterflyTools(); sendButterflies(); }};
        const int firstOf[] = {1, 2, 7, 10, 11, 12, 21};
        for (int i = 0; i < 7 && firstOf[i] < step; ++i) {
            if (::testing::Test::HasFatalFailure()) return;
            steps[i]();
        }
    }

    static constexpr eng::Vec2 kEmptySpot{900.f, 150.f};
    double builtAt = 0.0;

protected:
    eng::Vec2 finger_;
};
