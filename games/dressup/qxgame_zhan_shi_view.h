// QXGAMEZhanShiView: the screen view of the show stage (scene 13), built by the scene switcher with the usual
// view creation and handed to MainLayer.
//
// In this build the game is not in yet: the view is an empty SaveFaceView; bgTag (the chosen stage
// background) starts at 0.
#pragma once

#include "games/dressup/save_face_view.h"

class QXGAMEZhanShiView : public SaveFaceView {
public:
    QXGAMEZhanShiView() = default;
    void onRun() override {}

    int bgTag = 0;
};
