/*
 * Plays the dress-up screen with one finger, on top of Driver's touches and frame waits. The
 * static lookups start from the view now showing and give null when it or a node is missing, while
 * the steps turn a missing node or a wait that runs out into a thrown failure. The order matters:
 * the bar must have come to rest before a category is tapped, the category's list must be in place
 * before an item is chosen, and the confirm button pops in only after the choices. playToFinale
 * runs that middle stretch, between openFromMap and nextToMap.
 */
#include "tools/driver/dressup_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node_path.h"
#include "engine/ui/picture_item.h"
#include "engine/ui/table_view.h"
#include "games/dressup/qxgame_hua_zhuang_view.h"
#include "shell/app/button_layer.h"
#include "shell/core/scene_registry.h"

namespace drive {

namespace {

// The list's area "quyu" in window pixels: (left, bottom, right, top).
struct Area {
    float left, bottom, right, top;
};

// Both corners go through toWorld, so the area's scale and place on screen are already in the
// result. It holds only for the moment of the call.
Area listArea() {
    eng::Node* area =
        DressUpDriver::list() ? DressUpDriver::list()->getUINode()->getChildByName("quyu") : nullptr;
    if (!area) Driver::fail("the dress-up list has no area quyu");
    const eng::Vec2 a = area->toWorld({0.f, 0.f});
    const eng::Size s = area->getContentSize();
    const eng::Vec2 b = area->toWorld({s.width, s.height});
    return {a.x, a.y, b.x, b.y};
}

}  // namespace

eng::Node* DressUpDriver::barUI(const std::string& path) {
    QXGAMEZhuangBanToolView* b = bar();
    return b && b->getUINode() ? eng::findNodeByPath(b->getUINode(), path) : nullptr;
}

// Tries page 1 first, so a name on both pages counts as page 1. Without a bar barUI finds nothing
// and the answer is 0 as well.
int DressUpDriver::pageOf(const std::string& name) {
    for (int page = 1; page <= 2; ++page)
        if (barUI("tool/tool" + std::to_string(page) + "/" + name)) return page;
    return 0;
}

eng::Node* DressUpDriver::button(const std::string& name) {
    const int page = pageOf(name);
    return page ? barUI("tool/tool" + std::to_string(page) + "/" + name) : nullptr;
}

ListIconView* DressUpDriver::item(int n) {
    QXGAMEZhuangBanListView* l = list();
    if (!l || n < 0 || static_cast<size_t>(n) >= l->getEntries().size()) return nullptr;
    return l->getEntries()[static_cast<size_t>(n)].get();
}

eng::Node* DressUpDriver::listOk() {
    QXGAMEZhuangBanListView* l = list();
    return l && l->getUINode() ? l->getUINode()->getChildByName("btn_ok") : nullptr;
}

void DressUpDriver::openFromMap() {
    leaveMakeup();
    waitForScreen<QXGAMEZhuangBanView>(SCENE_ZHUANGBAN, "the dress-up scene", 3.0);
}

void DressUpDriver::leaveMakeup() {
    openLevel<QXGAMEHuaZhuangView>(kMakeupLevel);
    waitForScreen<QXGAMEHuaZhuangView>(SCENE_HUAZHUANG, "the makeup scene", 4.0);
    tapNext("makeup: tap next");
    if (!waitFor([] { return view() != nullptr; }, 4.0))
        fail("the makeup game's Next led to no dress-up scene");
}

void DressUpDriver::waitForBar() {
    if (!waitFor(
            [] {
                // Position 0 is compared exactly: the bar must rest there with no action running,
                // or a tap aimed at a button would meet a moving target.
                QXGAMEZhuangBanToolView* b = bar();
                return b && b->isVisible() && b->getNumberOfRunningActions() == 0 &&
                       b->getPosition().y == 0.f && b->getTouchListener() &&
                       b->getTouchListener()->isEnabled();
            },
            3.0))
        fail("the dress-up tool bar did not come");
}

void DressUpDriver::tapCategory(const std::string& name) {
    QXGAMEZhuangBanToolView* b = bar();
    const int page = pageOf(name);
    if (!b || !page) fail("no dress-up button " + name);
    // Unfolding comes before the page turn, because the swipe and the button both need the strip
    // open.
    if (!b->getToolEnable()) {
        say("dress-up: unfold the strip");
        tap(barUI("up"));
        seconds(1.1);
    }
    if (b->getCurrentPage() != page) {
        // A swipe of a third of the window over the strip's backdrop, low, where no button of the
        // bar or the list lies (left from x 912 to page 2, right from x 600 back to page 1).
        eng::Node* bg = barUI("bg");
        if (!bg) fail("the dress-up bar has no bg");
        const bool toLater = page > b->getCurrentPage();
        const float scale = b->getUINode()->getScaleX();
        // At scale 1 a turn to page 2 starts 400 right of bg and ends at 60, in four moves of -85;
        // the turn back runs from 88 to 428.
        const eng::Vec2 at(worldOf(bg).x + (toLater ? 400.f : 88.f) * scale, worldOf(bg).y - 40.f * scale);
        const float dx = (toLater ? -340.f : 340.f) * scale;
        press(at);
        for (int step = 1; step <= 4; ++step) moveTo({at.x + dx * static_cast<float>(step) / 4.f, at.y});
        release();
        if (!waitFor([b, page] { return b->getCurrentPage() == page; }, 0.1))
            fail("the bar did not turn to its page");
        seconds(0.3);
    }
    say("dress-up: tap " + name);
    // Looked up and measured only now, so that the tap lands where the button lies after the
    // unfolding and the page turn.
    tap(button(name));
    seconds(1.1);  // slid in (0.5 s), swept back to the first items (0.5 s)
}

void DressUpDriver::chooseItem(int n) {
    ListIconView* entry = item(n);
    eng::TableView* table = list() ? list()->getTable() : nullptr;
    if (!entry || !table) fail("the dress-up list has no item " + std::to_string(n));
    const Area area = listArea();
    const float half = entry->getContentSize().height / 2;
    const eng::Vec2 grip((area.left + area.right) / 2, (area.bottom + area.top) / 2);
    // Window pixels per unit of the table's offset.
    const float unit = table->toWorld({0.f, 1.f}).y - table->toWorld({0.f, 0.f}).y;
    // Each pass measures the item again and drags by at most 300 pixels. With the area's bottom at
    // 100, half 40 and the item at -500, 640 are missing: drags of 300, 300 and 40 if the list
    // follows the finger and can scroll that far.
    for (int drag = 0; drag < 8; ++drag) {
        const float y = worldOf(entry).y;
        float dy = 0.f;
        if (y < area.bottom + half) dy = area.bottom + half - y;
        if (y > area.top - half) dy = area.top - half - y;
        // Only as far as the table can scroll: a drag that moves nothing would be a tap.
        const float offset = table->getContentOffset().y;
        // The scroll limits are turned into window pixels before the comparison. With unit 1,
        // offset -200 and maximum 0, a wanted 640 shrinks to 200.
        dy = std::max((table->minContainerOffset().y - offset) * unit,
                      std::min((table->maxContainerOffset().y - offset) * unit, dy));
        dy = std::max(-300.f, std::min(300.f, dy));
        if (std::fabs(dy) < 1.f) break;
        press(grip);
        for (int step = 1; step <= 6; ++step) moveTo({grip.x, grip.y + dy * static_cast<float>(step) / 6.f});
        release();
        frames(2);
    }
    const float y = worldOf(entry).y;
    // Looser than the loop's aim: at the end of the scroll range an item may stick out by part of
    // its height, and its position inside the area is enough for the tap.
    if (y < area.bottom || y > area.top)
        fail("item " + std::to_string(n) + " could not be scrolled into the list");
    say("dress-up: item " + std::to_string(n));
    tap(worldOf(entry));
    frames(1);
}

void DressUpDriver::tapBarOk() {
    if (!waitFor([] { return barOk() && barOk()->isVisible() && barOk()->getNumberOfRunningActions() == 0; },
                 1.0))
        fail("the dress-up btn_ok did not pop in");
    say("dress-up: tap btn_ok");
    tap(barOk());
}

void DressUpDriver::playToFinale(int n) {
    waitForBar();
    const char* order[] = {"toufa", "xianglian", "yifu", "toushi", "shouna", "weiba", "weizhuang"};
    for (const char* name : order) {
        tapCategory(name);
        // Read after tapCategory, so that it belongs to the list just opened. An n beyond the list
        // gives null and falls back to item 1, as a locked item does.
        ListIconView* wanted = item(n);
        chooseItem(wanted && !wanted->isLocked() ? n : 1);
        if (std::string(name) == "toufa") shot("dressup_mane");
    }
    tapBarOk();
    seconds(1.0);
    say("finale: dress-up");
    shot("dressup_finale");
}

// Unlike tapNext, this does not show the Next button itself, so it belongs after the finale.
void DressUpDriver::nextToMap() {
    ButtonLayer* buttons = ButtonLayer::getInstance();
    say("tap next");
    tap(buttons->getNextButton());
    seconds(1.0);
    shot("dressup_qiaolin");
    waitForMap("map_after_dressup", 6.0);
}

}  // namespace drive
