// TrophyView: the trophy room (scene 4), built by the scene switcher with the usual view
// creation and handed to MainLayer.
//
// In this build the room is not in yet: the view is empty.
#pragma once

#include "shell/core/base_view.h"

class TrophyView : public BaseView {
public:
    TrophyView() = default;
    void onRun() override {}
};
