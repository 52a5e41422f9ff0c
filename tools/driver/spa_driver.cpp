/*
 * Plays the spa level tool by tool and checks the bar's step number after each stage, which runs
 * 1, 2, 6, 7, 10, 11, 12, 21. playUntil takes the stages from a table and stops before a wanted
 * step, and playToFinale goes through all of them with both pop-ups played by touch. openMask and
 * fillSprayer decide how a pop-up ends: left open, reported as over, or played. Nothing is carried
 * between stages but the state of the live scene.
 */
#include "tools/driver/spa_driver.h"

#include <functional>
#include <string>

#include "engine/scene/node_path.h"
#include "games/care/qxgame_spa_mian_mo_view.h"
#include "games/care/qxgame_spa_mo_sha_view.h"

namespace drive {

void SpaDriver::openFromMap() {
    openLevel<QXGAMESpaView>(2);
    builtAt = now();
    if (!bar()) fail("no spa tool bar");
}

eng::Node* SpaDriver::butterflyRest(int n) {
    // The path is the same for every butterfly; the layout it is resolved in is what tells them
    // apart.
    return view() ? eng::findNodeByPath(view()->getButterflyLayout(n), "sy/hudie/st") : nullptr;
}

eng::Node* SpaDriver::clickAnim() {
    return view() && view()->getUINode() ? view()->getUINode()->getChildByName(QXGAMESpaView::kClickAnim)
                                         : nullptr;
}

void SpaDriver::closeFirstDialog() {
    if (!waitForTypedOut()) fail("no first dialogue");
    shot("spa_dialogue");
    tap(kEmptySpot);
    seconds(1.1);
    if (!bar()->isVisible()) fail("the bar did not come after the dialogue");
    expectStep(1, "the bar is not at its first step");
    say("spa: dialogue closed");
}

void SpaDriver::playClip() {
    if (!pick("fajia")) fail("no hair clip");
    tipTo(ui("sy/jiaqi/qx_jiazi1"));
    release();
    seconds(0.7);
    expectStep(2, "the clip did not pin the forelock");
    say("spa: forelock pinned back");
}

void SpaDriver::openMask(Popup how) {
    tapTool("wan");
    if (!popup<QXGAMESpaMianMoView>()) fail("the bowl opened no face-mask pop-up");
    // The pop-up stays open for the caller, and neither the step check nor the log line below is
    // reached.
    if (how == Popup::Leave) return;
    if (how == Popup::Report) {
        // The pop-up is already known to be open, so the result of the report is not looked at,
        // unlike in fillSprayer.
        reportPopup<QXGAMESpaMianMoView>(QXGAMESpaView::kMaskOver);
        seconds(0.5);
    } else {
        playMaskPopup();
        if (!waitFor([] { return popup<QXGAMESpaMianMoView>() == nullptr; }, 5.0))
            fail("the face-mask pop-up did not close");
        seconds(0.5);
    }
    expectStep(6, "no mask paste in the bowl");
    say("spa: mask mixed");
}

void SpaDriver::loadBrush() {
    if (!pick("shuazi")) fail("no mask brush");
    tipTo(bar()->findBar("tool/tool1/wan/mianmoni"), -0.7f, -0.7f);
    release();
    seconds(1.5);
    // The same tool is picked twice, first empty to be dipped here and then loaded in paintMask.
    // This flag separates the two, so paintMask must not run before it is set.
    if (!bar()->brushLoaded) fail("the brush was not loaded");
}

void SpaDriver::paintMask(bool andRelease) {
    if (!pick("shuazi")) fail("no loaded brush");
    eng::Node* mask = ui("ma/mianmo");
    if (!mask) fail("no face to paint");
    const eng::Vec2 c = worldOf(mask);
    // The strokes form a grid around the centre of the face: 5 rows from -50 to 50 and 9 columns
    // from -80 to 80, 45 points in all. The steps are whole numbers, which floats hold exactly, so
    // the last row and column are reached.
    for (float dy = -50.f; dy <= 50.f; dy += 25.f)
        for (float dx = -80.f; dx <= 80.f; dx += 20.f) tipTo(eng::Vec2{c.x + dx, c.y + dy}, -0.7f, 0.7f);
    shot("spa_mask_painted");
    // Without the release the brush is still held on return, and letting go is left to the caller.
    if (andRelease) release();
}

void SpaDriver::playMask(Popup how) {
    openMask(how);
    loadBrush();
    paintMask();
    seconds(7.1);  // page 2 at 6 s, picks again 1 s later
    expectStep(7, "the mask did not finish");
    say("spa: mask painted");
}

void SpaDriver::playFruits() {
    if (!pick("caomei")) fail("no strawberry");
    // One drag serves both slices, so the release comes only after the second place was reached.
    tipTo(slice("7_1"));
    tipTo(slice("7_2"));
    release();
    seconds(4.1);
    // The slices are tapped off only once this flag is on, so it is checked before the taps.
    if (!view()->fruitTapsOn) fail("the fruit clock did not run");
    shot("spa_fruit");
    tap(worldOf(slice("7_1")));
    tap(worldOf(slice("7_2")));
    seconds(3.1);
    expectStep(10, "the slices did not come off");
    say("spa: fruit slices done");
}

void SpaDriver::playTube() {
    if (!pick("moshagao")) fail("no tube");
    each("sy/moshagao", [&](eng::Node* m) {
        // The parent holds children of more than one name. The tube aims at those named tishi,
        // while scrubAll later goes over those named moshagao. The return skips one child, not the
        // rest of the loop.
        if (m->getName() != "tishi") return;
        tipTo(m);
        seconds(1.1);
    });
    release();
    seconds(0.5);
    expectStep(11, "the paste was not laid");
    say("spa: paste laid");
}

void SpaDriver::scrubAll() {
    each("sy/moshagao", [&](eng::Node* s) {
        if (s->getName() != "moshagao") return;
        rub(
            worldOf(s), DropView::kTipX, DropView::kTipY, 52, [s] { return s->getTag() == 0; }, 3.f);
    });
}

void SpaDriver::playScrub() {
    if (!pick("moshagaoshua")) fail("no scrub brush");
    scrubAll();
    shot("spa_scrubbed");
    // The brush is still held during this wait. Step 12 is checked only after the release and a
    // further pause.
    seconds(4.6);
    release();
    seconds(1.6);
    expectStep(12, "the scrub did not finish");
    say("spa: scrubbed");
}

void SpaDriver::fillSprayer(Popup how) {
    tapTool("penwu");
    if (how == Popup::Leave) return;
    if (how == Popup::Report) {
        // Nothing has checked yet that the tap opened the pop-up, so the report's result tells it.
        // When the pop-up is played, the wait at the start of playSprayPopup does that job.
        if (!reportPopup<QXGAMESpaMoShaView>(QXGAMESpaView::kSprayOver))
            fail("the sprayer opened no flower-spray pop-up");
    } else {
        playSprayPopup();
        if (!waitFor([] { return popup<QXGAMESpaMoShaView>() == nullptr; }, 8.0))
            fail("the flower-spray pop-up did not close");
    }
    seconds(0.5);
    if (!bar()->sprayerFilled) fail("the sprayer was not filled");
}

void SpaDriver::playSprayer(Popup how) {
    fillSprayer(how);
    if (!pick("penwu")) fail("no filled sprayer");
    // The finger itself goes to the spot here, where the other tools are placed by their tip. The
    // sprayer is then held there for 2.1 s before the release.
    moveTo(worldOf(ui("ma/st")));
    seconds(2.1);
    release();
    seconds(1.6);
    expectStep(21, "the spray did not finish");
    say("spa: sprayed");
}

void SpaDriver::tapButterflyTools() {
    for (int n = 1; n <= 5; ++n) tapTool("hudie" + std::to_string(n));
    seconds(2.6);
    if (!clickAnim()) fail("butterfly 1 did not take off");
    shot("spa_butterflies");
}

void SpaDriver::sendButterflies() {
    // Butterfly 1 is reached through the click animation and the other four at their resting
    // places, so tapButterflyTools must have run first.
    tap(worldOf(clickAnim()));
    for (int n = 2; n <= 5; ++n) {
        eng::Node* rest = butterflyRest(n);
        if (!rest) fail("no butterfly " + std::to_string(n));
        tap(worldOf(rest));
    }
}

void SpaDriver::playUntil(int step, Popup how) {
    closeFirstDialog();
    const std::function<void()> steps[] = {[&] { playClip(); },
                                           [&] { playMask(how); },
                                           [&] { playFruits(); },
                                           [&] { playTube(); },
                                           [&] { playScrub(); },
                                           [&] { playSprayer(how); },
                                           [&] {
                                               tapButterflyTools();
                                               sendButterflies();
                                           }};
    // The entry at i is the bar's step at which steps[i] starts, so both arrays and the 7 in the
    // loop must change together. playUntil(11) runs the entries 1, 2, 7 and 10, which are the
    // clip, the mask, the fruits and the tube, and leaves the scrub to the caller.
    const int firstOf[] = {1, 2, 7, 10, 11, 12, 21};
    for (int i = 0; i < 7 && firstOf[i] < step; ++i) steps[i]();
}

void SpaDriver::playToFinale() {
    // 22 lies above the last table entry, 21, so the butterflies are played too.
    playUntil(22, Popup::Play);
    if (!waitFor([] { return finale() != nullptr; }, 2.0)) fail("no finale");
    say("finale: spa");
    seconds(1.0);
    shot("spa_finale");
}

// ---- the pop-ups

void SpaDriver::playMaskPopup() {
    auto* mask = waitForPopup<QXGAMESpaMianMoView>("the face-mask pop-up");
    if (!waitFor([&] { return mask->getReady(); }, 2.0)) fail("the face-mask pop-up never became ready");
    shot("spa_mask_popup");
    eng::Node* bowl = mask->findRoot("anim_node");
    if (!bowl) fail("no bowl in the face-mask pop-up");
    for (const char* name : {"fengmi_ping", "jingyou_ping", "damo"}) {
        eng::Node* t = mask->findRoot(name);
        // Full opacity is waited for as well as visibility, so an item that is still fading in is
        // not picked.
        if (!t || !waitFor([&] { return mask->getReady() && t->isVisible() && t->getOpacity() == 255; }, 5.0))
            fail(std::string("the mask's ") + name + " never came");
        seconds(0.9);  // the grinder flies in and rocks; the bottles slide
        if (!pick(worldOf(t))) fail(std::string("the mask's ") + name + " was not picked");
        tipTo(bowl);
        release();
        // The grinder is the last item and no other has to follow it, so a short pause is enough;
        // the caller waits for the pop-up to close.
        seconds(std::string(name) == "damo" ? 0.1 : 2.1);
    }
}

void SpaDriver::playSprayPopup() {
    auto* spray = waitForPopup<QXGAMESpaMoShaView>("the flower-spray pop-up");
    if (!bar()->isVisible()) fail("the bar left under the flower spray");
    if (!waitFor([&] { return spray->getReady(); }, 3.0)) fail("the flower spray never became ready");
    shot("spa_spray_popup");
    // A missing node fails here, so the result can be used without a null check.
    auto node = [spray](const char* path) {
        eng::Node* n = spray->findUI(path);
        if (!n) fail(std::string("no flower-spray node ") + path);
        return n;
    };
    eng::Node* mortar = node("root/daoyao");
    for (const char* flower : {"root/hua1", "root/hua2", "root/hua3"}) {
        if (!pick(worldOf(node(flower)))) fail(std::string(flower) + " was not picked");
        tipTo(mortar);
        release();
        seconds(0.4);
    }
    // The rest goes in a fixed order, pestle, lid, spoon, and each touch first waits for the flag
    // of its own part.
    if (!waitFor([&] { return spray->getPestleReady(); }, 3.0)) fail("the pestle never became ready");
    seconds(0.1);
    // The pestle's tap goes on to the bar below and the scene: it opens nothing more.
    tap(worldOf(node("root/daoyao/chuizi")));
    if (popupCount<QXGAMESpaMoShaView>() != 1) fail("the pestle's tap opened another flower spray");
    if (copy()) fail("the pestle's tap left a dragged copy");
    if (!waitFor([&] { return spray->getLidReady(); }, 6.0)) fail("the lid never became ready");
    tap(worldOf(node("root/penwu/penwu_gai")));
    if (!waitFor([&] { return spray->getSpoonReady(); }, 3.0)) fail("the spoon never became ready");
    seconds(0.9);
    if (!pick(worldOf(node("root/shaozini")))) fail("the spoon was not picked");
    tipTo(mortar);
    release();
}

}  // namespace drive
