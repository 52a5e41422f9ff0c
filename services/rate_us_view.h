// RateUsView: the rating button (a BaseView) of the title screen and the show stage.
//
// onRun() loads "rateus/rateus_heng.csb" (bottom right, fit, design 1024 x 680) as the UI node
// and adds it; its sprite "common" is the button. In language 1 the button shows
// "rateus/pingjia_zhongwen.png", in language 2 "rateus/pingjia_yingwen.png"; other languages keep
// the layout's picture. The picture is chosen once, when the view is built.
//
// A touch that begins on "common" is claimed (any other passes on to the screen below); its end
// asks the Java side for its rating action (SDKManager::onCommon), without a sound.
//
// addAction() pulses "common" for ever (scale by 1.1 over 0.5 s, back over 0.5 s); the button
// stands still unless a caller asks for it.
#pragma once

#include "shell/core/base_view.h"

class RateUsView : public BaseView {
  public:
    RateUsView() = default;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void addAction();
};
