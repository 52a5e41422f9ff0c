/*
 * Shows the policy button in the current language and opens the policy panel when a touch both
 * begins and ends on it. The landscape and portrait classes differ in loadLayout alone; building,
 * language choice and touch handling are shared through the base class.
 */
#include "services/yin_si_zheng_ce_heng_ping_view.h"

#include "shell/core/language_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"

eng::Node* YinSiZhengCeHengPingView::loadLayout() const {
    return ReaderManager::getNodeFromStudio("yinsizhengce/yinsizhengce_hengping.csb", ALIGN_TOP_RIGHT,
                                            SCALE_FIT, 1024, 680);
}

eng::Node* YinSiZhengCeShuPingView::loadLayout() const {
    return ReaderManager::getNodeFromStudio("yinsizhengce/yinsizhengce_shuping.csb", ALIGN_BOTTOM_CENTER,
                                            SCALE_FIT, 680, 1024);
}

// loadLayout is virtual and is called here, not in a constructor, so the portrait class gets its
// own layout.
void YinSiZhengCeHengPingView::onRun() {
    eng::Node* ui = loadLayout();
    setUINode(ui);
    addChild(ui);
    addAction();
}

eng::Node* YinSiZhengCeHengPingView::buttons() const {
    eng::Node* ui = getUINode();
    return ui ? ui->getChildByName("yinsizhengce") : nullptr;
}

void YinSiZhengCeHengPingView::addAction() {
    eng::Node* buttons = this->buttons();
    if (!buttons) return;
    const int language = LanguageManager::getInstance()->getCurrentLanguage();
    // All are hidden first, whatever the layout file shows; if no tag equals the language, no
    // button is visible.
    for (eng::Node* child : buttons->getChildren()) child->setVisible(false);
    for (eng::Node* child : buttons->getChildren())
        if (child->getTag() == language) child->setVisible(true);
}

bool YinSiZhengCeHengPingView::onTouchBegan(eng::Touch* touch) {
    setClickNode(nullptr);
    eng::Node* buttons = this->buttons();
    if (!buttons) return false;
    for (eng::Node* child : buttons->getChildren()) {
        if (getIsClickNode(child, touch->getLocation())) {
            setClickNode(child);
            return true;
        }
    }
    return false;
}

void YinSiZhengCeHengPingView::onTouchEnded(eng::Touch* touch) {
    eng::Node* clicked = getClickNode();
    // Cleared before the hit test, so a release beside the button leaves no stale click node
    // either.
    setClickNode(nullptr);
    if (!getIsClickNode(clicked, touch->getLocation())) return;
    SoundManager::getInstance()->playEffect("doudou.mp3");
    SDKManager::getInstance()->onYinSiZhengCe();
}
