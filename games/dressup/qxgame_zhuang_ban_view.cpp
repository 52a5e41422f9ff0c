/*
 * Assembles the dress-up screen and passes control between the item list, the tool bar and the
 * horse. onRun() creates the two children, draws the stored look and schedules the bar's entrance;
 * after that the bar calls back into the view through scaleBig() and callback(). Either child
 * pointer stays null when its creation fails, so the code tests it before each use.
 */
#include "games/dressup/qxgame_zhuang_ban_view.h"

#include "engine/action/actions.h"
#include "engine/scene/engine.h"
#include "games/dressup/qxgame_zhuang_ban_list_view.h"
#include "games/dressup/qxgame_zhuang_ban_tool_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/navigation.h"
#include "shell/core/reader_manager.h"
#include "toolkit/par_manager.h"

// The bubble is given the address of isDialogFree and a callback that captures this. Both refer to
// the view that owns the bubble, and bubble_ is declared after the flag, so it is destroyed before
// the flag it points to.
QXGAMEZhuangBanView::QXGAMEZhuangBanView() : bubble_(DialogBubble::Form::Double, "5_") {
    bubble_.setDialogFreeFlag(&isDialogFree);
    bubble_.setClosedStep([this](eng::Node* text) { onDialogClosed(text); });
}

void QXGAMEZhuangBanView::onRun() {
    eng::Node* ui = loadSceneLayouts(kBackground, kLayout);

    if ((listView_ = QXGAMEZhuangBanListView::create())) {
        addChild(listView_, kListZ);
        listView_->setVisible(false);
    }
    if ((toolView_ = QXGAMEZhuangBanToolView::create())) {
        addChild(toolView_);
        toolView_->setVisible(false);
    }

    // These resets must come before drawStoredLook(), which reads the same numbers; drawn first,
    // the horse would still wear the parts of an earlier visit.
    DataManager* data = DataManager::getInstance();
    data->setZhuangBanTouShiQXGAME(0);
    data->setZhuangBanShouNaQXGAME(0);
    data->setZhuangBanWeiZhuangQXGAME(0);
    data->setZhuangBanXiangLianQXGAME(0);
    data->setZhuangBanLianYiQXGAME(0);

    drawStoredLook();

    bubble_.hideAll(ui);
    const eng::Size win = eng::Engine::instance().windowSize();
    ParManager::getInstance()->addParticle(kParticle, eng::Vec2(win.width / 2, win.height / 2));
    if (eng::Node* horse = findUI("ren")) horse->setScale(kSmallScale);
    runAction(eng::Sequence::create(eng::Delay::create(kToolBarDelay), eng::Call::create([this] {
                                        if (toolView_) toolView_->addComeAction(TOOL_COME_FROM_BOTTOM);
                                    })));
}

void QXGAMEZhuangBanView::scaleBig(bool big) {
    eng::Node* horse = findUI("ren");
    if (!horse) return;
    // Two zooms running together would both write the horse's scale. Stopping by tag ends just the
    // old zoom and leaves other actions on the node running; a zoom cut off at 0.6 goes on from
    // there to the new target.
    horse->stopActionByTag(kZoomTag);
    eng::Action* zoom = eng::ScaleTo::create(kZoomSeconds, big ? kBigScale : kSmallScale);
    zoom->setTag(kZoomTag);
    horse->runAction(zoom);
}

void QXGAMEZhuangBanView::callback(const std::string& event) {
    if (event != GameListView::kOkEvent) return;
    if (toolView_) toolView_->addExitAction(TOOL_EXIT_TO_BOTTOM);
    scaleBig(false);
}

bool QXGAMEZhuangBanView::onTouchBegan(eng::Touch* touch) {
    // A touch that closes a bubble returns before the next line, so the list stays open for that
    // touch.
    if (bubble_.closeOnTouch(getUINode(), touch->getLocation())) return true;
    if (listView_) listView_->setListVisible(false);
    return false;
}

void QXGAMEZhuangBanView::addList(QXGAMEZhuangBan_LIST value) {
    if (listView_) listView_->addList(value);
}

void QXGAMEZhuangBanView::showDialog(int n) {
    bubble_.showDialog(getUINode(), n);
}

void QXGAMEZhuangBanView::onDialogClosed(eng::Node* text) {
    switch (text->getTag()) {
        case 3:
        case 4:
        case 6:
            // The done marks stay set, so with the flag cleared the next choice in the list gets
            // past the early return in onDecodeEnd() again.
            if (toolView_) toolView_->isOkShown = false;
            if (listView_ && listView_->getUINode())
                if (eng::Node* ok = listView_->getUINode()->getChildByName("btn_ok")) ok->setOpacity(255);
            if (toolView_) toolView_->addComeAction(TOOL_COME_FROM_BOTTOM);
            break;
        case 5:
            ParManager::getInstance()->addTongGuanPar(1.f, true);
            Navigation::get().setNextVisible(true, true);
            break;
        default:
            break;
    }
}
