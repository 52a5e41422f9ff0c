// YinSiView: the first-run consent view. The application puts it into MainLayer at launch while
// the stored flag "yinsi_agree" is false.
//
// onRun(): plays "yinsizhengce_res/tanchukuang.mp3"; loads "yinsizhengce_res/yinsi_view_heng.csb"
// (centred, fit-scaled, 1024 x 680) as the UI node; places its panel "di" at the window centre
// and grows it from scale 0 to 1 in 0.5 s (back-out), after which touchEnabled becomes true;
// hides the top buttons (Navigation::setTopButtonsVisible(false)).
//
// onTouchBegan claims every touch (nothing passes to the views below). While touchEnabled is
// true the first hit (BaseView::getIsClickNode) among "di"'s children "agree" and "disagree"
// acts; both play the click sound first:
//   "agree":    "yinsi_agree" := true at once, "yinsizhengce_res/tanjinkuang.mp3", "di" hides;
//               0.2 s later SDKManager::showAuthority, 0.3 s after that
//               Navigation::changeScene(SCENE_LOGO, false), which removes this view.
//   "disagree": SDKManager::onExit (the Java side quits the app); the view stays as it is.
// In this build the policy link of the panel does nothing yet (the policy panel comes with the
// privacy-policy services).
#pragma once

#include "shell/core/base_view.h"

class YinSiView : public BaseView {
public:
    YinSiView() = default;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;

    bool isTouchEnabled() const { return touchEnabled; }

private:
    bool touchEnabled = false;
};
