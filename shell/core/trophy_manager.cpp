/*
 * Keeps a fixed table of trophies and mirrors it to the saved settings. Lookups scan the list by
 * id; changes are made in memory first, and then the whole group is written through LocalManager.
 * The id of the last opened trophy lives beside the table, is not saved, and decides whether
 * getIsNewOpenTrophy puts up a pop-up.
 */
#include "shell/core/trophy_manager.h"

#include "engine/base/log.h"
#include "engine/platform/kv_store.h"
#include "shell/core/game_reset.h"
#include "shell/core/local_manager.h"
#include "shell/core/panel_registry.h"
#include "shell/core/ui_layer.h"

namespace {
struct TrophyManagerInstance : TrophyManager {};
TrophyManager* g_trophy = nullptr;
}  // namespace

TrophyManager::TrophyManager() {
    for (int id = 1; id <= 9; ++id) trophies_.push_back(TROPHY_TYPE{id, 0, 0, false});
}

TrophyManager* TrophyManager::getInstance() {
    if (!g_trophy) {
        g_trophy = new TrophyManagerInstance();
        registerGameReset([] { *static_cast<TrophyManagerInstance*>(g_trophy) = TrophyManagerInstance(); });
        LocalManager::getInstance()->registerGroup(
            "trophy",
            [](eng::KeyValueStore& store) {
                // The reference makes the loop fill the list itself. Setting open directly matters
                // too: openTrophy would announce old trophies as new and write the settings during
                // loading.
                for (TROPHY_TYPE& t : g_trophy->getTrophyList()) {
                    t.x = store.getInt(LocalManager::key("trophy", t.id, "_x"), 0);
                    t.y = store.getInt(LocalManager::key("trophy", t.id, "_y"), 0);
                    t.open = store.getBool(LocalManager::key("trophy", t.id, "_open"), false);
                }
            },
            [](eng::KeyValueStore& store) {
                for (const TROPHY_TYPE& t : g_trophy->getTrophyList()) {
                    store.setInt(LocalManager::key("trophy", t.id, "_x"), t.x);
                    store.setInt(LocalManager::key("trophy", t.id, "_y"), t.y);
                    store.setBool(LocalManager::key("trophy", t.id, "_open"), t.open);
                }
            });
    }
    return g_trophy;
}

void TrophyManager::openTrophy(int id) {
    for (TROPHY_TYPE& t : trophies_) {
        if (t.id != id) continue;
        // The first openTrophy(4) sets the new-open id to 4; a repeat ends here, so the trophy is
        // neither announced nor saved again.
        if (t.open) return;
        t.open = true;
        setNewOpenTrophy(id);
        LocalManager::getInstance()->writeLocal_Trophy();
        return;
    }
}

TROPHY_TYPE TrophyManager::getTrophy(int id) const {
    for (const TROPHY_TYPE& t : trophies_)
        if (t.id == id) return t;
    return TROPHY_TYPE{id, 0, 0, false};
}

void TrophyManager::changeTrophyPosition(int id, int x, int y) {
    for (TROPHY_TYPE& t : trophies_) {
        if (t.id != id) continue;
        t.x = x;
        t.y = y;
    }
    LocalManager::getInstance()->writeLocal_Trophy();
}

bool TrophyManager::getIsNewOpenTrophy() {
    if (getNewOpenTrophy() < 1) return false;
    eng::Node* popup = PanelRegistry::get().create(Panel::TrophyOpen);
    if (!popup) {
        eng::log("trophy %d waits, but no trophy pop-up could be made; the scene change goes on", getNewOpenTrophy());
        return false;
    }
    // The waiting id is not cleared here, so later calls also try to make a pop-up until
    // setNewOpenTrophy receives a value below 1.
    UiLayer::getInstance()->addChild(popup);
    return true;
}
