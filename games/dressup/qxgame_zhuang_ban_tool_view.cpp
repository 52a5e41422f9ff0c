/*
 * Handles touches on the strip of category buttons and decides when the game may end. A tapped
 * button is looked up by node name in the category table, and the entry found drives both the list
 * and the horse's zoom through the parent scene. Choices made in the list come back as marks in
 * finishList followed by onDecodeEnd(), which reveals the confirm button once no mark is missing.
 * A touch on that button then hands the ending to the scene's callback.
 */
#include "games/dressup/qxgame_zhuang_ban_tool_view.h"

#include <string>

#include "engine/action/actions.h"
#include "games/dressup/qxgame_zhuang_ban_list_view.h"
#include "games/dressup/qxgame_zhuang_ban_view.h"
#include "games/dressup/zhuang_ban_category.h"
#include "shell/core/navigation.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/par_manager.h"

QXGAMEZhuangBanToolView* QXGAMEZhuangBanToolView::create() {
    return BaseView::createView<QXGAMEZhuangBanToolView>();
}

// The cast gives null while the bar has no parent or hangs under another kind of view, so callers
// test the result before use.
QXGAMEZhuangBanView* QXGAMEZhuangBanToolView::scene() const {
    return dynamic_cast<QXGAMEZhuangBanView*>(getParent());
}

void QXGAMEZhuangBanToolView::onRun() {
    eng::Node* ui =
        ReaderManager::getNodeFromStudio(kLayout, ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH, 1024, 680);
    setUINode(ui);
    addChild(ui);
    if (eng::Node* ok = uiChild("btn_ok")) ok->setVisible(false);
    setMaxPage(2);
    initPage(false, true);
    finishList.fill(false);
}

bool QXGAMEZhuangBanToolView::onTouchBegan(eng::Touch* touch) {
    eng::Node* ok = uiChild("btn_ok");
    if (ok && getIsClickNode(ok, touch->getLocation()) && ok->getOpacity() == 255) {
        ok->setOpacity(254);
        addExitAction(TOOL_EXIT_TO_BOTTOM);
        QXGAMEZhuangBanView* view = scene();
        if (view && view->getListView()) view->getListView()->setListVisible(false);
        Navigation::get().setNextVisible(true, true);
        ParManager::getInstance()->addTongGuanPar(1.f, true);
        EffectManager::getInstance()->playByBigToSmall(ok, 1.f, 1.f);
        if (view) view->callback(std::string(GameListView::kOkEvent));
        return false;
    }
    return MoveToolView::onTouchBegan(touch);
}

void QXGAMEZhuangBanToolView::onToolClick(eng::Touch*) {
    eng::Node* button = getClickNode();
    // No claimed node and a node whose name is not in the table both leave category null, and the
    // tap ends there without sound or shake.
    const ZhuangBanCategory* category = button ? findZhuangBanButton(button->getName()) : nullptr;
    if (!category) return;
    SoundManager::getInstance()->playClickTool();
    initTool();
    onToolClickShake();
    QXGAMEZhuangBanView* view = scene();
    if (!view) return;
    if (view->getListView()) view->getListView()->addList(category->value);
    view->scaleBig(category->zoomBig);
    if (category->value == ZHUANGBAN_LIST_SHOUNA) {
        // The bar is the scene's child for the scene's whole life, so the scene's action may hold it.
        view->runAction(eng::Sequence::create(eng::Delay::create(kFoldDelay),
                                              eng::Call::create([this] { setToolEnable(false, true); })));
    }
}

void QXGAMEZhuangBanToolView::onDecodeEnd() {
    // One unset mark ends the check: with six of seven true nothing is shown, and the next choice
    // in the list asks again.
    for (bool done : finishList)
        if (!done) return;
    // Later choices stop here, so changing an item after the offer does not replay the pop-in.
    if (isOkShown) return;
    isOkShown = true;
    eng::Node* ok = uiChild("btn_ok");
    if (!ok || ok->isVisible()) return;
    ok->setVisible(true);
    EffectManager::getInstance()->playBySmallToBig(ok, 1.f, 1.f);
}
