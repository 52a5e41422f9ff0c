// The item list: entries in cells of the table in "quyu", a tap that chooses an entry (sound,
// squash, one selection mark, the entry's onClick) or goes to its ad lock, the confirm and
// scroll buttons, the slides that switch the list's touches off and on, and the drag-out of an
// entry past its threshold.
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/scripted_java_side.h"
#include "engine/render/sprite.h"
#include "shell/core/data_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/reward_video_manager.h"
#include "toolkit/game_list_view.h"
#include "toolkit_session.h"

namespace {

// The UI node's scale of the test list, so that the scaled rules (the hidden place, the drag-out
// threshold, the table's scale) show.
constexpr float kUiScale = 1.25f;
constexpr const char* kPicture = "toolkit_test/copy_100x100.png";
// An interstitial entry of the lock table (makeup eyebrows, item 3).
constexpr const char* kLockName = "icon_QXGAMEHuaZhuang_meimao";
constexpr int kLockNum = 3;

// The list of the test layout "toolkit_test/list.csb" (see its comment), placed at the window's
// bottom left with the UI node scaled by kUiScale. In window pixels: "quyu" spans x 775..975, y
// 75..575; "btn_ok" is centred on (700, 37.5), "top" on (875, 612.5), "bottom" on (875, 37.5).
class FixtureList : public GameListView {
public:
    void onRun() override {
        eng::Node* ui = ReaderManager::getNodeFromStudio("toolkit_test/list.csb", ALIGN_BOTTOM_LEFT, SCALE_NONE, 1024, 680);
        ui->setScale(kUiScale);
        setUINode(ui);
        addChild(ui);
    }
};

// An entry that records what its list tells it.
class FixtureEntry : public ListIconView {
public:
    void onClick(eng::Vec2 point) override { points.push_back(point); }
    void onClick() override { ++clicks; }
    std::vector<eng::Vec2> points;
    int clicks = 0;
};

// The screen under the list: it claims every touch the list leaves and records its events.
class ListParent : public BaseView {
public:
    bool onTouchBegan(eng::Touch*) override {
        ++touches;
        return true;
    }
    void callback(const std::string& event) override { events.push_back(event); }
    int touches = 0;
    std::vector<std::string> events;
};

struct EntrySpec {
    float scale = 1.f;
    const char* lockName = "icon_test";
    int num = 1;
};

class GameListViewTest : public ToolkitSession {
protected:
    void SetUp() override {
        ToolkitSession::SetUp();
        if (HasFatalFailure()) return;
        eng::Files::get().addAssetRoot(std::string(HC_TEST_DATA_DIR) + "/fixtures");
        parent = showView<ListParent>();
        list = BaseView::createView<FixtureList>();
        parent->addChild(list);
        frames(1);
    }

    // The game's builder: entries of the picture kPicture at the specs' scales, with the
    // turning selection mark, in a vertical list that slides in and sweeps back to its start.
    void build(const std::vector<EntrySpec>& specs, LIST_DIRECTION direction = LIST_VERTICAL) {
        entries.clear();
        std::vector<ListIconView*> made;
        for (const EntrySpec& s : specs) {
            FixtureEntry* e = BaseView::createView<FixtureEntry>();
            e->setIconName(s.lockName);
            e->setIconNum(s.num);
            e->setIconStyle(2);
            e->setListView(list);
            e->addFile(kPicture, s.scale);
            e->setIsClickFlag(1);
            made.push_back(e);
            entries.push_back(e);
        }
        list->addIconView(made, direction);
        list->setListVisible(true);
        list->playEndSlideStart();
    }
    // Six entries, all 128 x 128: cells 160 x 128 in table units, 160 px on screen.
    void buildSix() {
        build(std::vector<EntrySpec>(6));
        seconds(0.6);  // slid in, swept back to the first entries
    }

    static eng::Vec2 centre(const eng::Node* n) { return worldOf(n); }
    static bool marked(const eng::Node* e) { return e->getChildByName("list_yes") != nullptr; }
    int markedCount() const {
        int n = 0;
        for (const FixtureEntry* e : entries) n += marked(e);
        return n;
    }

    ListParent* parent = nullptr;
    FixtureList* list = nullptr;
    std::vector<FixtureEntry*> entries;
};

TEST_F(GameListViewTest, CellSizesForShortAndTallEntries) {
    // Entry sizes 1.28 x 100 x scale: 64 (short), 160 (tall), 128.
    build({{0.5f}, {1.25f}, {1.f}});
    EXPECT_EQ(list->getIconSize(0), eng::Size(160, 100));  // as wide as "quyu", at least 100 high
    EXPECT_EQ(list->getIconSize(1), eng::Size(160, 160));
    EXPECT_EQ(list->getIconSize(2), eng::Size(160, 128));
    EXPECT_EQ(list->getIconSize(3), eng::Size(0, 0));
    EXPECT_EQ(entries[0]->getContentSize(), eng::Size(64, 64));
    // A second picture on an entry leaves its size.
    entries[2]->addFile(kPicture, 2.f);
    EXPECT_EQ(entries[2]->getContentSize(), eng::Size(128, 128));

    eng::TableView* table = list->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getParent(), list->getUINode()->getChildByName("quyu"));
    EXPECT_FLOAT_EQ(table->getParent()->getScaleX(), 1.f / kUiScale);
    EXPECT_FLOAT_EQ(table->getScaleX(), kUiScale);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        eng::TableCell* cell = table->cellAtIndex(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getContentSize(), list->getIconSize(i));
        EXPECT_EQ(entries[i]->getParent(), cell);
        EXPECT_NEAR_VEC(entries[i]->getPosition(), 80.f, cell->getContentSize().height / 2);
    }

    // Horizontal: at least 100 wide, as high as "quyu".
    build({{0.5f}, {1.25f}}, LIST_HORIZONTAL);
    EXPECT_EQ(list->getIconSize(0), eng::Size(100, 400));
    EXPECT_EQ(list->getIconSize(1), eng::Size(160, 400));
}

TEST_F(GameListViewTest, ListSlidesInFromTheScaledBackdropWidthAndSweepsBack) {
    build(std::vector<EntrySpec>(6));
    eng::TableView* table = list->getTable();
    EXPECT_NEAR_VEC(list->getPosition(), 200.f * kUiScale, 0.f);  // hidden to the right
    EXPECT_NEAR_VEC(table->getContentOffset(), 0.f, 0.f);          // at its far end: the last entries
    seconds(0.25);
    EXPECT_NEAR(list->getPositionX(), 125.f, 1.f);
    seconds(0.25);
    EXPECT_NEAR_VEC(list->getPosition(), 0.f, 0.f);
    EXPECT_NEAR_VEC(table->getContentOffset(), 0.f, 400.f - 6 * 128.f);  // back at the first entries

    list->setListVisible(false);
    seconds(0.6);
    EXPECT_NEAR_VEC(list->getPosition(), 250.f, 0.f);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(GameListViewTest, ATapChoosesTheEntryAndMarksItAlone) {
    buildSix();
    const double t = now();
    const eng::Vec2 at = centre(entries[1]);
    host().tap(at);
    EXPECT_EQ(entries[1]->clicks, 1);
    ASSERT_EQ(entries[1]->points.size(), 1u);
    EXPECT_NEAR_VEC(entries[1]->points[0], at.x, at.y);  // the release point
    EXPECT_EQ(playedSince("doudou.mp3", t), 1);
    EXPECT_EQ(parent->touches, 0);  // the list took the touch
    EXPECT_TRUE(marked(entries[1]));
    EXPECT_EQ(markedCount(), 1);
    seconds(0.1);  // the squash: to (1.1, 0.7) in 0.1 s, then (0.9, 1.1), then (1, 1)
    EXPECT_NEAR(entries[1]->getScaleX(), 1.1f, 0.02f);
    EXPECT_NEAR(entries[1]->getScaleY(), 0.7f, 0.02f);
    seconds(0.2);
    EXPECT_NEAR_VEC(eng::Vec2(entries[1]->getScaleX(), entries[1]->getScaleY()), 1.f, 1.f);

    // The turning mark: 180 degrees after 2 s, below the picture, at the entry's centre.
    eng::Node* mark = entries[1]->getChildByName("list_yes");
    EXPECT_EQ(mark->getLocalZOrder(), -1);
    EXPECT_NEAR_VEC(mark->getPosition(), 64.f, 64.f);
    seconds(1.7);
    EXPECT_NEAR(mark->getRotation(), 180.f, 2.f);

    // Another entry takes the mark; the same entry again gets a new one.
    host().tap(centre(entries[2]));
    EXPECT_FALSE(marked(entries[1]));
    EXPECT_TRUE(marked(entries[2]));
    EXPECT_EQ(markedCount(), 1);
    seconds(1.0);
    ASSERT_TRUE(marked(entries[2]));
    EXPECT_NEAR(entries[2]->getChildByName("list_yes")->getRotation(), 90.f, 2.f);
    host().tap(centre(entries[2]));
    EXPECT_EQ(entries[2]->clicks, 2);
    EXPECT_EQ(markedCount(), 1);
    EXPECT_NEAR(entries[2]->getChildByName("list_yes")->getRotation(), 0.f, 2.f);  // a new mark

    // Flag 2: the edge mark at the middle of the bottom edge; other flags: none.
    entries[0]->setIsClickFlag(2);
    host().tap(centre(entries[0]));
    mark = entries[0]->getChildByName("list_yes");
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR_VEC(mark->getAnchorPoint(), 0.5f, 0.f);
    EXPECT_NEAR_VEC(mark->getPosition(), 64.f, 0.f);
    EXPECT_EQ(markedCount(), 1);
    entries[1]->setIsClickFlag(0);
    host().tap(centre(entries[1]));
    EXPECT_EQ(entries[1]->clicks, 2);
    EXPECT_EQ(markedCount(), 0);
}

TEST_F(GameListViewTest, DisabledAndLockedEntriesNeverReachOnClick) {
    build({{1.f, "icon_test", 1}, {1.f, kLockName, kLockNum}, {1.f, "icon_test", 2}});
    seconds(0.6);
    FixtureEntry* disabled = entries[0];
    FixtureEntry* locked = entries[1];
    disabled->getChildByName("icon")->setOpacity(0);
    EXPECT_NE(locked->getChildByName(RewardVideoManager::kBadgeName), nullptr);
    EXPECT_EQ(disabled->getChildByName(RewardVideoManager::kBadgeName), nullptr);

    auto& java = eng::ScriptedJavaSide::get();
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt == 0 ? "no ad ready" : "an interstitial ready");
        DataManager::getInstance()->setInterstitialSuccess(attempt == 1);
        java.clearCalls();
        const double t = now();
        host().tap(centre(disabled));
        host().tap(centre(locked));
        EXPECT_EQ(disabled->clicks + locked->clicks, 0);
        EXPECT_TRUE(disabled->points.empty() && locked->points.empty());
        EXPECT_EQ(playedSince("doudou.mp3", t), 0);
        EXPECT_EQ(markedCount(), 0);
        EXPECT_EQ(parent->touches, 0);
        // The locked entry's tap goes to its ad: an interstitial once one is ready.
        EXPECT_EQ(java.callCount("showInterstitial"), attempt == 1 ? 1u : 0u);
    }

    // The ad closes completely: 0.2 s later the badge goes and the entry can be chosen.
    java.callNative("ADInterstialManager", "onInterstitialCloseComplete");
    seconds(0.3);
    EXPECT_EQ(locked->getChildByName(RewardVideoManager::kBadgeName), nullptr);
    host().tap(centre(locked));
    EXPECT_EQ(locked->clicks, 1);
    EXPECT_TRUE(marked(locked));
}

TEST_F(GameListViewTest, NoTouchesFromTheStartOfASlideOutToTheEndOfASlideIn) {
    buildSix();
    FixtureEntry* e = entries[1];
    eng::TableView* table = list->getTable();
    const eng::Vec2 offset = table->getContentOffset();

    list->setListVisible(false);
    host().tap(centre(e));  // still in place during the 0.1 s wait
    EXPECT_EQ(e->clicks, 0);
    EXPECT_EQ(parent->touches, 1);  // the touch went to the screen below
    host().drag(centre(e), centre(e) + eng::Vec2(0, 150));  // no scrolling either
    EXPECT_NEAR_VEC(table->getContentOffset(), offset.x, offset.y);
    seconds(0.6);

    list->setListVisible(true);
    seconds(0.25);  // half way in
    host().tap(centre(e));
    EXPECT_EQ(e->clicks, 0);
    seconds(0.25);  // the slide-in ends: the list takes touches again
    host().tap(centre(e));
    EXPECT_EQ(e->clicks, 1);
    const int below = parent->touches;
    host().drag(centre(entries[2]), centre(entries[2]) + eng::Vec2(0, 100));
    EXPECT_NEAR(table->getContentOffset().y, offset.y + 100.f / kUiScale, 0.5f);  // it scrolls
    EXPECT_EQ(parent->touches, below);
}

TEST_F(GameListViewTest, ConfirmButtonSlidesTheListOutAndReportsOnce) {
    buildSix();
    eng::Node* ok = list->getUINode()->getChildByName("btn_ok");
    const eng::Vec2 at = centre(ok);
    const double t = now();
    host().tap(at);
    EXPECT_EQ(playedSince("duigou.mp3", t), 1);
    EXPECT_EQ(parent->events, std::vector<std::string>{"game_listview_btn_ok"});
    EXPECT_EQ(ok->getOpacity(), 254);
    host().tap(at);  // while it shrinks: nothing on the button
    EXPECT_EQ(parent->events.size(), 1u);
    EXPECT_EQ(playedSince("duigou.mp3", t), 1);
    seconds(0.6);
    EXPECT_FALSE(ok->isVisible());
    EXPECT_EQ(ok->getOpacity(), 0);
    EXPECT_FALSE(list->isVisible());
    EXPECT_NEAR_VEC(list->getPosition(), 250.f, 0.f);
}

TEST_F(GameListViewTest, ScrollButtonsGlideToTheEndsAndHoldTheWholeTouch) {
    buildSix();
    eng::TableView* table = list->getTable();
    const float first = 400.f - 6 * 128.f;  // min offset: the first entries
    eng::Node* bottom = list->getUINode()->getChildByName("bottom");
    eng::Node* top = list->getUINode()->getChildByName("top");

    host().press(centre(bottom));
    frames(1);
    seconds(0.5);
    EXPECT_NEAR(table->getContentOffset().y, 0.f, 0.01f);  // the last entries
    host().moveTo(centre(bottom) + eng::Vec2(0, 300));  // a long move of the same touch: ignored
    frames(1);
    host().release(centre(bottom) + eng::Vec2(0, 300));
    frames(1);
    EXPECT_NEAR(table->getContentOffset().y, 0.f, 0.01f);

    host().tap(centre(top));
    seconds(0.5);
    EXPECT_NEAR(table->getContentOffset().y, first, 0.01f);
    EXPECT_EQ(parent->touches, 0);
}

TEST_F(GameListViewTest, DragOutStartsPastSixtyTimesTheUiScaleAcrossTheList) {
    struct Case {
        const char* name;
        float across;  // window pixels, sideways from the touch-down
        int entry;     // 0 plain, 1 locked, 2 icon number -1, 3 disabled
        bool drags;
    } cases[] = {
        {"at the threshold", 60.f * kUiScale, 0, false},
        {"just past it", 60.f * kUiScale + 1.f, 0, true},
        {"locked", 100.f, 1, false},
        {"negative icon number", 100.f, 2, false},
        {"disabled", 100.f, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build({{1.f, "icon_test", 1}, {1.f, kLockName, kLockNum}, {1.f, "icon_test", -1}, {1.f, "icon_test", 2}});
        entries[3]->getChildByName("icon")->setOpacity(0);
        list->setIsDroped(true);
        seconds(0.6);
        FixtureEntry* e = entries[c.entry];
        const eng::Vec2 from = centre(e);
        host().press(from);
        frames(1);
        host().moveTo(from - eng::Vec2(c.across, 0));
        frames(1);
        eng::Node* copy = effects()->getChildByName("drop_view");
        EXPECT_EQ(copy != nullptr, c.drags);
        EXPECT_EQ(list->getDropNode() == e, c.drags);
        if (c.drags) {
            EXPECT_FALSE(e->isVisible());
            seconds(0.5);
            EXPECT_NEAR(copy->getScaleX(), 1.2f, 1e-3f);  // 1.2 x the fitted size
            host().moveTo(from - eng::Vec2(200, 40));
            frames(1);
            EXPECT_NEAR_VEC(copy->getPosition(), from.x - 200, from.y - 40);
        }
        host().release(from - eng::Vec2(200, 40));
        frames(1);
        if (c.drags) {
            EXPECT_FALSE(copy->isVisible());  // it flies back unseen
            seconds(0.3);
            EXPECT_TRUE(e->isVisible());
            EXPECT_EQ(effects()->getChildByName("drop_view"), nullptr);
        }
        EXPECT_EQ(e->clicks, 0);
        seconds(0.2);
    }
}

TEST_F(GameListViewTest, LeavingTheSceneGivesTheEntriesBack) {
    build({{1.f}, {1.f}});
    seconds(0.6);
    eng::RefPtr<FixtureEntry> kept(entries[0]);
    MainLayer::getInstance()->removeAllChildren(true);  // the screen goes, as at a scene change
    frames(2);
    EXPECT_EQ(kept->referenceCount(), 1u);  // only this test's
}

}  // namespace
