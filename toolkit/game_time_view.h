// GameTimeView: the clock of a timed mini-game, named "game_time", on "qx_csb/game_time.csb"
// (no placement, fit). Dragging is enabled from the build.
//
// setTotalTime(t): stores t (seconds; below 0 or not a number counts as 0); the clock face "biao"
// is set to scale 0, gets the appearance particle (ParManager::addChuXianParticle) and grows to
// 1 in 0.5 s (back-out); then its hand "zhen" turns once, 360 degrees, in t seconds; then the
// parent gets "game_time_timeout" and stop_time() runs. So the timeout comes 0.5 s + t after the
// call.
// stop_time(): effective once: marks the clock stopped, stops the actions of "biao" and "zhen"
// (so a game that finishes early cancels the timeout), shrinks "biao" to 0 in 0.5 s (back-in),
// then removes the view from its parent.
// Dragging: touch began takes the touch only while dragging is enabled and "biao" is hit
// (bounding box): "biao" becomes the touched node, scales to 1.1 and jumps under the finger (in
// its parent's space); moves keep it under the finger; the release sets its scale back to 1.
#pragma once

#include "toolkit/game_frame_widget.h"

class GameTimeView : public GameFrameWidget {
public:
    static constexpr const char* kLayout = "qx_csb/game_time.csb";
    static constexpr const char* kName = "game_time";
    static constexpr const char* kEvent = "game_time_timeout";

    void onRun() override;
    void setTotalTime(float seconds);
    void stop_time();
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    float getTotalTime() const { return totalTime_; }
    bool isStopped() const { return stopped_; }
    bool isDragEnabled() const { return dragEnabled_; }
    void setDragEnabled(bool on) { dragEnabled_ = on; }

private:
    void follow(eng::Touch* touch);

    float totalTime_ = 0.f;
    bool stopped_ = false;
    bool dragEnabled_ = false;
};
