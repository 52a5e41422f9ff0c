#include "services/app_manager.h"

#include "shell/core/game_reset.h"

AppManager* AppManager::getInstance() {
    static AppManager* instance = [] {
        auto* m = new AppManager();
        registerGameReset([m] { *m = AppManager(); });
        return m;
    }();
    return instance;
}

void AppManager::addXinAppHttp() { xinAsked_ = true; }
void AppManager::addHuoBaoAppHttp() { huoBaoAsked_ = true; }
void AppManager::addTuiChuAppHttp() { tuiChuAsked_ = true; }
