// The more-apps page in touches and time: opened from the exit dialog (and from the
// guess-you-like pop-up), its rows filling in turn, taps and drags, scrolling, the spinner of
// empty lists, its touch priority and the banner when it closes.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "promo_session.h"
#include "services/app_view.h"
#include "services/tui_chu_view.h"

namespace {

class MoreAppsPageTest : public PromoSession {
protected:
    static AppView* page() { return moreAppsPage(); }
    static TuiChuView* dialog() { return exitDialog(); }
    static eng::Node* gundong() { return page()->getUINode()->getChildByName("gundong"); }
    static eng::Node* xinSlot(size_t i) { return gundong()->getChildByName("xin")->getChildren()[i]; }
    static eng::Node* row(int r) { return gundong()->getChildByName("gengduo")->getChildByTag(r); }
    static eng::Node* hotSlot(int r, size_t c) { return row(r)->getChildByName("gengduo")->getChildren()[c]; }
    static eng::Node* loading() { return page()->getUINode()->getChildByName("app_loading"); }
    static int visibleXin() {
        int n = 0;
        for (eng::Node* s : gundong()->getChildByName("xin")->getChildren()) n += s->isVisible();
        return n;
    }
    static int visibleIn(int r) {
        int n = 0;
        for (eng::Node* s : row(r)->getChildByName("gengduo")->getChildren()) n += s->isVisible();
        return n;
    }
    static eng::Node* iconOf(eng::Node* slot) {
        for (eng::Node* c : slot->getChildren())
            if (c->getLocalZOrder() == -1) return c;
        return nullptr;
    }
    static int badges(eng::Node* slot) {
        int n = 0;
        for (eng::Node* c : slot->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(c);
            n += s && s->getTexture() && s->getTexture()->filePath().find("more_new") != std::string::npos;
        }
        return n;
    }
    // The exit dialog by the Back key, then its more-apps button.
    void openFromTheDialog() {
        pressBack();
        seconds(0.6);
        ASSERT_NE(dialog(), nullptr);
        tap(dialog()->getUINode()->getChildByName("more_apps"));
        ASSERT_NE(page(), nullptr);
    }
    void closePage() {
        tap(page()->getCloseNode()->getChildByName("close"));
        seconds(0.9);
    }
    // Press at `from`, move in 6 steps by (dx, dy), release.
    void drag(eng::Vec2 from, float dx, float dy) {
        press(from);
        for (int i = 1; i <= 6; ++i) moveTo({from.x + dx * i / 6, from.y + dy * i / 6});
        release();  // where the last move left the finger: (from.x + dx, from.y + dy)
    }
};

TEST_F(MoreAppsPageTest, FromTheExitDialogTheRowsFillInTurnAndThePageComesFirst) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    ASSERT_NO_FATAL_FAILURE(openFromTheDialog());
    EXPECT_EQ(page()->getSUIListener()->fixedPriority(), AppView::kPriorityOverDialog);

    // First showing: the spinner is hidden for 0.5 s and nothing is filled before polling starts.
    seconds(0.4);
    EXPECT_FALSE(loading()->isVisible());
    EXPECT_EQ(visibleXin(), 0);
    // Then the new apps come one after another, fading in; 4 apps for 6 slots.
    ASSERT_TRUE(waitFor([] { return visibleXin() == 1; }, 0.3f));
    EXPECT_LT(iconOf(xinSlot(0))->getOpacity(), 255);
    frames(1);
    EXPECT_EQ(visibleXin(), 2);
    seconds(1.5);
    EXPECT_EQ(visibleXin(), 4);
    EXPECT_EQ(iconOf(xinSlot(0))->getOpacity(), 255);
    // Two hot rows: six apps and a partial row of three.
    EXPECT_EQ(page()->getCengCount(), 2);
    EXPECT_EQ(visibleIn(0), 6);
    EXPECT_EQ(visibleIn(1), 3);
    EXPECT_FALSE(loading()->isVisible());
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(xinSlot(i)->getName(), apps().xinApps[i].app_name);
    EXPECT_EQ(hotSlot(1, 2)->getName(), apps().huobaoApps[8].app_name);

    // Badges: the new apps at the positions of the drawn table row (never the first), the hot
    // apps at Bottom_New.
    for (size_t p = 0; p < 4; ++p) {
        bool marked = false;
        for (int v : AppView::kXinBadgeTable[apps().xinBadgeRow]) marked = marked || v == static_cast<int>(p);
        EXPECT_EQ(badges(xinSlot(p)), marked ? 1 : 0) << "new app " << p;
    }
    for (int k = 0; k < 9; ++k) {
        bool marked = false;
        for (int v : apps().Bottom_New) marked = marked || v == k;
        EXPECT_EQ(badges(hotSlot(k / 6, static_cast<size_t>(k % 6))), marked ? 1 : 0) << "hot app " << k;
    }

    // The page takes touches before the dialog under it: a tap where the dialog's close button
    // is does not close the dialog.
    tap(dialog()->getUINode()->getChildByName("close"));
    seconds(0.6);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->getTouchEnabled());

    // A tap on an icon hands its link to the Java side: a new app, then a hot one.
    tap(xinSlot(1));
    tap(hotSlot(1, 0));
    EXPECT_EQ(javaArgs("onApp"), (std::vector<std::string>{apps().xinApps[1].app_link, apps().huobaoApps[6].app_link}));

    // Close: 0.3 s, then 0.5 s out to the left, touches passing to the dialog meanwhile.
    AppView* closing = page();
    tap(closing->getCloseNode()->getChildByName("close"));
    EXPECT_FALSE(closing->getTouchEnabled());
    EXPECT_EQ(playedSince("apps/click_btn.mp3", now() - 0.1), 1);
    seconds(0.5);
    EXPECT_NE(page(), nullptr);
    seconds(0.35);
    EXPECT_EQ(page(), nullptr);
    EXPECT_FALSE(apps().isFirst);
}

TEST_F(MoreAppsPageTest, AMoveOfMoreThanTwentyPointsOpensNothing) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    ASSERT_NO_FATAL_FAILURE(openFromTheDialog());
    seconds(2.0);
    struct Move {
        float dx, dy;
        bool opens;
    };
    const std::vector<Move> moves = {{0, 0, true},    {20, 0, true},   {-15, 18, true}, {21, 0, false},
                                     {0, -30, false}, {0, 25, false}, {40, 40, false}};
    size_t opened = 0;
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << "move " << m.dx << ", " << m.dy);
        drag(eng::Host::centreOf(hotSlot(0, 1)), m.dx, m.dy);
        if (m.opens) ++opened;
        ASSERT_EQ(javaArgs("onApp").size(), opened);
        if (m.opens) {
            EXPECT_EQ(javaArgs("onApp").back(), apps().huobaoApps[1].app_link);
        }
    }
}

TEST_F(MoreAppsPageTest, OnlyAPageTallerThanTheWindowScrolls) {
    struct Case {
        int hot;
        bool scrolls;
    };
    for (const Case& c : {Case{4, false}, Case{9, true}}) {
        SCOPED_TRACE(c.hot);
        TearDown();
        SetUp();
        serveStandardLists();
        server->setList(APP_LIST_HUOBAO, makeApps("hot", c.hot, 10));
        ASSERT_NO_FATAL_FAILURE(bootAtTitle());
        reportInstalledApps("");
        ASSERT_TRUE(waitFor([] { return allIconsIn(); }, 10.f));
        ASSERT_NO_FATAL_FAILURE(openFromTheDialog());
        seconds(2.0);
        EXPECT_EQ(page()->getCanScroll(), c.scrolls);
        const float before = page()->getScrollView()->getContentOffset().y;
        const float slotBefore = eng::Host::centreOf(hotSlot(0, 0)).y;
        drag({600, 150}, 0, 100);
        const float moved = page()->getScrollView()->getContentOffset().y - before;
        EXPECT_NEAR(moved, c.scrolls ? 100.f : 0.f, 0.5f);
        EXPECT_NEAR(eng::Host::centreOf(hotSlot(0, 0)).y - slotBefore, moved, 0.5f);
        EXPECT_TRUE(javaArgs("onApp").empty());
        if (c.scrolls) {
            // The bottom row comes into view, no further than the content's end.
            drag({600, 150}, 0, 300);
            EXPECT_NEAR(page()->getScrollView()->getContentOffset().y, 0.f, 0.5f);
            EXPECT_GT(eng::Host::centreOf(hotSlot(1, 0)).y, 60.f);
        }
    }
}

TEST_F(MoreAppsPageTest, EmptyListsKeepTheSpinnerTurningOnTheFirstSlot) {
    serveStandardLists();
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    // Every promoted app is installed: the lists arrive, empty.
    std::string installed;
    for (const char* p : {"exit", "new", "hot"})
        for (int i = 1; i <= 9; ++i) installed += std::string("org.promo.") + p + std::to_string(i) + ",";
    reportInstalledApps(installed);
    ASSERT_TRUE(waitFor([] { return apps().xinReceived && apps().huobaoReceived && apps().tuichuReceived; }, 3.f));
    ASSERT_TRUE(apps().xinApps.empty() && apps().huobaoApps.empty());
    ASSERT_NO_FATAL_FAILURE(openFromTheDialog());
    seconds(3.0);
    EXPECT_EQ(visibleXin(), 0);
    EXPECT_TRUE(gundong()->getChildByName("gengduo")->getChildren().empty());
    ASSERT_TRUE(loading()->isVisible());
    EXPECT_EQ(loading()->getOpacity(), 155);
    EXPECT_NEAR(eng::Host::centreOf(loading()).x, eng::Host::centreOf(xinSlot(0)).x, 0.5f);
    const float turned = loading()->getRotation();
    seconds(1.0);
    EXPECT_NEAR(std::fmod(loading()->getRotation() - turned + 360.f, 360.f), 45.f, 1.f);  // 360 degrees every 8 s
}

TEST_F(MoreAppsPageTest, LaterShowingsShowTheDownloadedIconsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    ASSERT_NO_FATAL_FAILURE(openFromTheDialog());
    seconds(2.0);
    closePage();
    ASSERT_EQ(page(), nullptr);

    tap(dialog()->getUINode()->getChildByName("more_apps"));
    ASSERT_NE(page(), nullptr);
    // Built in the tap's frame: the new row at once, unfaded; the hot rows 0.33 s later, 0.08 s apart.
    EXPECT_EQ(visibleXin(), 4);
    EXPECT_EQ(iconOf(xinSlot(3))->getOpacity(), 255);
    seconds(0.3);
    EXPECT_EQ(row(0), nullptr);
    seconds(0.05);
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(visibleIn(0), 6);
    EXPECT_EQ(row(1), nullptr);
    seconds(0.1);
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(visibleIn(1), 3);
}

TEST_F(MoreAppsPageTest, OpenedElsewhereThePageComesAfterTheExitDialog) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    CaiNiXiHuanView* popup = openGuessPopup();
    seconds(0.6);
    tap(popup->getUINode()->getChildByName("bg")->getChildByName("btn_more"));
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getSUIListener()->fixedPriority(), AppView::kPriority);
    seconds(2.0);
    // The Back key opens the dialog above the page: its close button now gets the tap.
    pressBack();
    seconds(0.6);
    ASSERT_NE(dialog(), nullptr);
    tap(dialog()->getUINode()->getChildByName("close"));
    EXPECT_FALSE(dialog()->getTouchEnabled());
    seconds(0.6);
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(page()->getTouchEnabled());
}

TEST_F(MoreAppsPageTest, ClosingThePageWhileTheDialogRemainsLeavesTheBannerHidden) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    ASSERT_NO_FATAL_FAILURE(reachTreatment());
    const int shown = javaCalls("showBanner");
    const int hidden = javaCalls("hideBanner");
    ASSERT_NO_FATAL_FAILURE(openFromTheDialog());
    EXPECT_EQ(javaCalls("hideBanner"), hidden + 2);  // the dialog, then the page
    seconds(1.0);
    closePage();
    ASSERT_EQ(page(), nullptr);
    EXPECT_EQ(javaCalls("showBanner"), shown);
    tap(dialog()->getUINode()->getChildByName("close"));
    seconds(0.6);
    ASSERT_EQ(dialog(), nullptr);
    EXPECT_EQ(javaCalls("showBanner"), shown + 1);
}

}  // namespace
