// The record managers that the saved settings fill: map entries, trophies, collection cards and
// the seven-day reward calendar with its day rule, each saving what it changes.

#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "engine/platform/kv_store.h"
#include "engine/scene/engine.h"
#include "shell/core/collection_manager.h"
#include "shell/core/daily_manager.h"
#include "shell/core/game_reset.h"
#include "shell/core/map_manager.h"
#include "shell/core/trophy_manager.h"

namespace {

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::instance().reset();
        resetGameSingletons();
    }
    void TearDown() override { eng::Engine::instance().reset(); }
    eng::KeyValueStore& store() { return eng::KeyValueStore::get(); }
};

TEST_F(RecordsTest, MapOpensALevelOnceAndSavesEveryFlag) {
    MapManager* map = MapManager::getInstance();
    EXPECT_EQ(map->getCurrentMap(), 1);
    EXPECT_EQ(map->getNewOpenMap(), 0);
    map->openMap(4);
    EXPECT_TRUE(map->getMap(4).open);
    EXPECT_EQ(map->getNewOpenMap(), 4);
    EXPECT_TRUE(store().getBool("map4_open", false));
    EXPECT_FALSE(store().getBool("map3_open", true));
    EXPECT_EQ(store().size(), 10u);

    const unsigned writes = store().writeCount();
    map->setNewOpenMap(0);
    map->openMap(4);  // already open
    map->openMap(42);  // no such level
    EXPECT_EQ(map->getNewOpenMap(), 0);
    EXPECT_EQ(store().writeCount(), writes);
    EXPECT_EQ(map->getMap(42).id, 42);
    EXPECT_FALSE(map->getMap(42).open);
}

TEST_F(RecordsTest, TrophyOpensOnceAndAnUnknownOneReadsClosed) {
    TrophyManager* trophies = TrophyManager::getInstance();
    EXPECT_FALSE(trophies->getIsNewOpenTrophy());
    trophies->openTrophy(2);
    EXPECT_EQ(trophies->getNewOpenTrophy(), 2);
    EXPECT_TRUE(store().getBool("trophy2_open", false));
    trophies->setNewOpenTrophy(0);
    trophies->openTrophy(2);
    EXPECT_EQ(trophies->getNewOpenTrophy(), 0);
    const TROPHY_TYPE unknown = trophies->getTrophy(10);
    EXPECT_EQ(unknown.id, 10);
    EXPECT_FALSE(unknown.open);
    EXPECT_EQ(unknown.x, 0);
}

TEST_F(RecordsTest, CollectionCardsCarryTheirSecondNumberAndNeverOpenByThemselves) {
    CollectionManager* cards = CollectionManager::getInstance();
    ASSERT_EQ(cards->getCollectList().size(), 12u);
    EXPECT_EQ(cards->getCollect(1).num, 5);
    EXPECT_EQ(cards->getCollect(12).num, 1105);
    cards->openCollect();
    for (const COLLECT_TYPE& c : cards->getCollectList()) EXPECT_FALSE(c.open);
    EXPECT_FALSE(cards->getCollect(13).open);
    EXPECT_EQ(store().size(), 0u);
}

TEST_F(RecordsTest, DailyRuleClaimsTheNextDayOncePerDayOfTheMonth) {
    DailyManager* daily = DailyManager::getInstance();
    struct Ask {
        int day;        // the day of the month when the game asks
        bool claimed;   // the answer
        int opened;     // number of claimed days afterwards
    };
    const Ask asks[] = {
        {10, true, 1},  // the very first ask claims day 1
        {10, false, 1},  // the same day again
        {11, true, 2},  {25, true, 3},  // any other day claims the next one, missed days or not
        {10, true, 4},  // the 10th of the next month is another day number than the 25th
        {12, true, 5},  {13, true, 6},  {14, true, 7},
        {15, true, 1},  // after day 7 the calendar starts again
    };
    for (const Ask& a : asks) {
        eng::Clock::get().setDayOfMonth(a.day);
        EXPECT_EQ(daily->openDailyView(), a.claimed) << "day " << a.day;
        int opened = 0;
        for (const DAILY_TYPE& d : daily->getDailyList()) opened += d.open;
        EXPECT_EQ(opened, a.opened) << "day " << a.day;
        EXPECT_EQ(daily->getDailyTime(), a.day);
        EXPECT_EQ(store().getInt("dailyTime", -1), a.day) << "day " << a.day;  // saved with the claim
    }
}

TEST_F(RecordsTest, DailyClaimsTheEarliestUnclaimedDay) {
    DailyManager* daily = DailyManager::getInstance();
    daily->setDailyTime(3);
    for (DAILY_TYPE& d : daily->getDailyList()) d.open = d.day != 2 && d.day <= 4;
    eng::Clock::get().setDayOfMonth(4);
    EXPECT_TRUE(daily->openDailyView());
    EXPECT_TRUE(daily->getDailyList()[1].open);
    EXPECT_FALSE(daily->getDailyList()[4].open);
    EXPECT_TRUE(store().getBool("daily2_open", false));
}

TEST_F(RecordsTest, DailyTimeZeroWithDayOneClaimedClaimsAndStoresNothing) {
    DailyManager* daily = DailyManager::getInstance();
    daily->getDailyList()[0].open = true;
    eng::Clock::get().setDayOfMonth(8);
    EXPECT_TRUE(daily->openDailyView());
    EXPECT_FALSE(daily->getDailyList()[1].open);
    EXPECT_EQ(store().size(), 0u);
}

}  // namespace
