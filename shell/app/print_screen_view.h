// PrintScreenView: the screenshot pop-up, opened by the top buttons' save button and by the show
// stage's photo mode through ButtonLayer::onSave, which creates it and adds it to UiLayer with
// UiLayer::addHideBannerUI (the banner hides while it is open). Laid out for a portrait design
// of 680 x 1024.
//
// onRun(), in this order (the view is not on screen yet, so it is not in its own capture):
//   1. the camera flash on EffectLayer (EffectManager::addPrintScreen);
//   2. 0.2 s later (an action on the view) EffectLayer is hidden;
//   3. "printscreen/xiangji.mp3" (a second time: the flash plays it too);
//   4. the backdrop "printscreen/printscreen_alpha_bg.png" named kBackdropName, centred on the
//      window, uniform scale ScreenFit::getScreenBigScale(680, 1024);
//   5. "printscreen/printscreen.csb" (centre, stretched, 680 x 1024) as the UI node, with the
//      frame "png", its inner frame "core" and the buttons "email", "photo" and "close";
//   6. the capture (PrintScreenManager::printScreen) becomes a child of "png" at its centre,
//      scaled by (core width x core scale x / window width, core height x core scale y /
//      window height) so that the whole window fills the "core" frame;
//   7. the buttons keep their proportions under the stretched layout: with sx, sy the UI node's
//      scales, sx <= sy sets their vertical scale to sx / sy, otherwise their horizontal scale
//      to sy / sx.
//
// Touch: while the view is in the scene it has its own one-by-one, swallowing listener with the
// fixed priority kPriority (-5), asked before every other listener of the shell, and it claims
// every touch, so nothing under the pop-up is touched while it is open. Cancel acts as end.
//   - began: the click node becomes the first of "close", "email", "photo" hit
//     (BaseView::getIsClickNode), or null.
//   - ended (wherever the finger is lifted), by the click node:
//       "email": PrintScreenManager::sendEmailPrintScreen;  "photo": savePrintScreen;
//       "close": only while the UI node's rotation is 0 (no closing turn under way): the
//       backdrop fades out in 0.15 s and the UI node leaves by one of two exits, chosen by an
//       odd or even number of eng::Random:
//         odd:  a turn by -15 degrees together with a scale by 0.8 in 0.25 s (ease-out, rate 3),
//               0.1 s, SoundManager::playAddTool, a move right by the window width in 1 s, the
//               closing step (1.35 s in all);
//         even: SoundManager::playAddTool, a move right by the window width in 1 s (back-in),
//               the closing step (1 s). This exit does not turn, so a "close" during it starts
//               the exit again.
//       The closing step: UiLayer::removeHideBannerUI (the pop-up goes, the banner may show
//       again), then MainLayer's current view, when there is one, gets "game_system_jietu".
// Leaving the scene shows EffectLayer again and removes the listener.
#pragma once

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "shell/core/base_view.h"

class PrintScreenView : public BaseView {
public:
    static constexpr int kPriority = -5;
    static constexpr const char* kBackdropName = "__bg";
    static constexpr float kHideEffectsDelay = 0.2f;

    PrintScreenView() = default;

    void onRun() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    eng::TouchListener* getPrintListener() const { return printListener_.get(); }

private:
    void placeCapture(eng::Node* ui);
    void close();

    eng::RefPtr<eng::TouchListener> printListener_;
};
