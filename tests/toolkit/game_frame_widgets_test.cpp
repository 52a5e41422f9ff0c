// The game frame widgets on a game view, driven by taps and time as a timed or counted mini-game
// would use them: start sign, countdown, clock, the two progress bars and the two end panels.
//
//   stage (GameStage on MainLayer: counts the touches it is asked for, records the events)
//     widget
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/loading_bar.h"
#include "toolkit/game_action_view.h"
#include "toolkit/game_end_view.h"
#include "toolkit/game_loading_bar_view.h"
#include "toolkit/game_start_view.h"
#include "toolkit/game_time_view.h"
#include "game_stage.h"
#include "toolkit_session.h"

namespace {


class GameFrameTest : public ToolkitSession {
protected:
    void SetUp() override {
        ToolkitSession::SetUp();
        stage = showView<GameStage>();
        frames(1);
    }
    // Drops the held widgets before the base class tears the session down, so that they are
    // released while it still stands.
    void TearDown() override {
        kept.clear();
        ToolkitSession::TearDown();
    }
    template <class W>
    W* add() {
        // The widget goes into `kept`, so a test can still ask for its parent after it has removed
        // itself. `start` is reset here too: eventAt counts from the latest widget added, not from
        // the start of the test.
        W* w = BaseView::createView<W>();
        kept.push_back(w);
        stage->addChild(w);
        start = now();
        return w;
    }
    std::vector<std::string> events() const { return stage->events(); }
    // Seconds from the widget's creation to its first event of that name; -1 when none came.
    double eventAt(const std::string& name) const {
        // Events stay in the list when another widget is added, so a loop that checks events
        // clears `received` first. Otherwise the first match could be older than `start` and give
        // a negative time.
        for (const auto& e : stage->received)
            if (e.first == name) return e.second - start;
        return -1;
    }
    // Walks down a path of child names from the view's UI node: "start/daban" looks up "start",
    // then "daban" inside it. A missing name ends the walk with null. The view must be a BaseView,
    // as the cast is not checked.
    static eng::Node* child(eng::Node* view, const std::string& path) {
        eng::Node* n = static_cast<BaseView*>(view)->getUINode();
        size_t from = 0;
        while (n && from <= path.size()) {
            const size_t slash = path.find('/', from);
            n = n->getChildByName(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return n;
    }
    void tap(eng::Node* n) { host().tap(eng::Host::centreOf(n)); }

    GameStage* stage = nullptr;
    double start = 0;
    std::vector<eng::RefPtr<eng::Node>> kept;  // widgets asked about after they removed themselves
};

constexpr double kFrame = 1.0 / 60;

TEST_F(GameFrameTest, TheStartSignOpensAfterItsEntryAndSendsGameStartOnce) {
    auto* sign = add<GameStartView>();
    eng::Node* board = child(sign, "start");
    seconds(0.6);  // arrived, still turning: the gate is shut
    tap(board);
    EXPECT_FALSE(sign->isTapOpen());
    seconds(0.5);
    ASSERT_TRUE(sign->isTapOpen());
    EXPECT_EQ(stage->touches, 1);  // the sign never takes a touch
    const double tapped = now() - start;
    tap(board);
    EXPECT_EQ(stage->touches, 2);
    EXPECT_FALSE(sign->isTapOpen());
    tap(board);  // after the first tap: nothing more
    seconds(0.55);  // the board turns from 0.3 s to 0.6 s after the tap
    EXPECT_FLOAT_EQ(child(sign, "start/daban")->getRotation(), 18.63f);
    ASSERT_TRUE(waitFor([&] { return !stage->received.empty(); }, 1.f));
    EXPECT_NEAR(eventAt("game_start") - tapped, 1.1, 3 * kFrame);
    EXPECT_EQ(sign->getParent(), nullptr);
    // Waits on, so that a second game_start caused by the extra tap would be caught.
    seconds(1);
    EXPECT_EQ(events(), std::vector<std::string>{"game_start"});
}

TEST_F(GameFrameTest, TheCountdownSwallowsTouchesAndEndsAfterThreeTwoOne) {
    const double t0 = now();
    auto* countdown = add<GameActionView>();
    EXPECT_FALSE(child(countdown, "yinying/title")->isVisible());
    eng::Node* three = child(countdown, "yinying/action/3");
    eng::Node* one = child(countdown, "yinying/action/1");
    seconds(0.6);
    EXPECT_GT(three->getOpacity(), 0);  // "3" fades in from 0.35 s
    EXPECT_EQ(one->getOpacity(), 0);
    // Taps in the middle and near a corner, so the count of 0 shows that touches are taken away
    // from the digits as well as over them.
    for (int i = 0; i < 3; ++i) {
        host().tap({512, 340});
        host().tap({20, 20});
    }
    EXPECT_EQ(stage->touches, 0);
    ASSERT_TRUE(waitFor([&] { return !stage->received.empty(); }, 4.f));
    EXPECT_NEAR(eventAt("game_action_over"), 3.8, 3 * kFrame);  // the end at 3.35 s, then the 0.45 s fade
    EXPECT_EQ(countdown->getParent(), nullptr);
    EXPECT_EQ(playedSince("Brackenmere/daojishi.mp3", t0), 4);
    EXPECT_EQ(playedSince("Brackenmere/action.mp3", t0), 1);
    host().tap({512, 340});
    EXPECT_EQ(stage->touches, 1);
}

TEST_F(GameFrameTest, TheClockTimesOutAfterItsEntryAndItsTimeAndStopsOnce) {
    auto* clock = add<GameTimeView>();
    EXPECT_EQ(clock->getName(), "game_time");
    clock->setTotalTime(2.f);
    eng::Node* hand = child(clock, "biao/zhen");
    seconds(1.5);  // 0.5 s entry, then half of the 2 s turn
    // Half of the 2 s turn is 180 degrees. The hand moves 3 degrees a frame (360 / 120), so the
    // tolerance is two frames.
    EXPECT_NEAR(hand->getRotation(), 180, 6);
    ASSERT_TRUE(waitFor([&] { return !stage->received.empty(); }, 2.f));
    EXPECT_NEAR(eventAt("game_time_timeout"), 2.5, 3 * kFrame);
    EXPECT_TRUE(clock->isStopped());
    clock->stop_time();  // after the timeout: nothing more
    seconds(0.55);
    EXPECT_EQ(clock->getParent(), nullptr);
    EXPECT_EQ(events(), std::vector<std::string>{"game_time_timeout"});

    // A game that finishes early stops the clock: no timeout, and a second stop does nothing.
    auto* early = add<GameTimeView>();
    early->setTotalTime(1.f);
    // Stopped 0.3 s into its 1 s turn; left alone, it would time out 1.5 s after its creation.
    seconds(0.8);
    early->stop_time();
    early->stop_time();
    seconds(0.3);
    EXPECT_NE(early->getParent(), nullptr);  // shrinking
    seconds(0.3);
    EXPECT_EQ(early->getParent(), nullptr);
    // Runs to 2.9 s after creation, well past that point. The list still holds the first clock's
    // timeout and nothing new.
    seconds(1.5);
    EXPECT_EQ(events(), std::vector<std::string>{"game_time_timeout"});
}

TEST_F(GameFrameTest, TheClockFaceFollowsTheFinger) {
    auto* clock = add<GameTimeView>();
    // Long enough that the clock can't time out while the face is being dragged.
    clock->setTotalTime(10.f);
    seconds(0.6);
    eng::Node* face = child(clock, "biao");
    host().press(eng::Host::centreOf(face));
    frames(1);
    EXPECT_FLOAT_EQ(face->getScaleX(), 1.1f);
    host().moveTo({300, 200});
    frames(1);
    EXPECT_NEAR(worldOf(face).x, 300, 0.01);
    EXPECT_NEAR(worldOf(face).y, 200, 0.01);
    host().release({300, 200});
    frames(1);
    EXPECT_FLOAT_EQ(face->getScaleX(), 1.f);
    EXPECT_EQ(stage->touches, 0);
    host().tap({20, 20});  // off the face: not taken
    EXPECT_EQ(stage->touches, 1);
}

TEST_F(GameFrameTest, BarsCountUpAndDownAndReportTheirEndOnce) {
    struct Step {
        int delta;
        float percent;       // the bar afterwards
        const char* event;   // sent by this step, or null
    };
    struct Case {
        const char* what;
        int mode, total, count;
        std::vector<Step> steps;
    };
    // The bar shows count / total, held within 0 to 100: 2 of 5 is 40, 7 of 5 is 100. The count
    // itself may go below zero: 3 - 5 = -2 shows 0 without an event, and + 2 brings it to exactly
    // 0, which sends loading_null. In the last row 2147483000 + 2000 is 1353 past the int limit;
    // the count stops at the limit, which equals the total, so the bar is full.
    const std::vector<Case> cases = {
        {"up, with an overshoot", 0, 5, 0, {{2, 40, nullptr}, {2, 80, nullptr}, {3, 100, "loading_full"}, {1, 100, nullptr}}},
        {"down to zero", 1, 4, 4, {{-1, 75, nullptr}, {-2, 25, nullptr}, {-1, 0, "loading_null"}, {-1, 0, nullptr}}},
        {"down past zero: only exactly zero ends", 1, 4, 3, {{-5, 0, nullptr}, {2, 0, "loading_null"}}},
        {"no total: nothing to count", 0, 0, 0, {{1, 0, nullptr}, {5, 0, nullptr}}},
        {"a count near the int limit saturates", 0, 2147483647, 2147483000, {{2000, 100, "loading_full"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage->received.clear();
        auto* bar = add<GameLoadingBarView>();
        EXPECT_EQ(bar->getName(), "game_loading");
        // Mode 0 counts up to the total, mode 1 down to zero. Mode, total and starting count are
        // all set before the first addCount.
        bar->setCountMode(c.mode);
        bar->setTotalCount(c.total);
        bar->setCount(c.count);
        std::vector<std::string> expected;
        for (const Step& s : c.steps) {
            bar->addCount(s.delta);
            if (s.event) expected.push_back(s.event);
            // Compares the whole list after each step, so an event sent twice, early or late fails
            // at the step that caused it.
            EXPECT_EQ(events(), expected) << "after " << s.delta;
            EXPECT_NEAR(bar->getBar()->getPercent(), s.percent, 1e-3) << "after " << s.delta;
        }
        // No end was reached: the bar keeps its name and stays, so the test removes it by hand.
        if (expected.empty()) {
            EXPECT_EQ(bar->getName(), "game_loading");
            bar->removeFromParent();
            continue;
        }
        // The name has changed while the bar is still sliding out, so a search for "game_loading"
        // no longer finds a bar that has ended.
        EXPECT_EQ(bar->getName(), "remove_loading");
        eng::Node* frame = child(bar, "jdt");
        const float x = frame->getPositionX();
        seconds(0.15);
        EXPECT_NEAR(frame->getPositionX(), x + 100, 10);  // half of (200, 0)
        seconds(0.2);
        EXPECT_EQ(bar->getParent(), nullptr);
    }
}

TEST_F(GameFrameTest, TheBottomRightDecorationClimbsAndTheTopBarLeavesUpwards) {
    auto* bar = add<GameLoadingBarView>();
    bar->setTotalCount(4);
    bar->addCount(1);
    eng::Node* decoration = child(bar, "jdt/zhuangshi");
    EXPECT_NEAR(decoration->getPositionY(), child(bar, "jdt")->getContentSize().height * 0.25f, 1e-3);

    auto* top = add<GameLoadingBarTCView>();
    top->setTotalCount(2);
    eng::Node* topDecoration = child(top, "jdt/zhuangshi");
    const eng::Vec2 at = topDecoration->getPosition();
    top->addCount(1);
    EXPECT_EQ(topDecoration->getPosition(), at);  // only the bottom-right one climbs
    EXPECT_NEAR(top->getBar()->getPercent(), 50, 1e-3);
    eng::Node* frame = child(top, "jdt");
    const eng::Vec2 from = frame->getPosition();
    // 2 of 2 ends the count and starts the way out: up by 400 in 0.3 s, where the bottom-right bar
    // moves sideways by 200.
    top->addCount(1);
    seconds(0.3);
    EXPECT_NEAR(frame->getPositionY(), from.y + 400, 8);
    EXPECT_EQ(eventAt("loading_full") >= 0, true);
}

TEST_F(GameFrameTest, TheDecorationPictureFollowsTheTagTable) {
    struct Case {
        int tag;
        const char* bottomRight;  // picture afterwards, or "hidden"
        const char* topCentre;
    };
    // Tags 0 to 2 have an effect of their own; 3 and 7 have none and leave the pictures as they
    // were. Tag 0 hides the decoration on the bottom-right bar but leaves it shown on the top one.
    const Case cases[] = {
        {0, "hidden", "wkj_gou2/1/wkj_jdt1.png"},
        {1, "wkj_mao2/wkj_xingjdt1.png", "wkj_mao2/wkj_xingjdt1.png"},
        {2, "wkj_mao2/wkj_yujdt1.png", "wkj_mao2/wkj_yujdt1.png"},
        {3, "wkj_mao2/wkj_xingjdt1.png", "wkj_gou2/1/wkj_jdt1.png"},  // the layouts' own pictures
        {7, "wkj_mao2/wkj_xingjdt1.png", "wkj_gou2/1/wkj_jdt1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        auto* bar = add<GameLoadingBarView>();
        bar->setTotalCount(2);
        // 1 of 2 first lifts the decoration to half the frame's height, so the y of 0 below shows
        // that setting a tag puts it back, even a tag without a picture of its own.
        bar->addCount(1);
        bar->setZhuangShiTextureWithTag(c.tag);
        auto* decoration = static_cast<eng::Sprite*>(child(bar, "jdt/zhuangshi"));
        EXPECT_FLOAT_EQ(decoration->getPositionY(), 0.f);
        if (std::string(c.bottomRight) == "hidden")
            EXPECT_FALSE(decoration->isVisible());
        else
            EXPECT_EQ(decoration->fileName(), c.bottomRight);
        // Tag 2 also moves the whole frame, to x 825 instead of 960.
        EXPECT_FLOAT_EQ(child(bar, "jdt")->getPositionX(), c.tag == 2 ? 825.f : 960.f);

        auto* top = add<GameLoadingBarTCView>();
        top->setZhuangShiTextureWithTag(c.tag);
        auto* topDecoration = static_cast<eng::Sprite*>(child(top, "jdt/zhuangshi"));
        EXPECT_TRUE(topDecoration->isVisible());
        EXPECT_EQ(topDecoration->fileName(), c.topCentre);
        bar->removeFromParent();
        top->removeFromParent();
    }
}

TEST_F(GameFrameTest, EndPanelsCloseOnTheirButtonAfterTheGateAndReportOnce) {
    struct Case {
        bool success;
        const char* event;
        double eventAfter;  // seconds from the close tap
        const char* sound;
    };
    // The win is reported at the close tap itself, the other end 0.85 s later, when its panel
    // leaves. So the stage hears game_win while the panel is still on screen.
    const Case cases[] = {{true, "game_win", 0, "Brackenmere/renrenhappy.mp3"},
                          {false, "game_default", 0.85, "Brackenmere/default.mp3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        stage->received.clear();
        stage->touches = 0;
        const double t0 = now();
        // The two add calls return different pointer types, which ?: can't combine. One is cast to
        // the common base, and the other then converts by itself.
        GameEndView* panel = c.success ? static_cast<GameEndView*>(add<GameWinView>()) : add<GameDefaultView>();
        EXPECT_EQ(playedSince(c.sound, t0), 1);
        EXPECT_FALSE(child(panel, c.success ? "root/default" : "root/success")->isVisible());
        eng::Node* close = child(panel, "root/close");
        EXPECT_FALSE(close->isVisible());
        seconds(0.3);
        host().tap({512, 150});  // where the button will be: the gate is shut
        EXPECT_FALSE(panel->isTapOpen());
        seconds(0.5);
        ASSERT_TRUE(panel->isTapOpen());
        EXPECT_TRUE(close->isVisible());
        // A miss must neither close the panel nor shut the gate, or the tap on the button that
        // follows would be ignored.
        host().tap(eng::Host::centreOf(close) + eng::Vec2{80, 0});  // outside the radius of 50
        EXPECT_TRUE(panel->isTapOpen());
        const double tapped = now() - start;
        host().tap(eng::Host::centreOf(close));
        EXPECT_FALSE(panel->isTapOpen());
        host().tap(eng::Host::centreOf(close));  // closing: nothing more
        ASSERT_TRUE(waitFor([&] { return !stage->received.empty(); }, 1.f));
        EXPECT_NEAR(eventAt(c.event) - tapped, c.eventAfter, 3 * kFrame);
        ASSERT_TRUE(waitFor([&] { return panel->getParent() == nullptr; }, 1.f));
        // Both panels are gone 0.85 s after the tap, though their events come at different times.
        EXPECT_NEAR(now() - start - tapped, 0.85, 3 * kFrame);
        EXPECT_EQ(events(), std::vector<std::string>{c.event});
        EXPECT_EQ(stage->touches, 0);  // the panel takes every touch
    }
}

}  // namespace
