/*
 * Plays the shopping level by touch, from the map to the tap on Next. playToNext is the whole run:
 * it opens the level, closes the first bubble, then taps the wish's icon and delivers the item
 * once per wish. The steps read the live view through shop() and fail when an expected state does
 * not come, so they depend on being run in that order.
 */
#include "tools/driver/shopping_driver.h"

#include "engine/ui/picture_item.h"
#include "games/cooking_hair/qxgame_wei_shi_view.h"
#include "shell/app/button_layer.h"
#include "shell/core/scene_registry.h"

namespace drive {

eng::Vec2 ShoppingDriver::zone() {
    eng::Node* z = sui("kuang/chufa_area");
    if (!z) fail("no drop zone in the basket");
    return worldOf(z);
}

void ShoppingDriver::openFromMap() {
    openLevel<QXGAMECaiGouView>(3);
    builtAt = now();
}

void ShoppingDriver::openWishes() {
    if (!waitFor([] { return typedOut(sui("dhk_root/dhk1")); }, 8.0))
        fail("the first bubble did not type out");
    shot("shopping_dialogue");
    tap(kEmptySpot);
    if (!waitFor([] { return shop()->inputOn; }, 1.5)) fail("wish 1 did not come");
    if (shop()->count != 1) fail("the first wish is not wish 1");
    say("shopping: first bubble closed");
}

void ShoppingDriver::deliverWish() {
    // Taken before the drop, because the wait below compares the live count with n + 1.
    const int n = shop()->count;
    const std::string wish = "wish " + std::to_string(n);
    if (!grab(n)) fail(wish + ": the item was not picked");
    tipTo(zone());
    // Input going off while the item is still held is the sign of delivery. The check must come
    // before the wait below, since the next wish turns input on again.
    if (shop()->inputOn) fail(wish + ": the item was not delivered");
    release();
    if (n < QXGAMECaiGouView::kWishes &&
        !waitFor([n] { return shop()->inputOn && shop()->count == n + 1; }, 3.0))
        fail("no wish after " + wish);
    say("shopping: " + wish + " delivered");
}

void ShoppingDriver::playToNext() {
    seconds(1.0);  // the map takes taps 2.7 s after it entered
    openFromMap();
    waitForScreen<QXGAMECaiGouView>(SCENE_CAIGOU, "the shopping scene", 4.0);
    seconds(1.5);
    shot("shopping");
    openWishes();
    for (int n = 1; n <= QXGAMECaiGouView::kWishes; ++n) {
        tap(icon());  // the hint sparkle on the shelf
        if (n == 1) shot("shopping_wish");
        deliverWish();
        if (n == 1) shot("shopping_delivery");
    }
    eng::Node* next = ButtonLayer::getInstance()->getNextButton();
    // A null button is not an error by itself: the wait runs out and fails with the message below.
    if (!waitFor([next] { return next && next->isVisible(); }, 6.0))
        fail("no Next button after the tenth item");
    say("finale: shopping");
    seconds(0.5);
    shot("shopping_finale");
    say("tap next");
    tap(next);
}

void ShoppingDriver::playToFeeding() {
    playToNext();
    waitForScreen<QXGAMEWeiShiView>(SCENE_WEISHI, "the feeding scene", 5.0);
    shot("feeding");
}

}  // namespace drive
