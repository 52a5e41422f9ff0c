// GameActionView: the 3-2-1 countdown, on "qx_csb/mao2_qinwuta_start.csb" (centre, fit). It takes
// every real touch while it is up, so nothing reaches the game below it.
//
// Build, t = 0: the layout's "yinying" (a shade) shows at opacity 0 and fades in over 0.35 s;
// "Brackenmere/tanchukuang.mp3" plays; of the children of "yinying" only "action" stays visible;
// every child of "action" (the digits "1", "2", "3") is shown at opacity 0, "action" itself is set
// to 0; "Brackenmere/action.mp3" plays. "action" waits 0.35 s, then pulses three times (scale by
// 1.05 in 0.5 s, by 1 / 1.05 in 0.5 s), and at the same time fades in over 0.35 s and runs, 0.5 s
// apart from t = 0.35 s: "3" grows by 1.2 while fading in (0.5 s) with
// "Brackenmere/daojishi.mp3"; "3" shrinks by 1 / 1.2 while fading out, with the sound; "2" grows
// in, silent; "2" shrinks out, with the sound; "1" grows in, silent; "1" shrinks out, with the
// sound; at t = 3.35 s the countdown ends (onTouchBegan without a touch).
// The end: "yinying" fades out in 0.45 s, then the parent gets "game_action_over" (t = 3.8 s) and
// the view removes itself.
#pragma once

#include "toolkit/game_frame_widget.h"

class GameActionView : public GameFrameWidget {
public:
    static constexpr const char* kLayout = "qx_csb/mao2_qinwuta_start.csb";
    static constexpr const char* kEvent = "game_action_over";

    void onRun() override;
    // A real touch: taken, nothing else. Null: the end of the countdown.
    bool onTouchBegan(eng::Touch* touch) override;
};
