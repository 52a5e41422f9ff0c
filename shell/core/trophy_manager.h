// TrophyManager: the nine trophies of the trophy room (id, position in the room, open flag) and
// the trophy opened last. Positions and open flags are loaded from the saved settings at
// start-up (LocalManager::readLocal) and saved by openTrophy and changeTrophyPosition. A
// position of (0, 0) means the trophy has not been placed yet.
//
// Saved settings (LocalManager group "trophy", registered by getInstance()): per trophy, in list
// order, "trophy<id>_x" and "trophy<id>_y" int (default 0) and "trophy<id>_open" bool (false).
//
// Life: created by the first getInstance() with trophies 1 to 9 at (0, 0), closed, and new-open
// trophy 0; never destroyed. A registered game reset (shell/core/game_reset.h) restores that state.
#pragma once

#include <vector>

struct TROPHY_TYPE {
    int id = 0;
    int x = 0;
    int y = 0;
    bool open = false;
};

class TrophyManager {
public:
    static TrophyManager* getInstance();
    virtual ~TrophyManager() = default;

    virtual int getNewOpenTrophy() const { return newOpenTrophy_; }
    virtual void setNewOpenTrophy(int value) { newOpenTrophy_ = value; }

    // At the trophy with that id: nothing when it is already open; otherwise it opens, becomes the
    // new-open trophy and every trophy is saved. An unknown id does nothing.
    void openTrophy(int id);
    // A copy of the trophy; {id, 0, 0, closed} when there is none.
    TROPHY_TYPE getTrophy(int id) const;
    // Sets that trophy's position (nothing for an unknown id) and saves every trophy.
    void changeTrophyPosition(int id, int x, int y);
    // False when no trophy waits to be shown (new-open trophy below 1). Otherwise adds the trophy
    // pop-up (Panel::TrophyOpen, which leads into the trophy room) to UiLayer at the default z
    // order and answers true; the scene switcher then refuses the scene change it was asked
    // for. A pop-up that cannot be made is logged and the answer is false, so that scene
    // changes go on. Nothing in the game opens a trophy.
    bool getIsNewOpenTrophy();

    // The trophies in id order, for the saved settings.
    std::vector<TROPHY_TYPE>& getTrophyList() { return trophies_; }

protected:
    TrophyManager();

private:
    std::vector<TROPHY_TYPE> trophies_;
    int newOpenTrophy_ = 0;
};
