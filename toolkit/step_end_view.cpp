/*
 * Loads one layout twice, as background and as UI, and passes touches on to the bubble or the drop
 * handling. The bubble calls work on the UI root stored by onRun, so onRun comes before them.
 */
#include "toolkit/step_end_view.h"

#include "shell/core/reader_manager.h"

void StepEndView::onRun() {
    eng::Node* background = ReaderManager::getNodeFromStudio(kLayout, ALIGN_CENTER, SCALE_COVER, 1024, 680);
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_CENTER, SCALE_FIT, 1024, 680);
    setUIBgNode(background);
    setUINode(ui);
    addChild(background);
    addChild(ui);
    bubble_.hideAll(ui);
}

void StepEndView::showDialog(int tag) { bubble_.showDialog(getUINode(), tag); }

bool StepEndView::onTouchBegan(eng::Touch* touch) {
    return bubble_.closeOnTouch(getUINode(), touch->getLocation());
}

void StepEndView::onTouchMoved(eng::Touch* touch) {
    if (getDropNode() && getDropingView() && getDropingView()->isVisible()) onDropMove(touch);
}

// Unlike a move, the end does not look at the dragged copy, so a drop with a hidden copy still
// reaches onDropEnd.
void StepEndView::onTouchEnded(eng::Touch* touch) {
    if (getDropNode()) onDropEnd(touch);
}
