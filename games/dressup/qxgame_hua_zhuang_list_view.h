// The makeup game's item list (QXGAMEHuaZhuangListView, a GameListView on the right of the
// screen) and its entries (QXGAMEHuaZhuangListIconView), with the makeup categories and the table
// of the six face parts that the list and the tool bar share.
//
// Categories (QXGAMEHuaZhuang_LIST) and their items: the clear item (number 0, picture
// "clear.png", no lock, no selection mark) first, then for the six parts with a list (eyebrows,
// eyelashes, eye shadow, blush, lipstick, pupils) the items 1 .. 8: picture
// "qx_5/qx_zhuangban_ui/qx_<word>_ui<n>.png", lock name "icon_QXGAMEHuaZhuang_<word>" for 1 .. 5
// and "neigou_icon_QXGAMEHuaZhuang_<word>" for 6 .. 8 (RewardVideoManager keys them with the
// number: 3, 4, 6, 7 behind an interstitial, 5 and 8 behind a rewarded video), the turning
// selection mark (style 1). Categories 1 (none), 4 (eyeliner) and 9 (hair) have no items.
//
// addList(category):
//   - a category without items: the list slides out (setListVisible(false)) and the category
//     becomes listType; so asking for it again never brings back the items of the category built
//     before (which would then apply to the wrong part);
//   - the category held now (listType): slides the list in when it is hidden, else nothing; the
//     items are not rebuilt;
//   - another category: listType := category; its items are built, handed to the table as a
//     vertical list, the list slides in and sweeps back to its first items (playEndSlideStart).
// Layout "qx_csb/list.csb" (right middle, fit): the nodes GameListView uses ("quyu", "bg", and
// the optional "btn_ok", "top", "bottom").
//
// An entry's choice (onClick, reached only for an unlocked entry; the list adds its sound,
// squash and mark), with the scene found as the parent of the entry's list:
//   1. every tool of the scene's tool bar back to rest (ToolView::initTool; a jumping brush
//      stops);
//   2. encouragement: for an item other than the clear one, a draw of eng::Random mod 5 equal to
//      1 while the scene's isDialogFree holds advances the run-wide tipCount to
//      (tipCount + 1) mod 3 + 1 and opens dialogue tipCount + 1 (a short remark in "dhk2"); so
//      the remarks come 3, 2, 4, 3, 2, 4, ... over the whole run (a game reset starts again);
//   3. a painted part: item n sets the part's DataManager number to n and the part's brush jumps
//      in the bar until the next reset (onForeverJumpTool); the clear item sets the part's
//      default number back, reloads the part's working picture from its file (all its strokes
//      gone, DrawManager::clearDrawImage) and shows that picture on the part's face sprite;
//   4. pupils: HuaZhuangTongKongQXGAME := n (1 for the clear item), drawn at once with its burst
//      (SaveFaceView::addHuaZhuangTongKongQXGAME(true)); the pupils' done mark is set and the
//      bar's completion check runs.
// Without a scene or a tool bar above it an entry changes nothing.
#pragma once

#include <string>

#include "toolkit/game_list_view.h"
#include "toolkit/list_icon_view.h"

class DataManager;

enum QXGAMEHuaZhuang_LIST : int {
    HUAZHUANG_LIST_NONE = 1,
    HUAZHUANG_LIST_MEIMAO = 2,    // eyebrows
    HUAZHUANG_LIST_JIEMAO = 3,    // eyelashes
    HUAZHUANG_LIST_YANXIAN = 4,   // eyeliner (no items)
    HUAZHUANG_LIST_YANYING = 5,   // eye shadow
    HUAZHUANG_LIST_SAIHONG = 6,   // blush
    HUAZHUANG_LIST_KOUHONG = 7,   // lipstick
    HUAZHUANG_LIST_TONGKONG = 8,  // pupils
    HUAZHUANG_LIST_TOUFA = 9,     // hair (no items)
};

// One face part with a list: its category, its word in picture and lock names, the bar's tool,
// its done mark in the bar, its default number, and its DataManager number.
struct HuaZhuangPart {
    QXGAMEHuaZhuang_LIST list;
    const char* word;
    const char* tool;
    int mark;
    int defaultNumber;
    int (DataManager::*get)() const;
    void (DataManager::*set)(int);

    bool painted() const { return list != HUAZHUANG_LIST_TONGKONG; }
    int number() const;
    void setNumber(int n) const;
    // The working picture "qx_5/qx_huazhuang/qx_<word><default>.png" and the brush picture of
    // the part's current number (painted parts).
    std::string workingPicture() const;
    std::string brushPicture() const;
};

// The part of a category / of a tool name, or null (categories 1, 4, 9; other tools).
const HuaZhuangPart* findHuaZhuangPart(int list);
const HuaZhuangPart* findHuaZhuangPartByTool(const std::string& tool);

class QXGAMEHuaZhuangListView : public GameListView {
public:
    static constexpr const char* kLayout = "qx_csb/list.csb";
    static constexpr const char* kClearPicture = "clear.png";
    static constexpr int kItems = 8;
    static constexpr int kFirstNeigou = 6;  // items from here on are keyed under "neigou_icon_"

    static QXGAMEHuaZhuangListView* create();

    void onRun() override;
    void addList(QXGAMEHuaZhuang_LIST list);

    // The category the list holds (1 at creation).
    QXGAMEHuaZhuang_LIST listType = HUAZHUANG_LIST_NONE;
};

class QXGAMEHuaZhuangListIconView : public ListIconView {
public:
    void onClick() override;
    using ListIconView::onClick;

    // How many encouragements the run has opened so far, as the counter that picks the next.
    static int getTipCount();
};
