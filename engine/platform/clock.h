// Clock: the calendar facts the game may know, all set by the host (nothing here reads the
// real clock).
//   seconds:    the "time now" in whole seconds, used only to seed Random at start-up; 0 until set.
//   dayOfMonth: the local day of the month, 1..31 (values outside are clamped); 1 until set.
#pragma once

#include <cstdint>

#include "engine/scene/engine.h"

namespace eng {

class Clock : public Service {
public:
    static Clock& get();

    int64_t seconds() const { return seconds_; }
    void setSeconds(int64_t s) { seconds_ = s; }

    int dayOfMonth() const { return day_; }
    void setDayOfMonth(int day) { day_ = day < 1 ? 1 : (day > 31 ? 31 : day); }

private:
    int64_t seconds_ = 0;
    int day_ = 1;
};

}  // namespace eng
