/*
 * Gives the care scenes their common steps: loading the two layouts, hiding and timing dialogue
 * bubbles, routing touches and playing the finale. Bubble calls look up the current UI node each
 * time, so loadCareLayouts() has to run before them. A touch is first offered to the open bubble,
 * while moves and releases matter only to a running drag.
 */
#include "games/care/care_scene_view.h"

#include "engine/action/actions.h"
#include "engine/scene/node_path.h"
#include "games/care/care_tool_bar_view.h"
#include "shell/core/reader_manager.h"
#include "toolkit/par_manager.h"

CareSceneView::CareSceneView() {
    bubble_.setClosedStep([this](eng::Node* text) { onDialogClosed(text->getTag()); });
}

eng::Node* CareSceneView::findUI(const std::string& path) const {
    return eng::findNodeByPath(getUINode(), path);
}

void CareSceneView::loadCareLayouts(const std::string& background, const std::string& ui) {
    eng::Node* bg = ReaderManager::getNodeFromStudio(background, ALIGN_BOTTOM_CENTER, SCALE_COVER, 1024, 680);
    setUIBgNode(bg);
    addChild(bg, -2);
    eng::Node* root = ReaderManager::getNodeFromStudio(ui, ALIGN_BOTTOM_CENTER, SCALE_FIT, 1024, 680);
    setUINode(root);
    addChild(root);
}

void CareSceneView::addToolBar(CareToolBarView* bar) {
    if (!bar) return;
    toolBar_ = bar;
    addChild(bar);
    // The bar stays hidden until its own showUI() or setUIVisible(true) brings it in.
    bar->setVisible(false);
}

void CareSceneView::hideDialogs() { bubble_.hideAll(getUINode()); }

void CareSceneView::scheduleDialog(int tag, float delay) {
    runAction(eng::Sequence::create(eng::Delay::create(delay), eng::Call::create([this, tag] { showDialog(tag); })));
}

void CareSceneView::showDialog(int tag) { bubble_.showDialog(getUINode(), tag); }

bool CareSceneView::closeDialog(eng::Touch* touch) {
    return bubble_.closeOnTouch(getUINode(), touch->getLocation());
}

bool CareSceneView::onTouchBegan(eng::Touch* touch) {
    return closeDialog(touch);
}

void CareSceneView::onTouchMoved(eng::Touch* touch) {
    if (getDropNode() && getDropingView() && getDropingView()->isVisible()) onDropMove(touch);
}

void CareSceneView::onTouchEnded(eng::Touch* touch) {
    // Unlike a move, the release does not ask for a visible copy: a drag whose copy was hidden on
    // the way still has to be ended.
    if (getDropNode()) onDropEnd(touch);
}

void CareSceneView::startEyeBlink() {
    eng::Node* eye = findUI("ma/st/yanjing");
    if (!eye) return;
    eye->setVisible(true);
    // One round lasts 2.2 s, the node being hidden for the last 0.2 s of it.
    eye->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::Delay::create(2.f), eng::Hide::create(),
                                                                    eng::Delay::create(0.2f), eng::Show::create())));
}

eng::Node* CareSceneView::playFinale() {
    eng::Node* finale =
        ReaderManager::getActionNodeFromStudio(kFinaleLayout, ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH, false, 1024, 680);
    addChild(finale, -1);
    ParManager::getInstance()->addTongGuanPar(1.f, true);
    return finale;
}
