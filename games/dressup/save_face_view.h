// SaveFaceView: the base of the four look scenes (makeup, dress-up, saddle making, show stage),
// a DropView. It makes the two snapshots that carry the horse's look between scenes:
//
//   onSaveFaceYDQXGAME(): renders the node "face" under "ren" of the view's UI node into a new
//     render texture of the window's size, stores it in DataManager's SaveFaceYDQXGAME (dropping
//     the reference this class held on the snapshot made before and taking one on the new one),
//     and adds the texture to the view, placed outside the visible window. Safe on any live view:
//     with no such node the texture stays transparent (logged).
//   onSaveFaceBYQXGAME(): the same for the saddle board (the node "maan" under "di" of the UI
//     node) into SaveFaceBYQXGAME; the old snapshot is dropped and the property set to null
//     first. The texture is not added to the view.
//
// The references this class holds live until the next snapshot of the same kind or a game reset
// (shell/core/game_reset.h), which drops them.
#pragma once

#include "toolkit/drop_view.h"

namespace eng {
class RenderTexture;
}

class SaveFaceView : public DropView {
public:
    SaveFaceView() = default;

    void onSaveFaceYDQXGAME();
    void onSaveFaceBYQXGAME();

    // Stand-ins until the look's drawing operations come.
    void addSaveFaceYDQXGAME() {}
    void addHuaZhuangTouFaQXGAME(bool) {}
    void addZhuangBanTouFaQXGAME(bool) {}
    void addZhuangBanWeiBaQXGAME(bool) {}
    void addZhuangBanLianYiQXGAME(bool) {}
    void addZhuangBanWeiZhuangQXGAME(bool) {}
    void addZhuangBanXiangLianQXGAME(bool) {}
    void addZhuangBanTouShiQXGAME(bool) {}
    void addZhuangBanShouNaQXGAME(bool) {}

private:
    // A window-size render texture of the node at uiNode/first/second (transparent when absent).
    eng::RenderTexture* renderPart(const char* first, const char* second);
};
