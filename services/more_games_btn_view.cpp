/*
 * Builds the compact variant from its own layout and shrinks the view; the inherited addAction()
 * comes last because it finds the sprite through the UI node set here.
 */
#include "services/more_games_btn_view.h"

#include <cmath>

#include "shell/core/reader_manager.h"

float MoreGamesBtnView::sizeFactor() {
    const float r = 1024.f / 680.f;
    return 0.4f * (1.f + std::fabs(r - 0.6640625f) * 0.5f);
}

void MoreGamesBtnView::onRun() {
    eng::Node* ui = ReaderManager::getActionNodeFromStudio("moregames/moregames_btn.csb", ALIGN_NONE, SCALE_FIT, true,
                                                           680, 1024);
    setUINode(ui);
    addChild(ui);
    setScale(getScaleX() * sizeFactor(), getScaleY() * sizeFactor());
    addAction();
}
