#include "services/more_games_view.h"

#include "shell/core/reader_manager.h"

void MoreGamesView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio("moregames/moregames.csb", ALIGN_BOTTOM_LEFT, SCALE_FULL_HEIGHT,
                                                     1024, 680);
    setUINode(ui);
    addChild(ui);
}
