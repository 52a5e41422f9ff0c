// HomeView: the title screen (scene 2), built by the scene switcher with the usual view
// creation and handed to MainLayer.
//
// In this build the title is a placeholder: a full-window backdrop "home/home_bg.png" (named
// "bg", centred, cover-scaled) with no touch handling; the title layout, its start button and
// the cross-promotion buttons come with the title screen.
#pragma once

#include "shell/base_view.h"

class HomeView : public BaseView {
public:
    HomeView() = default;
    void onRun() override;
};
