/*
 * Plays the hair scene through touches: a step picks a tool from the panel, moves its tip over the
 * child nodes of a layout group and lifts the finger. The panel's step number links the steps:
 * expectStep checks the number a step leaves behind, and waitForPanel holds until the next tool
 * can be picked. The smear and the curl removal use no tool and follow the view's isSmearing and
 * isUncurling instead. playUntil runs everything in order and can stop before a given step.
 */
#include "tools/driver/hair_driver.h"

#include <string>

#include "engine/scene/node.h"

namespace drive {

void HairDriver::openFromMap() {
    openLevel<QXGAMEZhiZuoTouFaView>(4);
    builtAt = now();
    if (!bar()) fail("no hair tool panel");
}

// Finds the pop-up by its type among the view's direct children. chooseStyle also relies on the
// null result to tell that the pop-up has closed.
QXGAMETouFaXuanZeView* HairDriver::popup() {
    if (QXGAMEZhiZuoTouFaView* v = view())
        for (eng::Node* n : v->getChildren())
            if (auto* p = dynamic_cast<QXGAMETouFaXuanZeView*>(n)) return p;
    return nullptr;
}

eng::Node* HairDriver::curler(int n) {
    eng::Node* group = curlers();
    return group ? group->getChildByName("juanfa" + std::to_string(n)) : nullptr;
}

// Stops on a missing node here, so the failure names the tool and worldOf is not given null.
void HairDriver::tipOn(const std::string& name, const eng::Node* target) {
    if (!target) fail("no target for the " + name);
    tipOn(name, worldOf(target));
}

void HairDriver::tipOn(const std::string& name, eng::Vec2 target) {
    const QXGAMETouFaToolView::Row* row = QXGAMETouFaToolView::rowOf(name);
    if (!row) fail("no tool row " + name);
    // Some tools act at the finger's own point and others at an offset tip. The tool's row decides
    // which, and the factors in row->tip are used only in the second case.
    if (row->tipIsTouch) {
        moveTo(target);
    } else {
        tipTo(target, row->tip.x, row->tip.y);
    }
}

void HairDriver::expectStep(int step, const std::string& what) {
    // A missing panel counts as a wrong step and is reported as step -1.
    if (!bar() || bar()->step != step)
        fail(what + " (step " + std::to_string(bar() ? bar()->step : -1) + ", not " + std::to_string(step) +
             ")");
}

void HairDriver::waitForPanel(const std::string& what) {
    if (!waitFor([] { return bar() && bar()->isVisible() && bar()->isCanTouch && !bar()->isBusy; }, 2.0))
        fail(what);
    seconds(0.35);  // the strip has slid in
}

// ---------------------------------------------------------------- the flow

bool HairDriver::waitForTypedOut() {
    return waitFor([] { return typedOut(ui("dhk1")); }, 8.0);
}

void HairDriver::closeFirstDialog() {
    if (!waitForTypedOut()) fail("no first dialogue");
    shot("hair_dialogue");
    tap(kEmptySpot);
    if (!waitFor([] { return popup() && popup()->isCanTouch; }, 2.0)) fail("the style pop-up did not open");
    shot("hair_styles");
    say("hair: dialogue closed, style pop-up open");
}

void HairDriver::chooseStyle(int style) {
    eng::Node* choice = popupNode("bg/qx_faxing" + std::to_string(style));
    if (!choice) fail("no style " + std::to_string(style));
    tap(choice);
    seconds(0.6);
    tap(popupNode("btn_ok"));
    // Waits for both signs, the pop-up gone and the panel at step 1, because the scissors need the
    // two together.
    if (!waitFor([] { return popup() == nullptr && bar() && bar()->step == 1; }, 2.0))
        fail("OK did not close the style pop-up");
    waitForPanel("the panel did not come after the style choice");
    say("hair: style " + std::to_string(style) + " chosen");
}

void HairDriver::playScissors() {
    if (!pick("jiandao")) fail("no scissors");
    // All three lines are cut in one drag, with one move per dot. The step is read only after the
    // release.
    for (const char* line : {"ren/jiandao_tishi1", "ren/jiandao_tishi2", "ren/jiandao_tishi3"}) {
        eng::Node* dots = ui(line);
        if (!dots) fail(std::string("no cutting line ") + line);
        for (eng::Node* dot : dots->getChildren()) tipOn("jiandao", dot);
    }
    release();
    expectStep(2, "the scissors left dots uncut");
    waitForPanel("the panel did not come back after the scissors");
    say("hair: cut");
}

void HairDriver::playShampoo() {
    if (!pick("xifalu")) fail("no shampoo");
    // Raises the bubbles that playShower later rinses away; both walk the children of the same
    // node.
    for (eng::Node* bubble : ui("sy/parpao_node")->getChildren()) tipOn("xifalu", bubble);
    release();
    expectStep(4, "the shampoo left bubbles unraised");
    waitForPanel("the panel did not come back after the shampoo");
    say("hair: shampooed");
}

void HairDriver::playShower() {
    if (!pick("huasa")) fail("no shower");
    for (eng::Node* drop : ui("sy/shuidi_node")->getChildren()) tipOn("huasa", drop);
    for (eng::Node* bubble : ui("sy/parpao_node")->getChildren()) tipOn("huasa", bubble);
    shot("hair_shower");
    release();
    expectStep(5, "the shower left bubbles");
    waitForPanel("the panel did not come back after the shower");
    say("hair: rinsed");
}

// Works on nodes that other steps visit too: the drops come from the group the shower passed over,
// and the comb goes over the same frizz afterwards.
void HairDriver::playDryer() {
    if (!pick("chuifengji")) fail("no dryer");
    for (eng::Node* frizz : ui("sy/zamao")->getChildren()) tipOn("chuifengji", frizz);
    for (eng::Node* drop : ui("sy/shuidi_node")->getChildren()) tipOn("chuifengji", drop);
    release();
    expectStep(6, "the dryer left drops");
    seconds(1.6);  // page 2 0.5 s after the release, picks again 1 s later
    waitForPanel("the panel did not turn to page 2");
    say("hair: dried");
}

void HairDriver::playComb() {
    if (!pick("shuzi")) fail("no comb");
    for (eng::Node* frizz : ui("sy/zamao")->getChildren()) tipOn("shuzi", frizz);
    release();
    expectStep(7, "the comb left frizz");
    waitForPanel("the panel did not come back after the comb");
    say("hair: combed");
}

void HairDriver::playCream() {
    eng::Node* spots = ui("sy/hufasudi_node");
    for (int tag = 1; tag <= 3; ++tag) {
        // Each dab is a drag of its own, so the tool is picked again for every spot.
        if (!pick("hufasu")) fail("no hair-care cream");
        eng::Node* spot = spots ? spots->getChildByTag(tag) : nullptr;
        if (!spot) fail("no cream spot " + std::to_string(tag));
        tipOn("hufasu", spot);
        release();
        seconds(1.5);  // the dab's animation
        // No wait after the third dab, since the smear stage follows it and not another pick from
        // the panel.
        if (tag < 3) waitForPanel("the panel did not come back after a dab");
    }
    if (!view()->isSmearing) fail("the third dab did not start the smear");
    say("hair: cream dabbed");
}

void HairDriver::playSmear() {
    for (eng::Node* blob : ui("ren/hufasu_node")->getChildren()) {
        const eng::Vec2 at = worldOf(blob);
        press(at);
        const int tag = blob->getTag();
        // Rubs one unit to either side until the blob's count reaches 255. The limit of 140 moves
        // ends the loop if the count stalls, and expectStep(8) then reports it. To fill in time a
        // blob must gain about 1.8 a move on average (255 / 140). Tags start at 1, hence the index
        // tag - 1.
        for (int k = 0; k < 140 && view()->smearCount[tag - 1] < 255; ++k)
            moveTo({at.x + (k % 2 ? 1.f : -1.f), at.y});
        release();
    }
    shot("hair_smeared");
    expectStep(8, "the smear did not end");
    seconds(1.6);  // page 3 0.5 s later, picks 1 s after that
    waitForPanel("the panel did not turn to page 3");
    say("hair: cream smeared");
}

void HairDriver::playCurlers() {
    if (!pick("juanfaqi1")) fail("no curler");
    // The group holds two children per curler pair, so 12 children make 6 pairs. Without a group
    // the count is 0, nothing is placed and expectStep(10) fails.
    const int pairs = curlers() ? static_cast<int>(curlers()->getChildren().size()) / 2 : 0;
    for (int n = 1; n <= pairs; ++n) {
        // One drag serves all the curlers. The copy hides after each one is placed, and moving on
        // before it returns would waste the move.
        if (!waitFor([] { return copy() && copy()->isVisible(); }, 1.0))
            fail("the curler's copy did not come back");
        tipOn("juanfaqi1", curler(n));
        seconds(0.6);
    }
    release();
    expectStep(10, "curlers are missing");
    waitForPanel("the panel did not come back after the curlers");
    say("hair: curlers in");
}

void HairDriver::playIron() {
    if (!pick("tangfa")) fail("no perm iron");
    for (eng::Node* spot : ui("sy/tangfa_node")->getChildren()) {
        if (!waitFor([] { return copy() && copy()->isVisible(); }, 3.0))
            fail("the iron's copy did not come back");
        tipOn("tangfa", spot);
        seconds(0.1);
    }
    // The finger stays down for a while after the last spot, so that spot can finish before the
    // release and the step check.
    seconds(2.6);
    release();
    expectStep(11, "perm spots are left");
    seconds(1.6);
    waitForPanel("the panel did not turn to page 4");
    say("hair: permed");
}

void HairDriver::playHood() {
    if (!pick("toukui")) fail("no perm hood");
    tipOn("toukui", ui("sy/qx_toukui"));
    release();
    // No step number is checked here: the hood's success shows in the view entering the curl
    // removal.
    if (!waitFor([] { return view()->isUncurling; }, 13.5)) fail("the hood did not finish");
    shot("hair_hood");
    say("hair: hood off");
}

void HairDriver::playUncurl() {
    // Counted before the first tap, so the loop does not depend on whether the taps change the
    // group.
    const int pairs = curlers() ? static_cast<int>(curlers()->getChildren().size()) / 2 : 0;
    for (int n = pairs; n >= 1; --n) {
        tap(worldOf(curler(n)));
        seconds(0.1);
    }
    // The flag must be off right after the last tap, while step 12 is given another second to
    // arrive.
    if (view()->isUncurling) fail("curlers are still in");
    seconds(1.0);
    expectStep(12, "the curl removal did not end");
    seconds(1.1);
    waitForPanel("the panel did not turn to page 5");
    say("hair: curlers out");
}

// Needs the dye spray already held. Each sprite gets a grid of 3 rows (dy -20, 0, 20) by 5 columns
// (dx -30 to 30 in steps of 15), 15 moves around its centre. These steps are exact in float, so
// the last row and column are reached.
void HairDriver::paintHair() {
    for (const char* name : QXGAMEZhiZuoTouFaView::kHairNodes) {
        const eng::Node* hair = ui(std::string("ren/") + name);
        if (!hair) fail(std::string("no hair sprite ") + name);
        const eng::Vec2 c = worldOf(hair);
        for (float dy = -20.f; dy <= 20.f; dy += 20.f)
            for (float dx = -30.f; dx <= 30.f; dx += 15.f) tipOn("ranfa", eng::Vec2{c.x + dx, c.y + dy});
    }
}

void HairDriver::playDye() {
    if (!pick("ranfa")) fail("no dye spray");
    paintHair();
    shot("hair_dyeing");
    // The strokes may have sprayed some spots already; this pass visits every spot so that none is
    // left out.
    for (eng::Node* spot : ui("sy/ranfa_node")->getChildren()) tipOn("ranfa", spot);
    release();
    if (bar()->dyeCount != QXGAMETouFaToolView::kDyeSpots) fail("dye spots are left");
    if (!waitFor([] { return finale() != nullptr; }, 4.5)) fail("no finale after the seventh dye spot");
    seconds(1.0);
    shot("hair_finale");
    say("finale: hair");
}

void HairDriver::playUntil(int step) {
    closeFirstDialog();
    chooseStyle(1);
    // The step numbers in order of play, with 0 for the smear and -1 for the curl removal. The
    // comparison comes before the step is played, so playUntil(5) plays scissors, shampoo and
    // shower and leaves the dryer ready. A number that is not in the list, such as 3, stops
    // nothing and the game runs to the finale.
    const int order[] = {1, 2, 4, 5, 6, 7, 0, 8, 10, 11, -1, 12, 13};
    for (int s : order) {
        if (s == step) return;
        switch (s) {
            case 1:
                playScissors();
                break;
            case 2:
                playShampoo();
                break;
            case 4:
                playShower();
                break;
            case 5:
                playDryer();
                break;
            case 6:
                playComb();
                break;
            case 7:
                playCream();
                break;
            case 0:
                playSmear();
                break;
            case 8:
                playCurlers();
                break;
            case 10:
                playIron();
                break;
            case 11:
                playHood();
                break;
            case -1:
                playUncurl();
                break;
            case 12:
                playDye();
                break;
            default:
                break;
        }
    }
}

void HairDriver::playToFinale() {
    playUntil(13);
}

}  // namespace drive
