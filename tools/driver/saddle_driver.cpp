/*
 * Plays the saddle game by finding its nodes afresh through static lookups and driving them with
 * taps, drags and timed waits. The lookups return null while their view is absent, which lets the
 * waits use them as signs that a pop-up or the finale has come or gone. playToFinale fixes the
 * order: dialogue, cut-out, decoration, freezing, drop on the horse. Each step relies on the scene
 * the previous one left, and the short pauses between them let animations end before the next
 * touch.
 */
#include "tools/driver/saddle_driver.h"

#include <cmath>
#include <string>

#include "engine/scene/node_path.h"

namespace drive {

namespace {

// The list's cells and the bar stop moving within this after a slide starts.
constexpr double kSlideSettle = 0.7;

}  // namespace

void SaddleDriver::openFromMap() {
    openLevel<QXGAMEZhiZuoMaAnView>(6);
    builtAt = now();
    if (!bar() || !list()) fail("no saddle bar or list");
}

QXGAMEZhiZuoMaAnToolView* SaddleDriver::bar() {
    QXGAMEZhiZuoMaAnView* v = view();
    return v ? v->getToolView() : nullptr;
}

QXGAMEZhiZuoMaAnListView* SaddleDriver::list() {
    QXGAMEZhiZuoMaAnView* v = view();
    return v ? v->getListView() : nullptr;
}

// Searches only the view's direct children and picks the pop-up by type. Null means that no pop-up
// is open: closeFirstDialog waits for a result, and cutOut waits for null again.
QXGAMEZhiZuoMaAnTCView* SaddleDriver::popup() {
    if (QXGAMEZhiZuoMaAnView* v = view())
        for (eng::Node* n : v->getChildren())
            if (auto* p = dynamic_cast<QXGAMEZhiZuoMaAnTCView*>(n)) return p;
    return nullptr;
}

eng::Node* SaddleDriver::ui(const std::string& path) {
    QXGAMEZhiZuoMaAnView* v = view();
    return v ? v->findUI(path) : nullptr;
}

eng::Node* SaddleDriver::popupUI(const std::string& path) {
    QXGAMEZhiZuoMaAnTCView* p = popup();
    return p ? p->findUI(path) : nullptr;
}

eng::Node* SaddleDriver::barUI(const std::string& path) {
    QXGAMEZhiZuoMaAnToolView* b = bar();
    return b ? eng::findNodeByPath(b->getUINode(), path) : nullptr;
}

// With five entries, 1 gives index 0 and 5 gives index 4, while 0 and 6 give null. The list keeps
// ownership of the entry.
ListIconView* SaddleDriver::entry(int n) {
    QXGAMEZhiZuoMaAnListView* l = list();
    if (!l || n < 1 || n > static_cast<int>(l->getEntries().size())) return nullptr;
    return l->getEntries()[n - 1].get();
}

// A list counts as standing only when it is visible, has entries and its x is within 0.01 of 0,
// its resting place. Visibility alone would also accept a list that is still sliding.
bool SaddleDriver::listShown() {
    QXGAMEZhiZuoMaAnListView* l = list();
    return l && l->isVisible() && std::abs(l->getPositionX()) < 0.01f && !l->getEntries().empty();
}

eng::Node* SaddleDriver::finale() {
    QXGAMEZhiZuoMaAnView* v = view();
    return v ? v->getChildByName("qiaolin_view") : nullptr;
}

// A missing dialogue text fails at once, without using up the 12 s allowed for typing.
void SaddleDriver::closeFirstDialog() {
    if (!ui("dhk1/text") || !waitFor([] { return typedOut(ui("dhk1")); }, 12.0))
        fail("dialogue 1 was not typed out");
    shot("saddle_dialogue");
    tap(kEmptySpot);
    if (!waitFor([] { return popup() != nullptr; }, 1.0)) fail("the cut-out pop-up did not open");
    say("saddle: cut-out opened");
}

void SaddleDriver::cutOut(int movesPerDrag) {
    if (!waitFor([] { return popup() && popup()->isCanTouch; }, 1.0)) fail("the knife was never ready");
    seconds(1.0);  // the knife flies in (0.8 s)
    shot("saddle_cutout");
    eng::Node* board = popupUI("bg/muban");
    // Makes at most three drags, so the default of 300 moves allows 900 in all. The board's
    // opacity is the measure of progress: rub stops at 0, and the loop then picks the knife no
    // more.
    for (int drag = 0; drag < 3 && board->getOpacity() > 0; ++drag) {
        if (!pick(popupUI("bg/dao"))) fail("the knife could not be picked");
        rub(worldOf(board), QXGAMEZhiZuoMaAnTCView::kTipX, QXGAMEZhiZuoMaAnTCView::kTipY, movesPerDrag,
            [board] { return board->getOpacity() == 0; });
        release();
        seconds(0.4);
    }
    if (board->getOpacity() != 0) fail("the board was not cut out");
    if (!waitFor([] { return popup() == nullptr; }, 2.0)) fail("the cut-out pop-up did not close");
    // The pop-up going away is not enough, because the table and the bar still have to slide in
    // before they are checked.
    seconds(kSlideSettle);
    if (!bar()->isVisible() || !ui("di")->isVisible()) fail("the table and the bar did not come in");
    shot("saddle_table");
    say("saddle: cut out");
}

void SaddleDriver::openCategory(int k) {
    eng::Node* button = barUI("tool/tool1/ui" + std::to_string(k));
    if (!button) fail("no category button " + std::to_string(k));
    seconds(0.5);  // the previous button's jump
    tap(button);
    if (!waitFor([] { return listShown(); }, 1.5)) fail("category " + std::to_string(k) + " opened no list");
    seconds(kSlideSettle);
}

void SaddleDriver::tapEntry(int n) {
    ListIconView* e = entry(n);
    if (!e) fail("no list entry " + std::to_string(n));
    tap(centreOf(e));
}

void SaddleDriver::choose(int k, int n) {
    openCategory(k);
    tapEntry(n);
    seconds(0.6);
}

// Moves the nozzle in a zigzag, 130 pixels to either side of the saddle's centre in steps of 10.
// Even rows run left to right and odd rows are mirrored: with the centre at x = 500, row 0 goes
// from 370 to 630 and row 1 from 630 back to 370. The rows spread over 180 pixels, so 4 strokes
// lie 60 apart and 9 lie 22.5 apart. The divisor is kept at 1 or more, so a single stroke doesn't
// divide by zero and runs along the top or bottom edge of that span.
void SaddleDriver::spray(int strokes) {
    seconds(0.6);  // the gun slides in
    eng::Node* saddle = ui("di/maan");
    if (!pick(ui("penqi"))) fail("the spray gun could not be picked");
    const eng::Vec2 c = worldOf(saddle);
    for (int row = 0; row < strokes; ++row) {
        const float y = c.y - 90.f + 180.f * row / std::max(1, strokes - 1);
        for (float x = c.x - 130.f; x <= c.x + 130.f; x += 10.f)
            tipTo(eng::Vec2(row % 2 ? 2 * c.x - x : x, y), QXGAMEZhiZuoMaAnView::kGunTipX,
                  QXGAMEZhiZuoMaAnView::kGunTipY);
    }
    release();
    seconds(0.4);
    say("saddle: sprayed");
}

// The spraying has to follow the choice in category 1, which brings in the gun. Nine rows are
// asked for instead of the default four, for a denser cover.
void SaddleDriver::decorate() {
    choose(1, 1);
    spray(9);
    shot("saddle_sprayed");
    choose(2, 1);
    choose(3, 2);
    choose(4, 1);
    eng::Node* ok = barUI("btn_ok");
    if (!waitFor([ok] { return ok->isVisible() && ok->getOpacity() == 255; }, 1.0))
        fail("btn_ok did not come");
    shot("saddle_decorated");
    say("saddle: decorated");
}

void SaddleDriver::finishSaddle() {
    seconds(1.1);  // the decoration handle takes touches again
    tap(barUI("btn_ok"));
    if (!waitFor([] { return view()->isCanDropMaAn; }, 2.0)) fail("the saddle was not frozen");
    seconds(0.5);
    shot("saddle_ghost");
}

// The saddle is dragged from the table's node "di/maan" to the horse's node "ren/maan". The tip
// factors aim the saddle's drop point at the target, and the release is what completes the drop.
void SaddleDriver::placeSaddle() {
    if (!pick(ui("di/maan"))) fail("the finished saddle could not be picked");
    tipTo(ui("ren/maan"), QXGAMEZhiZuoMaAnView::kSaddleTipX, QXGAMEZhiZuoMaAnView::kSaddleTipY);
    release();
    if (!waitFor([] { return finale() != nullptr; }, 1.5)) fail("the saddle drop led to no finale");
    seconds(1.0);
    shot("saddle_finale");
    say("saddle: finale");
}

void SaddleDriver::playToFinale() {
    closeFirstDialog();
    cutOut();
    decorate();
    finishSaddle();
    placeSaddle();
}

}  // namespace drive
