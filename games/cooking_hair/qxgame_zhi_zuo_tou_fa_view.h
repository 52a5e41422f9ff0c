// QXGAMEZhiZuoTouFaView: the screen view of the hair game (scene 9), built by the scene
// switcher with the usual view creation and handed to MainLayer.
//
// In this build the game is not in yet: the view is an empty DropView.
#pragma once

#include "toolkit/drop_view.h"

class QXGAMEZhiZuoTouFaView : public DropView {
public:
    QXGAMEZhiZuoTouFaView() = default;
    void onRun() override {}
};
