// The saddle scene's category bar (QXGAMEZhiZuoMaAnToolView) and the category enumeration shared
// with its item list (qxgame_zhi_zuo_ma_an_list_view.h).
//
// The bar is a single-page MoveToolView on the layout "qx_csb/6_ui.csb" (bottom-right aligned,
// fitted to 1024 x 680): the strip "tool" holds the four category buttons "ui1" (colour), "ui2"
// (pattern), "ui3" (gem) and "ui4" (decoration); "btn_ok" (required) is hidden until every
// category has had an item chosen. Its parent is the saddle scene (QXGAMEZhiZuoMaAnView), which
// keeps it hidden until the cut-out is done and then slides it in from the bottom.
//
//   onToolClick     initTool(), the tapped button jumps, then by its name: "ui1" opens the
//                   colour list (the spray gun stays), "ui2" / "ui3" / "ui4" open the pattern /
//                   gem / decoration list and send the gun out (scene's showPenQi(false)).
//   decodePage      asks the scene's list for MAAN_LIST_NONE (never runs in play: one page).
//   onDecodeEnd     called by an item after each choice: the first time all four entries of
//                   isListDone are set, isShowOk becomes true, the appear sparkle plays on
//                   "btn_ok"; a hidden "btn_ok" is shown, sparkles a second time and pulses
//                   forever (scale by 1.05, then by 1 / 1.05, 0.75 s each). Later calls change
//                   nothing.
//   pageTo(n)       the strip to (-(n - 1) x 1024, 0) in 1 s (nothing in the game calls it).
//   markListDone(c) an item of category c (2..5) was chosen; other values are ignored.
//
// A tap on "btn_ok" at opacity 255 is ToolView's: the scene gets "tool_ok", the button fades and
// the bar slides out to the bottom.
#pragma once

#include <vector>

#include "toolkit/move_tool_view.h"

// The category of the saddle list and of its items (ListIconView::getIconStyle).
enum QXGAMEZhiZuoMaAn_LIST : int {
    MAAN_LIST_NONE = 1,       // no category: the list slides out
    MAAN_LIST_YANSE = 2,      // colour, items 1..6
    MAAN_LIST_HUAWEN = 3,     // pattern, items 1..6
    MAAN_LIST_BAOSHI = 4,     // gem, items 1..10
    MAAN_LIST_ZHUANGSHI = 5,  // decoration, items 1..8
};

class QXGAMEZhiZuoMaAnView;

class QXGAMEZhiZuoMaAnToolView : public MoveToolView {
  public:
    static constexpr const char* kLayout = "qx_csb/6_ui.csb";
    static constexpr int kCategories = 4;

    // The bar, initialised (null when allocation fails).
    static QXGAMEZhiZuoMaAnToolView* create();

    void onRun() override;
    void onToolClick(eng::Touch* touch) override;
    void decodePage() override;

    void onDecodeEnd();
    void pageTo(int n);
    void markListDone(int category);

    std::vector<bool> isListDone;
    bool isShowOk = false;

  private:
    QXGAMEZhiZuoMaAnView* scene() const;
};
