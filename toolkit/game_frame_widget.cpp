/*
 * Gives the widgets their common steps: loading a layout as the UI node, finding its children, and
 * passing events to the parent view. loadUI has to run before ui can find anything.
 */
#include "toolkit/game_frame_widget.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "shell/core/screen_fit.h"

float GameFrameWidget::designHeight() {
    // A window 1360 high with a fit factor of 2 gives 680.
    return eng::Engine::instance().windowSize().height / ScreenFit::getScreenSmallScale(1024, 680);
}

eng::Node* GameFrameWidget::loadUI(const std::string& layout, ALIGNTYPE align, SCALETYPE scale) {
    eng::Node* root = ReaderManager::getNodeFromStudio(layout, align, scale, 1024, 680);
    setUINode(root);
    addChild(root);
    return root;
}

eng::Node* GameFrameWidget::ui(const char* name) {
    eng::Node* found = getUINode() ? getUINode()->getChildByName(name) : nullptr;
    if (!found) eng::log("%s: the layout has no \"%s\"", getName().empty() ? "game widget" : getName().c_str(), name);
    return found;
}

void GameFrameWidget::tellParent(const std::string& event) {
    // The cast also gives null when there is no parent, so a detached widget just logs.
    if (auto* parent = dynamic_cast<BaseView*>(getParent()))
        parent->callback(event);
    else
        eng::log("game widget: no game view to hear \"%s\"", event.c_str());
}
