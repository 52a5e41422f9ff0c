// QXGAMECaiGouView: the screen view of the shopping game (scene 7), built by the scene switcher
// with the usual view creation and handed to MainLayer. In a supermarket the horse wishes for ten
// items one after another (a picture in a thought bubble); the player drags each wished item from
// the shelf into the basket. It uses the care-scene frame (CareSceneView) for its set-up, its
// dialogue bubble and the bubble's closing; it has no tool bar, no pop-up, no eye blink and no
// finale layout: the view drags the items out of its own layout.
//
// Layout nodes:
//   background "qx_csb/3_bj.csb": "qx_3" (hidden here), "qx_3chaoshi" (the supermarket, shown);
//   UI "qx_csb/3_caigou.csb": "dhk_root" (dialogue root, tag 3); "ma" (the horse) with the wish
//   bubble "xfk" holding the sprite "icon"; "kuang" (the basket) with the drop zone
//   "chufa_area" and "shiwu", its contents (one node per item, tags 1..10); "huojia" (the shelf),
//   one group per item (tags 1..10), whose children are the item's sprites "shiwu" and their
//   shadows "yingzi" (with the item's tag).
// W below is the window width in design units: window width / ScreenFit::getScreenSmallScale(
// 1024, 680), taken when the move starts.
//
// onRun(), in this order: the layouts (background: bottom centre, cover, z -2; UI: bottom centre,
// fit); "qx_3" hidden, "qx_3chaoshi" shown; every child of "dhk_root", "ma"'s "xfk", "ma",
// "kuang" and every child of the basket's "shiwu" hidden; Navigation::setNextVisible(false,
// false); after 1.2 s (an action on the view) start_anim(). No tool bar, no "zayan".
//
// start_anim(): "ma" shown, moved right by W/2, SoundManager::playAddTool(), then left by W/2 in
// 0.5 s (ease-out, rate 3); "kuang" shown, moved right by W, waits 1 s, playAddTool(), moves left
// by W in 0.75 s (ease-out, rate 3); after 2 s (on the view) showDialog(1): dialogue 1 opens
// 3.2 s after the view was built. The bubble of dialogue 1 starts the first wish 0.5 s after it
// closed; other tags do nothing.
//
// showXF(): at count 10, end_anim() and nothing more. Otherwise count + 1; "icon" gets the
// picture "qx_3caigou/qx_ma/qx_xf<count>.png" and the tag count; "xfk" shown, its actions
// stopped, scale 0; "doudou.mp3"; it grows to 1 in 0.5 s; then inputOn is set and it pulses
// forever (scale by 1.05 in 0.75 s, by 1/1.05 in 0.75 s). Wishes come in the order 1..10.
//
// Touches. Every touch first tries to close a bubble (CareSceneView::closeDialog), whether or not
// inputOn is set; a touch that closes one is taken and goes no further. Then, with G the child of
// "huojia" tagged count (the wanted group):
//   began: inputOn clear: not taken. A hit on "icon" (bounding box): ParManager::addEffTiShi(G, 1)
//     (one sparkle however often tapped; none when G is missing), not taken. Otherwise G's
//     children from the last to the first, skipping "yingzi": the first hit becomes the drop node
//     and is dragged (onDropBegin(touch, "", false, 0, 1.2, false)), taken. Otherwise the children
//     of "huojia" from the last to the first: one that is itself hit shakes
//     (EffectManager::shakeNode) and the scan ends; else the first of its own children (from the
//     last) that is hit shakes and the scan goes on. Not taken.
//   moved: only with a drop node and a visible copy. The tip is the touch plus (-0.3 x copy width
//     x copy scale x, 0.3 x copy height x copy scale y). A drop node named "shiwu" whose tip lies
//     closer than 100 units to "kuang"/"chufa_area" (getIsClickNodeCircle, diameter 200) is
//     delivered. Every move ends with DropView::onDropMove.
//   ended: with a drop node, DropView::onDropEnd (the copy flies back; a wanted item released
//     outside the zone is shown again and can be dragged again; the wish stays).
//
// Delivery: ParManager::removeEffTiShi(G); inputOn cleared; the copy hidden; the shelf item and
// its shadow (BaseView::getYingZi) to opacity 0 (they stay on the shelf transparent, also after
// the fly-back shows them). B, the basket's "shiwu" child tagged count: rest rotation (both
// skews) and position remembered, rotation 0, shown at the tip (in its parent's space),
// ParManager::addWanChengXiaoParticle(B, true); B moves to (rest x, 260) in 0.75 s, then over
// 0.5 s to its rest position (ease-in, rate 4) while turning back to its rest rotation. Then by
// B's tag:
//   1, 2, 3, 7, 9: "doudou.mp3"; the hop: over 0.5 s B turns further by half its rest rotation
//     and moves to (its x, 160), then over 0.35 s back to its rest position and rotation;
//     "doudou.mp3" again; the next wish 1 s after the hop began;
//   5: "doudou.mp3"; EffectManager::playToFlatToInit(kuang, its scale x, its scale y); the next
//     wish after 0.5 s;
//   4, 6, 8, 10: the next wish at once.
// A basket without the item count (a content error) is logged ("shopping: no basket item N") and
// the next wish follows at once.
//
// end_anim(): inputOn cleared (for good); "ma" playAddTool() and right by W/2 in 0.5 s (ease-out,
// rate 3), the bubble with it; "kuang" waits 1 s, playAddTool(), right by W in 0.75 s (ease-out,
// rate 3); after 2 s (on the view) ParManager::addTongGuanPar(1.0, true); 1.5 s later
// Navigation::setNextVisible(true, true). Next leads to the feeding game (ButtonLayer).
//
// callback(event): every event is ignored. Nothing is stored. Missing layout nodes are a content
// error: each step that needs one does nothing without it.
#pragma once

#include "games/care/care_scene_view.h"

class QXGAMECaiGouView : public CareSceneView {
public:
    static constexpr const char* kBackground = "qx_csb/3_bj.csb";
    static constexpr const char* kLayout = "qx_csb/3_caigou.csb";
    static constexpr const char* kWishPicture = "qx_3caigou/qx_ma/qx_xf";  // + n + ".png"
    static constexpr int kWishes = 10;

    QXGAMECaiGouView() = default;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;

    // showDialog(int) is the frame's, unchanged.
    void start_anim();
    void end_anim();
    void showXF();

    // The number of the current wish: 0 before the first, then 1 to 10.
    int count = 0;
    // The shopping touches (hint, drag, shake) are accepted only while set.
    bool inputOn = false;

protected:
    void onDialogClosed(int tag) override;

private:
    // W: the window width in design units.
    static float designWidth();
    eng::Node* wantedGroup() const;
    void deliver(eng::Node* item, eng::Vec2 tip);
    void afterSettled(eng::Node* basketItem);
};
