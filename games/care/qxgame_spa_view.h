// QXGAMESpaView: the screen view of the spa (scene 6), built by the scene switcher with the usual
// view creation and handed to MainLayer.
//
// In this build the game is not in yet: the view is an empty DropView.
#pragma once

#include "toolkit/drop_view.h"

class QXGAMESpaView : public DropView {
public:
    QXGAMESpaView() = default;
    void onRun() override {}
};
