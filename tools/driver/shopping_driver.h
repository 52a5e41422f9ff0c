// Driving the shopping game (level 3), for its tests and the play-through.
//
// The wishes come one at a time (count 1 .. 10); each is delivered by dragging the shelf item of
// group `count` (its child "shiwu") until the copy's tip (default factors) lies in the basket's
// drop zone. After the tenth the Next button leads to the feeding game.
//
//   ShoppingDriver s(driver);
//   s.enter();        // boot as a returning player, map, level 3
//   s.openWishes();   // the first bubble closed, wish 1 takes input
//   s.deliverWish();  // the wanted item into the basket
#pragma once

#include <string>

#include "games/care/qxgame_cai_gou_view.h"
#include "tools/driver/driver.h"

namespace drive {

class ShoppingDriver : public Driver {
  public:
    static constexpr eng::Vec2 kEmptySpot{900.f, 560.f};

    ShoppingDriver() = default;
    explicit ShoppingDriver(const Driver& on) : Driver(on) {}

    static QXGAMECaiGouView* shop() { return showing<QXGAMECaiGouView>(); }
    // A node of the shopping layout by name path (children steps).
    static eng::Node* sui(const std::string& path) { return shop() ? shop()->findUI(path) : nullptr; }
    // Shelf group n (the child of "huojia" tagged n), its item ("shiwu") and shadow ("yingzi").
    static eng::Node* group(int n) { return sui("huojia") ? sui("huojia")->getChildByTag(n) : nullptr; }
    static eng::Node* item(int n) { return group(n) ? group(n)->getChildByName("shiwu") : nullptr; }
    static eng::Node* shadow(int n) { return group(n) ? group(n)->getChildByName("yingzi") : nullptr; }
    // The basket's item n (the child of "kuang/shiwu" tagged n).
    static eng::Node* basketItem(int n) {
        return sui("kuang/shiwu") ? sui("kuang/shiwu")->getChildByTag(n) : nullptr;
    }
    static eng::Node* icon() { return sui("ma/xfk/icon"); }
    static eng::Node* dialogText() { return sui("dhk_root/dhk1/text"); }
    // The basket's drop zone in window pixels.
    static eng::Vec2 zone();

    // On the map: taps level 3 and waits for the shopping view (builtAt).
    void openFromMap() override;
    // Waits for dialogue 1 typed out, taps kEmptySpot and waits for wish 1 to take input.
    void openWishes();
    // Picks shelf item n (Driver::pick on its centre); false without it or without a copy.
    bool grab(int n) { return pick(item(n)); }
    // Drags the wanted item into the basket and lets go; before the tenth, waits for the next
    // wish to take input.
    void deliverWish();
    // From the map (taking taps) to the tap on Next: level 3, the first bubble, the ten wishes
    // (each after a tap on the wish's picture, which sparkles its shelf group), Next tapped.
    void playToNext();
    // playToNext(), then waits for the feeding game to stand with no overlay left.
    void playToFeeding();

    double builtAt = 0.0;  // when the shopping view stood
};

}  // namespace drive
