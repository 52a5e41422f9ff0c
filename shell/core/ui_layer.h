// UiLayer: the top layer of the scene, for the shell's pop-ups (screenshot, language picker,
// customer service, guess-you-like list, trophy pop-up). It is a BaseView that overrides
// nothing, so its listener never claims a touch: touches pass to the pop-ups it holds and to
// the layers below. The scene switcher empties it under the loading overlay.
//
// Life: as MainLayer's (shell/core/layer_singleton.h): created by the first getInstance(), kept
// until a game reset.
#pragma once

#include "shell/core/base_view.h"

class UiLayer : public BaseView {
public:
    static UiLayer* getInstance();

    UiLayer() = default;

    // Adds the node as a child, then SDKManager::hideBanner.
    void addHideBannerUI(eng::Node* node);
    // Removes the node from the layer with clean-up, then SDKManager::showBanner.
    void removeHideBannerUI(eng::Node* node);
};
