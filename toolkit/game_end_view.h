// GameWinView and GameDefaultView: the end panels of a mini-game, success and failure, on the
// shared layout "qx_csb/mao2_qinwuta_end.csb" (centre, fit), whose "root" holds "success",
// "default" and "close". Both take every touch while they are up.
//
// Build: the screen is dimmed (addGrayLayer), "Brackenmere/renrenhappy.mp3" (success) or
// "Brackenmere/default.mp3" (failure) plays; the success panel hides "default", the failure panel
// "success"; both hide "close". "root" is raised by H (toolkit/game_frame_widget.h), the tool
// sound plays and "root" moves down by H in 0.5 s (back-out). After 0.5 s the tap gate opens and
// "close" shows, from scale 0, pulsing forever (to 1.1 in 0.75 s, back to 1 in 0.75 s).
// Touch began while the gate is open within the circle test getIsClickNodeCircle(close, point,
// 100) (radius 50): the gate closes for good, the actions of "close" stop, its y scale becomes 1,
// EffectManager::playToFlatToInit(close, 1, 1) and the click sound play; "root" turns by +25
// (success) or -25 (failure) degrees in 0.35 s, then moves up by H in 0.5 s. The success panel
// sends "game_win" to the parent at once and is removed 0.85 s later; the failure panel waits
// 0.85 s, then sends "game_default" and is removed.
#pragma once

#include "toolkit/game_frame_widget.h"

class GameEndView : public GameFrameWidget {
public:
    static constexpr const char* kLayout = "qx_csb/mao2_qinwuta_end.csb";

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    bool isTapOpen() const { return tapOpen_; }

protected:
    explicit GameEndView(bool success) : success_(success) {}

private:
    const bool success_;
    bool tapOpen_ = false;
};

class GameWinView : public GameEndView {
public:
    static constexpr const char* kEvent = "game_win";
    GameWinView() : GameEndView(true) {}
};

class GameDefaultView : public GameEndView {
public:
    static constexpr const char* kEvent = "game_default";
    GameDefaultView() : GameEndView(false) {}
};
