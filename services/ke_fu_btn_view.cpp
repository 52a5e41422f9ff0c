/*
 * Shows the service button and opens a new panel when a touch that began on it ends, wherever the
 * finger is then.
 */
#include "services/ke_fu_btn_view.h"

#include "services/ke_fu_view.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "shell/core/ui_layer.h"

void KeFuBtnView::onRun() {
    eng::Node* ui =
        ReaderManager::getNodeFromStudio("kefu/kefu_heng_btn.csb", ALIGN_TOP_RIGHT, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
}

bool KeFuBtnView::onTouchBegan(eng::Touch* touch) {
    eng::Node* button = getUINode() ? getUINode()->getChildByName("kefu") : nullptr;
    if (!getIsClickNode(button, touch->getLocation())) return false;
    setClickNode(button);
    return true;
}

void KeFuBtnView::onTouchEnded(eng::Touch*) {
    if (!getClickNode()) return;
    // Cleared first, so another end without a new hit opens nothing; a panel that could not be
    // built is not added.
    setClickNode(nullptr);
    SoundManager::getInstance()->playClickToolDouDou();
    if (KeFuView* panel = BaseView::createView<KeFuView>())
        UiLayer::getInstance()->addSUINode(panel, ADD_UI_SCALE);
}
