// KeFuBtnView: the title screen's customer-service button (a BaseView).
//
// onRun() loads "kefu/kefu_heng_btn.csb" (top right, fit, design 1024 x 680) as the UI node and
// adds it; its node "kefu" is the button. The view itself stays at (0, 0).
//
// A touch that begins on "kefu" is claimed (any other passes on to the screen below); its end
// plays the click sound and opens the customer-service panel (KeFuView) on the pop-up layer with
// the scale pop. While the panel is up it takes every touch first, so further taps on the button
// reach nothing.
#pragma once

#include "shell/core/base_view.h"

class KeFuBtnView : public BaseView {
  public:
    KeFuBtnView() = default;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
};
