/*
 * Plays the treatment level tool by tool and checks the bar's step after the stages, from 1 up to
 * 15, then treats the four hooves, which are counted by hoovesTreated instead. playUntil takes the
 * stages from a table and stops before a wanted step; playToFinale runs them all and adds the
 * hooves. The probe, the ear scope and the wrench open pop-ups, which are left open, reported as
 * over, or played by the methods at the end. Those methods return after their last touch, and the
 * calling stage waits for the result.
 */
#include "tools/driver/treatment_driver.h"

#include <functional>
#include <string>
#include <vector>

#include "games/care/qxgame_jiu_zhi_er_duo_view.h"
#include "games/care/qxgame_jiu_zhi_gu_tou_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_base_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_jian_view.h"
#include "games/care/qxgame_jiu_zhi_ma_ti_view.h"

namespace drive {

void TreatmentDriver::openFromMap() {
    openLevel<QXGAMEJiuZhiView>(1);
    // Read before any further touch, while the last release is still the tap on the map.
    mapTappedAt = releasedAt();
    builtAt = now();
    if (!bar()) fail("no treatment tool bar");
}

void TreatmentDriver::closeFirstDialog() {
    if (!waitFor([] { return ui("dhk_root/dhk1") && ui("dhk_root/dhk1")->isVisible(); }, 8.0))
        fail("no first bubble");
    // The shot falls between the two waits: the bubble is visible, but its text need not be
    // complete yet.
    shot("treatment_dialogue");
    if (!waitForTypedOut()) fail("the first text was not typed out");
    tap(kEmptySpot);
    seconds(1.1);
    if (!bar()->isVisible()) fail("the tool bar did not come in");
    expectStep(1, "the bar is not at its first step");
    shot("treatment_tools");
}

void TreatmentDriver::playScissors() {
    if (!pick("jiandao")) fail("no scissors");
    each("zhuangtai/jinji", [&](eng::Node* thorn) {
        // The two factors place the scissors' tip on the dragged copy. They differ from tool to
        // tool, so a change of tool needs its own pair. All thorns are cut in one hold, with a
        // pause at each.
        tipTo(thorn, -0.44f, 0.45f);
        seconds(1.6);
    });
    release();
    expectStep(2, "the thorns were not all cut");
    say("treatment: thorns cut");
    settle();
}

void TreatmentDriver::playProbe(Popup how) {
    if (!pick("bchao")) fail("no probe");
    tipTo(ui("shiyong/Bchao/area"));
    seconds(0.6);
    release();
    if (how == Popup::Leave) return;
    if (how == Popup::Report) {
        if (!reportPopup<QXGAMEJiuZhiGuTouView>("QXGAMEJiuZhiGuTouView_over"))
            fail("the probe opened no bone pop-up");
        // After a report the step is expected at once. A played pop-up finishes on its own time,
        // so the other branch waits up to 6 s for step 3 and for the bar to be back.
        expectStep(3, "the bone report did not give step 3");
    } else {
        playBonePopup();
        if (!waitFor([] { return bar()->step == 3 && bar()->isVisible(); }, 6.0))
            fail("the bone pop-up did not report");
    }
    say("treatment: bone set");
    settle();
}

void TreatmentDriver::playBandage() {
    if (!pick("bengdai")) fail("no bandage");
    tipTo(ui("shiyong/Bchao/baozha"));
    release();
    // The step is checked right after the release, before the page turn that the next pause
    // covers.
    expectStep(4, "the bandage did not seal");
    seconds(2.6);  // the page turns 1.5 s after the release, in 1 s
}

void TreatmentDriver::playEar(int tag, Popup how) {
    if (!pick("dierjing")) fail("no ear scope");
    eng::Node* ears = ui("shiyong/erman");
    tipTo(ears ? ears->getChildByTag(tag) : nullptr, -0.75f, 0.75f);
    release();
    if (tag == 1) shot("treatment_ear");
    if (how == Popup::Leave) return;
    if (how == Popup::Report) {
        if (!reportPopup<QXGAMEJiuZhiErDuoView>("QXGAMEJiuZhiErDuoView_over"))
            fail("the ear scope opened no ear pop-up");
    } else {
        playEarPopup();
        if (!waitFor([] { return popup<QXGAMEJiuZhiErDuoView>() == nullptr && bar()->isVisible(); }, 6.0))
            fail("the ear pop-up did not report");
    }
    settle();
    // The step moves on only when both ears are done, so ear 1 has no step to check. A call with
    // tag 2 therefore counts on ear 1 having been treated before.
    if (tag == 2) {
        expectStep(5, "both ears done but no step 5");
        say("treatment: ears cleaned");
    }
}

void TreatmentDriver::playTweezers() {
    if (!pick("niezi")) fail("no tweezers");
    // Each burr is carried to the tray before the next one is fetched, all within a single hold of
    // the tweezers.
    each("zhuangtai/zacao", [&](eng::Node* burr) {
        tipTo(burr, -0.8f, 0.69f);
        seconds(0.6);
        tipTo(ui("shiyong/pan"), -0.8f, 0.69f);
        seconds(0.1);
    });
    shot("treatment_tray");
    // Checked while the tweezers are still held: step 7 comes with the last drop on the tray, not
    // with the release.
    expectStep(7, "the burrs are not on the tray");
    release();
    // Released within 1.75 s of the third burr: page 3 turns 1.75 s after the drop and again
    // 1.5 s after the release; picks wait for the later turn to end.
    seconds(2.8);
}

// Shared by the tools that only have to pass over each target once: one pick, one sweep over the
// children of the targets node, one release. It checks no step, since each caller expects a
// different one.
void TreatmentDriver::playRows(const char* toolName, const char* targets, float fx, float fy) {
    if (!pick(toolName)) fail(std::string("no ") + toolName);
    each(targets, [&](eng::Node* n) { tipTo(n, fx, fy); });
    release();
}

void TreatmentDriver::playOintment() {
    playRows("piyangao", "zhuangtai/fayan", -0.8f, -0.2f);
    expectStep(8, "the ointment did not finish");
    settle();
}

void TreatmentDriver::playSpray() {
    playRows("shengfaji", "zhuangtai/liekou", -0.75f, 0.75f);
    expectStep(9, "the spray did not finish");
    say("treatment: sores salved, cracks sprayed");
    seconds(2.6);
}

void TreatmentDriver::playSponge() {
    playRows("muyuye", "shiyong/parpao_node", -0.3f, 0.3f);
    shot("treatment_foam");
    // The step goes from 9 to 11 here, as it later goes from 13 to 15 with the comb. The numbers
    // are not consecutive, so the table in playUntil cannot be filled by counting.
    expectStep(11, "the sponge did not finish");
    settle();
}

void TreatmentDriver::playShower() {
    if (!pick("huasa")) fail("no shower");
    // Two sets are covered in one hold: the shuidi_node children, then the parpao_node children
    // the sponge has been over. The step is checked only after both.
    each("shiyong/shuidi_node", [&](eng::Node* n) { tipTo(n, -0.8f, 0.3f); });
    each("shiyong/parpao_node", [&](eng::Node* n) { tipTo(n, -0.8f, 0.3f); });
    release();
    expectStep(12, "the shower did not finish");
    settle();
}

void TreatmentDriver::playDryer() {
    if (!pick("chuifeng")) fail("no dryer");
    // The zamao children come first and are left for the comb to visit again; the shuidi_node
    // children are the ones the shower went over.
    each("shiyong/zamao", [&](eng::Node* n) { tipTo(n, -0.94f, -0.2f); });
    each("shiyong/shuidi_node", [&](eng::Node* n) { tipTo(n, -0.94f, -0.2f); });
    release();
    expectStep(13, "the dryer did not finish");
    settle();
}

void TreatmentDriver::playComb() {
    playRows("shuzi", "shiyong/zamao", -0.5f, 0.5f);
    expectStep(15, "the comb did not finish");
    say("treatment: washed, dried and combed");
    seconds(2.6);
}

void TreatmentDriver::playHoof(int tag, Popup how) {
    if (!pick("banshou")) fail("no wrench");
    eng::Node* hooves = ui("shiyong/mati");
    tipTo(hooves ? hooves->getChildByTag(tag) : nullptr, -0.5f, 0.5f);
    release();
    if (how == Popup::Leave) return;
    if (how == Popup::Report) {
        // The wrench opens one of two pop-up types, and both report under the same name. The type
        // has to be found first, because the report is made through it. With neither open, the
        // second report is the one expected to fail.
        const bool first = popup<QXGAMEJiuZhiMaTiView>() != nullptr;
        const bool reported = first ? reportPopup<QXGAMEJiuZhiMaTiView>("QXGAMEJiuZhiMaTiView_over")
                                    : reportPopup<QXGAMEJiuZhiMaTiJianView>("QXGAMEJiuZhiMaTiView_over");
        if (!reported) fail("the wrench opened no hoof pop-up");
    } else {
        playHoofPopup();
        // The base type covers both kinds of hoof pop-up. The count must equal the tag, so the
        // hooves have to be played in the order 1 to 4: hoof 3 passes only when two were treated
        // before it.
        if (!waitFor(
                [tag] { return popup<QXGAMEJiuZhiMaTiBaseView>() == nullptr && bar()->hoovesTreated == tag; },
                4.0))
            fail("hoof pop-up " + std::to_string(tag) + " did not report");
        // After the fourth hoof the finale follows, so the bar is not expected back.
        if (tag < 4 && !waitFor([] { return bar()->isVisible(); }, 2.0))
            fail("the bar did not come back after a hoof");
    }
    say("treatment: hoof " + std::to_string(tag) + " treated");
    settle();
}

void TreatmentDriver::playUntil(int step, Popup how) {
    closeFirstDialog();
    const std::function<void()> steps[] = {[&] { playScissors(); },
                                           [&] { playProbe(how); },
                                           [&] { playBandage(); },
                                           [&] {
                                               playEar(1, how);
                                               playEar(2, how);
                                           },
                                           [&] { playTweezers(); },
                                           [&] { playOintment(); },
                                           [&] { playSpray(); },
                                           [&] { playSponge(); },
                                           [&] { playShower(); },
                                           [&] { playDryer(); },
                                           [&] { playComb(); }};
    // The entry at i is the bar's step at which steps[i] starts, so both arrays and the 11 in the
    // loop must change together. playUntil(5) runs the entries 1 to 4, which are the scissors, the
    // probe, the bandage and both ears, and stops before the tweezers.
    const int firstOf[] = {1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13};
    for (int i = 0; i < 11 && firstOf[i] < step; ++i) steps[i]();
}

void TreatmentDriver::playToFinale() {
    // 15 lies above the last table entry, 13, so all eleven stages run. The hooves are not in the
    // table and have to be added here.
    playUntil(15, Popup::Play);
    for (int tag = 1; tag <= 4; ++tag) playHoof(tag, Popup::Play);
    if (!view()->getChildByName("qiaolin_view") || bar()->hoovesTreated != 4)
        fail("no finale after the fourth hoof");
    say("finale: treatment");
    seconds(1.0);
    shot("treatment_finale");
}

// ---- the pop-ups

void TreatmentDriver::playBonePopup() {
    auto* bone = waitForPopup<QXGAMEJiuZhiGuTouView>("the bone pop-up");
    if (!waitFor([&] { return bone->getTouchEnabled(); }, 3.0)) fail("the bone pop-up took no touches");
    shot("treatment_bone");
    for (int tag = 1; tag <= QXGAMEJiuZhiGuTouView::kPieceCount; ++tag) {
        eng::Node* piece = bone->getPieces() ? bone->getPieces()->getChildByTag(tag) : nullptr;
        eng::Node* place = bone->getPlaceOf(piece);
        if (!piece || !place) fail("no bone piece " + std::to_string(tag) + " or its place");
        if (!pick(worldOf(piece))) fail("bone piece " + std::to_string(tag) + " was not picked");
        tipTo(place);
        release();
        seconds(1.05);  // the copy flies back; touches wait for it
    }
    // Compared with the pop-up that was played, so one that closed early or was replaced fails
    // here instead of passing for done.
    if (popup<QXGAMEJiuZhiGuTouView>() != bone || !bone->getDone())
        fail("the bone pieces are not all in place");
    say("treatment: bone pieces placed");
}

void TreatmentDriver::playEarPopup() {
    auto* ear = waitForPopup<QXGAMEJiuZhiErDuoView>("the ear pop-up");
    seconds(1.5);  // the swab flies in
    if (!pick(ear->findUI("mianqian"))) fail("the swab was not picked");
    if (eng::Node* dirt = ear->findUI("root/ni"))
        for (eng::Node* spot : dirt->getChildren())
            rub(centreOf(spot), -0.75f, 0.75f, 80, [spot] { return !spot->isVisible(); });
    release();
    seconds(1.2);  // the bottle flies in
    eng::Node* opening = ear->findUI("root/erman");
    if (!opening || !pick(ear->findUI("dierye"))) fail("the ear drops were not picked");
    tipTo(opening, -0.8f, -0.2f);
    // The bottle is held over the opening for this time and released only afterwards.
    seconds(3.2);
    release();
}

void TreatmentDriver::playHoofPopup() {
    // Taken by the base type, so the same play serves both kinds of hoof pop-up.
    auto* hoof = waitForPopup<QXGAMEJiuZhiMaTiBaseView>("a hoof pop-up");
    auto node = [hoof](const char* path) {
        eng::Node* n = hoof->findUI(path);
        if (!n) fail(std::string("no hoof node ") + path);
        return n;
    };
    // Waits for the tray tool to fly in, picks it, lets `work` play it, releases.
    auto useTool = [&](const char* name, const std::function<void()>& work) {
        eng::Node* t = node((std::string("sy/") + name).c_str());
        // The tool's node must exist from the start, even while hidden, because node() fails on a
        // missing one. A scale close to 1 shows that the tool is no longer growing.
        if (!waitFor([&] { return t->isVisible() && t->getScaleX() > 0.99f; }, 3.0))
            fail(std::string("no ") + name);
        seconds(1.0);  // the fly-in
        if (!pick(t)) fail(std::string("the ") + name + " was not picked");
        work();
        release();
        seconds(0.4);
    };
    useTool("banshou", [&] {
        // A stone still visible after one pass gets another try, three at most. When the first
        // pass clears them all, the other two do nothing.
        for (int round = 0; round < 3; ++round)
            for (eng::Node* stone : node("root/shitou")->getChildren())
                if (stone->isVisible()) {
                    tipTo(centreOf(stone), -0.7f, 0.7f);
                    seconds(1.3);
                }
    });
    useTool("mianhua", [&] {
        for (eng::Node* spot : node("root/xue")->getChildren())
            if (spot->isVisible())
                rub(centreOf(spot), -0.3f, 0.3f, 70, [spot] { return !spot->isVisible(); });
    });
    // This tool has work only when zawu is visible, so it is skipped otherwise and not waited for.
    if (node("root/zawu")->isVisible())
        useTool("guadao", [&] {
            for (eng::Node* piece : node("root/zawu")->getChildren()) tipTo(centreOf(piece), -0.7f, 0.7f);
        });
    useTool("penqi", [&] {
        eng::Node* mud = node("root/nitu");
        rub(centreOf(mud), -0.97f, 0.58f, 160, [mud] { return !mud->isVisible(); });
    });
    shot("treatment_hoof");
    useTool("shazhi", [&] {
        eng::Node* rust = node("root/matitie/xiu");
        rub(centreOf(rust), -0.97f, 0.58f, 160, [rust] { return !rust->isVisible(); });
        // The sanding is the last job and no later tool has to be waited for, so its result is
        // checked here.
        if (rust->isVisible()) fail("the rust was not sanded off");
    });
}

}  // namespace drive
