// MainLayer: the bottom layer of the scene; it holds the current screen view.
//
// The current UI node is a non-owning pointer to the view last added with addUINode(). It is
// null at creation and between the moment the scene switcher empties the layer and the moment
// it adds the next view; getUINode() also answers null once that view is no longer a child of
// the layer. Code that sends an event to the current view checks for null.
//
// Back key: while the layer is in the scene a keyboard listener (scene-graph bound) hears keys;
// presses do nothing; onKeyReleased acts on the engine's Back key (6) only, and only once the
// stored flag "yinsi_agree" is true: when the running scene has no child named "tuichu_view" it
// creates the exit dialog (Panel::Exit, shell/core/panel_registry.h), names it "tuichu_view" and adds it to the running scene
// (default z order), above every layer and the banner backdrop.
//
// Life: created by the first getInstance() and kept in a process-wide pointer that holds one
// reference (the scene holds another once GameMain adds the layer); a registered game reset
// (shell/core/game_reset.h) drops it, so the next getInstance() builds a fresh layer for a fresh
// boot (see shell/core/layer_singleton.h).
#pragma once

#include "engine/scene/scene.h"

class MainLayer : public eng::Layer {
public:
    static MainLayer* getInstance();

    MainLayer() = default;

    // Adds the node as a child (default z order) and records it; null does nothing. An earlier
    // UI node is not removed.
    void addUINode(eng::Node* node);
    virtual eng::Node* getUINode() const;
    virtual void setUINode(eng::Node* node) { uiNode_ = node; }

    void onEnter() override;
    // The Back key rule (see above).
    virtual void onKeyReleased(int keyCode);

private:
    eng::Node* uiNode_ = nullptr;
};
