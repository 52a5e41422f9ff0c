// TrophyOpenView: the pop-up that celebrates a newly opened trophy and then leads into the
// trophy room. TrophyManager::getIsNewOpenTrophy adds it to UiLayer (through
// Panel::TrophyOpen, registered by registerAppScenes) when a scene change finds a trophy
// waiting; the scene switcher then refuses that change.
//
// onRun():
//   1. the dimming layer (BaseView::addGrayLayer);
//   2. "6_open.csb" (centre, fit, 1024 x 680) as the UI node: the nine trophies "jiangbei"
//      (tagged with their ids) and the light ray "guang";
//   3. onJiangBei(), then the newly opened trophy becomes 0 (so the next scene change goes on);
//   4. "guang" is hidden and turns forever: to 180 degrees in 1 s, to 360 in 1 s, back to 0;
//   5. kLeadSeconds (4 s) later (an action on the view): ScreenManager::changeScene(SCENE_TROPHY,
//      false) and the pop-up removes itself;
//   6. "hecai.mp3".
// onJiangBei(): every "jiangbei" is hidden except the newly opened one, which is shown with
// "lingling.mp3" and the particle "particle/wancheng/particle_xingxing.plist" on the UI node at
// its position, and grows from 0 to 1 in 0.5 s (back-out); then "guang" shows and the trophy
// pulses forever (to 1.2 in 0.5 s, to 0.8 in 0.5 s, both back-out).
//
// Touch: BaseView's scene-graph listener; every touch that reaches it is claimed and does
// nothing, so the screen under the pop-up takes no touch until it has gone.
#pragma once

#include "shell/core/base_view.h"

class TrophyOpenView : public BaseView {
public:
    static constexpr float kLeadSeconds = 4.f;

    TrophyOpenView() = default;

    void onRun() override;
    bool onTouchBegan(eng::Touch*) override { return true; }

    void onJiangBei();
};
