// The exit dialog as a player meets it: the Back key on the title screen once consent is
// given, up to three different promoted apps, taps acting on release, the quit, close and
// more-apps buttons, and a slot that waits for its icon.
#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "promo_session.h"
#include "services/app_view.h"
#include "services/tui_chu_view.h"
#include "services/yin_si_view.h"
#include "shell/app/screen_manager.h"

namespace {

class ExitDialogTest : public PromoSession {
protected:
    static TuiChuView* dialog() { return exitDialog(); }
    static int dialogs() {
        int n = 0;
        for (eng::Node* c : scene()->getChildren()) n += dynamic_cast<TuiChuView*>(c) != nullptr;
        return n;
    }
    static eng::Node* part(const char* name) { return dialog()->getUINode()->getChildByName(name); }
    static std::vector<eng::Node*> slots() { return part("gengduo")->getChildren(); }
    static const APP_TYPE* exitApp(const std::string& name) {
        for (const APP_TYPE& a : apps().tuichuApps)
            if (a.app_name == name) return &a;
        return nullptr;
    }
    // The sprite of the icon the slot shows (behind its own picture), or null.
    static eng::Sprite* iconOf(eng::Node* slot) {
        for (eng::Node* c : slot->getChildren())
            if (c->getLocalZOrder() == -1) return dynamic_cast<eng::Sprite*>(c);
        return nullptr;
    }
    void waitStartReady() {
        ASSERT_TRUE(waitFor([this] { return readyStart() != nullptr; }, 10.0));
    }
};

TEST_F(ExitDialogTest, TheBackKeyOpensOneDialogWithThreeDifferentAppsSlidingIn) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    const int hidden = javaCalls("hideBanner");
    pressBack();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(javaCalls("hideBanner"), hidden + 1);
    EXPECT_EQ(dialog()->getSUIListener()->fixedPriority(), TuiChuView::kPriority);
    EXPECT_LT(dialog()->getPositionX(), -500.f);
    seconds(0.5);
    EXPECT_NEAR(dialog()->getPositionX(), 0.f, 0.5f);
    pressBack();
    EXPECT_EQ(dialogs(), 1);

    // Five apps, four slots: the first three slots, each a different app with its icon.
    std::set<std::string> shown;
    for (size_t i = 0; i < 4; ++i) {
        eng::Node* slot = slots()[i];
        SCOPED_TRACE(i);
        if (i == 3) {
            EXPECT_FALSE(slot->isVisible());
            continue;
        }
        ASSERT_TRUE(slot->isVisible());
        const APP_TYPE* app = exitApp(slot->getName());
        ASSERT_NE(app, nullptr) << slot->getName();
        shown.insert(app->app_name);
        eng::Sprite* icon = iconOf(slot);
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->getTexture()->isPlaceholder());
        EXPECT_NEAR(icon->getBoundingBox().size.width, slot->getContentSize().width, 0.01f);
    }
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(dialog()->getPicker().usedIndices().size(), 3u);
    ASSERT_EQ(part("loading_node")->getChildren().size(), 1u);  // only the fourth slot's
    EXPECT_EQ(part("loading_node")->getChildren()[0]->getTag(), slots()[3]->getTag());
}

TEST_F(ExitDialogTest, BeforeConsentTheBackKeyDoesNothing) {
    ASSERT_TRUE(bootHost());  // a first start: the consent view
    frames(2);
    ASSERT_NE(showing<YinSiView>(), nullptr);
    pressBack();
    frames(2);
    EXPECT_EQ(scene()->getChildByName("tuichu_view"), nullptr);
}

TEST_F(ExitDialogTest, TapsActOnReleaseAndTheDialogClosesLettingTouchesThrough) {
    ASSERT_NO_FATAL_FAILURE(bootWithEverythingLoaded());
    ASSERT_NO_FATAL_FAILURE(waitStartReady());
    pressBack();
    seconds(0.6);

    // A slot opens its app; a touch that starts on a slot opens it wherever it ends.
    tap(slots()[0]);
    ASSERT_EQ(javaArgs("onApp").size(), 1u);
    EXPECT_EQ(javaArgs("onApp")[0], exitApp(slots()[0]->getName())->app_link);
    press(centreOf(slots()[1]));
    moveTo({5, 5});
    release();
    ASSERT_EQ(javaArgs("onApp").size(), 2u);
    EXPECT_EQ(javaArgs("onApp")[1], exitApp(slots()[1]->getName())->app_link);

    // Nothing under the dialog gets a touch: the start button stays where it is.
    tap(find("kaishi"));
    seconds(2.0);
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_HOME);

    tap(part("tuichu"));
    EXPECT_EQ(javaCalls("onExit"), 1);
    EXPECT_NE(dialog(), nullptr);

    // Close: it slides out to the right in 0.5 s; meanwhile a Back key adds nothing and a tap
    // reaches the title's start button.
    TuiChuView* closing = dialog();
    tap(part("close"));
    EXPECT_FALSE(closing->getTouchEnabled());
    pressBack();
    EXPECT_EQ(dialogs(), 1);
    tap(find("kaishi"));
    seconds(0.5);
    EXPECT_EQ(dialogs(), 0);
    EXPECT_TRUE(waitFor([] { return ScreenManager::getInstance()->currentScene == SCENE_MAP; }, 2.f));
    // Gone, the Back key opens a new one.
    pressBack();
    EXPECT_EQ(dialogs(), 1);
    EXPECT_EQ(javaArgs("onApp").size(), 2u);
}

TEST_F(ExitDialogTest, ASlotWaitingForItsIconStaysHiddenUntilItArrives) {
    serveStandardLists();
    server->setList(APP_LIST_TUICHU, std::vector<App>{{1, "broken", "org.promo.broken", "icon_01.png"}});
    server->setIcon("icon_01.png", PromoServer::Reply{200, "not a picture", "image/png"});
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    reportInstalledApps("");
    ASSERT_TRUE(waitFor([] { return apps().huobaoReceived && apps().huobaoApps[0].image; }, 10.f));
    pressBack();
    seconds(2.0);
    EXPECT_FALSE(slots()[0]->isVisible());
    EXPECT_EQ(part("loading_node")->getChildren().size(), 4u);
    tap(slots()[0]);  // hidden: no app opens
    EXPECT_TRUE(javaArgs("onApp").empty());
    EXPECT_EQ(dialog()->getPicker().filledCount(), 1);  // the slots after it wait

    server->clearIcon("icon_01.png");
    ASSERT_TRUE(waitFor([this] { return slots()[0]->isVisible(); }, 10.f));
    EXPECT_EQ(slots()[0]->getName(), "broken");
    EXPECT_EQ(part("loading_node")->getChildren().size(), 3u);
    tap(slots()[0]);
    EXPECT_EQ(javaArgs("onApp"), (std::vector<std::string>{"market://details?id=org.promo.broken"}));
}

TEST_F(ExitDialogTest, WithoutItsListTheDialogPollsAndItsButtonsWork) {
    serveStandardLists();
    server->setList(APP_LIST_TUICHU, PromoServer::Reply{500, "down"});
    ASSERT_NO_FATAL_FAILURE(bootAtTitle());
    reportInstalledApps("");
    pressBack();
    seconds(0.6);
    EXPECT_NE(dialog()->getActionByTag(1201), nullptr);
    for (eng::Node* slot : slots()) EXPECT_FALSE(slot->isVisible());
    tap(part("tuichu"));
    EXPECT_EQ(javaCalls("onExit"), 1);

    // The list arrives at its next try; the next poll fills the slots and stops polling.
    serveStandardLists();
    ASSERT_TRUE(waitFor([] { return dialog()->getPicker().filledCount() == 3; }, 10.f));
    EXPECT_EQ(dialog()->getActionByTag(1201), nullptr);
    tap(part("close"));
    seconds(0.6);
    EXPECT_EQ(dialogs(), 0);
}

}  // namespace
