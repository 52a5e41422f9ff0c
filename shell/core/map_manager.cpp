/*
 * Keeps the level entries with their open flags and connects them to the saved settings. The first
 * getInstance() builds the entries and registers the "map" group; openMap changes one flag and has
 * the group's writer store them all.
 */
#include "shell/core/map_manager.h"

#include "engine/platform/kv_store.h"
#include "shell/core/game_reset.h"
#include "shell/core/local_manager.h"

namespace {
// MapManager's constructor is protected, so this derived type is what can be created here, both as
// the instance and as the fresh value for a reset.
struct MapManagerInstance : MapManager {};
MapManager* g_map = nullptr;
}  // namespace

MapManager::MapManager() {
    for (int id = 1; id <= 10; ++id) maps_.push_back(MAP_TYPE{id, false});
}

MapManager* MapManager::getInstance() {
    if (!g_map) {
        g_map = new MapManagerInstance();
        // Closes all the entries again; they open at the next LocalManager::readLocal.
        registerGameReset([] { *static_cast<MapManagerInstance*>(g_map) = MapManagerInstance(); });
        // Start-up opens every level, whatever is stored: the map keys are only written.
        LocalManager::getInstance()->registerGroup(
            "map",
            [](eng::KeyValueStore&) {
                for (MAP_TYPE& m : g_map->getMapList()) m.open = true;
            },
            [](eng::KeyValueStore& store) {
                for (const MAP_TYPE& m : g_map->getMapList())
                    store.setBool(LocalManager::key("map", m.id, "_open"), m.open);
            });
    }
    return g_map;
}

MAP_TYPE MapManager::getMap(int id) const {
    for (const MAP_TYPE& m : maps_)
        if (m.id == id) return m;
    return MAP_TYPE{id, false};
}

void MapManager::openMap(int id) {
    for (MAP_TYPE& m : maps_) {
        if (m.id != id) continue;
        if (m.open) return;
        setNewOpenMap(id);
        // Set before the save because the writer reads this list: opening a closed level 3 stores
        // true under "map3_open".
        m.open = true;
        LocalManager::getInstance()->writeLocal_Map();
        return;
    }
}
