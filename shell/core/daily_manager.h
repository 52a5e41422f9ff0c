// DailyManager: the seven-day reward calendar: the day of the month (1 to 31) of the last claim,
// 0 when nothing was ever claimed, and seven days with a claimed flag. Loaded from the saved
// settings at start-up (LocalManager::readLocal); every claim is saved at once through
// LocalManager::writeLocal_Daily. Nothing in the game asks for a claim.
//
// Saved settings (LocalManager group "daily", registered by getInstance()): "dailyTime" int
// (default 0), then "daily<id>_open" bool (false) per day; not read when the list is empty.
//
// Life: created by the first getInstance() with dailyTime 0 and initDaily; never destroyed. A
// registered game reset (shell/core/game_reset.h) restores that state.
#pragma once

#include <vector>

struct DAILY_TYPE {
    int day = 0;
    bool open = false;
};

class DailyManager {
public:
    static DailyManager* getInstance();
    virtual ~DailyManager() = default;

    virtual int getDailyTime() const { return dailyTime_; }
    virtual void setDailyTime(int value) { dailyTime_ = value; }

    // Empties the list and fills it with days 1 to 7, unclaimed.
    void initDaily();
    // Every unclaimed entry of that day is claimed and saved at once; nothing else.
    void openDaily(int day);
    // The day rule, with today the engine clock's day of the month: dailyTime 0 -> today, claim
    // day 1, true; dailyTime == today -> false; otherwise claim the first unclaimed day (after a
    // reset of the calendar when all seven are claimed) with dailyTime := today, true.
    // dailyTime is set before the claim so that the claim's save carries it. When dailyTime is 0
    // but day 1 is already claimed, the answer is true and nothing is claimed or saved.
    bool openDailyView();

    // The days in order, for the saved settings.
    std::vector<DAILY_TYPE>& getDailyList() { return days_; }

protected:
    DailyManager() { initDaily(); }

private:
    int dailyTime_ = 0;
    std::vector<DAILY_TYPE> days_;
};
