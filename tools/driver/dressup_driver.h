// Driving the dress-up game (scene 11), for its tests and the play-through.
//
// The way in is the player's: the map's level 5 (the makeup game) and its Next, whose finale
// leads to the dress-up game. There the tool bar slides in 1.2 s after the start; a category
// button (on page 1 or 2 of the bar; the driver turns the page by a swipe on the bar's "bg" and
// unfolds the strip with "up" when the leg-wrap button folded it) opens its list; an item is
// scrolled into the list's area by a drag of the list and tapped. Once every category has an
// item the bar's "btn_ok" pops in; its tap ends the game; Next leads to the map.
//
//   DressUpDriver s(driver);
//   s.enter();               // boot as a returning player, map, makeup, Next, dress-up
//   s.waitForBar();          // the bar in place, taking taps
//   s.tapCategory("toufa");  // the mane list slides in
//   s.chooseItem(2);         // the list's item 2 (0 is the clear item)
#pragma once

#include <string>

#include "games/dressup/qxgame_zhuang_ban_list_view.h"
#include "games/dressup/qxgame_zhuang_ban_tool_view.h"
#include "games/dressup/qxgame_zhuang_ban_view.h"
#include "tools/driver/driver.h"

namespace drive {

class DressUpDriver : public Driver {
  public:
    static constexpr int kMakeupLevel = 5;
    // A point of the scene that no control covers (window pixels, 1024 x 680 window).
    static constexpr eng::Vec2 kEmptySpot{520.f, 620.f};

    DressUpDriver() = default;
    explicit DressUpDriver(const Driver& on) : Driver(on) {}

    static QXGAMEZhuangBanView* view() { return showing<QXGAMEZhuangBanView>(); }
    static QXGAMEZhuangBanToolView* bar() { return view() ? view()->getToolView() : nullptr; }
    static QXGAMEZhuangBanListView* list() { return view() ? view()->getListView() : nullptr; }
    // A node of the scene's layout by name path (children steps).
    static eng::Node* ui(const std::string& path) { return view() ? view()->findUI(path) : nullptr; }
    // A node of the bar's layout by name path.
    static eng::Node* barUI(const std::string& path);
    // The category button `name` on its page of the strip; its page number (1 or 2; 0 if none).
    static eng::Node* button(const std::string& name);
    static int pageOf(const std::string& name);
    // The list's item n (0 the clear item), or null.
    static ListIconView* item(int n);
    // The bar's confirm button / the list's.
    static eng::Node* barOk() { return barUI("btn_ok"); }
    static eng::Node* listOk();

    // On the map: level 5 (the makeup game), then Next (shown if the game holds it back): its
    // finale leads here; waits for the dress-up scene with no overlay left.
    void openFromMap() override;
    // The first half of openFromMap: from the map to the makeup game's Next, tapped; then
    // waits (up to 4 s) for the dress-up view to stand, the loading overlay still up.
    void leaveMakeup();
    // Waits for the bar to have slid in and to take touches (1.7 s after the start).
    void waitForBar();
    // Brings the button's page and the strip into view (a swipe on "bg", the fold arrow), taps
    // the button and waits for its list to be in place (slid in and swept back to its start).
    void tapCategory(const std::string& name);
    // Drags the list until item n lies inside its area "quyu", then taps it.
    void chooseItem(int n);
    // Taps the bar's "btn_ok" once it has popped in.
    void tapBarOk();
    // The seven categories, item `n` of each (item 1 where n is locked; 1 is never locked), the
    // bar's "btn_ok", the finale.
    void playToFinale(int n = 1);
    // Next: the finale layout, then the map (taking taps).
    void nextToMap();
};

}  // namespace drive
