// RateUsView: the rating button (a BaseView) of the title screen.
//
// onRun() loads "rateus/rateus_heng.csb" (bottom right, fit, design 1024 x 680) as the UI node
// and adds it; its sprite "common" is the button.
//
// In this build the button claims no touch yet; its per-language pictures and the Java side's
// rating action come with the store services.
#pragma once

#include "shell/core/base_view.h"

class RateUsView : public BaseView {
public:
    RateUsView() = default;

    void onRun() override;
};
