// The title screen's language bubble and the language picker, as a player uses them: the bubble
// shows the current language, a tap opens the picker on the pop-up layer, "close" closes it, a
// choice switches the language, saves it and rebuilds the title behind the loading overlay.

#include "shell/app/home_view.h"
#include "shell/app/language_pao_pao_view.h"
#include "shell/app/language_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/language_manager.h"
#include "shell/core/main_layer.h"
#include "shell/core/ui_layer.h"
#include "shell_session.h"

namespace {

// Drives the bubble and picker through real touches on a booted title screen. The lookups search
// the layers anew on each call, so they follow the picker as it opens and closes and need no
// stored pointer to it.
class LanguageViewTest : public ShellSession {
protected:
    // Boots past consent and the logo onto the title screen and puts the bubble on it, as the
    // title screen does.
    void onTitleWithBubble() {
        bootGame(true);
        ASSERT_TRUE(booted);
        host().advance(5.f);  // logo, splash, the overlay gone
        ASSERT_EQ(ScreenManager::getInstance()->currentScene, SCENE_HOME);
        ASSERT_NE(dynamic_cast<HomeView*>(MainLayer::getInstance()->getUINode()), nullptr);
        addBubble();
    }
    // The title builds a bubble of its own as well; `bubble` points to the one made here. It hangs
    // on the title's node, so once the title is rebuilt the pointer must not be used until this
    // has been called again.
    void addBubble() {
        bubble = BaseView::createView<LanguagePaoPaoView>();
        ASSERT_NE(bubble, nullptr);
        MainLayer::getInstance()->getUINode()->addChild(bubble);
    }
    eng::Node* paopao() const { return bubble->getUINode()->getChildByName("paopao"); }
    // Gives the last visible child, or null when none is visible. It does not check that only one
    // is shown; the first test below does that.
    eng::Node* shownBubble() const {
        eng::Node* shown = nullptr;
        for (eng::Node* c : paopao()->getChildren())
            if (c->isVisible()) shown = c;
        return shown;
    }
    // Null means that no picker is open, which the tests use as their sign that it has closed.
    static LanguageView* picker() {
        for (eng::Node* c : UiLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<LanguageView*>(c)) return p;
        return nullptr;
    }
    // The picker must be open, since its node is used unchecked. Both name and tag have to match;
    // the tag is the language number, with 0 for following the device.
    static eng::Node* choice(int tag) {
        for (eng::Node* c : picker()->getUINode()->getChildren())
            if (c->getName() == "language" && c->getTag() == tag) return c;
        return nullptr;
    }
    // Recognises the loading overlay on the effect layer by its z-order alone.
    static bool overlayUp() {
        for (eng::Node* n : EffectLayer::getInstance()->getChildren())
            if (n->getLocalZOrder() == ScreenManager::kLoadingZ) return true;
        return false;
    }
    // A failed ASSERT here leaves only this helper and the calling test runs on, as with
    // onTitleWithBubble().
    void openPicker() {
        ASSERT_NE(shownBubble(), nullptr);
        host().tap(eng::Host::centreOf(shownBubble()));
        ASSERT_NE(picker(), nullptr);
    }

    LanguagePaoPaoView* bubble = nullptr;
};

TEST_F(LanguageViewTest, BubbleShowsExactlyTheCurrentLanguage) {
    onTitleWithBubble();
    EXPECT_EQ(paopao()->getChildrenCount(), 13u);
    LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_XIBANYAYU);
    // The bubble is told to bring its picture up to date after the language was changed directly
    // through the manager.
    bubble->addAction();
    for (eng::Node* c : paopao()->getChildren()) EXPECT_EQ(c->isVisible(), c->getTag() == 5) << c->getName();
    openPicker();
    // 1 panel + 14 choices + 1 close button = 16; the choices are the thirteen languages and
    // "follow the device".
    EXPECT_EQ(picker()->getUINode()->getChildrenCount(), 16u);  // panel, 14 choices, close
    EXPECT_FALSE(host().logged("missing picture: language/"));
    EXPECT_FALSE(host().logged("missing layout"));
}

TEST_F(LanguageViewTest, TapOnTheBubbleOpensThePickerOnThePopUpLayer) {
    onTitleWithBubble();
    const double t = now();
    openPicker();
    EXPECT_TRUE(audio().effectPlayedSince("doudou.mp3", t));
    EXPECT_NE(picker()->getChildByName("grayLayer"), nullptr);
    EXPECT_EQ(picker()->getSUIListener()->fixedPriority(), -4);
}

TEST_F(LanguageViewTest, TouchThatLeavesTheBubbleOpensNothing) {
    onTitleWithBubble();
    const eng::Vec2 at = eng::Host::centreOf(shownBubble());
    host().press(at);
    // A frame passes between press and release, so the touch begins on the bubble and ends away
    // from it as two separate events.
    host().frame();
    host().release({10, 10});
    host().frame();
    EXPECT_EQ(picker(), nullptr);
}

TEST_F(LanguageViewTest, CloseShutsThePickerWithoutSoundOrSceneChange) {
    onTitleWithBubble();
    openPicker();
    host().frame();
    const double t = now() + 1e-3;  // after the bubble's own sound
    host().tap(eng::Host::centreOf(picker()->getUINode()->getChildByName("close")));
    EXPECT_EQ(picker(), nullptr);
    EXPECT_TRUE(audio().effectsPlayedSince(t).empty());
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_HOME);
}

TEST_F(LanguageViewTest, PickerTakesEveryTouch) {
    onTitleWithBubble();
    openPicker();
    ProbeView* probe = BaseView::createView<ProbeView>();
    MainLayer::getInstance()->getUINode()->addChild(probe);
    // The touch starts away from the choices, yet the view on the main layer must not see it
    // begin, and the picker must stay open.
    host().tap({20, 20});  // outside every choice
    EXPECT_EQ(probe->began, 0);
    EXPECT_NE(picker(), nullptr);
}

TEST_F(LanguageViewTest, ChoosingALanguageSavesItAndRebuildsTheTitle) {
    onTitleWithBubble();
    ASSERT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_YINGYU);  // the device's
    openPicker();
    // Opening the picker plays "doudou.mp3" too. The frame and the small offset move the start of
    // the search past that sound, so the check below can only be met by the choice's own.
    host().frame();
    const double t = now() + 1e-3;  // after the bubble's own sound
    host().tap(eng::Host::centreOf(choice(LANGUAGE_DEYU)));
    EXPECT_TRUE(audio().effectPlayedSince("doudou.mp3", t));
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_DEYU);
    EXPECT_EQ(LanguageManager::getInstance()->getInfo("3_1"), "Das Pony hat Hunger. Lass uns sein Lieblingsfutter kaufen!");
    EXPECT_EQ(eng::KeyValueStore::get().getInt("language", -1), 13);
    EXPECT_TRUE(overlayUp());
    EXPECT_NE(picker(), nullptr);  // it goes with the pop-up layer under the overlay
    // The change happens in two steps: by now the pop-up layer has been cleared, and the further
    // second below gives the new title time to appear.
    host().advance(0.35f);
    EXPECT_EQ(picker(), nullptr);
    host().advance(1.f);
    ASSERT_NE(dynamic_cast<HomeView*>(MainLayer::getInstance()->getUINode()), nullptr);

    addBubble();  // the rebuilt title's bubble speaks the new language
    ASSERT_NE(shownBubble(), nullptr);
    EXPECT_EQ(shownBubble()->getTag(), LANGUAGE_DEYU);
}

TEST_F(LanguageViewTest, FollowTheDeviceAsksTheJavaSideAgain) {
    onTitleWithBubble();
    // Starts from language 11, so that ending on the device's answer, 2, shows a real change both
    // in the manager and in the store.
    LanguageManager::getInstance()->setCurrentLanguage(LANGUAGE_RIYU);
    bubble->addAction();
    openPicker();
    // The device may already have been asked during the boot, so the test compares with the count
    // before the tap instead of expecting a fixed total.
    const size_t asked = java().callCount("getLanguage");
    host().tap(eng::Host::centreOf(choice(LANGUAGE_SYSTEM)));
    EXPECT_EQ(java().callCount("getLanguage"), asked + 1);
    EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), LANGUAGE_YINGYU);
    EXPECT_EQ(eng::KeyValueStore::get().getInt("language", -1), 2);
    EXPECT_TRUE(overlayUp());
    // The rebuild leads back to the same scene, so the overlay is what shows that a change is
    // under way.
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_HOME);
}

}  // namespace
