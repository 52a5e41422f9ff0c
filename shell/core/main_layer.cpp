/*
 * Tracks the current screen view and opens the exit dialog on the Back key.
 */
#include "shell/core/main_layer.h"

#include <algorithm>

#include "engine/input/keyboard.h"
#include "engine/platform/kv_store.h"
#include "engine/scene/engine.h"
#include "shell/core/base_view.h"
#include "shell/core/layer_singleton.h"
#include "shell/core/panel_registry.h"

namespace {
MainLayer* g_mainLayer = nullptr;
}

MainLayer* MainLayer::getInstance() {
    return layerSingleton(g_mainLayer, [](MainLayer*) { return true; });
}

void MainLayer::addUINode(eng::Node* node) {
    if (!node) return;
    addChild(node);
    setUINode(node);
}

eng::Node* MainLayer::getUINode() const {
    if (!uiNode_) return nullptr;
    const auto& children = childrenInOrder();
    // Only compares addresses and never follows uiNode_, so the test also works when the view has
    // been removed and freed.
    return std::find(children.begin(), children.end(), uiNode_) != children.end() ? uiNode_ : nullptr;
}

void MainLayer::onEnter() {
    eng::Layer::onEnter();
    eng::KeyListener* keys = eng::KeyListener::create();
    keys->onPressed = [](int) {};
    keys->onReleased = [this](int code) { onKeyReleased(code); };
    eng::KeyDispatcher::get().addListener(keys, this);
}

void MainLayer::onKeyReleased(int keyCode) {
    if (keyCode != eng::kKeyBack) return;
    // Read from the store at each release, so consent given during the run counts from the next
    // Back key on.
    if (!eng::KeyValueStore::get().getBool("yinsi_agree", false)) return;
    eng::Scene* scene = eng::Engine::instance().runningScene();
    if (!scene || scene->getChildByName("tuichu_view")) return;
    eng::Node* dialog = PanelRegistry::get().create(Panel::Exit);
    if (!dialog) return;
    // Must match the name looked up above: finding it is what keeps a second Back from stacking
    // another dialog.
    dialog->setName("tuichu_view");
    scene->addChild(dialog);
}
