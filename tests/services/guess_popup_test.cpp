// The guess-you-like pop-up as the show stage opens it (allocated, initialised, added to
// UiLayer): the screen below paused and resumed where it stopped, slots filled from the hot
// list, a slot without its icon still tappable, the Back key above it and the banner.
#include <set>
#include <string>
#include <vector>

#include "engine/ui/loading_bar.h"
#include "promo_session.h"
#include "services/app_view.h"
#include "services/tui_chu_view.h"
#include "shell/app/map_view.h"
#include "shell/app/screen_manager.h"

namespace {

class GuessPopupTest : public PromoSession {
protected:
    static eng::Node* part(CaiNiXiHuanView* p, const char* name) {
        return p->getUINode()->getChildByName("bg")->getChildByName(name);
    }
    static std::vector<eng::Node*> slots(CaiNiXiHuanView* p) { return part(p, "kuang_root")->getChildren(); }
    // The title screen's bar, revealed one percent a frame by the title's per-frame update.
    static eng::LoadingBar* titleBar() {
        auto* title = showing<HomeView>();
        return title ? dynamic_cast<eng::LoadingBar*>(title->getUINode()->getChildByName("biaoti")) : nullptr;
    }
    static float titlePercent() { return titleBar()->getPercent(); }
    static eng::Node* popupIn() { return UiLayer::getInstance()->getChildByName("cai_view"); }
};

TEST_F(GuessPopupTest, TheScreenBelowStopsWhileItIsUpAndGoesOnWhereItStopped) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    // The title reveals its bar one percent a frame: open the pop-up halfway.
    ASSERT_TRUE(waitFor([] { return titleBar() && titlePercent() >= 40.f; }, 8.f));
    CaiNiXiHuanView* popup = openGuessPopup();
    const float stopped = titlePercent();
    EXPECT_TRUE(showing<HomeView>()->isPaused());
    seconds(2.0);
    EXPECT_EQ(titlePercent(), stopped);

    // Four slots, four different hot apps, each with its icon.
    std::set<std::string> names;
    for (eng::Node* slot : slots(popup)) {
        EXPECT_TRUE(slot->isVisible());
        names.insert(slot->getName());
    }
    EXPECT_EQ(names.size(), 4u);
    EXPECT_FALSE(popup->getUINode()->getChildByName("app_loading")->isVisible());

    // Close: 0.5 s out to the right, the screen still paused; then resumed, and removed.
    tap(part(popup, "btn_close"));
    seconds(0.45);
    EXPECT_EQ(titlePercent(), stopped);
    ASSERT_TRUE(waitFor([] { return popupIn() == nullptr; }, 0.2f));
    EXPECT_FALSE(showing<HomeView>()->isPaused());
    EXPECT_EQ(titlePercent(), stopped);  // resumed after this frame's update
    frames(10);
    EXPECT_EQ(titlePercent(), stopped + 10.f);
}

TEST_F(GuessPopupTest, TouchesDuringTheSlideOutReachNothingUntilTheScreenResumes) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    ASSERT_TRUE(waitFor([this] { return readyStart() != nullptr; }, 10.0));
    eng::Node* start = readyStart();
    CaiNiXiHuanView* popup = openGuessPopup();
    const float pulse = start->getScaleX();  // the start button pulses; paused, it holds
    seconds(1.0);
    EXPECT_EQ(start->getScaleX(), pulse);
    tap(part(popup, "btn_close"));
    EXPECT_FALSE(popup->getTouchEnabled());
    tap(start);  // passes the pop-up, but the title is paused
    ASSERT_TRUE(waitFor([] { return popupIn() == nullptr; }, 1.f));
    seconds(2.0);
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_HOME);
    EXPECT_NE(start->getScaleX(), pulse);  // pulsing again
    tap(start);
    EXPECT_TRUE(waitFor([] { return ScreenManager::getInstance()->currentScene == SCENE_MAP; }, 2.f));
}

TEST_F(GuessPopupTest, ASlotShowsItsNameBeforeItsIconAndOpensItsApp) {
    serveStandardLists();
    server->setList(APP_LIST_HUOBAO, std::vector<App>{{1, "slow one", "org.promo.s1", "icon_10.png"},
                                                      {2, "slow two", "org.promo.s2", "icon_11.png"}});
    server->setIcon("icon_10.png", PromoServer::Reply{200, "", "image/png", 3000});
    server->setIcon("icon_11.png", PromoServer::Reply{200, "", "image/png", 3000});
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    reportInstalledApps("");
    ASSERT_TRUE(waitFor([] { return apps().huobaoReceived; }, 3.f));
    CaiNiXiHuanView* popup = openGuessPopup();
    seconds(0.6);
    eng::Node* first = slots(popup)[0];
    ASSERT_TRUE(first->isVisible());
    EXPECT_FALSE(slots(popup)[1]->isVisible());  // waits for the first slot's icon
    eng::Node* loading = popup->getUINode()->getChildByName("app_loading");
    EXPECT_TRUE(loading->isVisible());
    EXPECT_NEAR(eng::Host::centreOf(loading).x, eng::Host::centreOf(first).x, 0.5f);
    const std::string name = first->getName();
    ASSERT_TRUE(name == "slow one" || name == "slow two");
    tap(first);
    EXPECT_EQ(javaArgs("onApp"), (std::vector<std::string>{"market://details?id=org.promo." +
                                                           std::string(name == "slow one" ? "s1" : "s2")}));

    // Icons served at last: two apps for four slots, two slots stay hidden.
    server->clearIcon("icon_10.png");
    server->clearIcon("icon_11.png");
    ASSERT_TRUE(waitFor([&] { return slots(popup)[1]->isVisible() && !loading->isVisible(); }, 15.f));
    EXPECT_NE(slots(popup)[1]->getName(), name);
    EXPECT_FALSE(slots(popup)[2]->isVisible());
    EXPECT_FALSE(slots(popup)[3]->isVisible());
    EXPECT_EQ(popup->getPicker().filledCount(), 2);
}

TEST_F(GuessPopupTest, TheExitDialogAboveItKeepsTheBannerHiddenUntilThePopupCloses) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    ASSERT_NO_FATAL_FAILURE(reachTreatment());
    const int shown = javaCalls("showBanner");
    CaiNiXiHuanView* popup = openGuessPopup();
    seconds(0.6);
    pressBack();
    seconds(0.6);
    TuiChuView* dialog = exitDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog (fixed priority) takes the touch before the pop-up.
    tap(dialog->getUINode()->getChildByName("close"));
    seconds(0.6);
    EXPECT_EQ(scene()->getChildByName("tuichu_view"), nullptr);
    EXPECT_TRUE(popup->getTouchEnabled());
    EXPECT_EQ(javaCalls("showBanner"), shown);
    tap(part(popup, "btn_close"));
    seconds(0.6);
    EXPECT_EQ(popupIn(), nullptr);
    EXPECT_EQ(javaCalls("showBanner"), shown + 1);
    EXPECT_FALSE(showing<QXGAMEJiuZhiView>()->isPaused());
}

}  // namespace
