// DailyView: the seven-day reward calendar's pop-up (a BaseView). No screen of this build shows
// it; a screen would show it when DailyManager::openDailyView() answers true.
//
// Build (onRun): the screen is dimmed (addGrayLayer), "daily/daily.csb" (centre, fit,
// 1024 x 680) becomes the UI node, then initFlag().
//
// initFlag(), on the UI node's "daily", which holds one node "daily" per day (children "day" and
// "today") and one node "flag" per day, each tagged with its day number:
//   1. every "daily" shows "day" and hides "today";
//   2. for every day of the calendar, the first "flag" with its tag shows when the day is claimed
//      and hides otherwise;
//   3. the last claimed day (searched from day 7 down) is today's mark: its "daily" hides "day"
//      and shows "today"; its "flag" starts at scale 0 and opacity 0 and, after 0.5 s, grows to 1
//      while it fades in to 255, both in 0.3 s. With no claimed day nothing happens.
//
// Touches (every touch is taken): began makes the "close" of the UI node's "daily" the touched
// node when it is hit (bounding box), else clears it; ended on "close" removes the view from its
// parent at once, without animation or sound.
#pragma once

#include "shell/core/base_view.h"

class DailyView : public BaseView {
public:
    static constexpr const char* kLayout = "daily/daily.csb";

    void onRun() override;
    void initFlag();
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

private:
    eng::Node* calendar() const;
};
