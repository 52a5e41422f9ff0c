// GameStartView: the start sign of a timed mini-game, on "qx_csb/game_start.csb" (centre, fit).
//
// Build: the layout's "start" is raised by H (toolkit/game_frame_widget.h) and turned to -30
// degrees, the tool sound plays (SoundManager::playAddTool), and "start" moves down by H in
// 0.5 s, then turns by +30 degrees in 0.3 s (back-out); then the tap gate opens and "start" pulses
// forever (scale by 1.05 in 0.5 s, by 1 / 1.05 in 0.5 s).
// Touch began while the gate is open, on "start" (bounding box): the gate closes for good, the
// actions of "start" stop and EffectManager::playToFlatToInit(start, 1, 1) plays; at +0.3 s the
// child "daban" of "start" turns to 18.63 degrees in 0.3 s with "Brackenmere/daban.mp3"; at
// +0.6 s the tool sound plays and "start" moves up by H in 0.5 s; at +1.1 s the parent gets
// "game_start" and the view removes itself. The touch is never taken, so it also reaches the
// views below; taps before the gate opens, or after the first, do nothing.
#pragma once

#include "toolkit/game_frame_widget.h"

class GameStartView : public GameFrameWidget {
public:
    static constexpr const char* kLayout = "qx_csb/game_start.csb";
    static constexpr const char* kEvent = "game_start";

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    bool isTapOpen() const { return tapOpen_; }

private:
    bool tapOpen_ = false;
};
