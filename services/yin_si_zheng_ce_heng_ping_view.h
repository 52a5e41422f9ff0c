// YinSiZhengCeHengPingView: the title screen's privacy-policy button (a BaseView).
//
// onRun() loads "yinsizhengce/yinsizhengce_hengping.csb" (top right, fit, design 1024 x 680) as
// the UI node, adds it, then addAction(). The layout's node "yinsizhengce" holds one button per
// language, each tagged with its LANGUAGE_TYPE.
//
// addAction(): hides every child of "yinsizhengce", then shows the one whose tag is the current
// language (LanguageManager::getCurrentLanguage); done once, at building.
//
// In this build the button claims no touch yet; the policy panel it opens comes with the
// privacy-policy services.
#pragma once

#include "shell/core/base_view.h"

class YinSiZhengCeHengPingView : public BaseView {
public:
    YinSiZhengCeHengPingView() = default;

    void onRun() override;
    void addAction();
};
