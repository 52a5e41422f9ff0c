#include "toolkit/select_operate_manager.h"

#include "shell/core/game_reset.h"

SelectOperateManager* SelectOperateManager::getInstance() {
    static SelectOperateManager* instance = [] {
        auto* m = new SelectOperateManager();
        registerGameReset([m] { *m = SelectOperateManager(); });
        return m;
    }();
    return instance;
}

void SelectOperateManager::removeSelectOperate() {
    if (frame_) frame_->removeFromParent(true);
    if (noMoveFrame_) noMoveFrame_->removeFromParent(true);
    frame_ = nullptr;
    noMoveFrame_ = nullptr;
}
