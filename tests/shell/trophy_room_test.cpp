// The trophy room as a player would meet it once a game opens a trophy (none does in this
// build, so the tests open one as a game would): the next scene change is held and the trophy
// pop-up shows the new trophy, leading into the room 4 s later; in the room the open trophies
// can be dragged and keep their places across visits and restarts, grey ones do not move, and
// the guide hand shows on trophy 1 only until it has a place.
#include <functional>
#include <string>
#include <vector>

#include "engine/action/instant_actions.h"
#include "engine/fx/particle_system.h"
#include "engine/layout/layout_reader.h"
#include "engine/platform/kv_store.h"
#include "engine/ui/picture_item.h"
#include "shell/app/button_layer.h"
#include "shell/app/map_view.h"
#include "shell/app/screen_manager.h"
#include "shell/app/trophy_open_view.h"
#include "shell/app/trophy_view.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "shell/core/trophy_manager.h"
#include "shell/core/ui_layer.h"
#include "shell_session.h"

namespace {

// The tests open trophies through TrophyManager, move between scenes through ScreenManager, and
// read the result from the views and from the key-value store. Opening a trophy also marks it as
// new; that mark holds a change away from a played scene and brings up a TrophyOpenView on
// UiLayer. Tests that want the room at once therefore clear the mark with setNewOpenTrophy(0)
// before they enter. The helpers look the room and its trophies up on each call, because a scene
// change or a restart replaces them.
class TrophyRoomTest : public ShellSession {
protected:
    void SetUp() override {
        ShellSession::SetUp();
        // A fatal failure inside bootAtLogo() would end just that function; the wrapper ends the
        // set-up too.
        ASSERT_NO_FATAL_FAILURE(bootAtLogo());
    }
    static TrophyManager* trophies() { return TrophyManager::getInstance(); }
    static ScreenManager* screens() { return ScreenManager::getInstance(); }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::get(); }
    // Finds the pop-up by type among UiLayer's children. Null means that none is up, which the
    // tests read as a scene change that was not held.
    static TrophyOpenView* popUp() {
        for (eng::Node* n : UiLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<TrophyOpenView*>(n)) return p;
        return nullptr;
    }
    // The room's (or the pop-up's) child `name` with that tag.
    static eng::Node* child(eng::Node* ui, const char* name, int tag) {
        for (eng::Node* c : ui->getChildren())
            if (c->getName() == name && c->getTag() == tag) return c;
        return nullptr;
    }
    static TrophyView* room() { return showing<TrophyView>(); }
    // To be called while the room is showing, since room() is null otherwise.
    static eng::Node* trophy(int id) { return child(room()->getUINode(), "jiangbei", id); }
    static bool handShown() { return EffectLayer::getInstance()->getChildByName("move_head") != nullptr; }
    // Runs `fn` inside the next frame, as game code runs, so that the trophies' saves of that
    // frame reach the disk in one write (a save between frames is written at once).
    void inFrame(std::function<void()> fn) {
        scene()->runAction(eng::Call::create(std::move(fn)));
        // The action has run by the time this returns, which lets callers capture their locals by
        // reference.
        frames(1);
    }
    // The assertion leaves this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE before
    // they touch the room.
    void enterRoom() {
        inFrame([] { screens()->changeScene(SCENE_TROPHY, false); });
        ASSERT_NE(room(), nullptr);
    }
};

TEST_F(TrophyRoomTest, LayoutsHoldEveryTrophyAndItsGreyStandIn) {
    eng::RefPtr<eng::Node> shelf(eng::LayoutReader::load("6.csb"));
    eng::RefPtr<eng::Node> open(eng::LayoutReader::load("6_open.csb"));
    eng::RefPtr<eng::Node> bg(eng::LayoutReader::load("6_bj.csb"));
    ASSERT_TRUE(shelf && open && bg);
    EXPECT_NE(open->getChildByName("guang"), nullptr);
    for (int id = 1; id <= 9; ++id) {
        for (eng::Node* n : {child(shelf.get(), "jiangbei", id), child(shelf.get(), "jiangbeihui", id),
                             child(open.get(), "jiangbei", id)}) {
            ASSERT_NE(n, nullptr) << id;
            EXPECT_GT(n->getContentSize().width, 0.f) << id;
        }
        const eng::Node* t = child(shelf.get(), "jiangbei", id);
        // Both coordinates must be 0 to count as unplaced, so a layout place such as (0, 300)
        // would be fine.
        EXPECT_FALSE(t->getPositionX() == 0.f && t->getPositionY() == 0.f) << "a place of (0, 0) reads as unplaced";
    }
    EXPECT_FALSE(host().logged("missing"));
}

TEST_F(TrophyRoomTest, AWaitingTrophyHoldsTheNextSceneChangeAndItsPopUpLeadsIntoTheRoom) {
    screens()->changeScene(SCENE_MAP, false);
    host().advance(3.f);  // the map takes taps 2.7 s after it entered
    EXPECT_FALSE(trophies()->getIsNewOpenTrophy());
    EXPECT_EQ(popUp(), nullptr);

    trophies()->openTrophy(2);  // what a game would do
    EXPECT_TRUE(store().getBool("trophy2_open", false));
    eng::Node* level = host().find("shu")->getChildByTag(1);
    host().tap(eng::Host::centreOf(level));
    ASSERT_TRUE(waitFor([] { return popUp() != nullptr; }, 2.f)) << "the level's scene change was not held";
    // The time at which the wait noticed the pop-up, which may be slightly after it appeared. The
    // sound checks below reach back 0.1 s to cover that gap.
    const double shown = now();
    EXPECT_EQ(screens()->currentScene, SCENE_MAP);
    EXPECT_NE(showing<MapView>(), nullptr);
    // The mark is used up once the pop-up is there, so the next scene change finds no trophy
    // waiting.
    EXPECT_EQ(trophies()->getNewOpenTrophy(), 0);
    EXPECT_EQ(playedSince("lingling.mp3", shown - 0.1), 1);
    EXPECT_EQ(playedSince("hecai.mp3", shown - 0.1), 1);

    TrophyOpenView* view = popUp();
    // Holds a reference, so that the view can still be asked for its parent after the pop-up has
    // been taken off.
    eng::RefPtr<TrophyOpenView> keep(view);
    eng::Node* ui = view->getUINode();
    EXPECT_NE(view->getChildByName("grayLayer"), nullptr);
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(child(ui, "jiangbei", id)->isVisible(), id == 2) << id;
    eng::Node* won = child(ui, "jiangbei", 2);
    // The won trophy grows from nothing: scale 0 now, above 0.9 at 0.55 s. The later checks are
    // lower bounds, as the animation may still be running then.
    EXPECT_FLOAT_EQ(won->getScaleX(), 0.f);
    int stars = 0;
    for (eng::Node* c : ui->getChildren())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(c)) {
            ++stars;
            EXPECT_EQ(p->getPosition().x, won->getPosition().x);
        }
    EXPECT_EQ(stars, 1);
    eng::Node* light = ui->getChildByName("guang");
    EXPECT_FALSE(light->isVisible());
    host().advance(0.55f);
    EXPECT_TRUE(light->isVisible());
    EXPECT_GT(light->getRotation(), 90.f);
    EXPECT_GT(won->getScaleX(), 0.9f);

    // While it is up, nothing under it takes a touch: the top buttons stay folded.
    ButtonLayer* buttons = ButtonLayer::getInstance();
    host().tap(eng::Host::centreOf(buttons->getSetOnButton()));
    host().advance(0.5f);
    // The off button stands for the unfolded menu; had the tap got through, it would be visible by
    // now.
    EXPECT_FALSE(buttons->getSetOffButton()->isVisible());

    // Stops 0.05 s short of the lead time, whatever the steps above took. With 4 s of lead and at
    // least 1.05 s already spent, this advances 2.9 s at most; the 0.1 s that follows then crosses
    // the moment of the change.
    host().advance(static_cast<float>(shown + TrophyOpenView::kLeadSeconds - now()) - 0.05f);
    EXPECT_EQ(screens()->currentScene, SCENE_MAP);
    host().advance(0.1f);
    EXPECT_EQ(screens()->currentScene, SCENE_TROPHY);
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(view->getParent(), nullptr);
    // Each id shows one of its pair: the trophy when open, the grey one when not.
    EXPECT_TRUE(trophy(2)->isVisible());
    EXPECT_FALSE(child(room()->getUINode(), "jiangbeihui", 2)->isVisible());
    EXPECT_FALSE(trophy(1)->isVisible());
    EXPECT_TRUE(child(room()->getUINode(), "jiangbeihui", 1)->isVisible());
}

// The hold depends on the scene being left. Leaving the logo or the home scene passes, and so does
// going from the map to the room; going from the map into a level, or from a level back to the
// map, waits.
TEST_F(TrophyRoomTest, OnlyChangesAwayFromAPlayedSceneWait) {
    struct Case {
        CURRENTSCENE from;
        CURRENTSCENE to;
        bool held;
    };
    const Case cases[] = {
        {SCENE_LOGO, SCENE_HOME, false}, {SCENE_HOME, SCENE_MAP, false}, {SCENE_MAP, SCENE_TROPHY, false},
        {SCENE_MAP, SCENE_JIUZHI, true},  {SCENE_SPA, SCENE_MAP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        screens()->changeScene(c.from, false);
        frames(1);
        // Set after the starting scene is reached, so that the move there is not the one held. The
        // mark alone is enough; trophy 4 is never opened.
        trophies()->setNewOpenTrophy(4);
        screens()->changeScene(c.to, false);
        EXPECT_EQ(screens()->currentScene, c.held ? c.from : c.to);
        EXPECT_EQ(popUp() != nullptr, c.held);
        // Pop-up and mark are both cleared, so that the next case's move to its own starting scene
        // cannot be held.
        UiLayer::getInstance()->removeAllChildren(true);
        trophies()->setNewOpenTrophy(0);
    }
}

TEST_F(TrophyRoomTest, ADraggedTrophyKeepsItsPlaceAfterLeavingTheRoomAndARestart) {
    inFrame([] {
        trophies()->openTrophy(1);
        trophies()->openTrophy(3);
        trophies()->setNewOpenTrophy(0);  // its pop-up was shown
    });
    ASSERT_NO_FATAL_FAILURE(enterRoom());
    const eng::Vec2 start = trophy(1)->getPosition();
    const eng::Vec2 third = trophy(3)->getPosition();
    // Entering the room stores the layout's place for an open trophy that had none. The default of
    // -1 makes a missing key fail, where 0 could pass for a stored value.
    EXPECT_EQ(store().getInt("trophy1_x", -1), static_cast<int>(start.x));  // the layout's place, stored
    EXPECT_EQ(store().getInt("trophy3_y", -1), static_cast<int>(third.y));
    // The hand shows although a place has just been stored, so on this visit it goes by what was
    // there before the room filled it in.
    EXPECT_TRUE(handShown());

    const eng::Vec2 from = eng::Host::centreOf(trophy(1));
    host().press(from);
    frames(1);
    EXPECT_FALSE(handShown());
    // Raised to 100 while held, so that it is drawn over its neighbours, and back to 1 on release.
    EXPECT_EQ(trophy(1)->getLocalZOrder(), 100);
    // Six steps of (25, -10) end at (150, -60), the point of the release below, so letting go adds
    // no further movement.
    for (int i = 1; i <= 6; ++i) {
        host().moveTo({from.x + 25.f * i, from.y - 10.f * i});
        frames(1);
    }
    host().release({from.x + 150.f, from.y - 60.f});
    frames(1);
    EXPECT_EQ(trophy(1)->getLocalZOrder(), 1);
    const eng::Vec2 placed{start.x + 150.f, start.y - 60.f};
    EXPECT_FLOAT_EQ(trophy(1)->getPositionX(), placed.x);
    EXPECT_FLOAT_EQ(trophy(1)->getPositionY(), placed.y);
    EXPECT_EQ(store().getInt("trophy1_x", -1), static_cast<int>(placed.x));
    EXPECT_EQ(store().getInt("trophy1_y", -1), static_cast<int>(placed.y));

    // Out by the map button and back in; then after a restart.
    ButtonLayer* buttons = ButtonLayer::getInstance();
    host().advance(0.5f);  // the top buttons' fold-in after the scene change
    host().tap(eng::Host::centreOf(buttons->getMapButton()));
    ASSERT_TRUE(waitFor([] { return showing<MapView>() != nullptr; }, 3.f));
    ASSERT_NO_FATAL_FAILURE(enterRoom());
    // The same checks run twice. The first pass follows a trip to the map; the second follows a
    // restart, where the places can come from the store alone.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit ? "after a restart" : "second visit");
        // Places are stored as whole numbers, so these comparisons with the positions from before
        // count on layout places without a fraction.
        EXPECT_FLOAT_EQ(trophy(1)->getPositionX(), placed.x);
        EXPECT_FLOAT_EQ(trophy(1)->getPositionY(), placed.y);
        EXPECT_FLOAT_EQ(trophy(3)->getPositionX(), third.x);
        EXPECT_TRUE(trophy(3)->isVisible());
        EXPECT_FALSE(trophy(2)->isVisible());
        EXPECT_FALSE(handShown());
        if (visit == 0) {
            ASSERT_TRUE(host().restart());
            frames(1);
            ASSERT_NO_FATAL_FAILURE(enterRoom());
        }
    }
}

TEST_F(TrophyRoomTest, AGreyTrophyDoesNotDrag) {
    inFrame([] {
        // Trophy 1 is opened so that the guide hand is up; the last check needs it there to see
        // that it stays.
        trophies()->openTrophy(1);
        trophies()->setNewOpenTrophy(0);
    });
    ASSERT_NO_FATAL_FAILURE(enterRoom());
    eng::Node* grey = child(room()->getUINode(), "jiangbeihui", 5);
    ASSERT_TRUE(grey->isVisible());
    EXPECT_FALSE(trophy(5)->isVisible());
    const eng::Vec2 greyAt = grey->getPosition();
    // The hidden coloured trophy is watched along with the grey one, as a drag must not pick up a
    // trophy that is not showing.
    const eng::Vec2 hidden = trophy(5)->getPosition();
    host().drag(eng::Host::centreOf(grey), eng::Host::centreOf(grey) + eng::Vec2{120.f, 80.f});
    EXPECT_EQ(grey->getPosition().x, greyAt.x);
    EXPECT_EQ(trophy(5)->getPosition().x, hidden.x);
    EXPECT_EQ(trophy(5)->getPosition().y, hidden.y);
    const TROPHY_TYPE stored = trophies()->getTrophy(5);
    // A closed trophy keeps (0, 0) even after the room was entered, unlike an open one, which is
    // given the layout's place.
    EXPECT_EQ(stored.x, 0);
    EXPECT_EQ(stored.y, 0);
    EXPECT_TRUE(handShown());  // a touch that took no trophy leaves the hand
}

TEST_F(TrophyRoomTest, TheGuideHandShowsOnTrophyOneWithoutAPlaceOnly) {
    struct Case {
        const char* what;
        std::vector<int> open;
        bool placedOne;
        bool hand;
    };
    const std::vector<Case> cases = {
        {"trophy 1 open, no place", {1}, false, true},
        {"trophy 1 open with a place", {1}, true, false},
        {"only others open, no places", {2, 7}, false, false},
        {"nothing open", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inFrame([&c] {
            // Works through the reference, so the manager's own entries are wiped: the id stays,
            // place and open flag go. Otherwise the place stored in one case would hide the hand
            // in the next.
            for (TROPHY_TYPE& t : trophies()->getTrophyList()) t = TROPHY_TYPE{t.id, 0, 0, false};
            for (int id : c.open) trophies()->openTrophy(id);
            trophies()->setNewOpenTrophy(0);
            // Set before the room is entered, since that is when the room settles where trophy 1
            // stands and whether the hand shows.
            if (c.placedOne) trophies()->changeTrophyPosition(1, 500, 300);
        });
        ASSERT_NO_FATAL_FAILURE(enterRoom());
        EXPECT_EQ(handShown(), c.hand);
        if (c.placedOne) {
            // Shows that the room took the given 500 and did not put the layout's place over it.
            EXPECT_FLOAT_EQ(trophy(1)->getPositionX(), 500.f);
        }
    }
}

}  // namespace
