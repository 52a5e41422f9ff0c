/*
 * Runs the makeup scene as host to the tool bar, the item list and a speech bubble. onRun builds
 * these children, resets the stored makeup numbers and schedules dialogue 1. When the bubble
 * reports that dialogue closed, onDialogClosed brings in the bar and enlarges the horse. Touches
 * are offered to the bubble first and otherwise put the item list away.
 */
#include "games/dressup/qxgame_hua_zhuang_view.h"

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "games/dressup/qxgame_hua_zhuang_tool_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/reader_manager.h"

QXGAMEHuaZhuangView::QXGAMEHuaZhuangView() {
    // The bubble receives a pointer to the member, so isDialogFree has to stay at this address for
    // as long as the bubble uses it.
    bubble_.setDialogFreeFlag(&isDialogFree);
    bubble_.setClosedStep([this](eng::Node* text) { onDialogClosed(text->getTag()); });
}

void QXGAMEHuaZhuangView::onRun() {
    eng::Node* ui = loadSceneLayouts(kBackground, kLayout);

    if ((toolView_ = QXGAMEHuaZhuangToolView::create())) {
        addChild(toolView_);
        toolView_->setVisible(false);
    }
    if ((listView_ = QXGAMEHuaZhuangListView::create())) {
        addChild(listView_);
        listView_->setVisible(false);
    }

    addHuaZhuangTouFaQXGAME(false);
    addZhuangBanWeiBaQXGAME(false);

    DataManager* data = DataManager::getInstance();
    data->setHuaZhuangMeiMaoQXGAME(1);
    data->setHuaZhuangJieMaoQXGAME(0);
    data->setHuaZhuangYanYingQXGAME(0);
    data->setHuaZhuangSaiHongQXGAME(0);
    data->setHuaZhuangTongKongQXGAME(1);
    data->setHuaZhuangKouHongQXGAME(1);

    bubble_.hideAll(ui);
    if (eng::Node* horse = findUI("ren")) horse->setScale(kWaitScale);
    runAction(eng::Sequence::create(eng::Delay::create(kFirstDialogDelay),
                                    eng::Call::create([this] { showDialog(1); })));
}

bool QXGAMEHuaZhuangView::onTouchBegan(eng::Touch* touch) {
    if (bubble_.closeOnTouch(getUINode(), touch->getLocation())) return true;
    if (listView_) listView_->setListVisible(false);
    return false;
}

void QXGAMEHuaZhuangView::showDialog(int n) {
    bubble_.showDialog(getUINode(), n);
}

void QXGAMEHuaZhuangView::addList(QXGAMEHuaZhuang_LIST list) {
    if (listView_) listView_->addList(list);
}

void QXGAMEHuaZhuangView::onDialogClosed(int tag) {
    // Any other dialogue whose closing is reported here must not run the bar's entrance and the
    // zoom again.
    if (tag != 1) return;
    if (toolView_) toolView_->addComeAction(TOOL_COME_FROM_BOTTOM);
    if (eng::Node* horse = findUI("ren")) horse->runAction(eng::ScaleTo::create(kZoomSeconds, kPlayScale));
}

eng::Sprite* QXGAMEHuaZhuangView::getFaceSprite(const std::string& name) const {
    // dynamic_cast passes null through, so a missing node and a node that is not a sprite both
    // give null.
    return dynamic_cast<eng::Sprite*>(findUI("ren/face/" + name));
}
