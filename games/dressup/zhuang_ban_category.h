// The dress-up categories: what each of the seven category buttons of the dress-up tool bar
// opens, stores and draws. QXGAMEZhuangBan_LIST is a category's value, which is also the icon
// style of every item of its list.
//
//   value  button       look property (DataManager)  clear  done  zoom  items  lock word
//   1      "toufa"      ZhuangBanTouFaQXGAME (mane)     0     0    0.85    4   TouFa
//   2      "xianglian"  ZhuangBanXiangLianQXGAME        1     4    0.85   10   XiangLian
//   6      "yifu"       ZhuangBanLianYiQXGAME           0     1    0.45   10   LianYi
//   8      "toushi"     ZhuangBanTouShiQXGAME           0     2    0.85   10   TouShi
//   9      "shouna"     ZhuangBanShouNaQXGAME           0     3    0.45   10   ShouNa
//   10     "weiba"      ZhuangBanWeiBaQXGAME (tail)     1     5    0.45    4   WeiBa
//   11     "weizhuang"  ZhuangBanWeiZhuangQXGAME        1     6    0.45   10   WeiZhuang
//
// clear: what the list's clear item (item 0) stores; done: the index of the category's mark in
// the tool bar's finishList; zoom: the horse's scale after the button's tap (0.85 for the head
// items, QXGAMEZhuangBanView::scaleBig(true)). Every other value (3, 4, 5, 7, ...) is no category:
// its list holds the clear item only, whose tap stores nothing.
//
// Item n (1 .. items) of a category has the picture "qx_5/qx_zhuangban_ui/qx_<stem>_ui<n>.png"
// (stems liuhai, xiangquan, yifu, toushi, tuizhuang, weiba, weibazhuang) and the lock name
// "icon_ZhuangBan_<word>_QXGAME" for n up to the category's last first-page item (2 for the mane,
// 3 for the tail, 6 for the others), "neigou_icon_ZhuangBan_<word>_QXGAME" above; the lock table
// (RewardVideoManager) decides which of those are locked. The clear item has no lock name.
#pragma once

#include <string>

class DataManager;
class SaveFaceView;

enum QXGAMEZhuangBan_LIST : int {
    ZHUANGBAN_LIST_NONE = 0,
    ZHUANGBAN_LIST_TOUFA = 1,
    ZHUANGBAN_LIST_XIANGLIAN = 2,
    ZHUANGBAN_LIST_YIFU = 6,
    ZHUANGBAN_LIST_TOUSHI = 8,
    ZHUANGBAN_LIST_SHOUNA = 9,
    ZHUANGBAN_LIST_WEIBA = 10,
    ZHUANGBAN_LIST_WEIZHUANG = 11,
};

struct ZhuangBanCategory {
    QXGAMEZhuangBan_LIST value;
    const char* button;    // the tool bar's button
    const char* stem;      // of the item pictures
    const char* lockWord;  // of the lock names
    int (DataManager::*get)() const;
    void (DataManager::*set)(int);
    int clearValue;
    int doneMark;
    bool zoomBig;
    int items;
    int lastFirstPage;  // the last item locked under "icon_..."; later ones under "neigou_icon_..."
    // The look's drawing operation of the category on the view, with or without its particle.
    void (*draw)(SaveFaceView& view, bool particle);

    std::string picture(int n) const;
    std::string lockName(int n) const;
};

constexpr int kZhuangBanCategories = 7;
constexpr const char* kZhuangBanClearPicture = "clear.png";

// The category of a value or of a button name; null for none.
const ZhuangBanCategory* findZhuangBanCategory(int value);
const ZhuangBanCategory* findZhuangBanButton(const std::string& button);
