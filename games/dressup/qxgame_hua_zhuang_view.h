// QXGAMEHuaZhuangView: the screen view of the makeup game (scene 10), built by the scene switcher with the usual
// view creation and handed to MainLayer.
//
// In this build the game is not in yet: the view is an empty SaveFaceView.
#pragma once

#include "games/dressup/save_face_view.h"

class QXGAMEHuaZhuangView : public SaveFaceView {
public:
    QXGAMEHuaZhuangView() = default;
    void onRun() override {}
};
