// MapManager: the entries of the level map (ids 1 to 10, each with an open flag), the level
// opened last and the level chosen last. The saved settings (LocalManager::readLocal) open every
// entry at start-up; openMap saves the flags through LocalManager::writeLocal_Map. The map
// (MapView) records every tapped level with setCurrentMap; nothing reads the current map or the
// new-open map, and no screen calls getMap or openMap.
//
// Saved settings (LocalManager group "map", registered by getInstance()): "map<id>_open" bool
// per entry, written only: start-up opens every entry, whatever is stored.
//
// Life: created by the first getInstance() with ten closed entries, new-open map 0 and current
// map 1; never destroyed. A registered game reset (shell/core/game_reset.h) restores that state.
#pragma once

#include <vector>

struct MAP_TYPE {
    int id = 0;
    bool open = false;
};

class MapManager {
public:
    static MapManager* getInstance();
    virtual ~MapManager() = default;

    virtual int getNewOpenMap() const { return newOpenMap_; }
    virtual void setNewOpenMap(int value) { newOpenMap_ = value; }
    virtual int getCurrentMap() const { return currentMap_; }
    virtual void setCurrentMap(int value) { currentMap_ = value; }

    // A copy of the entry with that id; an entry {id, closed} when there is none.
    MAP_TYPE getMap(int id) const;
    // At the entry with that id: nothing when it is already open; otherwise new-open map := id,
    // the entry is opened and every entry's flag is saved. An unknown id does nothing.
    void openMap(int id);

    // The entries in id order, for the saved settings.
    std::vector<MAP_TYPE>& getMapList() { return maps_; }

protected:
    MapManager();

private:
    std::vector<MAP_TYPE> maps_;
    int newOpenMap_ = 0;
    int currentMap_ = 1;
};
