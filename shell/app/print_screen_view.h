// PrintScreenView: the screenshot pop-up opened by the top buttons' save button, on UiLayer
// (added with UiLayer::addHideBannerUI, so the banner hides while it is open).
//
// In this build it is the pop-up's frame only: onRun() loads "printscreen/printscreen.csb"
// (centre, stretched, portrait design 680 x 1024) as the UI node, with the frame "png", its
// inner frame "core" and the buttons "email", "photo" and "close". The capture of the screen,
// the camera flash and the save and mail requests come with the screenshot pop-up.
//
// Touch: while the view is in the scene it has its own one-by-one, swallowing listener with the
// fixed priority kPriority (-5), asked before every other listener of the shell, and it claims
// every touch, so nothing under the pop-up is touched while it is open.
//   - began: the click node becomes the first of "close", "email", "photo" hit
//     (BaseView::getIsClickNode), or null.
//   - ended on "close" (wherever the finger is lifted): UiLayer::removeHideBannerUI(this) (the
//     pop-up goes, the banner may show again), then MainLayer's current view, when there is one,
//     gets the event "game_system_jietu". "email" and "photo" do nothing yet.
// Leaving the scene removes the listener.
#pragma once

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "shell/core/base_view.h"

class PrintScreenView : public BaseView {
public:
    static constexpr int kPriority = -5;

    PrintScreenView() = default;

    void onRun() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    eng::TouchListener* getPrintListener() const { return printListener_.get(); }

private:
    eng::RefPtr<eng::TouchListener> printListener_;
};
