// The seven-day reward calendar across runs of the game: each start takes today from the host's
// day of the month, asks for a claim as a screen would and shows the pop-up; the claims are
// saved and read back by the next start. Then the pop-up's marks and its close button.
#include <string>
#include <vector>

#include "engine/platform/kv_store.h"
#include "shell/core/daily_manager.h"
#include "shell/core/daily_view.h"
#include "shell/core/ui_layer.h"
#include "tests/support/game_session.h"

namespace {

class DailyCalendarTest : public GameSession<> {
protected:
    void SetUp() override {
        GameSession<>::SetUp();
        if (!HasFatalFailure()) bootAtLogo();
    }
    void TearDown() override {
        kept.clear();
        GameSession<>::TearDown();
    }
    // A new run of the game on the same data folder, on that day of the month.
    void startOn(int day) {
        host().config().dayOfMonth = day;
        ASSERT_TRUE(host().restart());
        frames(1);
    }
    // The claimed days, in order.
    static std::vector<int> claimed() {
        std::vector<int> out;
        for (const DAILY_TYPE& d : DailyManager::getInstance()->getDailyList())
            if (d.open) out.push_back(d.day);
        return out;
    }
    // Opens the pop-up on UiLayer, as a screen does after a claim.
    DailyView* showCalendar() {
        auto* view = BaseView::createView<DailyView>();
        kept.push_back(view);
        UiLayer::getInstance()->addChild(view);
        frames(1);
        return view;
    }
    static eng::Node* dayNode(DailyView* v, const char* name, int day) {
        for (eng::Node* n : v->getUINode()->getChildByName("daily")->getChildren())
            if (n->getName() == name && n->getTag() == day) return n;
        return nullptr;
    }
    std::vector<eng::RefPtr<eng::Node>> kept;  // views asked about after they removed themselves
};

TEST_F(DailyCalendarTest, EachNewDayNumberClaimsTheNextDayAcrossRuns) {
    struct Run {
        int day;                   // the host's day of the month at the start
        bool claims;               // what the ask answers
        std::vector<int> claimed;  // the claimed days afterwards, as the next run reads them
    };
    const std::vector<Run> runs = {
        {10, true, {1}},
        {10, false, {1}},                       // the same day, a later start
        {11, true, {1, 2}},
        {11, false, {1, 2}},
        {11, false, {1, 2}},                    // the 11th of the next month: the same day number
        {3, true, {1, 2, 3}},                   // missed days do not count
        {4, true, {1, 2, 3, 4}}, {5, true, {1, 2, 3, 4, 5}}, {6, true, {1, 2, 3, 4, 5, 6}},
        {7, true, {1, 2, 3, 4, 5, 6, 7}},
        {8, true, {1}},                         // after day 7 the calendar starts again
    };
    for (const Run& r : runs) {
        SCOPED_TRACE("day of month " + std::to_string(r.day));
        ASSERT_NO_FATAL_FAILURE(startOn(r.day));
        EXPECT_EQ(DailyManager::getInstance()->openDailyView(), r.claims);
        ASSERT_NO_FATAL_FAILURE(startOn(r.day));  // what was saved
        EXPECT_EQ(claimed(), r.claimed);
        EXPECT_EQ(DailyManager::getInstance()->getDailyTime(), r.day);
    }
}

TEST_F(DailyCalendarTest, AGapInTheSavedCalendarFillsTheEarliestUnclaimedDay) {
    // An earlier run saved days 1, 3 and 4 (the store of another build, or edited by hand).
    eng::KeyValueStore::get().setInt("dailyTime", 20);
    for (int day : {1, 3, 4}) eng::KeyValueStore::get().setBool("daily" + std::to_string(day) + "_open", true);
    ASSERT_NO_FATAL_FAILURE(startOn(21));
    eng::KeyValueStore& store = eng::KeyValueStore::get();
    EXPECT_EQ(claimed(), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(DailyManager::getInstance()->openDailyView());
    EXPECT_EQ(claimed(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(store.getBool("daily2_open", false));
    EXPECT_EQ(store.getInt("dailyTime", 0), 21);

    // The pop-up marks the last claimed day (4) as today's, not the one just claimed.
    DailyView* view = showCalendar();
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const bool open = day <= 4;
        EXPECT_EQ(dayNode(view, "flag", day)->isVisible(), open);
        EXPECT_EQ(dayNode(view, "daily", day)->getChildByName("today")->isVisible(), day == 4);
        EXPECT_EQ(dayNode(view, "daily", day)->getChildByName("day")->isVisible(), day != 4);
    }
    eng::Node* mark = dayNode(view, "flag", 4);
    EXPECT_EQ(mark->getOpacity(), 0);
    EXPECT_FLOAT_EQ(mark->getScaleX(), 0.f);
    seconds(0.45);
    EXPECT_EQ(mark->getOpacity(), 0);  // it waits 0.5 s
    seconds(0.4);  // then 0.3 s
    EXPECT_EQ(mark->getOpacity(), 255);
    EXPECT_FLOAT_EQ(mark->getScaleX(), 1.f);
    EXPECT_EQ(dayNode(view, "flag", 3)->getOpacity(), 255);
}

TEST_F(DailyCalendarTest, WithNoClaimedDayThePopUpShowsOnlyDaysAndClosesOnItsButton) {
    DailyView* view = showCalendar();
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        EXPECT_FALSE(dayNode(view, "flag", day)->isVisible());
        EXPECT_TRUE(dayNode(view, "daily", day)->getChildByName("day")->isVisible());
        EXPECT_FALSE(dayNode(view, "daily", day)->getChildByName("today")->isVisible());
    }
    host().tap(eng::Host::centreOf(dayNode(view, "daily", 3)));  // not the close button
    EXPECT_NE(view->getParent(), nullptr);
    host().tap(eng::Host::centreOf(view->getUINode()->getChildByName("daily")->getChildByName("close")));
    EXPECT_EQ(view->getParent(), nullptr);
}

}  // namespace
