// YinSiView: the first-run consent view. The application puts it into MainLayer at launch while
// the stored flag "yinsi_agree" is false.
//
// onRun(): plays "yinsizhengce_res/tanchukuang.mp3"; loads "yinsizhengce_res/yinsi_view_heng.csb"
// (centred, fit-scaled, 1024 x 680) as the UI node; places its panel "di" at the window centre
// and grows it from scale 0 to 1 in 0.5 s (back-out), after which touchEnabled becomes true;
// hides the top buttons (Navigation::setTopButtonsVisible(false)).
//
// onTouchBegan claims every touch (nothing passes to the views below). While touchEnabled is
// true the first hit (BaseView::getIsClickNode) among "di"'s children "agree", "disagree" and
// "yinsi_lianjie" acts; each plays the click sound first:
//   "agree":         "yinsi_agree" := true in the key-value store, flushed to the disk at once
//                    (so a start right after this tap goes straight to the logo),
//                    "yinsizhengce_res/tanjinkuang.mp3", "di" hides (so a
//                    second tap hits nothing); 0.2 s later SDKManager::showAuthority, 0.3 s after
//                    that Navigation::changeScene(SCENE_LOGO, false), which removes this view.
//   "disagree":      SDKManager::onExit (the Java side quits the app); the view stays as it is.
//   "yinsi_lianjie": SDKManager::onYinSiZhengCe: the policy panel on the running scene (the core's
//                    panel registry), which takes touches before this view while it is open.
// The Java calls do nothing when the Java side lacks the method: "agree" still stores the flag
// and leads to the logo. Before consent nothing of the game asks the network: the policy text
// and the promotion lists are first requested from the title screen (or by the policy panel).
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
