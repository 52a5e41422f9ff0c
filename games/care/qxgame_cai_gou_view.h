// QXGAMECaiGouView: the screen view of the shopping (scene 7), built by the scene switcher with the usual
// view creation and handed to MainLayer.
//
// In this build the game is not in yet: the view is an empty DropView.
#pragma once

#include "toolkit/drop_view.h"

class QXGAMECaiGouView : public DropView {
public:
    QXGAMECaiGouView() = default;
    void onRun() override {}
};
