/*
 * Shows the rating button in the picture for the current language and passes a tap on to the SDK
 * manager. onRun() must come before addAction() and the touches, which find the button through the
 * UI node and do nothing without it.
 */
#include "services/rate_us_view.h"

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "shell/core/language_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sdk_manager.h"

void RateUsView::onRun() {
    eng::Node* ui =
        ReaderManager::getNodeFromStudio("rateus/rateus_heng.csb", ALIGN_BOTTOM_RIGHT, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    auto* button = dynamic_cast<eng::Sprite*>(ui->getChildByName("common"));
    if (!button) return;
    const int language = LanguageManager::getInstance()->getCurrentLanguage();
    if (language == 1)
        button->setTexture("rateus/pingjia_zhongwen.png");
    else if (language == 2)
        button->setTexture("rateus/pingjia_yingwen.png");
}

bool RateUsView::onTouchBegan(eng::Touch* touch) {
    eng::Node* button = getUINode() ? getUINode()->getChildByName("common") : nullptr;
    if (!getIsClickNode(button, touch->getLocation())) return false;
    setClickNode(button);
    return true;
}

void RateUsView::onTouchEnded(eng::Touch*) {
    eng::Node* clicked = getClickNode();
    // Cleared before the request, so one claimed touch asks at most once.
    setClickNode(nullptr);
    if (clicked && clicked->getName() == "common") SDKManager::getInstance()->onCommon();
}

void RateUsView::addAction() {
    eng::Node* button = getUINode() ? getUINode()->getChildByName("common") : nullptr;
    if (!button) return;
    // ScaleBy multiplies the current scale, so the second factor must be the exact inverse: 1.1 x
    // 0.9 would leave 0.99 and shrink the button each round.
    button->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleBy::create(0.5f, 1.1f), eng::ScaleBy::create(0.5f, 1.f / 1.1f))));
}
