/*
 * Shows a panel that claims all touches and closes itself once through the pop-up layer's
 * scale-out.
 */
#include "services/ke_fu_view.h"

#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"

void KeFuView::onRun() {
    addGrayLayer();
    eng::Node* ui =
        ReaderManager::getNodeFromStudio("kefu/kefu_heng.csb", ALIGN_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
}

bool KeFuView::onTouchBegan(eng::Touch* touch) {
    setClickNode(nullptr);
    eng::Node* close = getUINode() ? getUINode()->getChildByName("close") : nullptr;
    if (getIsClickNode(close, touch->getLocation())) setClickNode(close);
    return true;
}

void KeFuView::onTouchEnded(eng::Touch*) {
    // onTouchBegan still accepts touches during the scale-out, so closing_ is tested here; a touch
    // off the button leaves no click node and stops here too.
    if (!getClickNode() || closing_) return;
    setClickNode(nullptr);
    closing_ = true;  // a second tap during the scale-out closes nothing more
    SoundManager::getInstance()->playClickToolDouDou();
    removeSUINode(this, ADD_UI_SCALE);
}
