// The saddle scene's item list (QXGAMEZhiZuoMaAnListView) and its entries
// (QXGAMEZhiZuoMaAnListIconView).
//
// The list is a GameListView on the layout "qx_csb/list_2.csb" (bottom-right aligned, fitted to
// 1024 x 680; a "btn_ok" in it, when present, is shown); it never lets an entry be dragged out.
// Its parent is the saddle scene (QXGAMEZhiZuoMaAnView).
//
// addList(type), listType being the category shown last (MAAN_LIST_NONE at first):
//   - a category without items (MAAN_LIST_NONE or any value outside 2..5): listType := type and
//     the list slides out, whatever was asked before (it never shows the entries of an earlier
//     category under another one);
//   - type == listType: a hidden list slides in again with the same entries; a shown one stays;
//   - another category: listType := type, its entries n = 1..count are built (picture
//     kCategories[type].picture + n + ".png", lock name "icon_QXGAMEZhiZuoMaAn_<word>", from the
//     category's threshold on "neigou_icon_QXGAMEZhiZuoMaAn_<word>", no selection mark), then
//     shown vertically, slid in and swept from the end back to the start.
//
// An entry's onClick (only unlocked entries get it; GameListView routes locked ones to the ad
// lock): the bar's initTool(); the choice is stored in DataManager (colour, pattern, gem or
// decoration number) and put on the saddle through the scene's look operations (the colour also
// brings the spray gun in with that colour); the category is marked done on the bar, and the
// bar's onDecodeEnd() runs.
#pragma once

#include "games/dressup/qxgame_zhi_zuo_ma_an_tool_view.h"
#include "toolkit/game_list_view.h"
#include "toolkit/list_icon_view.h"

class QXGAMEZhiZuoMaAnView;

// What a category's list holds.
struct MaAnCategory {
    const char* word;     // lock-name word ("" for none)
    int count;            // items 1..count
    const char* picture;  // item picture stem
    int neigouFrom;       // items from this number carry the "neigou_" lock name
};

class QXGAMEZhiZuoMaAnListView : public GameListView {
  public:
    static constexpr const char* kLayout = "qx_csb/list_2.csb";
    static constexpr const char* kLockPrefix = "icon_QXGAMEZhiZuoMaAn_";
    static constexpr const char* kNeigouPrefix = "neigou_icon_QXGAMEZhiZuoMaAn_";

    // The category's items; a category without items (count 0) for any other value.
    static MaAnCategory category(int type);

    // The list, initialised (null when allocation fails).
    static QXGAMEZhiZuoMaAnListView* create();

    void onRun() override;
    void addList(QXGAMEZhiZuoMaAn_LIST type);

    QXGAMEZhiZuoMaAn_LIST listType = MAAN_LIST_NONE;
};

class QXGAMEZhiZuoMaAnListIconView : public ListIconView {
  public:
    void onClick() override;
    using ListIconView::onClick;

  private:
    QXGAMEZhiZuoMaAnView* scene() const;
};
