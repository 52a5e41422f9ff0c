/*
 * Holds the constant table that ties each dress-up category to its button, stored number and
 * drawing operation, and looks up its rows. A row reaches DataManager through member pointers, so
 * one piece of code can serve every category. Its draw function takes no number: the operation
 * reads it from DataManager, so a new number has to be stored with set before draw is called.
 */
#include "games/dressup/zhuang_ban_category.h"

#include "games/dressup/save_face_view.h"
#include "shell/core/data_manager.h"

namespace {

using DM = DataManager;

// Rows are filled by position, so they must follow the field order of ZhuangBanCategory. A row too
// few would leave a zeroed entry, whose null button would reach the string comparison in
// findZhuangBanButton.
const ZhuangBanCategory kCategories[kZhuangBanCategories] = {
    {ZHUANGBAN_LIST_TOUFA, "toufa", "liuhai", "TouFa", &DM::getZhuangBanTouFaQXGAME,
     &DM::setZhuangBanTouFaQXGAME, 0, 0, true, 4, 2,
     [](SaveFaceView& v, bool p) { v.addZhuangBanTouFaQXGAME(p); }},
    {ZHUANGBAN_LIST_XIANGLIAN, "xianglian", "xiangquan", "XiangLian", &DM::getZhuangBanXiangLianQXGAME,
     &DM::setZhuangBanXiangLianQXGAME, 1, 4, true, 10, 6,
     [](SaveFaceView& v, bool p) { v.addZhuangBanXiangLianQXGAME(p); }},
    {ZHUANGBAN_LIST_YIFU, "yifu", "yifu", "LianYi", &DM::getZhuangBanLianYiQXGAME,
     &DM::setZhuangBanLianYiQXGAME, 0, 1, false, 10, 6,
     [](SaveFaceView& v, bool p) { v.addZhuangBanLianYiQXGAME(p); }},
    {ZHUANGBAN_LIST_TOUSHI, "toushi", "toushi", "TouShi", &DM::getZhuangBanTouShiQXGAME,
     &DM::setZhuangBanTouShiQXGAME, 0, 2, true, 10, 6,
     [](SaveFaceView& v, bool p) { v.addZhuangBanTouShiQXGAME(p); }},
    {ZHUANGBAN_LIST_SHOUNA, "shouna", "tuizhuang", "ShouNa", &DM::getZhuangBanShouNaQXGAME,
     &DM::setZhuangBanShouNaQXGAME, 0, 3, false, 10, 6,
     [](SaveFaceView& v, bool p) { v.addZhuangBanShouNaQXGAME(p); }},
    {ZHUANGBAN_LIST_WEIBA, "weiba", "weiba", "WeiBa", &DM::getZhuangBanWeiBaQXGAME,
     &DM::setZhuangBanWeiBaQXGAME, 1, 5, false, 4, 3,
     [](SaveFaceView& v, bool p) { v.addZhuangBanWeiBaQXGAME(p); }},
    {ZHUANGBAN_LIST_WEIZHUANG, "weizhuang", "weibazhuang", "WeiZhuang", &DM::getZhuangBanWeiZhuangQXGAME,
     &DM::setZhuangBanWeiZhuangQXGAME, 1, 6, false, 10, 6,
     [](SaveFaceView& v, bool p) { v.addZhuangBanWeiZhuangQXGAME(p); }},
};

}  // namespace

std::string ZhuangBanCategory::picture(int n) const {
    return std::string("qx_5/qx_zhuangban_ui/qx_") + stem + "_ui" + std::to_string(n) + ".png";
}

std::string ZhuangBanCategory::lockName(int n) const {
    // The name carries no item number, so items on one side of the limit share it: mane items 1
    // and 2 give "icon_ZhuangBan_TouFa_QXGAME", 3 and 4 the "neigou_" one.
    return std::string(n <= lastFirstPage ? "icon_ZhuangBan_" : "neigou_icon_ZhuangBan_") + lockWord +
           "_QXGAME";
}

// The result points into the static table, so it stays valid and is not the caller's to delete.
const ZhuangBanCategory* findZhuangBanCategory(int value) {
    for (const ZhuangBanCategory& c : kCategories)
        if (c.value == value) return &c;
    return nullptr;
}

const ZhuangBanCategory* findZhuangBanButton(const std::string& button) {
    for (const ZhuangBanCategory& c : kCategories)
        if (button == c.button) return &c;
    return nullptr;
}
