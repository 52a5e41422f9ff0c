// The play-through's treatment leg: from the treatment scene's first dialogue to its finale, with
// scripted touches only. Used by playthrough.cpp once the treatment view is built.
//
// playTreatmentRoute(host, hooks) plays, in order: the first bubble (typed out, then a tap), the
// scissors (five thorns), the probe and the bone pop-up (five pieces into the scan frame), the
// bandage, the ear scope with the ear pop-up on each ear (swab over every dirt spot, drops into
// the ear), the tweezers (three burrs to the tray), the ointment, the spray, the sponge, the
// shower, the dryer, the comb and the wrench with the four hoof pop-ups (wrench, cotton, scraper
// on the first hoof, sprayer, sandpaper), until the finale layout "qiaolin_view" stands in the
// scene. Each drag presses on the tool, waits for its copy to grow, then moves the finger so that
// the tool's tip point (the copy's size and scale times the tool's factors) lands on the target.
// It prints one line per step ("treatment: ...") and asks hooks.shot for screenshots along the
// way. Answers "" when the finale was reached, else what did not happen.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/host.h"
#include "engine/scene/node.h"
#include "games/care/qxgame_jiu_zhi_er_duo_view.h"
#include "games/care/qxgame_jiu_zhi_gu_tou_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_base_view.h"
#include "games/care/qxgame_jiu_zhi_tool_view.h"
#include "games/care/qxgame_jiu_zhi_view.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "tools/route_common.h"

using TreatmentRouteHooks = RouteHooks;

namespace treatment_route {

class Player : RouteLeg {
public:
    Player(eng::Host& host, const TreatmentRouteHooks& hooks) : RouteLeg(host, hooks) {}

    std::string play();

private:
    static QXGAMEJiuZhiView* scene() { return dynamic_cast<QXGAMEJiuZhiView*>(MainLayer::getInstance()->getUINode()); }
    static QXGAMEJiuZhiToolView* bar() { return scene() ? scene()->getToolView() : nullptr; }
    static eng::Node* ui(const std::string& path) { return scene() ? scene()->findUI(path) : nullptr; }
    static eng::Node* find(eng::Node* from, const std::string& path) {
        eng::Node* n = from;
        size_t start = 0;
        while (n && start <= path.size()) {
            const size_t end = path.find('/', start);
            n = n->getChildByName(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return n;
    }
    template <class T>
    static T* popup() {
        if (QXGAMEJiuZhiView* s = scene())
            for (eng::Node* c : s->getChildren())
                if (auto* p = dynamic_cast<T*>(c)) return p;
        return nullptr;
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
    // One move event with the tip (kx, ky) on the point; `jitter` shifts the finger by a pixel so
    // that repeated moves are real moves.
    void tipTo(eng::Vec2 target, float kx, float ky, float jitter = 0.f) {
        eng::Node* c = copy();
        if (!c) return;
        const eng::Size s = c->getContentSize();
        finger_ = {target.x - kx * s.width * c->getScaleX() + jitter, target.y - ky * s.height * c->getScaleY()};
        host_.moveTo(finger_);
        host_.frame();
    }
    void tipTo(eng::Node* target, float kx, float ky) { tipTo(worldOf(target), kx, ky); }
    // Moves the tip over the node until it hides (at most `moves` events).
    void rub(eng::Node* target, float kx, float ky, int moves) {
        for (int i = 0; i < moves && target->isVisible() && copy(); ++i)
            tipTo(eng::Host::centreOf(target), kx, ky, (i % 2) ? 1.f : -1.f);
    }
    static void say(const char* what) { std::printf("treatment: %s\n", what); }
    void each(const std::string& path, const std::function<void(eng::Node*)>& fn) {
        if (eng::Node* p = ui(path))
            for (eng::Node* c : p->getChildren()) fn(c);
    }

    bool playBone();
    bool playEar();
    bool playHoof();
};

inline bool Player::playBone() {
    QXGAMEJiuZhiGuTouView* bone = nullptr;
    if (!wait([&] { return (bone = popup<QXGAMEJiuZhiGuTouView>()) != nullptr; }, 1.f)) return false;
    if (!wait([&] { return bone->getTouchEnabled(); }, 3.f)) return false;
    hooks_.shot("treatment_bone");
    for (int tag = 1; tag <= QXGAMEJiuZhiGuTouView::kPieceCount; ++tag) {
        eng::Node* piece = bone->getPieces() ? bone->getPieces()->getChildByTag(tag) : nullptr;
        eng::Node* place = bone->getPlaceOf(piece);
        if (!piece || !place) return false;
        if (!press(worldOf(piece))) return false;
        tipTo(place, -0.3f, 0.3f);
        advance(1.1f);
        release();
        advance(0.4f);  // the copy flies back; touches wait for it
    }
    say("bone pieces placed");
    return wait([] { return popup<QXGAMEJiuZhiGuTouView>() == nullptr; }, 4.f);
}

inline bool Player::playEar() {
    QXGAMEJiuZhiErDuoView* ear = nullptr;
    if (!wait([&] { return (ear = popup<QXGAMEJiuZhiErDuoView>()) != nullptr; }, 1.f)) return false;
    advance(1.5f);  // the swab flies in
    eng::Node* ui = ear->getUINode();
    eng::Node* swab = find(ui, "mianqian");
    if (!swab || !press(eng::Host::centreOf(swab))) return false;
    if (eng::Node* dirt = find(ui, "root/ni"))
        for (eng::Node* spot : dirt->getChildren()) rub(spot, -0.75f, 0.75f, 80);
    release();
    advance(1.2f);  // the bottle flies in
    eng::Node* bottle = find(ui, "dierye");
    eng::Node* opening = find(ui, "root/erman");
    if (!bottle || !opening || !press(eng::Host::centreOf(bottle))) return false;
    tipTo(opening, -0.8f, -0.2f);
    advance(3.2f);
    release();
    return wait([] { return popup<QXGAMEJiuZhiErDuoView>() == nullptr; }, 2.f);
}

inline bool Player::playHoof() {
    QXGAMEJiuZhiMaTiBaseView* hoof = nullptr;
    if (!wait([&] { return (hoof = popup<QXGAMEJiuZhiMaTiBaseView>()) != nullptr; }, 1.f)) return false;
    auto useTool = [&](const char* name, const std::function<void()>& work) {
        eng::Node* t = hoof->findUI(std::string("sy/") + name);
        if (!t || !wait([&] { return t->isVisible() && t->getScaleX() > 0.99f; }, 3.f)) return false;
        advance(1.f);  // the fly-in
        if (!press(eng::Host::centreOf(t))) return false;
        work();
        release();
        advance(0.4f);
        return true;
    };
    const bool ok =
        useTool("banshou",
                [&] {
                    for (int round = 0; round < 3; ++round)
                        if (eng::Node* stones = hoof->findUI("root/shitou"))
                            for (eng::Node* s : stones->getChildren())
                                if (s->isVisible()) {
                                    tipTo(eng::Host::centreOf(s), -0.7f, 0.7f);
                                    advance(1.3f);
                                }
                }) &&
        useTool("mianhua",
                [&] {
                    if (eng::Node* spots = hoof->findUI("root/xue"))
                        for (eng::Node* b : spots->getChildren())
                            if (b->isVisible()) rub(b, -0.3f, 0.3f, 70);
                }) &&
        (!hoof->findUI("root/zawu")->isVisible() ||
         useTool("guadao",
                 [&] {
                     for (eng::Node* piece : hoof->findUI("root/zawu")->getChildren())
                         tipTo(eng::Host::centreOf(piece), -0.7f, 0.7f);
                 })) &&
        useTool("penqi", [&] { rub(hoof->findUI("root/nitu"), -0.97f, 0.58f, 160); });
    if (!ok) return false;
    hooks_.shot("treatment_hoof");
    if (!useTool("shazhi", [&] { rub(hoof->findUI("root/matitie/xiu"), -0.97f, 0.58f, 160); })) return false;
    return wait([] { return popup<QXGAMEJiuZhiMaTiBaseView>() == nullptr; }, 2.f);
}

inline std::string Player::play() {
    if (!bar()) return "no treatment tool bar";
    eng::Node* text = ui("dhk_root/dhk1/text");
    if (!text || !wait([&] { return ui("dhk_root/dhk1")->isVisible(); }, 3.f)) return "no first bubble";
    hooks_.shot("treatment_dialogue");
    if (!wait([&] { return text->getOpacity() == 255; }, 6.f)) return "the first text was not typed out";
    host_.tap({900.f, 560.f});
    if (!wait([] { return bar()->isVisible() && bar()->step == 1; }, 2.f)) return "the tool bar did not come in";
    advance(0.6f);
    hooks_.shot("treatment_tools");

    auto settle = [&](float s = 0.7f) { advance(s); };
    // 1 scissors
    if (!pickTool("jiandao")) return "no scissors";
    each("zhuangtai/jinji", [&](eng::Node* thorn) {
        tipTo(thorn, -0.44f, 0.45f);
        advance(1.6f);
    });
    release();
    if (bar()->step != 2) return "the thorns were not all cut";
    say("thorns cut");
    settle();
    // 2 probe and the bone pop-up
    if (!pickTool("bchao")) return "no probe";
    tipTo(ui("shiyong/Bchao/area"), -0.3f, 0.3f);
    advance(0.6f);
    release();
    if (!playBone() || !wait([] { return bar()->step == 3 && bar()->isVisible(); }, 2.f)) return "the bone pop-up did not report";
    say("bone set");
    settle();
    // 3 bandage
    if (!pickTool("bengdai")) return "no bandage";
    tipTo(ui("shiyong/Bchao/baozha"), -0.3f, 0.3f);
    release();
    if (bar()->step != 4) return "the bandage did not seal";
    advance(2.6f);
    // 4 ear scope, both ears
    for (int tag = 1; tag <= 2; ++tag) {
        if (!pickTool("dierjing")) return "no ear scope";
        tipTo(ui("shiyong/erman")->getChildByTag(tag), -0.75f, 0.75f);
        release();
        if (tag == 1) hooks_.shot("treatment_ear");
        if (!playEar()) return "the ear pop-up did not report";
        if (!wait([] { return bar()->isVisible(); }, 2.f)) return "the bar did not come back after the ear";
        settle();
    }
    if (bar()->step != 5) return "both ears done but no step 5";
    say("ears cleaned");
    // 5 tweezers
    if (!pickTool("niezi")) return "no tweezers";
    each("zhuangtai/zacao", [&](eng::Node* burr) {
        tipTo(burr, -0.8f, 0.69f);
        advance(0.6f);
        tipTo(ui("shiyong/pan"), -0.8f, 0.69f);
        advance(0.1f);
    });
    hooks_.shot("treatment_tray");
    release();
    if (bar()->step != 7) return "the burrs are not on the tray";
    // Released within 1.75 s of the third burr: page 3 turns 1.75 s after the drop and again
    // 1.5 s after the release; picks wait for the later turn to end.
    advance(2.8f);
    // 7 ointment, 8 spray
    struct Rows {
        const char* tool;
        const char* targets;
        float kx, ky;
        int next;
        float after;
    };
    for (const Rows& r : {Rows{"piyangao", "zhuangtai/fayan", -0.8f, -0.2f, 8, 0.7f},
                          Rows{"shengfaji", "zhuangtai/liekou", -0.75f, 0.75f, 9, 2.6f}}) {
        if (!pickTool(r.tool)) return std::string("no ") + r.tool;
        each(r.targets, [&](eng::Node* n) { tipTo(n, r.kx, r.ky); });
        release();
        if (bar()->step != r.next) return std::string("the ") + r.tool + " did not finish";
        advance(r.after);
    }
    say("sores salved, cracks sprayed");
    // 9 sponge, 11 shower, 12 dryer, 13 comb
    struct Wash {
        const char* tool;
        std::vector<const char*> targets;
        float kx, ky;
        int next;
    };
    const Wash washes[] = {{"muyuye", {"shiyong/parpao_node"}, -0.3f, 0.3f, 11},
                           {"huasa", {"shiyong/shuidi_node", "shiyong/parpao_node"}, -0.8f, 0.3f, 12},
                           {"chuifeng", {"shiyong/zamao", "shiyong/shuidi_node"}, -0.94f, -0.2f, 13},
                           {"shuzi", {"shiyong/zamao"}, -0.5f, 0.5f, 15}};
    for (const Wash& w : washes) {
        if (!pickTool(w.tool)) return std::string("no ") + w.tool;
        for (const char* path : w.targets) each(path, [&](eng::Node* n) { tipTo(n, w.kx, w.ky); });
        if (w.next == 11) hooks_.shot("treatment_foam");
        release();
        if (bar()->step != w.next) return std::string("the ") + w.tool + " did not finish";
        advance(w.next == 15 ? 2.6f : 0.7f);
    }
    say("washed, dried and combed");
    // 15 wrench and the four hoof pop-ups
    for (int tag = 1; tag <= 4; ++tag) {
        if (!pickTool("banshou")) return "no wrench";
        tipTo(ui("shiyong/mati")->getChildByTag(tag), -0.5f, 0.5f);
        release();
        if (!playHoof()) return "a hoof pop-up did not report";
        if (tag < 4 && !wait([] { return bar()->isVisible(); }, 2.f)) return "the bar did not come back after a hoof";
        std::printf("treatment: hoof %d treated\n", tag);
        settle();
    }
    eng::Node* finale = nullptr;
    for (eng::Node* c : scene()->getChildren())
        if (c->getName() == "qiaolin_view") finale = c;
    if (!finale || bar()->hoovesTreated != 4) return "no finale after the fourth hoof";
    std::printf("finale: treatment\n");
    advance(1.f);
    hooks_.shot("treatment_finale");
    return "";
}

}  // namespace treatment_route

inline std::string playTreatmentRoute(eng::Host& host, const TreatmentRouteHooks& hooks) {
    return treatment_route::Player(host, hooks).play();
}
