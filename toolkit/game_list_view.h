// GameListView: a scrolling list of choices that slides in beside the play area, an engine table
// view inside the layout area "quyu" whose entries are ListIconView.
//
// The list's UI node (set by the subclass's onRun) holds, by name: "quyu" (the area the table
// fills; required), "bg" (the backdrop; its size sets how far the list slides; required),
// "btn_ok" (an optional confirm button, usable at opacity 255, used at 254), "top" and
// "bottom" (optional buttons that scroll to the first and the last entries).
//
// Building (the game's builder): create each entry, set its icon name, number, style and list
// view, addFile(picture, scale), setIsClickFlag(1), collect them, then addIconView(entries,
// LIST_VERTICAL), setListVisible(true), playEndSlideStart().
//
// Entries and ownership: addIconView takes a reference on each entry it is given (the builder's
// own reference may go) and gives back those of the entries it replaces; leaving the scene gives
// back every reference once. Each entry stands, centred, in a cell of its own; the cells are
// rebuilt at every reload and the entries move from the old cells to the new ones (without
// clean-up, so a turning selection mark keeps turning).
//
// Cell size of entry i (getIconSize): out of range (0, 0); before any table the entry's size;
// vertical table (width of "quyu", max(entry height, 100)); horizontal (max(entry width, 100),
// height of "quyu").
//
// Touches: the list's own one-by-one listener, fixed priority -1 (after EffectLayer's -3 and the
// pop-ups' -4, before every scene-graph listener), swallowing what it claims; the table's own
// listener is off, so the table moves only through the list. Touch-down, first rule that applies:
//   1. the scroll-button flag is cleared;
//   2. "btn_ok" hit at opacity 255: "duigou.mp3", the button goes to 254, shrinks to 0 in 0.5 s
//      (back-out) and is then hidden at opacity 0; the list slides out; the parent (a BaseView)
//      gets callback("game_listview_btn_ok"). Claimed.
//   3. "top" hit: the table glides to its minimum offset in 0.5 s (a vertical list's first
//      entries); 4. "bottom" hit: to its maximum offset (the last entries). Both claim the whole
//      touch: its moves and release do nothing.
//   5. otherwise the table's own touch-down decides; the entry under the finger is remembered.
// Move: a drag-out under way follows the finger (onListDropMoved); with the dropped flag set, an
// unlocked entry with a visible picture and an icon number >= 0 starts a drag-out once the finger
// is more than 60 x (UI node's scale) away from the touch-down across the list (x in a vertical
// list, y in a horizontal one); every other move scrolls the table.
// Release: ends a drag-out; otherwise goes to the table, which reports a tap (no travel past its
// tap threshold) as a touched cell:
//   - an entry whose "icon" is fully transparent: nothing (disabled);
//   - a locked entry: RewardVideoManager::onClickIconLock, nothing more;
//   - else CollectionManager::openCollect, entry.onClick(release point), entry.onClick(),
//     "doudou.mp3", the entry's squash (EffectManager::playToFlatToInit(entry, 1, 1)), and the
//     selection mark on that entry alone (onClickEffect on every entry, true only for it).
//
// Sliding (nothing before the first addIconView). The hidden place H: vertical (width of "bg" x
// UI node's scale x, 0), to the right; horizontal (0, -height of "bg" x UI node's scale y), below.
//   setListVisible(true): shown; the UI node's actions stop; the first time the list is put at
//     H; the list's actions stop; it moves to (0, 0) in 0.5 s; then its listener is enabled.
//   setListVisible(false): its listener is disabled at once; the UI node's and the list's actions
//     stop; after 0.1 s it moves to H in 0.5 s, then hides.
// So the list takes no touches from the start of a slide-out to the end of a slide-in.
// Sweeps: playEndSlideStart reloads, jumps to the far end (vertical: the maximum offset,
// horizontal: the minimum) and glides back to the start in 0.5 s; playStartSlideEnd reloads, jumps
// to the minimum offset and glides to the maximum in 0.5 s, whatever the direction.
//
// Drag-out (base hooks; nothing switches the dropped flag on in this game): onListDropBegan makes
// the touched entry the drop node and begins a drag of a copy 1.2 times its fitted size (from the
// entry's picture file when it has an "icon_bg", else a copy of the entry node); onListDropMoved
// follows the finger; onListDropEnded hides the copy, which flies back unseen, and the entry shows
// again after 0.3 s.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/ui/table_view.h"
#include "toolkit/drop_view.h"
#include "toolkit/list_icon_view.h"

// Any value other than LIST_VERTICAL gives a horizontal table.
enum LIST_DIRECTION : int {
    LIST_VERTICAL = 1,    // entries stacked top to bottom, scrolling vertically
    LIST_HORIZONTAL = 2,  // entries side by side, scrolling horizontally
};

class GameListView : public DropView, public eng::TableDataSource, public eng::TableDelegate {
public:
    static constexpr int kTouchPriority = -1;
    static constexpr float kMinCell = 100.f;
    static constexpr float kDragOutDistance = 60.f;  // x the UI node's scale
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSlideOutDelay = 0.1f;
    static constexpr float kDragScale = 1.2f;
    static constexpr const char* kOkEvent = "game_listview_btn_ok";
    static constexpr const char* kOkSound = "duigou.mp3";
    static constexpr const char* kChooseSound = "doudou.mp3";

    GameListView() = default;
    ~GameListView() override;

    // ---- virtual operations
    virtual void onListDropBegan(eng::Touch* touch);
    virtual void onListDropMoved(eng::Touch* touch);
    virtual void onListDropEnded(eng::Touch* touch);
    // The table's delegate and data source.
    void scrolled(eng::TableView*) override {}
    void zoomed(eng::TableView*) override {}
    eng::Size cellSize(eng::TableView* table, size_t idx) override;
    eng::TableCell* cellAtIndex(eng::TableView* table, size_t idx) override;
    size_t numberOfCells(eng::TableView* table) override;
    void cellTouched(eng::TableView* table, eng::TableCell* cell) override;
    virtual bool getIsDroped() const { return dropped_; }
    virtual void setIsDroped(bool on) { dropped_ = on; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    void addIconView(const std::vector<ListIconView*>& entries, LIST_DIRECTION direction);
    void setListVisible(bool visible);
    void playEndSlideStart();
    void playStartSlideEnd();
    eng::Vec2 getListMinContentOffset() const;
    eng::Size getIconSize(size_t idx) const;

    // For the games' builders and tests.
    eng::TableView* getTable() const { return table_.get(); }
    const std::vector<eng::RefPtr<ListIconView>>& getEntries() const { return items_; }
    LIST_DIRECTION getDirection() const { return direction_; }
    eng::TouchListener* getListListener() const { return listener_.get(); }

private:
    bool isVertical() const { return direction_ == LIST_VERTICAL; }
    eng::Node* uiChild(const char* name) const;
    // Where the list waits while hidden (see above).
    eng::Vec2 hiddenPlace() const;
    void setListenerEnabled(bool on);
    // Takes every entry out of its cell without clean-up, before the table rebuilds its cells.
    void detachEntries();
    void reloadTable();
    void removeListener();
    void pressOk(eng::Node* ok);

    bool scrollButtonPressed_ = false;
    std::vector<eng::RefPtr<ListIconView>> items_;
    eng::Vec2 touchStart_;
    eng::RefPtr<eng::TouchListener> listener_;
    bool listenerEnabled_ = true;  // applied when the listener is made on entering
    ListIconView* touchedItem_ = nullptr;  // non-owning, one of items_
    bool placed_ = false;
    eng::RefPtr<eng::TableView> table_;  // a child of "quyu"; held so that a call into it outlives its removal
    LIST_DIRECTION direction_ = LIST_VERTICAL;
    bool dropped_ = false;
};
