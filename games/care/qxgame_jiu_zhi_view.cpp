/*
 * Builds the treatment scene and then advances it from reports: closing the first dialogue unlocks
 * the tool bar at step 1, and the event strings reaching callback decide the next step and when
 * the bar returns.
 */
#include "games/care/qxgame_jiu_zhi_view.h"

#include "games/care/qxgame_jiu_zhi_tool_view.h"

void QXGAMEJiuZhiView::onRun() {
    loadCareLayouts(kBackground, kLayout);
    toolView_ = QXGAMEJiuZhiToolView::create();
    addToolBar(toolView_);
    hideDialogs();
    if (eng::Node* bar = findUI("jdt")) bar->setVisible(false);
    if (eng::Node* tools = findUI("shiyong")) {
        for (eng::Node* group : tools->getChildren())
            for (eng::Node* node : group->getChildren()) node->setVisible(false);
        if (eng::Node* tray = tools->getChildByName("pan")) tray->setVisible(false);
    }
    callback("zayan");
    scheduleDialog(1, 1.2f);
}

void QXGAMEJiuZhiView::onDialogClosed(int tag) {
    if (tag != 1 || !toolView_) return;
    toolView_->setUIVisible(true);
    toolView_->touchEnabled = true;
    toolView_->step = 1;
}

void QXGAMEJiuZhiView::callback(const std::string& event) {
    if (event == kHoofOver) {
        if (!toolView_) return;
        ++toolView_->hoovesTreated;
        // The count goes up before this test, so the fourth report takes the finale branch and
        // leaves busy set, and a fifth matches neither branch.
        if (toolView_->hoovesTreated == 4) {
            playFinale();
        } else if (toolView_->hoovesTreated < 4) {
            toolView_->busy = false;
            toolView_->showUI();
        }
    } else if (event == kEarOver) {
        if (!toolView_) return;
        toolView_->busy = false;
        // With one ear done the step stays put, so the same tool returns for the other.
        if (toolView_->ear1Done && toolView_->otherEarDone) toolView_->step = 5;
        toolView_->showUI();
    } else if (event == kBoneOver) {
        if (!toolView_) return;
        toolView_->busy = false;
        toolView_->step = 3;
        toolView_->showUI();
    } else if (event == "zayan") {
        startEyeBlink();
    }
}
