// QXGAMEZhuangBanToolView: the dress-up game's paged tool bar (a MoveToolView, child of the
// dress-up scene view QXGAMEZhuangBanView): seven category buttons on two pages and the confirm
// button "btn_ok", offered once all seven categories have been chosen.
//
// Layout "qx_csb/5_zhuangban_ui.csb" (bottom centre, full width, 1024 x 680): the strip "tool"
// with the pages "tool1" and "tool2" holding the buttons "toufa", "xianglian", "yifu", "toushi",
// "shouna", "weiba" and "weizhuang" (zhuang_ban_category.h); "btn_ok", "bg" (the swipe area) and
// "up" (the fold arrow) beside the strip.
//
// onRun: the layout made the UI node; "btn_ok" hidden; setMaxPage(2); initPage(false, true) (the
// strip glides from page 2 to page 1 in 0.8 s once the bar is in the scene); every done mark
// false.
//
// Touch-down: a hit on a shown "btn_ok" at opacity 255 finishes the game: opacity 254, the bar
// slides out (TOOL_EXIT_TO_BOTTOM), the scene's list slides out, the Next button sparkles
// (Navigation::setNextVisible(true, true)), the level-clear particles play
// (ParManager::addTongGuanPar(1, true)), the button shrinks away
// (EffectManager::playByBigToSmall(btn_ok, 1, 1)) and the scene gets
// callback("game_listview_btn_ok"); the touch is not taken. So the button works once, and not
// while it shrinks (opacity 254). Any other touch is the paged bar's (page swipes, "up", taps on
// the buttons); the bar's own confirm rule ("tool_ok") never applies, as the button is never at
// 255 when that rule looks.
//
// onToolClick, for a tap on one of the seven buttons (a tap on another claimed node, the fold
// arrow, does nothing here): SoundManager::playClickTool(); initTool() and onToolClickShake()
// (the tapped button rocks for ever: the open category); the list's addList(category) and the
// scene's scaleBig(zoom of the category); for "shouna" 0.05 s later (an action on the scene)
// setToolEnable(false, true): the strip folds down, the arrow "up" brings it back.
//
// onDecodeEnd (after every choice in the list): with all seven done marks set, and the first time
// this visit (isOkShown), a hidden "btn_ok" is shown and pops in
// (EffectManager::playBySmallToBig(btn_ok, 1, 1)).
#pragma once

#include <array>

#include "toolkit/move_tool_view.h"

class QXGAMEZhuangBanView;

class QXGAMEZhuangBanToolView : public MoveToolView {
  public:
    static constexpr const char* kLayout = "qx_csb/5_zhuangban_ui.csb";
    static constexpr float kFoldDelay = 0.05f;

    // The usual view creation: null when allocation or initialisation fails.
    static QXGAMEZhuangBanToolView* create();

    QXGAMEZhuangBanToolView() = default;

    bool onTouchBegan(eng::Touch* touch) override;
    void onRun() override;
    void onToolClick(eng::Touch* touch) override;
    void onDecodeEnd();

    // The confirm button has been offered this visit.
    bool isOkShown = false;
    // Done marks: 0 mane, 1 garment, 2 head ornament, 3 leg wraps, 4 collar, 5 tail, 6 tail
    // ornament.
    std::array<bool, 7> finishList{};

  private:
    QXGAMEZhuangBanView* scene() const;
};
