#include "services/yin_si_zheng_ce_manager.h"

#include "shell/core/game_reset.h"

YinSiZhengCeManager* YinSiZhengCeManager::getInstance() {
    static YinSiZhengCeManager* instance = [] {
        auto* m = new YinSiZhengCeManager();
        registerGameReset([m] { *m = YinSiZhengCeManager(); });
        return m;
    }();
    return instance;
}

void YinSiZhengCeManager::addYinSiHttp() { ++requests_; }
