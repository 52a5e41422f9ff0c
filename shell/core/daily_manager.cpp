/*
 * Keeps the claim calendar in one instance created on first use. openDailyView decides from the
 * day of the month whether a claim is due and passes it to openDaily, which sets the flag and asks
 * LocalManager to save. The callbacks registered in getInstance move the date and flags between
 * g_daily and the store.
 */
#include "shell/core/daily_manager.h"

#include "engine/platform/clock.h"
#include "engine/platform/kv_store.h"
#include "shell/core/game_reset.h"
#include "shell/core/local_manager.h"

namespace {
// The base constructor is protected, so the instance is made through this subclass.
struct DailyManagerInstance : DailyManager {};
DailyManager* g_daily = nullptr;
}  // namespace

DailyManager* DailyManager::getInstance() {
    if (!g_daily) {
        g_daily = new DailyManagerInstance();
        // Assigns fresh state into the existing object, so pointers handed out earlier stay valid.
        registerGameReset([] { *static_cast<DailyManagerInstance*>(g_daily) = DailyManagerInstance(); });
        LocalManager::getInstance()->registerGroup(
            "daily",
            [](eng::KeyValueStore& store) {
                if (g_daily->getDailyList().empty()) return;
                g_daily->setDailyTime(store.getInt("dailyTime", 0));
                for (DAILY_TYPE& d : g_daily->getDailyList())
                    d.open = store.getBool(LocalManager::key("daily", d.day, "_open"), false);
            },
            [](eng::KeyValueStore& store) {
                store.setInt("dailyTime", g_daily->getDailyTime());
                for (const DAILY_TYPE& d : g_daily->getDailyList())
                    store.setBool(LocalManager::key("daily", d.day, "_open"), d.open);
            });
    }
    return g_daily;
}

void DailyManager::initDaily() {
    days_.clear();
    for (int day = 1; day <= 7; ++day) days_.push_back(DAILY_TYPE{day, false});
}

void DailyManager::openDaily(int day) {
    for (DAILY_TYPE& d : days_) {
        if (d.day != day || d.open) continue;
        d.open = true;
        LocalManager::getInstance()->writeLocal_Daily();
    }
}

bool DailyManager::openDailyView() {
    const int today = eng::Clock::get().dayOfMonth();
    if (getDailyTime() == 0) {
        setDailyTime(today);
        openDaily(1);
        return true;
    }
    if (getDailyTime() == today) return false;
    // With days 1 to 3 claimed, day 4 is the next one.
    for (const DAILY_TYPE& d : days_) {
        if (d.open) continue;
        const int day = d.day;
        setDailyTime(today);
        openDaily(day);
        return true;
    }
    // Must precede openDaily(1), which would otherwise find day 1 claimed and skip both the claim
    // and the save.
    initDaily();
    setDailyTime(today);
    openDaily(1);
    return true;
}
