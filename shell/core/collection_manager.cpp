/*
 * Builds the card list on first use and ties it to two shared services: a game reset refills the
 * list, and LocalManager's callbacks copy the open flags from and to the key-value store. All of
 * them reach the list through g_collect, so it is set before they are registered.
 */
#include "shell/core/collection_manager.h"

#include "engine/platform/kv_store.h"
#include "shell/core/game_reset.h"
#include "shell/core/local_manager.h"

namespace {
CollectionManager* g_collect = nullptr;
}

CollectionManager* CollectionManager::getInstance() {
    if (!g_collect) {
        g_collect = new CollectionManager();
        g_collect->initCollect();
        registerGameReset([] {
            // initCollect only appends, so without this clear a reset would leave 24 entries, two
            // per id.
            g_collect->getCollectList().clear();
            g_collect->initCollect();
        });
        LocalManager::getInstance()->registerGroup(
            "collection",
            [](eng::KeyValueStore& store) {
                for (COLLECT_TYPE& c : g_collect->getCollectList())
                    c.open = store.getBool(LocalManager::key("collection", c.id, "_open"), false);
            },
            [](eng::KeyValueStore& store) {
                for (const COLLECT_TYPE& c : g_collect->getCollectList())
                    store.setBool(LocalManager::key("collection", c.id, "_open"), c.open);
            });
    }
    return g_collect;
}

void CollectionManager::initCollect() {
    // Card 3, for example, gets 5 + 100 * 2 = 205.
    for (int id = 1; id <= 12; ++id) cards_.push_back(COLLECT_TYPE{id, 5 + 100 * (id - 1), false});
}

COLLECT_TYPE CollectionManager::getCollect(int id) const {
    for (const COLLECT_TYPE& c : cards_)
        if (c.id == id) return c;
    return COLLECT_TYPE{id, 0, false};
}
