/*
 * Counts requests to show the rating prompt and opens it on each third one until the stored
 * confirmation stops it.
 */
#include "services/ping_fen_manager.h"

#include "engine/platform/kv_store.h"
#include "services/ping_fen_view.h"
#include "shell/core/game_reset.h"
#include "shell/core/ui_layer.h"

PingFenManager* PingFenManager::getInstance() {
    static PingFenManager* instance = [] {
        auto* made = new PingFenManager();
        registerGameReset([made] { made->count_ = 0; });
        return made;
    }();
    return instance;
}

bool PingFenManager::check_add_pingfen() {
    const int calls = count_++;
    if (calls <= 1) return false;
    // Reset before the confirmation test, so the cycle of three goes on even when no prompt is
    // shown.
    count_ = 0;
    if (eng::KeyValueStore::get().getBool(kConfirmedKey, false)) return false;
    PingFenView* prompt = BaseView::createView<PingFenView>();
    if (!prompt) return false;
    UiLayer::getInstance()->addChild(prompt);
    return true;
}
