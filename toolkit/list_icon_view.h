// ListIconView: one entry of an item list (GameListView): a picture, an optional selection mark,
// an optional ad-lock badge, and the numbers that tell the game what the entry stands for.
//
// The entry claims no touch of its own (the BaseView touch-down answers false): its list handles
// every touch on it and calls onClick(point) then onClick() when the entry is chosen. A game
// derives its entries from this class and applies the choice in onClick(), reading the icon
// number, icon style and list view.
//
// Children by name: "icon" (the picture), "icon_bg" (an optional backdrop), "list_yes" (the
// selection mark), "icon1" and "icon2" (a two-picture entry), "lock_rewardvideo" (the lock
// badge, added by RewardVideoManager::addIconLock).
//
//   addFile(path, scale): file name = path; a sprite of the picture, added at the default z,
//     scaled by `scale` and placed at the entry's centre. When the entry has neither "icon" nor
//     "icon_bg" yet, the sprite is named "icon", the entry's anchor becomes (0.5, 0.5) and its
//     content size the picture's size x 1.28 x scale; a later addFile adds an unnamed picture
//     on top and leaves the size. Then the lock badge when the entry is locked (icon name and
//     icon number key the lock).
//   addBgFile(path): anchor (0.5, 0.5); a sprite "icon_bg" at z -1 at the centre; the entry's
//     size becomes the picture's size plus 10 in height.
//   addMoreNode(a, b, w, h): anchor (0.5, 0.5), size w x h; a as "icon1" at (w/4, h/2), b as
//     "icon2" at (3w/4, h/2).
//   onClickEffect(selected): removes "list_yes"; when selected, by the is-click flag: 1 a sprite
//     "list_yes_1.png" at z -1 at the centre, turning forever (to 180 degrees in 2 s, to 360 in
//     2 s, then back to 0); 2 a sprite "list_yes_2.png" at z -1, anchor (0.5, 0), at the middle
//     of the bottom edge; other values no mark.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "shell/core/base_view.h"

class ListIconView : public BaseView {
public:
    static constexpr const char* kIconName = "icon";
    static constexpr const char* kIconBgName = "icon_bg";
    static constexpr const char* kMarkName = "list_yes";
    static constexpr const char* kMarkSpin = "list_yes_1.png";
    static constexpr const char* kMarkEdge = "list_yes_2.png";
    static constexpr float kSizeFactor = 1.28f;

    ListIconView() = default;
    ~ListIconView() override = default;

    // A new entry of type Entry for `list` (createView): its icon number, icon style, list view,
    // icon name (the lock key, "" for none) and is-click flag set, then `picture` added at scale 1,
    // so the lock badge sees the name and number. Null when the entry cannot be built.
    template <class Entry>
    static Entry* createEntry(eng::Node* list, int number, int style, const std::string& iconName,
                              int clickFlag, const std::string& picture) {
        auto* entry = BaseView::createView<Entry>();
        if (!entry) return nullptr;
        entry->setIconNum(number);
        entry->setIconStyle(style);
        entry->setListView(list);
        entry->setIconName(iconName);
        entry->setIsClickFlag(clickFlag);
        entry->addFile(picture, 1.f);
        return entry;
    }

    // ---- virtual operations
    // The chosen entry, first with the release point (window pixels), then without.
    virtual void onClick(eng::Vec2 point) {}
    virtual void onClick() {}
    virtual int getIconNum() const { return iconNum_; }
    virtual void setIconNum(int n) { iconNum_ = n; }
    virtual int getIconStyle() const { return iconStyle_; }
    virtual void setIconStyle(int s) { iconStyle_ = s; }
    virtual eng::Node* getListView() const { return listView_; }
    virtual void setListView(eng::Node* list) { listView_ = list; }
    virtual int getIsClickFlag() const { return isClickFlag_; }
    virtual void setIsClickFlag(int flag) { isClickFlag_ = flag; }
    virtual const std::string& getFileName() const { return fileName_; }
    virtual void setFileName(const std::string& file) { fileName_ = file; }
    virtual const std::string& getIconName() const { return iconName_; }
    virtual void setIconName(const std::string& name) { iconName_ = name; }

    void addFile(const std::string& path, float scale);
    void addBgFile(const std::string& path);
    void addMoreNode(eng::Node* a, eng::Node* b, float width, float height);
    void onClickEffect(bool selected);

    // An entry whose picture "icon" is fully transparent takes no choice.
    bool isDisabled() const;
    // The lock table says the entry is locked (RewardVideoManager, by icon name and number).
    bool isLocked() const;

private:
    int iconNum_ = 0;
    int iconStyle_ = 0;
    eng::Node* listView_ = nullptr;  // non-owning: the list owns the entry
    int isClickFlag_ = 0;
    std::string fileName_;
    std::string iconName_;
};
