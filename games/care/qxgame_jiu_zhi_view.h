// QXGAMEJiuZhiView: the screen view of the treatment (scene 5), built by the scene switcher with the usual
// view creation and handed to MainLayer.
//
// In this build the game is not in yet: the view is an empty DropView.
#pragma once

#include "toolkit/drop_view.h"

class QXGAMEJiuZhiView : public DropView {
public:
    QXGAMEJiuZhiView() = default;
    void onRun() override {}
};
