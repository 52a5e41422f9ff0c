#include "services/yin_si_zheng_ce_heng_ping_view.h"

#include "shell/core/language_manager.h"
#include "shell/core/reader_manager.h"

void YinSiZhengCeHengPingView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio("yinsizhengce/yinsizhengce_hengping.csb", ALIGN_TOP_RIGHT,
                                                     SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    addAction();
}

void YinSiZhengCeHengPingView::addAction() {
    eng::Node* ui = getUINode();
    eng::Node* buttons = ui ? ui->getChildByName("yinsizhengce") : nullptr;
    if (!buttons) return;
    const int language = LanguageManager::getInstance()->getCurrentLanguage();
    for (eng::Node* child : buttons->getChildren()) child->setVisible(false);
    for (eng::Node* child : buttons->getChildren())
        if (child->getTag() == language) child->setVisible(true);
}
