/*
 * Turns a tap on a tagged node into a language change followed by a rebuild of the title screen.
 * The click node carries the choice from the start of the touch to its end; a touch that hits
 * nothing leaves it null, so it is swallowed without effect.
 */
#include "shell/app/language_view.h"

#include "services/more_games_btn_view.h"
#include "shell/app/button_layer.h"

#include "shell/app/screen_manager.h"
#include "shell/core/language_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"

void LanguageView::onRun() {
    addGrayLayer();
    eng::Node* ui = ReaderManager::getNodeFromStudio("language/language_heng.csb", ALIGN_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
}

bool LanguageView::onTouchBegan(eng::Touch* touch) {
    setClickNode(nullptr);
    eng::Node* ui = getUINode();
    if (!ui) return true;
    eng::Node* close = ui->getChildByName("close");
    if (getIsClickNode(close, touch->getLocation())) {
        setClickNode(close);
        return true;
    }
    for (eng::Node* child : ui->getChildren()) {
        if (child->getName() == "language" && getIsClickNode(child, touch->getLocation())) {
            setClickNode(child);
            break;
        }
    }
    return true;
}

void LanguageView::onTouchEnded(eng::Touch* touch) {
    eng::Node* click = getClickNode();
    if (!click) return;
    if (click->getName() == "close") {
        setClickNode(nullptr);
        // The click node is cleared before the removal, and the method returns at once, because
        // leaving the parent may release this view.
        removeFromParent();
        return;
    }
    SoundManager::getInstance()->playEffect("doudou.mp3");
    const int language = click->getTag();
    // The language is settled before the scene change is requested, since the title screen picks
    // its title picture and its bubble from the current language while it is being built.
    if (language != LANGUAGE_SYSTEM)
        LanguageManager::getInstance()->setCurrentLanguage(static_cast<LANGUAGE_TYPE>(language));
    else
        SDKManager::getInstance()->getLanguage();
    ScreenManager::getInstance()->changeScene(SCENE_HOME, true);
    if (MoreGamesBtnView* more = ButtonLayer::getInstance()->getMoreGamesButton()) more->changeLanguage();
}
