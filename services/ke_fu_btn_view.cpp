#include "services/ke_fu_btn_view.h"

#include "shell/core/reader_manager.h"

void KeFuBtnView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio("kefu/kefu_heng_btn.csb", ALIGN_TOP_RIGHT, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
}
