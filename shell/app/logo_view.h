// LogoView: the logo scene (scene 1), the first scene after consent.
//
// onRun() adds the sprite "loader/logo.png" (named "logo") at the window centre, cover-scaled
// for 1024 x 680, and runs on the view a 0.3 s delay followed by SDKManager::showSplash; the
// delay counts from the moment the view enters the scene. The logo has no touch handling and
// no timer that leads on: only the Java side's report that the splash closed leaves it.
#pragma once

#include "shell/core/base_view.h"

class LogoView : public BaseView {
public:
    LogoView() = default;
    void onRun() override;
};
