// The more-games buttons as a player meets them: the title's button hidden for a second, then
// sliding in with its carousel of three promoted apps (their icons and shortened names, the
// swing, taps on an app and beside it), the pictures both buttons step through, and the top
// buttons' smaller button; the lists come from the loopback promotion server.
#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "promo_session.h"
#include "services/add_more_view.h"
#include "services/more_games_btn_view.h"
#include "services/more_games_view.h"
#include "shell/app/button_layer.h"

namespace {

TEST(MoreGamesNameTest, LongNamesAreCutAtTheByteLimitOnACharacterBoundary) {
    const std::string cjk = "\xE9\x9A\x90";  // one 3-byte character
    auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    struct Case {
        const char* what;
        std::string name;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"empty", "", ""},
        {"36 bytes", std::string(36, 'a'), std::string(36, 'a')},
        {"37 bytes", std::string(37, 'a'), std::string(36, 'a')},
        {"40 bytes, no -", std::string(40, 'a'), std::string(40, 'a').substr(0, 36)},
        {"40 bytes, one -", "Pony-" + std::string(35, 'a'), ("Pony-" + std::string(35, 'a')).substr(0, 34)},
        {"40 bytes, two -", "Pony-Care-" + std::string(30, 'a'),
         ("Pony-Care-" + std::string(30, 'a')).substr(0, 35)},
        {"36 bytes with -", "a-" + std::string(34, 'b'), "a-" + std::string(34, 'b')},
        {"more - than the cut needs", times("a-", 20), times("a-", 20)},
        {"a 2-byte letter across byte 36", std::string(35, 'a') + "\xC3\xA9" + "bc", std::string(35, 'a')},
        {"a 2-byte letter ending at byte 36", std::string(34, 'a') + "\xC3\xA9" + "bc",
         std::string(34, 'a') + "\xC3\xA9"},
        {"3-byte characters, cut inside one", "a" + times(cjk, 13), "a" + times(cjk, 11)},
        {"3-byte characters, cut on a boundary", times(cjk, 13), times(cjk, 12)},
        {"3-byte characters with one -", "-" + times(cjk, 13), "-" + times(cjk, 11)},
        {"a 4-byte character across byte 36", std::string(34, 'a') + "\xF0\x9F\x90\xB4" + "x",
         std::string(34, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AddMoreView::shortName(c.name), c.shown);
    }
}

class MoreGamesTest : public PromoSession {
protected:
    static HomeView* title() { return showing<HomeView>(); }
    // A fresh button on the title screen in place of its own, as HomeView builds that one:
    // created, initialised, added.
    static MoreGamesView* addButton() {
        if (MoreGamesView* own = titleButton()) own->removeFromParent();
        MoreGamesView* more = BaseView::createView<MoreGamesView>();
        title()->addChild(more);
        return more;
    }
    static MoreGamesView* titleButton() {
        for (eng::Node* n : title()->getChildren())
            if (auto* b = dynamic_cast<MoreGamesView*>(n)) return b;
        return nullptr;
    }
    static AddMoreView* carouselOf(MoreGamesView* more) {
        return dynamic_cast<AddMoreView*>(more->button()->getChildByName("addMoreView"));
    }
    static eng::Node* slot(AddMoreView* c, size_t i) { return c->slots()->getChildren()[i]; }
    static std::string label(AddMoreView* c, size_t i) {
        return dynamic_cast<eng::Text*>(c->labels()->getChildByTag(slot(c, i)->getTag()))->getString();
    }
    // A point on the button away from the carousel's circles: its lower-left corner area.
    static eng::Vec2 besideTheApps(MoreGamesView* more) {
        eng::Node* b = more->button();
        return b->toWorld(eng::Vec2(b->getContentSize().width * 0.15f, b->getContentSize().height * 0.15f));
    }
    static int appPages() {
        int n = 0;
        for (eng::Node* c : scene()->getChildren()) n += dynamic_cast<AppView*>(c) != nullptr;
        return n;
    }
    static void closePages() {
        for (eng::Node* c : std::vector<eng::Node*>(scene()->getChildren()))
            if (dynamic_cast<AppView*>(c)) c->removeFromParent();
    }
};

TEST_F(MoreGamesTest, TheTitleButtonIsHiddenForASecondThenSlidesInAndOpensTheMoreAppsPage) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    MoreGamesView* more = addButton();
    eng::Node* b = more->button();
    const eng::Vec2 home = b->getPosition();
    const eng::Vec2 at = besideTheApps(more);
    EXPECT_FALSE(b->isVisible());
    seconds(0.5);
    tap(at);
    EXPECT_EQ(appPages(), 0);  // hidden: the tap goes past it
    EXPECT_FALSE(carouselOf(more)->isVisible());
    seconds(0.5);
    ASSERT_TRUE(b->isVisible());
    // Left of the window, then back home in 0.5 s.
    EXPECT_LT(b->getParent()->toWorld(b->getPosition()).x + b->getContentSize().width * b->getScaleX() / 2,
              0.f);
    seconds(0.25);
    EXPECT_LT(b->getPositionX(), home.x);
    tap(centreOf(b));
    EXPECT_EQ(appPages(), 1);  // sliding: it takes taps
    EXPECT_EQ(javaCalls("onApp"), 0);
    closePages();
    seconds(0.3);
    EXPECT_NEAR(b->getPositionX(), home.x, 1e-3f);
    EXPECT_TRUE(carouselOf(more)->isVisible());
    tap(besideTheApps(more));
    EXPECT_EQ(appPages(), 1);
}

TEST_F(MoreGamesTest, TheCarouselShowsANewAppAndTwoHotAppsThenSwings) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    MoreGamesView* more = addButton();
    AddMoreView* c = carouselOf(more);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getFilledCount(), 3);
    const AppManager& a = apps();
    EXPECT_NE(promotion::findByName(a.xinApps, slot(c, 0)->getName()), nullptr);
    std::set<std::string> hot;
    for (size_t i : {1u, 2u}) {
        EXPECT_NE(promotion::findByName(a.huobaoApps, slot(c, i)->getName()), nullptr);
        hot.insert(slot(c, i)->getName());
    }
    EXPECT_EQ(hot.size(), 2u);  // drawn without repetition
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(label(c, i), slot(c, i)->getName());
        EXPECT_EQ(slot(c, i)->getChildByName("app_loading"), nullptr);
    }
    // Slot i starts swinging after i seconds.
    frames(6);
    EXPECT_NE(slot(c, 0)->getRotation(), 0.f);
    EXPECT_EQ(slot(c, 1)->getRotation(), 0.f);
    EXPECT_EQ(slot(c, 2)->getRotation(), 0.f);
    seconds(1.0);
    EXPECT_NE(slot(c, 1)->getRotation(), 0.f);
    EXPECT_EQ(slot(c, 2)->getRotation(), 0.f);
    seconds(1.0);
    EXPECT_NE(slot(c, 2)->getRotation(), 0.f);

    // A tap on an app's circle opens that app, once the button is in.
    seconds(1.0);
    tap(centreOf(slot(c, 1)));
    ASSERT_EQ(javaArgs("onApp").size(), 1u);
    EXPECT_EQ(javaArgs("onApp")[0], promotion::findByName(a.huobaoApps, slot(c, 1)->getName())->app_link);
    EXPECT_EQ(appPages(), 0);
}

TEST_F(MoreGamesTest, ANameInBothListsOpensTheHotRecordAndLongNamesAreShortened) {
    const std::string longName = "Pony-Care-" + std::string(30, 'x');
    server->setList(APP_LIST_TUICHU, makeApps("exit", 3, 1, 100));
    server->setList(APP_LIST_XIN, std::vector<App>{{200, longName, "org.promo.newpony", "icon_06.png"}});
    server->setList(APP_LIST_HUOBAO, std::vector<App>{{300, longName, "org.promo.hotpony", "icon_10.png"},
                                                      {301, "hot2", "org.promo.hot2", "icon_11.png"}});
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    reportInstalledApps("");
    ASSERT_TRUE(waitFor(allIconsIn, 10.0));
    AddMoreView* c = carouselOf(addButton());
    seconds(1.6);
    EXPECT_EQ(c->getFilledCount(), 3);
    EXPECT_EQ(slot(c, 0)->getName(), longName);
    EXPECT_EQ(label(c, 0), longName.substr(0, 35));
    tap(centreOf(slot(c, 0)));
    ASSERT_EQ(javaArgs("onApp").size(), 1u);
    EXPECT_EQ(javaArgs("onApp")[0], "market://details?id=org.promo.hotpony");
}

TEST_F(MoreGamesTest, WithAnEmptyNewListTheSlotsKeepWaitingAndNeverSwing) {
    serveStandardLists();
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    // Every new app installed: the new list arrives empty.
    std::string installed;
    for (const App& app : makeApps("new", 4, 6, 200))
        installed += (installed.empty() ? "" : ",") + app.package;
    reportInstalledApps(installed);
    ASSERT_TRUE(waitFor([] { return apps().xinReceived && apps().huobaoReceived; }, 5.0));
    ASSERT_TRUE(apps().xinApps.empty());
    MoreGamesView* more = addButton();
    AddMoreView* c = carouselOf(more);
    seconds(4.0);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(slot(c, i)->getChildByName("app_loading"), nullptr);
        EXPECT_EQ(slot(c, i)->getRotation(), 0.f);
        EXPECT_EQ(label(c, i), "");
    }
    // An unfilled slot opens nothing; beside the apps the button opens the more-apps page.
    tap(centreOf(slot(c, 1)));
    EXPECT_EQ(javaCalls("onApp"), 0);
    EXPECT_EQ(appPages(), 0);
    tap(besideTheApps(more));
    EXPECT_EQ(appPages(), 1);
}

TEST_F(MoreGamesTest, BothButtonsStepThroughOneSharedPictureNumber) {
    serveStandardLists();
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    MoreGamesView* titleMore = titleButton();
    MoreGamesBtnView* top = ButtonLayer::getInstance()->getMoreGamesButton();
    ASSERT_NE(titleMore, nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(carouselOf(top), nullptr);  // the top button has no carousel
    auto shown = [](MoreGamesView* m) {
        return dynamic_cast<eng::Sprite*>(m->button()->getChildByTag(0))->fileName();
    };
    // 7.5 s: ten steps of each button, each advancing the shared number once, so that each
    // button skips every other picture.
    auto number = [&](MoreGamesView* m) {
        const std::string file = shown(m);
        return std::stoi(file.substr(file.find('/') + 1));
    };
    int advanced = 0, titleSteps = 0, titleSkips = 0;
    for (int f = 0; f < 450; ++f) {
        const int before = MoreGamesView::iconNumber();
        const int titleBefore = number(titleMore);
        frames(1);
        advanced += (MoreGamesView::iconNumber() - before + 7) % 7;
        if (number(titleMore) != titleBefore) {
            ++titleSteps;
            titleSkips += (number(titleMore) - titleBefore + 7) % 7 == 2;
        }
        EXPECT_TRUE(number(top) >= 1 && number(top) <= 7);
    }
    EXPECT_GE(advanced, 19);
    EXPECT_LE(advanced, 21);
    EXPECT_GE(titleSteps, 9);
    EXPECT_EQ(titleSkips, titleSteps);
}

TEST_F(MoreGamesTest, TheTopButtonOpensTheMoreAppsPage) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    ASSERT_NO_FATAL_FAILURE(reachMap());
    MoreGamesBtnView* top = ButtonLayer::getInstance()->getMoreGamesButton();
    ASSERT_TRUE(top->isVisible());
    tap(centreOf(top->button()));
    EXPECT_EQ(appPages(), 1);
    EXPECT_EQ(javaCalls("onApp"), 0);
}

// While the page slides out after its close button, touches pass through: a second finger on
// the title's button opens a new page over the leaving one. That page must stay below an exit
// dialog opened later, which then takes the player's taps.
TEST_F(MoreGamesTest, APageOpenedWhileAnotherSlidesOutStaysBelowALaterExitDialog) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    MoreGamesView* more = addButton();
    seconds(2.0);
    const eng::Vec2 at = besideTheApps(more);
    tap(at);
    seconds(1.0);
    ASSERT_EQ(appPages(), 1);
    auto* leaving = dynamic_cast<AppView*>(scene()->getChildByName("app_view"));
    ASSERT_NE(leaving, nullptr);
    host().tap(centreOf(leaving->getCloseNode()->getChildByName("close")), 0);
    frames(1);
    ASSERT_FALSE(leaving->getTouchEnabled());
    seconds(0.1);
    host().tap(at, 1);
    frames(1);
    EXPECT_EQ(appPages(), 2);
    seconds(1.0);
    ASSERT_EQ(appPages(), 1);
    auto* page = dynamic_cast<AppView*>(scene()->getChildByName("app_view"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSUIListener()->fixedPriority(), AppView::kPriority);

    pressBack();
    TuiChuView* dialog = exitDialog();
    ASSERT_NE(dialog, nullptr);
    seconds(0.6);
    tap(dialog->getUINode()->getChildByName("close"));
    EXPECT_FALSE(dialog->getTouchEnabled());  // the dialog took the tap and is closing
    EXPECT_TRUE(page->getTouchEnabled());
}

}  // namespace
