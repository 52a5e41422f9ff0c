// The two notes of the ad-locked items, offered to screens that want them (no screen of the game
// shows them): both are SUIView pop-ups that swallow every touch while they are up.
//
// RewardVideoLoadingView (waiting for an ad): the dimming layer (BaseView::addGrayLayer), then
// the sprite "rewardvideo/video_loading.png" at the window centre, uniformly scaled by
// ScreenFit::getScreenBigScale(680, 1024), turning to 180 degrees in 1 s, to 360 in 1 s, set back
// to 0 and so on for ever.
//
// RewardVideoFailView (no ad to show): the dimming layer, then the layout
// "rewardvideo/videofail.csb" centred and fitted to 1024 x 680 as the UI node. A touch that
// starts on its child "ok" closes the view when it ends (the view removes itself from its parent,
// wherever the finger lifts); other touches do nothing.
#pragma once

#include "shell/core/sui_view.h"

class RewardVideoLoadingView : public SUIView {
public:
    static constexpr const char* kPicture = "rewardvideo/video_loading.png";

    void onRun() override;
    bool onTouchBegan(eng::Touch*) override { return true; }
};

class RewardVideoFailView : public SUIView {
public:
    static constexpr const char* kLayout = "rewardvideo/videofail.csb";

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
};
