// MoreGamesView: the title screen's more-games button (a BaseView).
//
// onRun() loads "moregames/moregames.csb" (bottom left, scaled to the full window height,
// design 1024 x 680) as the UI node and adds it; its sprite "moregames" is the button.
//
// In this build the button only stands in its place: it claims no touch yet (the base
// onTouchBegan), and its changing pictures, border particle and app carousel come with the
// cross-promotion services.
#pragma once

#include "shell/core/base_view.h"

class MoreGamesView : public BaseView {
public:
    MoreGamesView() = default;

    void onRun() override;
};
