/*
 * Hands out the single top-button layer and hides it on the logo and title scenes; the button
 * operations defined here have empty bodies.
 */
#include "shell/button_layer.h"

#include "shell/layer_singleton.h"
#include "shell/screen_manager.h"

namespace {
ButtonLayer* g_buttonLayer = nullptr;
}

ButtonLayer* ButtonLayer::getInstance() {
    return layerSingleton(g_buttonLayer, [](ButtonLayer* layer) { return layer->init(); });
}

bool ButtonLayer::init() { return true; }

void ButtonLayer::changeScene() {
    // currentScene must already hold the new scene, because visibility is derived from it alone.
    const CURRENTSCENE scene = ScreenManager::getInstance()->currentScene;
    setVisible(scene != SCENE_LOGO && scene != SCENE_HOME);
}

void ButtonLayer::setNextVisible(bool visible, bool sparkle) {}

void ButtonLayer::onDropStartAction() {}

void ButtonLayer::onDropEndAction() {}

bool ButtonLayer::getCanBeShowFull() { return true; }

void ButtonLayer::setBannerClose() {}
