/*
 * Shows one picture out of a set and turns a tap on it into the language picker. The picture is
 * chosen once, while the view is built, from the tag that equals the current language. If no tag
 * matches, all pictures stay hidden.
 */
#include "shell/app/language_pao_pao_view.h"

#include "shell/app/language_view.h"
#include "shell/core/language_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "shell/core/ui_layer.h"

namespace {
eng::Node* bubbles(const BaseView* view) {
    eng::Node* ui = view->getUINode();
    return ui ? ui->getChildByName("paopao") : nullptr;
}
}  // namespace

void LanguagePaoPaoView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio("language/language_paopao_heng.csb", ALIGN_TOP_RIGHT, SCALE_FIT,
                                                     1024, 680);
    setUINode(ui);
    addChild(ui);
    addAction();
}

void LanguagePaoPaoView::addAction() {
    eng::Node* paopao = bubbles(this);
    if (!paopao) return;
    const int language = LanguageManager::getInstance()->getCurrentLanguage();
    // Everything is hidden first so that the visibility saved in the layout has no influence; with
    // language 1, a child tagged 2 stays hidden even if the layout shows it.
    for (eng::Node* child : paopao->getChildren()) child->setVisible(false);
    for (eng::Node* child : paopao->getChildren())
        if (child->getTag() == language) child->setVisible(true);
}

bool LanguagePaoPaoView::onTouchBegan(eng::Touch* touch) {
    setClickNode(nullptr);
    eng::Node* paopao = bubbles(this);
    if (!paopao) return false;
    for (eng::Node* child : paopao->getChildren()) {
        if (getIsClickNode(child, touch->getLocation())) {
            setClickNode(child);
            return true;
        }
    }
    return false;
}

void LanguagePaoPaoView::onTouchEnded(eng::Touch* touch) {
    eng::Node* click = getClickNode();
    // The release must fall on the same picture, so sliding off cancels the tap.
    if (!click || !getIsClickNode(click, touch->getLocation())) return;
    SoundManager::getInstance()->playEffect("doudou.mp3");
    if (LanguageView* picker = BaseView::createView<LanguageView>()) UiLayer::getInstance()->addChild(picker);
}
