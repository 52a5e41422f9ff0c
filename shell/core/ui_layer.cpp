/*
 * Provides the single pop-up layer and pairs adding or removing a pop-up with hiding or showing
 * the banner; a null node changes neither.
 */
#include "shell/core/ui_layer.h"

#include "shell/core/layer_singleton.h"
#include "shell/core/sdk_manager.h"

namespace {
UiLayer* g_uiLayer = nullptr;
}

UiLayer* UiLayer::getInstance() {
    return layerSingleton(g_uiLayer, [](UiLayer* layer) { return layer->init(); });
}

void UiLayer::addHideBannerUI(eng::Node* node) {
    if (!node) return;
    addChild(node);
    SDKManager::getInstance()->hideBanner();
}

void UiLayer::removeHideBannerUI(eng::Node* node) {
    if (!node) return;
    removeChild(node, true);
    // showBanner can still decline, for example while BannerClose is set.
    SDKManager::getInstance()->showBanner();
}
