// The level map as a player uses it: the levels pop in, the map takes no taps until 2.7 s after
// it entered, one tapped level moves the marker there and opens its game 1.5 s later, further
// taps wait for the next visit, and the next visit shows the marker on the level played last.
#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/layout/timeline.h"
#include "engine/ui/picture_item.h"
#include "shell/app/button_layer.h"
#include "shell/app/map_view.h"
#include "shell/app/screen_manager.h"
#include "shell/core/data_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "shell/core/map_manager.h"
#include "shell_session.h"

namespace {

class MapViewTest : public ShellSession {
protected:
    void SetUp() override {
        ShellSession::SetUp();
        answers().splashCloseDelay = std::nullopt;
        bootGame(true);
        ASSERT_TRUE(booted);
    }
    // Enters the map at once (no overlay), so that times count from its entry.
    void enterMap() {
        ScreenManager::getInstance()->changeScene(SCENE_MAP, false);
        entered = now();
        ASSERT_NE(map(), nullptr);
    }
    static MapView* map() { return dynamic_cast<MapView*>(MainLayer::getInstance()->getUINode()); }
    static eng::Node* group(const char* name) { return map()->getUINode()->getChildByName(name); }
    static eng::Node* level(int tag) { return group("shu")->getChildByTag(tag); }
    static eng::Node* plate(int tag) {
        for (eng::Node* c : group("gk")->getChildren())
            if (c->getName() == "step" && c->getTag() == tag) return c;
        return nullptr;
    }
    static eng::Node* marker() { return group("shu")->getChildByName("ren"); }
    void until(double secondsAfterEntry) { host().advance(static_cast<float>(entered + secondsAfterEntry - now())); }
    static int clicksSince(double t) {
        int n = 0;
        for (const std::string& e : audio().effectsPlayedSince(t)) n += e == "click_btn.mp3";
        return n;
    }
    // The games may hold the Next button back until they are done; here it is shown first.
    void tapNext() {
        ButtonLayer::getInstance()->setNextVisible(true, false);
        host().tap(eng::Host::centreOf(ButtonLayer::getInstance()->getNextButton()));
    }
    double entered = 0;
};

TEST_F(MapViewTest, BuildsTheMapAndPopsTheLevelsIn) {
    enterMap();
    MapView* view = map();
    EXPECT_EQ(view->getUIBgNode()->getName(), "ditu_bj");
    EXPECT_EQ(view->getUINode()->getName(), "ditu");
    auto* timeline = dynamic_cast<eng::Timeline*>(view->getUINode()->getActionByTag(1101));
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->isLooping());
    for (int tag = 1; tag <= 7; ++tag) {
        SCOPED_TRACE(tag);
        ASSERT_NE(level(tag), nullptr);
        EXPECT_FLOAT_EQ(level(tag)->getScaleX(), 0.f);
        ASSERT_NE(plate(tag), nullptr);
        EXPECT_FLOAT_EQ(plate(tag)->getScaleX(), 0.f);
        EXPECT_EQ(plate(tag)->getChildByName("yz")->getLocalZOrder(), -1);
    }
    // Path marks named "node" stay as they are.
    for (eng::Node* c : group("shu")->getChildren())
        if (c->getName() == "node") {
            EXPECT_FLOAT_EQ(c->getScaleX(), 1.f);
        }
    // Level t starts to grow at t x 0.2 + 1 s with the pop sound, and is whole 0.5 s later.
    until(1.0 + 0.2 * 3 - 0.05);
    EXPECT_FLOAT_EQ(level(3)->getScaleX(), 0.f);
    EXPECT_GT(level(2)->getScaleX(), 0.f);
    until(2.9 + 0.05);
    for (int tag = 1; tag <= 7; ++tag) {
        EXPECT_NEAR(level(tag)->getScaleX(), 1.f, 1e-4f) << tag;
        EXPECT_NEAR(plate(tag)->getScaleX(), 1.f, 1e-4f) << tag;
    }
    int pops = 0;
    for (const std::string& e : audio().effectsPlayedSince(entered)) pops += e == "daojuchuxian.mp3";
    EXPECT_EQ(pops, 8);  // the seven levels and the marker
}

TEST_F(MapViewTest, TheFirstVisitShowsTheMarkerOnLevelOne) {
    enterMap();
    eng::Node* ren = marker();
    EXPECT_TRUE(ren->isVisible());
    EXPECT_EQ(ren->getAnchorPoint(), eng::Vec2(0.5f, -0.1f));
    EXPECT_EQ(ren->getPosition(),
              eng::Vec2(level(1)->getPositionX(), level(1)->getPositionY() + level(1)->getContentSize().height * 0.5f));
    // It jumps in place: 30 up and back every second.
    const float base = ren->getPositionY();
    until(0.5);
    EXPECT_GT(ren->getPositionY(), base + 20.f);
    until(1.0);
    EXPECT_NEAR(ren->getPositionY(), base, 1e-3f);
}

TEST_F(MapViewTest, TapsAreLockedFromPointTwoToTwoPointSevenSeconds) {
    enterMap();
    eng::TouchListener* listener = map()->getTouchListener();
    ASSERT_NE(listener, nullptr);
    until(0.2 - 1.0 / 60);
    EXPECT_TRUE(listener->isEnabled());
    until(0.2);
    EXPECT_FALSE(listener->isEnabled());
    // Levels 1 and 2 have popped in by 1.9 s, but taps do nothing until 2.7 s.
    for (double at : {1.95, 2.3, 2.6}) {
        until(at);
        host().tap(eng::Host::centreOf(level(1)));
        host().tap(eng::Host::centreOf(plate(2)));
    }
    EXPECT_EQ(clicksSince(entered), 0);
    EXPECT_TRUE(map()->getTapsAllowed());
    until(2.7 - 1.0 / 60);
    EXPECT_FALSE(listener->isEnabled());
    until(2.7);
    EXPECT_TRUE(listener->isEnabled());
    until(2.95);
    host().tap(eng::Host::centreOf(level(2)));
    EXPECT_EQ(clicksSince(entered), 1);
    EXPECT_EQ(MapManager::getInstance()->getCurrentMap(), 2);
}

TEST_F(MapViewTest, EachLevelOpensItsGameOneAndAHalfSecondsAfterTheTap) {
    struct Row {
        int tag;
        bool onPlate;  // tapped on its plate in "gk" rather than on the path
        CURRENTSCENE scene;
    };
    const Row rows[] = {
        {1, false, SCENE_JIUZHI}, {2, true, SCENE_SPA},     {3, false, SCENE_CAIGOU}, {4, true, SCENE_TOUFA},
        {5, false, SCENE_HUAZHUANG}, {6, true, SCENE_MAAN}, {7, false, SCENE_ZHANSHI},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << r.tag);
        EXPECT_EQ(MapView::sceneOfLevel(r.tag), r.scene);
        enterMap();
        until(2.9);
        eng::Node* tapped = r.onPlate ? plate(r.tag) : level(r.tag);
        host().tap(eng::Host::centreOf(tapped));
        const double t = now();
        EXPECT_EQ(clicksSince(t - 2.0 / 60), 1);
        EXPECT_FALSE(map()->getTapsAllowed());
        EXPECT_EQ(map()->getTappedLevel(), r.tag);
        EXPECT_EQ(MapManager::getInstance()->getCurrentMap(), r.tag);
        EXPECT_EQ(DataManager::getInstance()->getLastRoomQXGAME(), r.tag);
        EXPECT_EQ(DataManager::getInstance()->getFirstMapQXGAME(), 0);
        // The marker stands on the top edge of the level.
        eng::Node* at = level(r.tag);
        EXPECT_EQ(marker()->getPosition(),
                  eng::Vec2(at->getPositionX(),
                            at->getPositionY() + (1.f - at->getAnchorPoint().y) * at->getContentSize().height));
        EXPECT_EQ(marker()->getNumberOfRunningActions(), 0u);
        // 0.5 s: the level's cheer; 1.5 s: the game, behind the overlay.
        host().advance(0.5f);
        EXPECT_TRUE(audio().effectPlayedSince("wancheng.mp3", t));
        bool cheer = false;
        for (eng::Node* c : EffectLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c))
                cheer = cheer || p->getFile() == "particle/guanka/particle_guanka.plist";
        EXPECT_TRUE(cheer);
        host().advance(static_cast<float>(t + 1.5 - now()) - 1.f / 60);
        EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_MAP);
        host().frame();
        EXPECT_EQ(ScreenManager::getInstance()->currentScene, r.scene);
        host().advance(3.1f);
    }
    EXPECT_EQ(MapView::sceneOfLevel(0), SCENE_NONE);
    EXPECT_EQ(MapView::sceneOfLevel(8), SCENE_NONE);
}

TEST_F(MapViewTest, OneLevelPerVisit) {
    enterMap();
    until(2.9);
    host().tap(eng::Host::centreOf(level(3)));
    const double t = now();
    host().advance(0.3f);
    host().tap(eng::Host::centreOf(level(5)));
    host().advance(0.5f);
    host().tap(eng::Host::centreOf(plate(6)));
    EXPECT_EQ(clicksSince(t - 2.0 / 60), 1);
    EXPECT_EQ(DataManager::getInstance()->getLastRoomQXGAME(), 3);
    host().advance(1.f);
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_CAIGOU);
}

TEST_F(MapViewTest, ATouchThatEndsOffTheLevelOpensNothing) {
    enterMap();
    until(2.9);
    host().press(eng::Host::centreOf(level(4)));
    host().frame();
    host().moveTo({512, 600});
    host().frame();
    host().release({512, 600});
    host().advance(2.f);
    EXPECT_EQ(clicksSince(entered), 0);
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_MAP);
    EXPECT_TRUE(map()->getTapsAllowed());
    host().tap(eng::Host::centreOf(level(4)));
    EXPECT_EQ(clicksSince(entered), 1);
}

TEST_F(MapViewTest, ComingBackShowsTheMarkerOnTheLevelPlayedLast) {
    // The way a player goes: a level, then Next back to the map behind the overlay.
    enterMap();
    until(2.9);
    host().tap(eng::Host::centreOf(level(3)));
    host().advance(1.6f + 1.3f);
    ASSERT_EQ(ScreenManager::getInstance()->currentScene, SCENE_CAIGOU);
    host().advance(2.f);
    tapNext();
    ASSERT_EQ(ScreenManager::getInstance()->currentScene, SCENE_WEISHI);
    host().advance(3.1f);
    tapNext();
    ASSERT_EQ(ScreenManager::getInstance()->currentScene, SCENE_MAP);
    MapView* view = nullptr;
    for (int i = 0; i < 120 && !view; ++i) {
        frames(1);
        view = map();
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getMarkerLevel(), 3);
    EXPECT_EQ(marker()->getPosition(),
              eng::Vec2(level(3)->getPositionX(), level(3)->getPositionY() + level(3)->getContentSize().height * 0.5f));
    EXPECT_TRUE(view->getTapsAllowed());  // a new visit: taps again
}

}  // namespace
