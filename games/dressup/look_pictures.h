// The picture families of the horse's look: a picture is a family's stem, the look number in
// decimal (no leading zeros) and ".png" (picture(kTail, 3) is "qx_5/qx_ma/qx_weiba3.png"). The
// asset pack holds a picture for every number the games can store (assets/pictures/look.json).
#pragma once

#include <string>

namespace look {

// The horse (SaveFaceView's drawing operations).
inline constexpr const char* kForelock = "qx_5/qx_ma/qx_liuhai";
inline constexpr const char* kBackHair = "qx_5/qx_ma/qx_toufa";
inline constexpr const char* kTail = "qx_5/qx_ma/qx_weiba";
inline constexpr const char* kGarment = "qx_5/qx_ma/qx_yifu";
inline constexpr const char* kGarmentBackGou = "wkj_gou1/2/st/wkj_yifuh";  // SelectRen 1
inline constexpr const char* kGarmentBackMao = "wkj_mao1/2/st/wkj_yifuh";  // any other character
inline constexpr const char* kTailOrnament = "qx_5/qx_ma/qx_weibazhuang";
inline constexpr const char* kCollar = "qx_5/qx_ma/qx_xiangquan";
inline constexpr const char* kHeadOrnament = "qx_5/qx_ma/qx_toushi";
inline constexpr const char* kLegWraps = "qx_5/qx_ma/qx_tuizhuang";
inline constexpr const char* kPupils = "qx_5/qx_huazhuang/qx_tongkong";
// The saddle board.
inline constexpr const char* kPattern = "qx_6/qx_maan/qx_ruanbu";
inline constexpr const char* kGem = "qx_6/qx_maan/qx_baoshi";
inline constexpr const char* kDecoration = "qx_6/qx_maan/qx_zhuangshi";
// Layouts with several characters under "nv_duo".
inline constexpr const char* kDuoCollar = "oqvy_3/nv/oqvy_xianglian";
inline constexpr const char* kDuoHeadOrnament = "oqvy_3/nv/oqvy_toushi";

inline std::string picture(const std::string& stem, int n) {
    return stem + std::to_string(n) + ".png";
}

}  // namespace look
