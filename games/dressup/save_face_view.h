// SaveFaceView: the base of the four look scenes (makeup, dress-up, saddle making, show stage),
// a DropView. It draws the horse's look, as DataManager holds it at the moment of each call,
// onto the horse's nodes of the view's own layout (the UI node), and makes the two snapshots
// that carry the look between scenes.
//
// Look drawing. Every operation takes one flag (play the part's particle effect) and reads its
// number n from DataManager when called. A picture is stem + n (decimal) + ".png", set on the
// node (a sprite) with Sprite::setTexture, so the node takes the picture's size. Nodes are name
// paths from the UI node. Visibility changes only for the mane and the tail. Effects: sparkle =
// ParManager::addHuanZhuangParticle2(node, true), burst = ParManager::addWanChengXiaoParticle(
// node, true), each played on the node once its picture is set.
//
//   operation (its n)                       node                  picture stem               effect
//   addHuaZhuangTouFaQXGAME (TouFa)         ren/toufa             qx_5/qx_ma/qx_liuhai       sparkle on
//                                           ren/toufahou          qx_5/qx_ma/qx_toufa        ren/toufa
//   addZhuangBanTouFaQXGAME                 the same operation (forwards its flag)
//   addZhuangBanWeiBaQXGAME (WeiBa)         ren/weiba             qx_5/qx_ma/qx_weiba        sparkle
//   addZhuangBanLianYiQXGAME (LianYi)       ren/yifu              qx_5/qx_ma/qx_yifu         sparkle on
//                                           ren/yifuhou (if any)  wkj_gou1/2/st/wkj_yifuh    ren/yifu
//                                             (SelectRen 1), else wkj_mao1/2/st/wkj_yifuh
//   addZhuangBanWeiZhuangQXGAME (WeiZhuang) ren/weizhuang         qx_5/qx_ma/qx_weibazhuang  sparkle
//   addZhuangBanXiangLianQXGAME (XiangLian) ren/xianglian         qx_5/qx_ma/qx_xiangquan    burst
//   addZhuangBanTouShiQXGAME (TouShi)       ren/toushi            qx_5/qx_ma/qx_toushi       burst
//   addZhuangBanShouNaQXGAME (ShouNa)       ren/shouna            qx_5/qx_ma/qx_tuizhuang    burst
//   addHuaZhuangTongKongQXGAME (TongKong)   ren/face/tongkong     qx_5/qx_huazhuang/qx_tongkong  burst
//   addZhuangShiHuaWenQXGAME (HuaWen)       di/maan/huawen        qx_6/qx_maan/qx_ruanbu     burst
//   addZhuangShiBaoShiQXGAME (BaoShi)       di/maan/baoshi        qx_6/qx_maan/qx_baoshi     burst
//   addZhuangShiZhuangShiQXGAME (ZhuangShi) di/maan/zhuangshi     qx_6/qx_maan/qx_zhuangshi  burst on the
//                                                                                            new one
//   addZhuangShiYanSeQXGAME                 does nothing (the saddle scene's spray gun paints the colour)
//   (its n: DataManager's ZhuangBan<word>QXGAME on the horse, HuaZhuangTongKongQXGAME for the pupils,
//   ZhuangShi<word>QXGAME on the saddle board)
//
//   Mane: ren/toufa gets its picture and is shown, ren/toufa_moren1 and ren/toufa_moren2 hidden;
//     ren/toufahou gets its picture and is shown; for n = 0 (picture 0 is still set) ren/toufa
//     and ren/toufahou are hidden and the two default nodes shown. The sparkle plays on ren/toufa
//     for n = 0 too.
//   Tail: ren/weiba gets its picture and is shown, ren/weiba_moren hidden; for n = 0 the other
//     way round.
//   Decoration, on the board B = di/maan: every child "zhuangshi" of B is removed (with its
//     actions and its edit handle); for n = 0 nothing more (no particle). Otherwise every open
//     edit handle on B's children is closed (func::end_anim), a new sprite "zhuangshi" is added to
//     B at local z 1 at the centre of B's content, with an open edit handle func (games/dressup/
//     func.h) named "func_node" at the sprite's centre (none when the handle cannot be built).
//     So B carries at most one decoration, always new at the centre with its handle open.
//   Layouts whose UI node has a direct child "nv_duo": the collar, head ornament and garment draw
//     on every child X of "nv_duo" instead of on "ren", with the pictures "oqvy_3/nv/oqvy_
//     xianglian" n, "oqvy_3/nv/oqvy_toushi" n, and for the garment X/yifu "oqvy_3/<f>/oqvy_yifu"
//     n ("oqvy_3/<f>/oqvy_yifumoren.png" for n = 0) and X/yifuhou (if any) "oqvy_3/<f>/oqvy_yifuh"
//     n, where f is "nv" for the child named "0" and the child's name otherwise; the effect is
//     ParManager::addXiangLianPar(node, 1.5) (on X/yifu for the garment).
//
// Parts of other characters' looks (nothing in the game calls these; r = SelectRenQXGAME, picture
// families as named in the definitions): ear rings, necklace, blush, eye shadow, eyelashes,
// lipstick, top and bottom garments (which keep each other and the body garment consistent:
// a top with a body garment clears the body garment, a top without a bottom puts on bottom 1, and
// the same with top and bottom exchanged; those follow-up draws play no effect), shoes and wings
// (whose n other than 0 makes "ren" float and the wing flap with three particles, and 0 stops
// them and brings "ren" back to (340, 900) in 0.25 s).
//
// A node missing from the layout, or one that is not a sprite where a picture is set, is logged
// ("look: ...") and skipped with its effect; the numbers are used as stored, unchecked (a
// number without a picture shows the engine's missing-picture placeholder).
//
// Snapshots. Two parts of the look are pictures: the made-up face and the finished saddle.
//   onSaveFaceYDQXGAME()  captures ren/face into DataManager's SaveFaceYDQXGAME; the scene
//                         switcher runs it on the makeup view 0.2 s after leaving starts.
//   onSaveFaceBYQXGAME()  captures di/maan into SaveFaceBYQXGAME (the saddle scene).
//   addSaveFaceYDQXGAME() puts the stored face onto ren/face (dress-up, saddle, show stage).
//   addSaveFaceBYQXGAME() puts the stored saddle onto ren/maan as its child "render".
// Capture of node N: the reference this class holds on the previous target of the kind is
// dropped and the property set to null; when N is missing nothing more (logged). Otherwise a new
// render texture T of the window's size (whole pixels, RGBA8888) is stored and this class takes
// one reference on it; N is drawn into it as it stands on screen (at P with its accumulated
// scales below; its ancestors' rotations are not carried over);
// T's display sprite gets the anchor (P.x / window width, P.y / window height), P being N's
// position in world space; T's content size becomes N's content size times the product of the
// scales of N and its ancestors (ScreenFit::getScreenNodeScaleX/Y); T is added to this view at
// (-window width, -window height), out of sight, until it is put back.
// Put back onto node N: nothing without a stored target or without N (N keeps its children).
// Otherwise T leaves its parent without clean-up (its actions go on), N loses all its children,
// T is added to N at the centre of N's content with the scales N's content width / T's content
// width and N's content height / T's content height (1 on an axis where T's content size is 0,
// logged). So a face captured at an accumulated scale s comes back onto a face node of the same
// size at scale 1 / s. One target has one parent: each later scene takes it from the previous.
// Layouts with "nv_duo": the face goes onto X/face of every child X in turn, so it ends under the
// last one and the earlier faces are left empty.
// Uncalled forms: onSaveFaceMoreQXGAME() is onSaveFaceYDQXGAME(); addSaveFaceMoreQXGAME() is
// addSaveFaceYDQXGAME() except with "nv_duo", where every X/face instead gets its own sprite
// "save_face" on the face target's texture (flipped vertically, with its display sprite's anchor
// and the target's visibility and opacity) at its centre, scaled as above; onSaveFaceMMQXGAME()
// empties SaveFaceMMQXGAME (this class never holds a reference on one) and addSaveFaceMMQXGAME()
// only detaches that target from its parent.
//
// The references this class holds live until the next capture of the same kind or a game reset
// (shell/core/game_reset.h), which drops them; a target shown on a node is also held by it.
#pragma once

#include <string>
#include <vector>

#include "toolkit/drop_view.h"

namespace eng {
class RenderTexture;
class Sprite;
}  // namespace eng

class SaveFaceView : public DropView {
public:
    SaveFaceView() = default;

    // ---- the horse's look (called by the look scenes)
    void addHuaZhuangTouFaQXGAME(bool withParticle);
    void addZhuangBanTouFaQXGAME(bool withParticle);
    void addZhuangBanWeiBaQXGAME(bool withParticle);
    void addZhuangBanLianYiQXGAME(bool withParticle);
    void addZhuangBanWeiZhuangQXGAME(bool withParticle);
    void addZhuangBanXiangLianQXGAME(bool withParticle);
    void addZhuangBanTouShiQXGAME(bool withParticle);
    void addZhuangBanShouNaQXGAME(bool withParticle);
    void addHuaZhuangTongKongQXGAME(bool withParticle);
    void addZhuangShiHuaWenQXGAME(bool withParticle);
    void addZhuangShiBaoShiQXGAME(bool withParticle);
    void addZhuangShiZhuangShiQXGAME(bool withParticle);
    void addZhuangShiYanSeQXGAME(bool withParticle);

    // ---- other characters' parts (uncalled)
    void addHuaZhuangErHuanQXGAME(bool withParticle);
    void addHuaZhuangXiangLianQXGAME(bool withParticle);
    void addHuaZhuangSaiHongQXGAME(bool withParticle);
    void addHuaZhuangYanYingQXGAME(bool withParticle);
    void addHuaZhuangJieMaoQXGAME(bool withParticle);
    void addHuaZhuangKouHongQXGAME(bool withParticle);
    void addZhuangBanErHuanQXGAME(bool withParticle);
    void addZhuangBanShangYiQXGAME(bool withParticle);
    void addZhuangBanXiaYiQXGAME(bool withParticle);
    void addZhuangBanXieQXGAME(bool withParticle);
    void addZhuangBanChiBangQXGAME(bool withParticle);

    // ---- snapshots
    void onSaveFaceYDQXGAME();
    void onSaveFaceBYQXGAME();
    void addSaveFaceYDQXGAME();
    void addSaveFaceBYQXGAME();
    void onSaveFaceMoreQXGAME();
    void addSaveFaceMoreQXGAME();
    void onSaveFaceMMQXGAME();
    void addSaveFaceMMQXGAME();

    // The node at a "/"-separated name path (children steps) below the UI node, or null.
    eng::Node* findUI(const std::string& path) const;

protected:
    // Loads a look scene's two layouts for the 1024 x 680 design: `background` centred and
    // covering the window as the UI background node (z -2), `layout` centred and fitted as the
    // UI node. Answers the UI node.
    eng::Node* loadSceneLayouts(const char* background, const char* layout);
    // Puts the whole stored look back on the horse without particles, as the dress-up, saddle and
    // show scenes start: the face snapshot, then head ornament, leg wraps, collar, tail ornament,
    // mane, garment and tail, in that order.
    void drawStoredLook();
    // The node at the name path from the UI node; null (logged) when the layout lacks it.
    eng::Node* lookNode(const std::string& path) const;
    // Sets the picture of the sprite at `path` (below `from`, the UI node when null); answers the
    // sprite, or null (logged) when there is none.
    eng::Sprite* drawPart(const std::string& path, const std::string& picture,
                          eng::Node* from = nullptr) const;
    // The children of the UI node's "nv_duo", or empty when the layout has none.
    std::vector<eng::Node*> nvDuoChildren() const;
    // Sets stem + n on X/name of every child X of "nv_duo", with ParManager::addXiangLianPar(node,
    // 1.5) when asked.
    void drawOnDuo(const std::vector<eng::Node*>& duo, const char* name, const char* stem, int n,
                   bool withParticle) const;

private:
    // ren/name gets front and, when "ren" has a child name + "hou", that child gets back; with the
    // flag, ParManager::addHuanZhuangParticle(front node, true).
    void drawGarmentPiece(const char* name, const std::string& front, const std::string& back,
                          bool withParticle);
    // After a top or bottom garment was put on: the body garment comes off (0, redrawn) and the
    // other piece (the top when otherIsTop) goes on as number 1 when it is not on; no effects.
    void pairGarments(bool otherIsTop);
    // Captures the node at `path` into the face (or else the saddle) snapshot.
    void capture(const char* path, bool face);
    // The node at `path` below `from`; null (logged) when missing.
    eng::Node* drawTarget(const char* path, eng::Node* from) const;
};
