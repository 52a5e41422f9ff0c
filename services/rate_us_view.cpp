#include "services/rate_us_view.h"

#include "shell/core/reader_manager.h"

void RateUsView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio("rateus/rateus_heng.csb", ALIGN_BOTTOM_RIGHT, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
}
