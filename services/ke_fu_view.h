// KeFuView: the customer-service panel (an SUIView), opened by the title's KeFuBtnView.
//
// onRun() adds the dim backdrop and loads "kefu/kefu_heng.csb" (centred, fit, design
// 1024 x 680) as the UI node; how to reach the service lies entirely in that layout. While up, it
// claims every touch (fixed priority -4); only its "close" button acts: its tap plays the click
// sound and closes the panel with the pop-up layer's scale-out (0.5 s, back-in), after which the
// panel is removed.
#pragma once

#include "shell/core/sui_view.h"

class KeFuView : public SUIView {
  public:
    KeFuView() = default;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

  private:
    bool closing_ = false;
};
