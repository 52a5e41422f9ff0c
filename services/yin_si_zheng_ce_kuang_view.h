// YinSiZhengCeKuangView: the privacy-policy text panel, a pop-up (SUIView) that
// SDKManager::onYinSiZhengCe puts on the running scene, above every layer and the banner
// backdrop.
//
// In this build the panel is bare: it has no content yet and claims no touch (the policy text,
// its scroll view and its close button come with the privacy-policy services). What it does
// already: the banner hides when the panel enters the scene (SDKManager::hideBanner) and is asked
// for again when it leaves (SDKManager::showBanner).
#pragma once

#include "shell/core/sui_view.h"

class YinSiZhengCeKuangView : public SUIView {
public:
    YinSiZhengCeKuangView() = default;

    void onEnter() override;
    void onExit() override;
};
