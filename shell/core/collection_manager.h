// CollectionManager: the twelve collection cards (id 1 to 12, a second number 5 + 100 x (id - 1)
// that nothing reads, and the won flag). The flags are loaded from the saved settings at
// start-up (LocalManager::readLocal); nothing in the game wins a card.
//
// Saved settings (LocalManager group "collection", registered by getInstance()):
// "collection<id>_open" bool, default false, per card.
//
// Life: created by the first getInstance(), which runs initCollect; never destroyed. A
// registered game reset (shell/core/game_reset.h) restores the twelve closed cards.
#pragma once

#include <vector>

struct COLLECT_TYPE {
    int id = 0;
    int num = 0;
    bool open = false;
};

class CollectionManager {
public:
    static CollectionManager* getInstance();

    // Appends cards 1 to 12, closed.
    void initCollect();
    // A copy of the card; for an unknown id {id, 0, closed}.
    COLLECT_TYPE getCollect(int id) const;
    // The hook the tool bars and item lists call when the player chooses something: no effect.
    void openCollect() {}

    // The cards in id order, for the saved settings.
    std::vector<COLLECT_TYPE>& getCollectList() { return cards_; }

private:
    std::vector<COLLECT_TYPE> cards_;
};
