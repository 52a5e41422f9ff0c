// The play-through's spa leg: from the spa scene's first dialogue to its finale, with scripted
// touches only. Used by playthrough.cpp once the spa view is built.
//
// playSpaRoute(host, hooks) plays, in order: the first bubble (typed out, then a tap), the hair
// clip, the bowl and the face-mask pop-up (honey, oil, grinder into the bowl), the mask brush
// loaded at the bowl and held on to paint the face, the strawberry's two slices and the taps that
// take them off, the tube over the seven paste markers, the scrub brush over the seven spots, the
// empty sprayer and the flower-spray pop-up (three flowers, pestle, lid, spoon), the filled
// sprayer on the horse, the five butterfly tools and the five butterflies, until the finale
// layout "qiaolin_view" stands in the scene. Each drag presses on the tool, waits for its copy to
// grow, then moves the finger so that the tool's tip point lands on the target. It prints one
// line per step ("spa: ...") and asks hooks.shot for screenshots along the way. Answers "" when
// the finale was reached, else what did not happen.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "engine/host/host.h"
#include "engine/scene/node.h"
#include "games/care/node_path.h"
#include "games/care/qxgame_spa_mian_mo_view.h"
#include "games/care/qxgame_spa_mo_sha_view.h"
#include "games/care/qxgame_spa_tool_view.h"
#include "games/care/qxgame_spa_view.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "tools/route_common.h"

using SpaRouteHooks = RouteHooks;

namespace spa_route {

class Player : RouteLeg {
public:
    Player(eng::Host& host, const SpaRouteHooks& hooks) : RouteLeg(host, hooks) {}

    std::string play();

private:
    static QXGAMESpaView* scene() { return dynamic_cast<QXGAMESpaView*>(MainLayer::getInstance()->getUINode()); }
    static QXGAMESpaToolView* bar() { return scene() ? scene()->getToolView() : nullptr; }
    static eng::Node* ui(const std::string& path) { return scene() ? scene()->findUI(path) : nullptr; }
    template <class T>
    static T* popup() {
        if (QXGAMESpaView* s = scene())
            for (eng::Node* c : s->getChildren())
                if (auto* p = dynamic_cast<T*>(c)) return p;
        return nullptr;
    }
    template <class T>
    static int popups() {
        int n = 0;
        if (QXGAMESpaView* s = scene())
            for (eng::Node* c : s->getChildren()) n += dynamic_cast<T*>(c) != nullptr;
        return n;
    }

    // Waits until the bar takes picks at `step` (its page turned).
    bool barAt(int step, float seconds) {
        // ... and the strip slid in (setUIVisible keeps the bar's listener off until it is).
        return wait(
            [step] {
                eng::Node* strip = bar() ? bar()->findBar("tool") : nullptr;
                return strip && bar()->step == step && bar()->touchEnabled && !bar()->busy && bar()->isVisible() &&
                       strip->getPositionY() > -0.5f && strip->getNumberOfRunningActions() == 0;
            },
            seconds);
    }
    // Presses at a point and holds until the copy has grown; false when no copy appeared.
    bool press(eng::Vec2 at) {
        finger_ = at;
        host_.press(at);
        host_.frame();
        if (!copy()) return false;
        advance(0.6f);
        return true;
    }
    bool pickTool(const char* name) {
        eng::Node* t = bar() ? bar()->getTool(name) : nullptr;
        return t && press(eng::Host::centreOf(t));
    }
    void tap(eng::Vec2 at) {
        finger_ = at;
        host_.tap(at);
    }
    void tapTool(const char* name) {
        if (eng::Node* t = bar() ? bar()->getTool(name) : nullptr) tap(eng::Host::centreOf(t));
    }
    // One move event with the tip (kx, ky) on the point; `jitter` shifts the finger by a pixel.
    void tipTo(eng::Vec2 target, float kx, float ky, float jitter = 0.f) {
        eng::Node* c = copy();
        if (!c) return;
        const eng::Size s = c->getContentSize();
        finger_ = {target.x - kx * s.width * c->getScaleX() + jitter, target.y - ky * s.height * c->getScaleY()};
        host_.moveTo(finger_);
        host_.frame();
    }
    void tipTo(eng::Node* target, float kx, float ky) { tipTo(worldOf(target), kx, ky); }
    static void say(const char* what) { std::printf("spa: %s\n", what); }

    bool playMaskPopup();
    bool playSprayPopup();
};

inline bool Player::playMaskPopup() {
    QXGAMESpaMianMoView* mask = nullptr;
    if (!wait([&] { return (mask = popup<QXGAMESpaMianMoView>()) != nullptr; }, 1.f)) return false;
    if (!wait([&] { return mask->getReady(); }, 2.f)) return false;
    hooks_.shot("spa_mask_popup");
    const eng::Vec2 bowl = worldOf(mask->findRoot("anim_node"));
    for (const char* tool : {"fengmi_ping", "jingyou_ping", "damo"}) {
        eng::Node* t = mask->findRoot(tool);
        if (!t || !wait([&] { return mask->getReady() && t->isVisible() && t->getOpacity() == 255; }, 5.f)) return false;
        advance(0.9f);  // the grinder flies in and rocks; the bottles slide
        if (!press(worldOf(t))) return false;
        tipTo(bowl, -0.3f, 0.3f);
        release();
        advance(std::string(tool) == "damo" ? 0.1f : 2.1f);
    }
    return wait([] { return popup<QXGAMESpaMianMoView>() == nullptr; }, 5.f);
}

inline bool Player::playSprayPopup() {
    QXGAMESpaMoShaView* spray = nullptr;
    if (!wait([&] { return (spray = popup<QXGAMESpaMoShaView>()) != nullptr; }, 1.f)) return false;
    if (!wait([&] { return spray->getReady(); }, 3.f)) return false;
    hooks_.shot("spa_spray_popup");
    eng::Node* mortar = spray->findUI("root/daoyao");
    for (const char* flower : {"root/hua1", "root/hua2", "root/hua3"}) {
        if (!press(worldOf(spray->findUI(flower)))) return false;
        tipTo(mortar, -0.3f, 0.3f);
        release();
        advance(0.4f);
    }
    if (!wait([&] { return spray->getPestleReady(); }, 3.f)) return false;
    advance(0.1f);
    // The pestle's tap also reaches the bar below: the bar's sprayer lies elsewhere.
    tap(worldOf(spray->findUI("root/daoyao/chuizi")));
    if (popups<QXGAMESpaMoShaView>() != 1) return false;
    if (!wait([&] { return spray->getLidReady(); }, 6.f)) return false;
    tap(worldOf(spray->findUI("root/penwu/penwu_gai")));
    if (!wait([&] { return spray->getSpoonReady(); }, 3.f)) return false;
    advance(0.9f);
    if (!press(worldOf(spray->findUI("root/shaozini")))) return false;
    tipTo(mortar, -0.3f, 0.3f);
    release();
    return wait([] { return popup<QXGAMESpaMoShaView>() == nullptr; }, 8.f);
}

inline std::string Player::play() {
    if (!scene() || !bar()) return "no spa scene";
    eng::Node* text = ui("dhk_root/dhk1/text");
    if (!text || !wait([text] { return text->isVisible() && text->getOpacity() == 255; }, 8.f)) return "no first dialogue";
    hooks_.shot("spa_dialogue");
    tap({900.f, 150.f});
    if (!barAt(1, 2.f)) return "the bar did not come after the dialogue";
    say("dialogue closed");

    // 1 hair clip
    if (!pickTool("fajia")) return "no hair clip";
    tipTo(ui("sy/jiaqi/qx_jiazi1"), -0.3f, 0.3f);
    release();
    if (!barAt(2, 2.f)) return "the clip did not pin the forelock";
    say("forelock pinned back");

    // 2 bowl and the face-mask pop-up
    tapTool("wan");
    if (!playMaskPopup()) return "the face-mask pop-up did not report";
    if (!barAt(6, 2.f)) return "no mask paste in the bowl";
    say("mask mixed");

    // 6 the brush, loaded at the bowl while held, paints the face
    if (!pickTool("shuazi")) return "no mask brush";
    tipTo(bar()->findBar("tool/tool1/wan/mianmoni"), -0.7f, -0.7f);
    advance(1.5f);
    if (!bar()->brushLoaded || !copy() || !copy()->isVisible()) return "the brush was not loaded";
    const eng::Vec2 face = worldOf(ui("ma/mianmo"));
    for (float dy = -50.f; dy <= 50.f; dy += 25.f)
        for (float dx = -80.f; dx <= 80.f; dx += 20.f) tipTo(eng::Vec2{face.x + dx, face.y + dy}, -0.7f, 0.7f);
    hooks_.shot("spa_mask_painted");
    release();
    if (!barAt(7, 9.f)) return "the mask did not finish";
    say("mask painted");

    // 7 fruit slices laid and tapped off
    if (!pickTool("caomei")) return "no strawberry";
    tipTo(ui("sy/shuiguo/7_1"), -0.3f, 0.3f);
    tipTo(ui("sy/shuiguo/7_2"), -0.3f, 0.3f);
    release();
    if (!wait([] { return scene()->fruitTapsOn; }, 5.f)) return "the fruit clock did not run";
    hooks_.shot("spa_fruit");
    tap(worldOf(ui("sy/shuiguo/7_1")));
    tap(worldOf(ui("sy/shuiguo/7_2")));
    if (!barAt(10, 4.f)) return "the slices did not come off";
    say("fruit slices done");

    // 10 tube over the seven markers
    if (!pickTool("moshagao")) return "no tube";
    for (eng::Node* m : ui("sy/moshagao")->getChildren()) {
        if (m->getName() != "tishi") continue;
        tipTo(m, -0.3f, 0.3f);
        advance(1.1f);
    }
    release();
    if (!barAt(11, 2.f)) return "the paste was not laid";
    say("paste laid");

    // 11 scrub brush
    if (!pickTool("moshagaoshua")) return "no scrub brush";
    for (eng::Node* s : ui("sy/moshagao")->getChildren()) {
        if (s->getName() != "moshagao") continue;
        const eng::Vec2 at = worldOf(s);
        for (int i = 0; i < 60 && s->getTag() != 0 && copy() && copy()->isVisible(); ++i)
            tipTo(at, -0.3f, 0.3f, (i % 2) ? 2.f : -2.f);
    }
    hooks_.shot("spa_scrubbed");
    advance(4.3f);
    release();
    if (!barAt(12, 3.f)) return "the scrub did not finish";
    say("scrubbed");

    // 12 the empty sprayer opens the flower-spray pop-up; then it sprays
    tapTool("penwu");
    if (!playSprayPopup()) return "the flower-spray pop-up did not report";
    if (!wait([] { return bar()->sprayerFilled && bar()->isVisible(); }, 2.f)) return "the sprayer was not filled";
    advance(0.5f);
    if (!pickTool("penwu")) return "no filled sprayer";
    finger_ = worldOf(ui("ma/st"));
    host_.moveTo(finger_);
    host_.frame();
    advance(2.1f);
    release();
    if (!barAt(21, 3.f)) return "the spray did not finish";
    say("sprayed");

    // 21 butterflies
    for (const char* b : {"hudie1", "hudie2", "hudie3", "hudie4", "hudie5"}) tapTool(b);
    eng::Node* first = nullptr;
    if (!wait([&] { return (first = scene()->getUINode()->getChildByName(QXGAMESpaView::kClickAnim)) != nullptr; }, 3.f))
        return "butterfly 1 did not take off";
    advance(0.6f);
    hooks_.shot("spa_butterflies");
    tap(worldOf(first));
    for (int n = 2; n <= 5; ++n) tap(worldOf(findNodeByPath(scene()->getButterflyLayout(n), "sy/hudie/st")));
    eng::Node* finale = nullptr;
    if (!wait([&] { return (finale = scene()->getChildByName("qiaolin_view")) != nullptr; }, 2.f)) return "no finale";
    std::printf("finale: spa\n");
    advance(1.f);
    hooks_.shot("spa_finale");
    return "";
}

}  // namespace spa_route

inline std::string playSpaRoute(eng::Host& host, const SpaRouteHooks& hooks) {
    return spa_route::Player(host, hooks).play();
}
