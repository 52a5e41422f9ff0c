// QXGAMEWeiShiView: the screen view of the feeding game (scene 8). create() makes it with the
// usual view creation (null when that fails); the scene switcher hands it to MainLayer.
//
// In this build the game is not in yet: the view is an empty DropView.
#pragma once

#include "toolkit/drop_view.h"

class QXGAMEWeiShiView : public DropView {
public:
    static QXGAMEWeiShiView* create();

    QXGAMEWeiShiView() = default;
    void onRun() override {}
};
