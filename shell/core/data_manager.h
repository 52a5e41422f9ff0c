// DataManager: the in-memory state of one run of the game. Mini-games leave their results here
// (the horse's look, two snapshots of finished work, the last map level, first-visit flags) and
// later scenes read them; the Java bridge stores the interstitial-ready flag and the list of
// installed apps. Nothing of it is saved: every start begins with the defaults below.
//
// Every property is a virtual get/set pair with no logic: a getter answers the value (vectors and
// the byte buffer as a copy), a setter stores its argument (vectors as a copy). The pairs are
// declared in their fixed order, including those nothing in the game uses yet.
//
// Snapshots (SaveFace*): the property stores the pointer only; DataManager takes no reference.
// The code that makes a snapshot holds the one reference on it and drops it before it stores
// the next one.
//
// Life: created with the defaults by the first getInstance() and never destroyed. It registers
// a game reset (shell/core/game_reset.h) that puts every property back to its default, which the
// headless host's restart needs (a new application object stands for a new process); the reset
// drops no reference on snapshots, whose owners release their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace eng {
class RenderTexture;
}

class DataManager {
public:
    static DataManager* getInstance();
    virtual ~DataManager() = default;

    // Splits `text` at every occurrence of `delimiter` (exact bytes): every piece before an
    // occurrence is kept, empty ones included; the rest after the last occurrence is kept only
    // when it is not empty. An empty text gives no piece. An empty delimiter gives the whole
    // text as one piece (no piece for an empty text).
    std::vector<std::string> getStringVector(const std::string& text, const std::string& delimiter);

    // ---- properties, in their fixed order (default in the field list below)
    virtual bool getISAPPQUEST() const { return ISAPPQUEST_; }
    virtual void setISAPPQUEST(bool value) { ISAPPQUEST_ = value; }
    virtual bool getFirstHome() const { return FirstHome_; }
    virtual void setFirstHome(bool value) { FirstHome_ = value; }
    virtual bool getIsCommon() const { return IsCommon_; }
    virtual void setIsCommon(bool value) { IsCommon_ = value; }
    virtual std::vector<uint8_t> getNvFaxing() const { return NvFaxing_; }
    virtual void setNvFaxing(const std::vector<uint8_t>& value) { NvFaxing_ = value; }
    virtual int getMapJieSuoQXGAME() const { return MapJieSuoQXGAME_; }
    virtual void setMapJieSuoQXGAME(int value) { MapJieSuoQXGAME_ = value; }
    virtual int getJieSuoTFQXGAME() const { return JieSuoTFQXGAME_; }
    virtual void setJieSuoTFQXGAME(int value) { JieSuoTFQXGAME_ = value; }
    virtual int getSelectRenQXGAME() const { return SelectRenQXGAME_; }
    virtual void setSelectRenQXGAME(int value) { SelectRenQXGAME_ = value; }
    virtual int getSelectMaoZiYanSeQXGAME() const { return SelectMaoZiYanSeQXGAME_; }
    virtual void setSelectMaoZiYanSeQXGAME(int value) { SelectMaoZiYanSeQXGAME_ = value; }
    virtual int getSelectMaoZiYangShiQXGAME() const { return SelectMaoZiYangShiQXGAME_; }
    virtual void setSelectMaoZiYangShiQXGAME(int value) { SelectMaoZiYangShiQXGAME_ = value; }
    virtual int getSelectMaoZiHuaWenQXGAME() const { return SelectMaoZiHuaWenQXGAME_; }
    virtual void setSelectMaoZiHuaWenQXGAME(int value) { SelectMaoZiHuaWenQXGAME_ = value; }
    virtual bool getIsXiFaQXGAME() const { return IsXiFaQXGAME_; }
    virtual void setIsXiFaQXGAME(bool value) { IsXiFaQXGAME_ = value; }
    virtual bool getIsTouFaQXGAME() const { return IsTouFaQXGAME_; }
    virtual void setIsTouFaQXGAME(bool value) { IsTouFaQXGAME_ = value; }
    virtual bool getIsHuaZhuangQXGAME() const { return IsHuaZhuangQXGAME_; }
    virtual void setIsHuaZhuangQXGAME(bool value) { IsHuaZhuangQXGAME_ = value; }
    virtual int getZuanShiTypeQXGAME() const { return ZuanShiTypeQXGAME_; }
    virtual void setZuanShiTypeQXGAME(int value) { ZuanShiTypeQXGAME_ = value; }
    virtual int getZhuangShiHuaWenQXGAME() const { return ZhuangShiHuaWenQXGAME_; }
    virtual void setZhuangShiHuaWenQXGAME(int value) { ZhuangShiHuaWenQXGAME_ = value; }
    virtual int getZhuangShiYanSeQXGAME() const { return ZhuangShiYanSeQXGAME_; }
    virtual void setZhuangShiYanSeQXGAME(int value) { ZhuangShiYanSeQXGAME_ = value; }
    virtual int getZhuangShiBaoShiQXGAME() const { return ZhuangShiBaoShiQXGAME_; }
    virtual void setZhuangShiBaoShiQXGAME(int value) { ZhuangShiBaoShiQXGAME_ = value; }
    virtual int getZhuangShiZhuangShiQXGAME() const { return ZhuangShiZhuangShiQXGAME_; }
    virtual void setZhuangShiZhuangShiQXGAME(int value) { ZhuangShiZhuangShiQXGAME_ = value; }
    virtual int getHuZiYanSeQXGAME() const { return HuZiYanSeQXGAME_; }
    virtual void setHuZiYanSeQXGAME(int value) { HuZiYanSeQXGAME_ = value; }
    virtual int getHuZiYangShiQXGAME() const { return HuZiYangShiQXGAME_; }
    virtual void setHuZiYangShiQXGAME(int value) { HuZiYangShiQXGAME_ = value; }
    virtual std::vector<int> getMapDataQXGAME() const { return MapDataQXGAME_; }
    virtual void setMapDataQXGAME(const std::vector<int>& value) { MapDataQXGAME_ = value; }
    virtual std::vector<bool> getFxDataQXGAME() const { return FxDataQXGAME_; }
    virtual void setFxDataQXGAME(const std::vector<bool>& value) { FxDataQXGAME_ = value; }
    virtual bool getIsGuoChangQXGAME() const { return IsGuoChangQXGAME_; }
    virtual void setIsGuoChangQXGAME(bool value) { IsGuoChangQXGAME_ = value; }
    virtual int getSelectTypeQXGAME() const { return SelectTypeQXGAME_; }
    virtual void setSelectTypeQXGAME(int value) { SelectTypeQXGAME_ = value; }
    virtual int getHuaZhuangMeiMaoQXGAME() const { return HuaZhuangMeiMaoQXGAME_; }
    virtual void setHuaZhuangMeiMaoQXGAME(int value) { HuaZhuangMeiMaoQXGAME_ = value; }
    virtual int getHuaZhuangYanXianQXGAME() const { return HuaZhuangYanXianQXGAME_; }
    virtual void setHuaZhuangYanXianQXGAME(int value) { HuaZhuangYanXianQXGAME_ = value; }
    virtual int getHuaZhuangJieMaoQXGAME() const { return HuaZhuangJieMaoQXGAME_; }
    virtual void setHuaZhuangJieMaoQXGAME(int value) { HuaZhuangJieMaoQXGAME_ = value; }
    virtual int getHuaZhuangYanYingQXGAME() const { return HuaZhuangYanYingQXGAME_; }
    virtual void setHuaZhuangYanYingQXGAME(int value) { HuaZhuangYanYingQXGAME_ = value; }
    virtual int getHuaZhuangSaiHongQXGAME() const { return HuaZhuangSaiHongQXGAME_; }
    virtual void setHuaZhuangSaiHongQXGAME(int value) { HuaZhuangSaiHongQXGAME_ = value; }
    virtual int getHuaZhuangKouHongQXGAME() const { return HuaZhuangKouHongQXGAME_; }
    virtual void setHuaZhuangKouHongQXGAME(int value) { HuaZhuangKouHongQXGAME_ = value; }
    virtual int getHuaZhuangTongKongQXGAME() const { return HuaZhuangTongKongQXGAME_; }
    virtual void setHuaZhuangTongKongQXGAME(int value) { HuaZhuangTongKongQXGAME_ = value; }
    virtual int getHuaZhuangJieMao2QXGAME() const { return HuaZhuangJieMao2QXGAME_; }
    virtual void setHuaZhuangJieMao2QXGAME(int value) { HuaZhuangJieMao2QXGAME_ = value; }
    virtual int getHuaZhuangJieMao3QXGAME() const { return HuaZhuangJieMao3QXGAME_; }
    virtual void setHuaZhuangJieMao3QXGAME(int value) { HuaZhuangJieMao3QXGAME_ = value; }
    virtual int getHuaZhuangMeiMao2QXGAME() const { return HuaZhuangMeiMao2QXGAME_; }
    virtual void setHuaZhuangMeiMao2QXGAME(int value) { HuaZhuangMeiMao2QXGAME_ = value; }
    virtual int getHuaZhuangMeiMao3QXGAME() const { return HuaZhuangMeiMao3QXGAME_; }
    virtual void setHuaZhuangMeiMao3QXGAME(int value) { HuaZhuangMeiMao3QXGAME_ = value; }
    virtual int getZhuangBanTouFaQXGAME() const { return ZhuangBanTouFaQXGAME_; }
    virtual void setZhuangBanTouFaQXGAME(int value) { ZhuangBanTouFaQXGAME_ = value; }
    virtual int getZhuangBanWeiBaQXGAME() const { return ZhuangBanWeiBaQXGAME_; }
    virtual void setZhuangBanWeiBaQXGAME(int value) { ZhuangBanWeiBaQXGAME_ = value; }
    virtual int getZhuangBanWeiZhuangQXGAME() const { return ZhuangBanWeiZhuangQXGAME_; }
    virtual void setZhuangBanWeiZhuangQXGAME(int value) { ZhuangBanWeiZhuangQXGAME_ = value; }
    virtual int getZhuangBanXiangLianQXGAME() const { return ZhuangBanXiangLianQXGAME_; }
    virtual void setZhuangBanXiangLianQXGAME(int value) { ZhuangBanXiangLianQXGAME_ = value; }
    virtual int getZhuangBanShangYiQXGAME() const { return ZhuangBanShangYiQXGAME_; }
    virtual void setZhuangBanShangYiQXGAME(int value) { ZhuangBanShangYiQXGAME_ = value; }
    virtual int getZhuangBanXiaYiQXGAME() const { return ZhuangBanXiaYiQXGAME_; }
    virtual void setZhuangBanXiaYiQXGAME(int value) { ZhuangBanXiaYiQXGAME_ = value; }
    virtual int getZhuangBanLianYiQXGAME() const { return ZhuangBanLianYiQXGAME_; }
    virtual void setZhuangBanLianYiQXGAME(int value) { ZhuangBanLianYiQXGAME_ = value; }
    virtual int getZhuangBanXieQXGAME() const { return ZhuangBanXieQXGAME_; }
    virtual void setZhuangBanXieQXGAME(int value) { ZhuangBanXieQXGAME_ = value; }
    virtual int getZhuangBanErHuanQXGAME() const { return ZhuangBanErHuanQXGAME_; }
    virtual void setZhuangBanErHuanQXGAME(int value) { ZhuangBanErHuanQXGAME_ = value; }
    virtual int getZhuangBanTouShiQXGAME() const { return ZhuangBanTouShiQXGAME_; }
    virtual void setZhuangBanTouShiQXGAME(int value) { ZhuangBanTouShiQXGAME_ = value; }
    virtual int getZhuangBanShouNaQXGAME() const { return ZhuangBanShouNaQXGAME_; }
    virtual void setZhuangBanShouNaQXGAME(int value) { ZhuangBanShouNaQXGAME_ = value; }
    virtual int getZhuangBanChiBangQXGAME() const { return ZhuangBanChiBangQXGAME_; }
    virtual void setZhuangBanChiBangQXGAME(int value) { ZhuangBanChiBangQXGAME_ = value; }
    virtual std::vector<int> getSaveRenderTagZPQXGAME() const { return SaveRenderTagZPQXGAME_; }
    virtual void setSaveRenderTagZPQXGAME(const std::vector<int>& value) { SaveRenderTagZPQXGAME_ = value; }
    virtual std::vector<float> getSaveChiBangScaleZPQXGAME() const { return SaveChiBangScaleZPQXGAME_; }
    virtual void setSaveChiBangScaleZPQXGAME(const std::vector<float>& value) { SaveChiBangScaleZPQXGAME_ = value; }
    virtual std::vector<eng::Vec2> getSaveRenderVec2QXGAME() const { return SaveRenderVec2QXGAME_; }
    virtual void setSaveRenderVec2QXGAME(const std::vector<eng::Vec2>& value) { SaveRenderVec2QXGAME_ = value; }
    virtual std::vector<float> getSaveXuXianScaleZPQXGAME() const { return SaveXuXianScaleZPQXGAME_; }
    virtual void setSaveXuXianScaleZPQXGAME(const std::vector<float>& value) { SaveXuXianScaleZPQXGAME_ = value; }
    virtual int getLastRoomQXGAME() const { return LastRoomQXGAME_; }
    virtual void setLastRoomQXGAME(int value) { LastRoomQXGAME_ = value; }
    virtual int getFirstMapQXGAME() const { return FirstMapQXGAME_; }
    virtual void setFirstMapQXGAME(int value) { FirstMapQXGAME_ = value; }
    virtual eng::RenderTexture* getSaveFace1QXGAME() const { return SaveFace1QXGAME_; }
    virtual void setSaveFace1QXGAME(eng::RenderTexture* value) { SaveFace1QXGAME_ = value; }
    virtual eng::RenderTexture* getSaveFace2QXGAME() const { return SaveFace2QXGAME_; }
    virtual void setSaveFace2QXGAME(eng::RenderTexture* value) { SaveFace2QXGAME_ = value; }
    virtual eng::RenderTexture* getSaveFace3QXGAME() const { return SaveFace3QXGAME_; }
    virtual void setSaveFace3QXGAME(eng::RenderTexture* value) { SaveFace3QXGAME_ = value; }
    virtual eng::RenderTexture* getSaveFace4QXGAME() const { return SaveFace4QXGAME_; }
    virtual void setSaveFace4QXGAME(eng::RenderTexture* value) { SaveFace4QXGAME_ = value; }
    virtual eng::RenderTexture* getSaveFace5QXGAME() const { return SaveFace5QXGAME_; }
    virtual void setSaveFace5QXGAME(eng::RenderTexture* value) { SaveFace5QXGAME_ = value; }
    virtual eng::RenderTexture* getSaveFaceYDQXGAME() const { return SaveFaceYDQXGAME_; }
    virtual void setSaveFaceYDQXGAME(eng::RenderTexture* value) { SaveFaceYDQXGAME_ = value; }
    virtual eng::RenderTexture* getSaveFaceMMQXGAME() const { return SaveFaceMMQXGAME_; }
    virtual void setSaveFaceMMQXGAME(eng::RenderTexture* value) { SaveFaceMMQXGAME_ = value; }
    virtual eng::RenderTexture* getSaveFaceBYQXGAME() const { return SaveFaceBYQXGAME_; }
    virtual void setSaveFaceBYQXGAME(eng::RenderTexture* value) { SaveFaceBYQXGAME_ = value; }
    virtual bool getInterstitialSuccess() const { return InterstitialSuccess_; }
    virtual void setInterstitialSuccess(bool value) { InterstitialSuccess_ = value; }
    virtual std::vector<std::string> getAppList() const { return AppList_; }
    virtual void setAppList(const std::vector<std::string>& value) { AppList_ = value; }

protected:
    DataManager() = default;

private:
    // Defaults: look numbers 0 except SelectRen, HuaZhuangMeiMao, HuaZhuangKouHong,
    // HuaZhuangTongKong, ZhuangBanXie, LastRoom and FirstMap (1); the unused Select*, ZuanShiType,
    // HuZi*, SelectType, YanXian and MeiMao2/3 are 1 as well; flags false; vectors empty;
    // snapshots null.
    bool ISAPPQUEST_{false};
    bool FirstHome_{false};
    bool IsCommon_{false};
    std::vector<uint8_t> NvFaxing_{};
    int MapJieSuoQXGAME_{0};
    int JieSuoTFQXGAME_{0};
    int SelectRenQXGAME_{1};
    int SelectMaoZiYanSeQXGAME_{1};
    int SelectMaoZiYangShiQXGAME_{1};
    int SelectMaoZiHuaWenQXGAME_{1};
    bool IsXiFaQXGAME_{false};
    bool IsTouFaQXGAME_{false};
    bool IsHuaZhuangQXGAME_{false};
    int ZuanShiTypeQXGAME_{1};
    int ZhuangShiHuaWenQXGAME_{0};
    int ZhuangShiYanSeQXGAME_{0};
    int ZhuangShiBaoShiQXGAME_{0};
    int ZhuangShiZhuangShiQXGAME_{0};
    int HuZiYanSeQXGAME_{1};
    int HuZiYangShiQXGAME_{1};
    std::vector<int> MapDataQXGAME_{};
    std::vector<bool> FxDataQXGAME_{};
    bool IsGuoChangQXGAME_{false};
    int SelectTypeQXGAME_{1};
    int HuaZhuangMeiMaoQXGAME_{1};
    int HuaZhuangYanXianQXGAME_{1};
    int HuaZhuangJieMaoQXGAME_{0};
    int HuaZhuangYanYingQXGAME_{0};
    int HuaZhuangSaiHongQXGAME_{0};
    int HuaZhuangKouHongQXGAME_{1};
    int HuaZhuangTongKongQXGAME_{1};
    int HuaZhuangJieMao2QXGAME_{0};
    int HuaZhuangJieMao3QXGAME_{0};
    int HuaZhuangMeiMao2QXGAME_{1};
    int HuaZhuangMeiMao3QXGAME_{1};
    int ZhuangBanTouFaQXGAME_{0};
    int ZhuangBanWeiBaQXGAME_{0};
    int ZhuangBanWeiZhuangQXGAME_{0};
    int ZhuangBanXiangLianQXGAME_{0};
    int ZhuangBanShangYiQXGAME_{0};
    int ZhuangBanXiaYiQXGAME_{0};
    int ZhuangBanLianYiQXGAME_{0};
    int ZhuangBanXieQXGAME_{1};
    int ZhuangBanErHuanQXGAME_{0};
    int ZhuangBanTouShiQXGAME_{0};
    int ZhuangBanShouNaQXGAME_{0};
    int ZhuangBanChiBangQXGAME_{0};
    std::vector<int> SaveRenderTagZPQXGAME_{};
    std::vector<float> SaveChiBangScaleZPQXGAME_{};
    std::vector<eng::Vec2> SaveRenderVec2QXGAME_{};
    std::vector<float> SaveXuXianScaleZPQXGAME_{};
    int LastRoomQXGAME_{1};
    int FirstMapQXGAME_{1};
    eng::RenderTexture* SaveFace1QXGAME_{nullptr};
    eng::RenderTexture* SaveFace2QXGAME_{nullptr};
    eng::RenderTexture* SaveFace3QXGAME_{nullptr};
    eng::RenderTexture* SaveFace4QXGAME_{nullptr};
    eng::RenderTexture* SaveFace5QXGAME_{nullptr};
    eng::RenderTexture* SaveFaceYDQXGAME_{nullptr};
    eng::RenderTexture* SaveFaceMMQXGAME_{nullptr};
    eng::RenderTexture* SaveFaceBYQXGAME_{nullptr};
    bool InterstitialSuccess_{false};
    std::vector<std::string> AppList_{};
};
