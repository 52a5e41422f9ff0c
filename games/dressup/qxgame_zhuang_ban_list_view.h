// QXGAMEZhuangBanListView: the item list of the dress-up game (a GameListView, child of the
// dress-up scene view QXGAMEZhuangBanView), which shows the items of one category beside the
// horse; QXGAMEZhuangBanListIconView, its item, stores a choice in the horse's look and draws it.
//
// Layout "qx_csb/list.csb" (right middle, fit for 1024 x 680; shared with the makeup game's list):
// the nodes of GameListView ("quyu", "bg", "btn_ok", "top", "bottom"); the layout hides "btn_ok",
// which this list shows (its tap ends the dress-up game early: the scene's callback).
//
// addList(value), with the category table of zhuang_ban_category.h:
//   - value == listType: the list slides out when it is visible (its node shown, a slide-out
//     under way included), else slides in again with the items it holds; nothing is rebuilt.
//   - otherwise listType = value and the items are built afresh: item 0, the clear item (icon
//     number 0, icon style value, picture "clear.png", no lock name, no selection mark), then for
//     a category n = 1 .. its item count (icon name the lock name of n, icon number n, icon style
//     value, the picture of n, selection mark 1, the lock badge where the lock table locks it);
//     a value that is no category gets the clear item alone. Pictures at scale 1. Then
//     addIconView(items, LIST_VERTICAL), setListVisible(true), playEndSlideStart().
//
// An item's onClick (GameListView calls it for a tapped item that is not locked; the list plays
// "doudou.mp3", squashes the item and moves the selection mark): the scene is the list's parent.
// For a category, with n the item's icon number: n > 0 stores n in the category's look property
// and draws it with its particle; n = 0 (the clear item) stores the category's clear value and
// draws it without particle; either way the category's done mark in the tool bar's finishList
// is set and the tool bar's onDecodeEnd() runs. Any other icon style does nothing.
#pragma once

#include "games/dressup/zhuang_ban_category.h"
#include "toolkit/game_list_view.h"
#include "toolkit/list_icon_view.h"

class QXGAMEZhuangBanListView : public GameListView {
  public:
    static constexpr const char* kLayout = "qx_csb/list.csb";

    // The usual view creation: null when allocation or initialisation fails.
    static QXGAMEZhuangBanListView* create();

    QXGAMEZhuangBanListView() = default;

    void onRun() override;
    void addList(QXGAMEZhuangBan_LIST value);

    int listType = ZHUANGBAN_LIST_NONE;  // the category whose items the list holds
};

class QXGAMEZhuangBanListIconView : public ListIconView {
  public:
    QXGAMEZhuangBanListIconView() = default;
    void onClick() override;
};
