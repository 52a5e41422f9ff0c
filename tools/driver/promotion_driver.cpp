/*
 * Sets up a local promotion server for the game, then walks through what the game shows from it:
 * the exit dialog, the more-apps page and the title's carousel. Setup fills the server's replies
 * before the game is pointed at it, and the lists and icons have to arrive before the dialogs are
 * checked. Views are found by name or type on the running scene each time, and waits poll those
 * lookups until a view is filled or gone. The more-apps page is opened from the exit dialog, so it
 * is closed first.
 */
#include "tools/driver/promotion_driver.h"

#include <cstdio>
#include <filesystem>

#include "engine/input/keyboard.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "services/more_games_view.h"
#include "services/promotion_server.h"
#include "shell/app/home_view.h"
#include "tools/driver/policy_driver.h"

namespace drive {

std::string PromotionDriver::iconFolder() const {
    // The first root that has the folder wins; later roots are not looked at.
    for (const std::string& root : assetRoots()) {
        const std::string folder = root + "/promo_server";
        if (std::filesystem::is_directory(folder)) return folder;
    }
    fail("no promo_server folder of icons under the asset roots");
}

// Numbers names from 1 but ids and icons from the given starts: ("new", 4, 6, 200) gives new1 to
// new4, ids 200 to 203 and icon_06.png to icon_09.png, with packages such as org.promo.new1.
std::vector<PromoServer::App> PromotionDriver::makeApps(const std::string& prefix, int count, int firstIcon,
                                                        int firstId) {
    std::vector<PromoServer::App> out;
    for (int i = 0; i < count; ++i) {
        char icon[32];
        std::snprintf(icon, sizeof icon, "icon_%02d.png", firstIcon + i);
        const std::string name = prefix + std::to_string(i + 1);
        out.push_back({firstId + i, name, "org.promo." + name, icon});
    }
    return out;
}

void PromotionDriver::serveStandardLists(PromoServer& server) {
    // The three lists share no id and no icon: icons 1 to 5, 6 to 9 and 10 to 18. The icon folder
    // needs all 18 files, or allIconsIn stays false.
    server.setList(APP_LIST_TUICHU, makeApps("exit", 5, 1, 100));
    server.setList(APP_LIST_XIN, makeApps("new", 4, 6, 200));
    server.setList(APP_LIST_HUOBAO, makeApps("hot", 9, 10, 300));
    server.setPolicyHtml(PolicyDriver::kStandardPolicy);
}

void PromotionDriver::pointAt(const PromoServer& server) {
    if (!setPromotionServer(server.base())) fail("the game refused the promotion server " + server.base());
}

void PromotionDriver::reportInstalledApps(const std::string& packages) {
    java().callNative("APPListManager", "setAppList", packages);
}

// The order matters: the replies are in place before the game learns the address, so an early
// request does not meet a 404. The report of no installed apps comes last.
void PromotionDriver::startPromotion(PromoServer& server) {
    if (!server.running()) fail("the promotion server did not start");
    serveStandardLists(server);
    pointAt(server);
    reportInstalledApps("");
}

AppManager& PromotionDriver::apps() {
    return *AppManager::getInstance();
}

bool PromotionDriver::allIconsIn() {
    AppManager& a = apps();
    // The flags are needed as well as the images, because a list that has not arrived may be empty
    // and would pass the loop below.
    if (!a.tuichuReceived || !a.xinReceived || !a.huobaoReceived) return false;
    for (const auto* list : {&a.tuichuApps, &a.xinApps, &a.huobaoApps})
        for (const APP_TYPE& app : *list)
            if (!app.image) return false;
    return true;
}

eng::Scene* PromotionDriver::scene() {
    return eng::Engine::instance().runningScene();
}

TuiChuView* PromotionDriver::exitDialog() {
    // Gives null both when no child has the name and when the child is of another type, so callers
    // can poll it.
    return dynamic_cast<TuiChuView*>(scene()->getChildByName("tuichu_view"));
}

AppView* PromotionDriver::moreAppsPage() {
    return dynamic_cast<AppView*>(scene()->getChildByName("app_view"));
}

void PromotionDriver::pressBack() {
    host().pressKey(eng::kKeyBack);
    host().releaseKey(eng::kKeyBack);
    // Runs a frame after the press and release, so the game can act on the key before the caller
    // looks.
    frame();
}

void PromotionDriver::awaitEverything() {
    if (!waitFor(allIconsIn, 15.0)) fail("the promoted apps and their icons did not arrive");
    say("promotion: lists and icons arrived");
}

TuiChuView* PromotionDriver::openExitDialog() {
    say("key back");
    pressBack();
    auto filled = [] {
        TuiChuView* d = exitDialog();
        // Three filled places are not enough: with actions still running the dialog would be
        // caught mid-animation in the shot.
        return d && d->getPicker().filledCount() == 3 && d->getNumberOfRunningActions() == 0;
    };
    if (!waitFor(filled, 2.0)) fail("the Back key did not open the exit dialog with three apps");
    shot("exit_dialog");
    return exitDialog();
}

AppView* PromotionDriver::openMoreApps() {
    TuiChuView* dialog = exitDialog();
    if (!dialog) fail("no exit dialog to open the more-apps page from");
    say("tap more_apps");
    tap(dialog->getUINode()->getChildByName("more_apps"));
    auto filled = [] {
        AppView* page = moreAppsPage();
        if (!page || page->getCengCount() != 2) return false;
        eng::Node* rows = page->getUINode()->getChildByName("gundong")->getChildByName("gengduo");
        // The row tagged 1 is taken as the last of the two, and its third child being visible
        // stands for the whole page being filled. A change in the order of the row's children
        // breaks this check.
        eng::Node* last = rows->getChildByTag(1);
        return last && last->getChildByName("gengduo")->getChildren()[2]->isVisible() &&
               page->getNumberOfRunningActions() == 0;
    };
    if (!waitFor(filled, 5.0)) fail("the more-apps page did not fill its rows");
    seconds(0.5);  // the last icons fade in
    shot("more_apps");
    return moreAppsPage();
}

namespace {

// Taps a close button (null when its view is not there) and waits `limit` seconds at most for
// the view, named `what`, to have gone.
void closeBy(Driver& d, eng::Node* close, const std::string& what, double limit, bool (*gone)()) {
    // A null button also covers a missing view, as the callers pass null then. The gone test is a
    // plain function pointer, so the lambdas given to it cannot capture anything.
    if (!close) Driver::fail("no " + what + " to close");
    d.say("tap close the " + what);
    d.tap(close);
    if (!d.waitFor(gone, limit)) Driver::fail("the " + what + " did not close");
}

}  // namespace

void PromotionDriver::closeMoreApps() {
    AppView* page = moreAppsPage();
    closeBy(*this, page ? page->getCloseNode()->getChildByName("close") : nullptr, "more-apps page", 1.5,
            [] { return moreAppsPage() == nullptr; });
}

void PromotionDriver::closeExitDialog() {
    TuiChuView* dialog = exitDialog();
    closeBy(*this, dialog ? dialog->getUINode()->getChildByName("close") : nullptr, "exit dialog", 1.0,
            [] { return exitDialog() == nullptr; });
}

// The first more-games view that has a button decides the result: if that button holds no
// carousel, null is returned without looking further.
AddMoreView* PromotionDriver::titleCarousel() {
    HomeView* title = showing<HomeView>();
    if (!title) return nullptr;
    for (eng::Node* n : title->getChildren())
        if (auto* more = dynamic_cast<MoreGamesView*>(n))
            if (eng::Node* button = more->button())
                return dynamic_cast<AddMoreView*>(button->getChildByName("addMoreView"));
    return nullptr;
}

void PromotionDriver::showMoreGames() {
    auto filled = [] {
        AddMoreView* c = titleCarousel();
        // Visibility is checked along with the slot count, since slots could be filled while the
        // carousel is still hidden.
        return c && c->isVisible() && c->getFilledCount() == AddMoreView::kSlots;
    };
    if (!waitFor(filled, 3.0)) fail("the title's more-games carousel did not fill its three slots");
    say("more games: three apps in the carousel");
    seconds(0.5);  // its pop-in timeline has played
    shot("more_games");
}

void PromotionDriver::playExitDialog() {
    // The long wait, up to 15 s, is spent here because openExitDialog allows just 2 s for its
    // three apps to show.
    awaitEverything();
    openExitDialog();
    openMoreApps();
    closeMoreApps();
    closeExitDialog();
}

}  // namespace drive
