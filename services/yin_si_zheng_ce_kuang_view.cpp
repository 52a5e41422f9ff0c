#include "services/yin_si_zheng_ce_kuang_view.h"

#include "shell/core/sdk_manager.h"

void YinSiZhengCeKuangView::onEnter() {
    SUIView::onEnter();
    SDKManager::getInstance()->hideBanner();
}

void YinSiZhengCeKuangView::onExit() {
    SUIView::onExit();
    SDKManager::getInstance()->showBanner();
}
