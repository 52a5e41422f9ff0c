// QXGAMEZhiZuoMaAnView: the screen view of the saddle-making game (scene 12), built by the scene switcher with the usual
// view creation and handed to MainLayer.
//
// In this build the game is not in yet: the view is an empty SaveFaceView.
#pragma once

#include "games/dressup/save_face_view.h"

class QXGAMEZhiZuoMaAnView : public SaveFaceView {
public:
    QXGAMEZhiZuoMaAnView() = default;
    void onRun() override {}
};
