// KeFuBtnView: the title screen's customer-service button (a BaseView).
//
// onRun() loads "kefu/kefu_heng_btn.csb" (top right, fit, design 1024 x 680) as the UI node and
// adds it; its node "kefu" is the button. The view itself stays at (0, 0).
//
// In this build the button claims no touch yet; the customer-service panel it opens comes with
// the store services.
#pragma once

#include "shell/core/base_view.h"

class KeFuBtnView : public BaseView {
public:
    KeFuBtnView() = default;

    void onRun() override;
};
