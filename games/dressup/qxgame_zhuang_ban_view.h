// QXGAMEZhuangBanView: the screen view of the dress-up game (scene 11), built by the scene switcher with the usual
// view creation and handed to MainLayer.
//
// In this build the game is not in yet: the view is an empty SaveFaceView with its dialogue-free
// flag, true from construction, false while a short remark of its dialogue bubble (the double
// form of toolkit/dialog_bubble.h) is on screen.
#pragma once

#include "games/dressup/save_face_view.h"

class QXGAMEZhuangBanView : public SaveFaceView {
public:
    QXGAMEZhuangBanView() = default;
    void onRun() override {}

    bool isDialogFree = true;
};
