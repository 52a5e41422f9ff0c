/*
 * Plays the whole game in sequence on one Driver, by building a game driver from it for each leg
 * and running that driver's own steps. The legs pass nothing to each other except the game's
 * state, so each needs the screen the previous one left. playRoute takes a first start to the map
 * with the promotion leg on the way, then hands over to playRouteFromMap, which walks the ordered
 * table in routeFromMap. A missed step ends the run through Driver::fail.
 */
#include "tools/driver/route.h"

#include <string>

#include "engine/ui/picture_item.h"
#include "services/yin_si_view.h"
#include "shell/app/button_layer.h"
#include "shell/app/logo_view.h"
#include "shell/core/scene_registry.h"
#include "tools/driver/dressup_driver.h"
#include "tools/driver/feeding_driver.h"
#include "tools/driver/hair_driver.h"
#include "tools/driver/language_driver.h"
#include "tools/driver/makeup_driver.h"
#include "tools/driver/policy_driver.h"
#include "tools/driver/promo_server.h"
#include "tools/driver/promotion_driver.h"
#include "tools/driver/saddle_driver.h"
#include "tools/driver/shopping_driver.h"
#include "tools/driver/show_driver.h"
#include "tools/driver/spa_driver.h"
#include "tools/driver/treatment_driver.h"

namespace drive {

// The consent view gets a limit of 0.0 because it has to be up already when this leg begins. Later
// steps get real time: 1 s for the logo, 3 s for the title scene. Reaching SCENE_HOME is not the
// end, since reachTitle still has to bring the title to a usable state.
void playFirstStartToTitle(Driver& d) {
    if (!d.waitFor([] { return Driver::showing<YinSiView>() != nullptr; }, 0.0))
        Driver::fail("no consent view on the first start");
    d.say("consent view shown");
    d.seconds(0.6);
    d.shot("consent");
    d.tap(d.need("agree"));
    d.say("consent: agree");
    // The logo asks for the splash ad; the scripted Java side reports it closed.
    if (!d.waitFor([] { return Driver::showing<LogoView>() != nullptr; }, 1.0))
        Driver::fail("the logo did not start");
    d.seconds(0.5);
    d.shot("logo");
    if (!d.waitFor([] { return Driver::currentScene() == SCENE_HOME; }, 3.0))
        Driver::fail("the splash close did not lead to the title");
    d.reachTitle();
}

void playFirstStart(Driver& d) {
    playFirstStartToTitle(d);
    LanguageDriver(d).playPicker();
    d.startToMap();
}

void playTitleLanguages(Driver& d) {
    playFirstStartToTitle(d);
    LanguageDriver(d).playEveryLanguage();
}

void playPromotion(Driver& d) {
    PromotionDriver promotion(d);
    promotion.playExitDialog();
    promotion.showMoreGames();
    PolicyDriver(d).playPolicyPanel();
}

namespace {

// On the map: the level of `Screen`'s driver, its scene built, then played to its finale.
template <class Screen, class View>
void playCareScene(Driver& d, int scene, const std::string& name) {
    Screen s(d);
    s.openFromMap();
    s.template waitForScreen<View>(scene, "the " + name + " scene", 4.0);
    s.shot(name);
    s.playToFinale();
}

}  // namespace

void playTreatment(Driver& d) {
    playCareScene<TreatmentDriver, QXGAMEJiuZhiView>(d, SCENE_JIUZHI, "treatment");
}

void nextToMap(Driver& d, const std::string& shotName) {
    d.tapNext();
    d.waitForMap(shotName, 5.0);
}

void playSpa(Driver& d) {
    playCareScene<SpaDriver, QXGAMESpaView>(d, SCENE_SPA, "spa");
}

void playTopButtons(Driver& d) {
    ButtonLayer* buttons = ButtonLayer::getInstance();
    d.say("tap settings");
    d.tap(buttons->getSetOnButton());
    d.seconds(0.5);
    d.shot("spa_menu");
    // The save button: the screenshot pop-up saves a photo through the Java side and closes.
    d.say("tap save");
    d.tap(buttons->getSaveButton());
    // There is no waiting here: the pop-up has to exist as soon as the tap returns.
    if (!Driver::printScreen()) Driver::fail("the save button opened no screenshot pop-up");
    d.savePhoto("screenshot");
    d.say("tap settings");
    d.tap(buttons->getSetOffButton());
    d.seconds(0.5);
}

void playShopping(Driver& d) {
    ShoppingDriver(d).playToFeeding();
}

void playFeeding(Driver& d) {
    FeedingDriver(d).playToFinale();
}

void playHair(Driver& d) {
    playCareScene<HairDriver, QXGAMEZhiZuoTouFaView>(d, SCENE_TOUFA, "hair");
}

void playMakeup(Driver& d) {
    MakeupDriver m(d);
    m.playToFinale();
    m.nextToDressup();
}

void playDressUp(Driver& d) {
    DressUpDriver s(d);
    // After playMakeup the dress-up view is already showing and there is no map to tap, so
    // openFromMap runs only when the view is absent. Both ways then meet in the same wait.
    if (!Driver::showing<QXGAMEZhuangBanView>()) s.openFromMap();
    s.waitForScreen<QXGAMEZhuangBanView>(SCENE_ZHUANGBAN, "the dress-up scene", 6.0);
    s.shot("dressup_start");
    s.playToFinale();
    s.nextToMap();
}

void playSaddle(Driver& d) {
    playCareScene<SaddleDriver, QXGAMEZhiZuoMaAnView>(d, SCENE_MAAN, "saddle");
}

void playShow(Driver& d) {
    ShowDriver s(d);
    s.openFromMap();
    s.shot("show");
    s.playToPhoto();
}

// The first-start steps are repeated instead of calling playFirstStart, which would already be on
// the map when playPromotion needs the title. The HTTP check comes first, so a wrong setup fails
// before anything is played. The server is a local variable and therefore lives until the last
// stretch has ended.
void playRoute(Driver& d) {
    if (!d.setup().realHttp) Driver::fail("the route's promotion server needs the real HTTP client");
    const PromotionDriver promotion(d);
    PromoServer server(promotion.iconFolder());
    PromotionDriver::startPromotion(server);
    playFirstStartToTitle(d);
    LanguageDriver(d).playPicker();
    playPromotion(d);
    d.startToMap();
    playRouteFromMap(d);
}

// The table is built once, on the first call, and every caller gets a reference to that same
// vector.
const std::vector<RouteStretch>& routeFromMap() {
    static const std::vector<RouteStretch> stretches = {
        {"treatment",
         [](Driver& d) {
             playTreatment(d);
             nextToMap(d, "map_again");
         }},
        {"spa",
         [](Driver& d) {
             playSpa(d);
             playTopButtons(d);
             nextToMap(d, "map_back");
         }},
        {"shopping and feeding",
         [](Driver& d) {
             playShopping(d);
             playFeeding(d);
             nextToMap(d, "map_after_feeding");
         }},
        {"hair",
         [](Driver& d) {
             playHair(d);
             nextToMap(d, "map_after_hair");
         }},
        {"makeup and dress-up",
         [](Driver& d) {
             // No nextToMap follows here because playDressUp itself ends by going back to the map.
             playMakeup(d);
             playDressUp(d);
         }},
        {"saddle",
         [](Driver& d) {
             playSaddle(d);
             nextToMap(d, "map_after_saddle");
         }},
        {"show", playShow},
    };
    return stretches;
}

// `from` is a zero-based index into the table: 4 plays makeup and dress-up, saddle and show, while
// 7 or more plays nothing.
void playRouteFromMap(Driver& d, size_t from) {
    const std::vector<RouteStretch>& stretches = routeFromMap();
    for (size_t i = from; i < stretches.size(); ++i) stretches[i].play(d);
}

}  // namespace drive
