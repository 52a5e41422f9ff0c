// QXGAMESpaToolView: the spa's step tool bar (a CareToolBarView, child of the spa scene view
// QXGAMESpaView). Five pages "tool1" .. "tool5" of "qx_csb/2_ui.csb" (bottom centre, full width,
// 1024 x 680); a tool's tag is the step at which it is used. Paths "sy/..", "ma/..", "jdt" are
// in the scene's UI node; "tool/.." in the bar's own. Drag pictures live under "qx_2/qx_shiyong/".
//
// Differences from the frame:
//   - slides: showUI moves "tool" in at once (no delay) and "bg" from (502, -217.6) to
//     (512, 7.04) in 0.3 s; HideUI sends "bg" to (502, -192.96); setUIVisible(true) starts "bg" at
//     (502, -192.96), setUIVisible(false) sends it to (512, -192.96); no check marks;
//   - pick rule (isToolAllowed): at step 7, 8, 9, 17 .. 21 (bit `step` of 0x3E0380) every tool
//     tagged 7, 8, 9 or 17 .. 21 is allowed; otherwise only the tag equal to step. A hit tool that
//     is not allowed is shaken and the touch refused. The tools are then tried in the order
//     fajia, wan, shuazi, caomei, chengzi, xiangjiao, moshagao, moshagaoshua, penwu, hudie1 ..
//     hudie5; the first whose own test holds acts (no click node is kept);
//   - pageTo(5) also fades "sy"/"jiaqi" (the hair clip) to 0 and "ma"/"qx_liuhai" (the
//     forelock) to 255 in 0.5 s;
//   - leaving the scene puts the mask canvas "qx_2/qx_shiyong/qx_mianmo0.png" back to its file
//     (DrawManager::clearDrawImage), so the next visit paints on a clean mask.
//
// Steps ("box" = BaseView::getIsClickNode, "circle d" = getIsClickNodeCircle with diameter d;
// the tip is CareToolBarView::getTipPoint, (-0.3, 0.3) unless given):
//  1  "fajia"     clip, the tool's own copy x1.2. Pick: "sy/jiaqi" blinks, hint on its child
//                 "qx_jiazi1". Tip on qx_jiazi1 (box): hint off, copy hidden, busy, the forelock
//                 fades out, the clip fades in (0.5 s); 0.5 s later a small burst with sound on
//                 the forelock, busy off, step 2, showUI() when the finger is up.
//  2  "wan"       bowl, circle 150 and step 2: HideUI(), the face-mask pop-up opens on the scene
//                 (busy stays clear); the touch is refused. Its "_over" report: step 6.
//  6  "shuazi"    mask brush. Unloaded: the bar stays (canShow off, busy on), copy
//                 "qx_mianmoshua_2.png" with anchor (0.8, 0.8), guide sparkle on the bowl's paste;
//                 tip (-0.7, -0.7) on "tool/tool1/wan/mianmoni" (box): the brush loads (copy
//                 hidden, brush and shadow at scale 0, brush picture "qx_2/qx_ui/qx_shuazi1.png",
//                 brushLoaded, bowl hidden, "qx_csb/2_mianmoshua_anim.csb" at the bowl for 1 s);
//                 after 1 s, finger up: the brush scales back in 0.35 s; finger down: the copy
//                 shows as the loaded brush (anchor (0.8, 0.2), "particle/huazhuang/
//                 particle_bi.plist" at (0.1, 0.9), HideUI(), hint on "ma/mianmo", picture
//                 "qx_mianmoshua.png"), and the stroke begins at the finger.
//                 Loaded: HideUI(), stroke begun at the finger, copy "qx_mianmoshua.png", guide
//                 sparkle on "ma/mianmo", the brush particle on the copy. Every move paints at the
//                 tip (-0.7, 0.7) into "ma/mianmo" (canvas "qx_mianmo0.png", mask "qx_mianmo.png",
//                 DRAWTYPE 0, radius 15, line filling); a tip on "ma/mianmo" (box) sets
//                 maskTouched and busy ("shua.mp3" timed 0.3 s). Release: busy off; with
//                 maskTouched the mask is whole ("ma/mianmo" shows "qx_mianmo.png"), the clock
//                 runs (loop "Brackenmere/biao.mp3"), the mask fades (0.5 s wait, 3 s fade),
//                 step 0; 4 s: loop off; 4.5 s: small burst on the mask; 5.5 s: showUI();
//                 6 s: pageTo(2); 6.5 s: step 7.
//  7  fruits      "caomei", "chengzi", "xiangjiao" (tag T): see the fruit step below.
//  10 "moshagao"  tube, 11 "moshagaoshua" scrub brush, 12 "penwu" sprayer, 21 "hudie1" .. 5.
// Fruits: pick (box): HideUI(), copy "qx_caom1.png" / "qx_chengzi1.png" / "qx_xiangjiao1.png"
//   x1.2; every slice place of "sy/shuiguo" not at 255 is stopped, at 0 and hidden; T_2 blinks
//   unless secondSlicePlaced, T_1 unless firstSlicePlaced. Move: a tip on T_1 (box) places it
//   (blinking stopped, small burst with sound, 255, firstSlicePlaced); the same for T_2 (a miss
//   ends the move's work); both placed and not busy: loop "Brackenmere/biao.mp3", busy, the clock
//   (0.5 s in, 3 s, 0.5 s out), then the scene's fruitTapsOn, loop off, a tapping hand on T_1,
//   the scene's stageTapsOn. The scene then takes the slices off (QXGAMESpaView).
// Tube: pick (box): HideUI(), copy "qx_moshag.png" x1.2, "sy/moshagao" shown, its markers
//   "tishi" (tag != 0) blink. Move: the first marker within circle 200 of the tip: its spot P
//   (first "moshagao" child with the marker's tag), busy, pasteSpotsLaid + 1, copy hidden, the
//   marker stopped, tag 0, opacity 0, hidden; "qx_csb/2_dimosha_anim.csb" (x1.3) at P,
//   "Brackenmere/diyaoshui.mp3"; 1 s later: animation gone, busy off, small burst with sound on
//   P, P at 255 and shown; the seventh: burst on "ma/st", step 11, showUI() when the finger is
//   up; else finger up: showUI(); finger down: the copy shows and the drag goes on.
// Scrub brush: pick (box): HideUI(), copy "qx_moahashua.png" x1.5, hints (0.65) on the spots
//   (tag != 0); a hidden "jdt" fades in from 0 in 0.5 s with its bar at 0 %. Move: every spot S
//   with tag t (1..7) within circle 180 of the tip: while scrubLeft[t-1] >= 0, S's opacity :=
//   scrubLeft[t-1], which then loses 2; at 0 S loses its hint, hides and takes tag 0; the bar
//   shows (700 - sum of scrubLeft) / 700 x 100 %; "shua.mp3" timed 0.3 s; the overlay
//   "sy/moshagao/qx_moshagao" at int(percent x 255 / 100). At 100 %: spots hidden (hints off),
//   overlay at 255, copy hidden, "jdt" fades out (0.5 s) and is reset, busy, loop biao, the
//   clock (hand: loop off after 4 s), the overlay waits 0.5 s, fades out in 3 s, waits 0.5 s:
//   burst with sound on it, step 12, busy off, finger up: showUI() and pageTo(4) 0.5 s later.
//   Release at step 12: pageTo(4) 0.5 s later.
// Sprayer: pick (box): not filled: the flower-spray pop-up opens on the scene, the bar stays and
//   busy stays clear, the touch is refused. Filled: HideUI(), copy "qx_penwuqi.png" x1.2, hint
//   (1.2) on "ma/st". Move: the finger itself (not a tip) on "ma/st" (box): hint off, copy
//   hidden, busy, step 21, loop "Brackenmere/penwu.mp3", "qx_csb/2_penwu_anim.csb" (bottom centre,
//   fit, looping) on the scene; 2 s later: burst with sound on "ma/st", loop off, animation
//   gone, busy off, finger up: showUI() and pageTo(5) 0.5 s later. Release at step 21: pageTo(5)
//   0.5 s later.
// Butterflies (tapped): the first of "hudie1" .. "hudie5" under the touch (box), N: small burst
//   with sound, click sound, tool and shadow hidden; the scene's stageTapsOn; layout "2_hudie_N"
//   shown with its file's timeline playing "animation1" once; 2 s later (butterfly 2: 2.5 s)
//   butterflies 2 .. 5 loop "animation2", butterfly 1 is replaced by the flying butterfly
//   "click_anim" ("qx_csb/2_hudie_fei_anim1.csb", looping) in the scene's UI node at the
//   layout's "sy/hudie/st", with a tapping hand on it. With no butterfly tool visible any more
//   the bar slides out for good (setUIVisible(false)). The touch is refused. (A dragged
//   butterfly, which no pick starts, would settle within circle 150 on the child of "sy/hudie"
//   whose tag equals the tool's tag: busy, the scene's stageTapsOn, copy hidden, tool and shadow
//   at scale 0, the spot at 255 with its hint off, a small burst with sound and a tapping hand.)
// Release order: canShow, showUI() unless busy, the rows above, then the fly-back.
#pragma once

#include <functional>
#include <string>

#include "games/care/care_tool_bar_view.h"

class QXGAMESpaView;

class QXGAMESpaToolView : public CareToolBarView {
public:
    static constexpr const char* kLayout = "qx_csb/2_ui.csb";
    static constexpr const char* kPictures = "qx_2/qx_shiyong/";
    static constexpr const char* kMaskCanvas = "qx_2/qx_shiyong/qx_mianmo0.png";
    static constexpr const char* kMaskPicture = "qx_2/qx_shiyong/qx_mianmo.png";
    static constexpr const char* kClockLoop = "Brackenmere/biao.mp3";
    static constexpr const char* kSprayLoop = "Brackenmere/penwu.mp3";
    static constexpr const char* kBrushParticle = "particle/huazhuang/particle_bi.plist";
    static constexpr int kPasteSpots = 7;

    // The usual view creation: null when allocation or initialisation fails.
    static QXGAMESpaToolView* create();

    QXGAMESpaToolView();

    void onRun() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;

    // The frame's page turn; page 5 also takes the hair clip off and brings the forelock back.
    void pageTo(int page);

    // The pick rule (see above).
    bool isToolAllowed(int tag) const override;

    // ---- fields (false / 0 / 100 at creation)
    bool brushLoaded = false;
    bool maskTouched = false;
    bool secondSlicePlaced = false;
    bool firstSlicePlaced = false;
    int pasteSpotsLaid = 0;
    bool sprayerFilled = false;
    int scrubLeft[kPasteSpots] = {100, 100, 100, 100, 100, 100, 100};

protected:
    void onToolMoved(eng::Touch* touch) override;
    void onToolReleased(eng::Touch* touch) override;

private:
    QXGAMESpaView* spaScene() const;

    bool pickButterfly(eng::Vec2 at);
    void moveButterfly(eng::Touch* touch);
    void moveSprayer(eng::Touch* touch);
    void moveScrubBrush(eng::Touch* touch);
    void finishScrub();
    void moveTube(eng::Touch* touch);
    void moveFruit(eng::Touch* touch);
    bool placeSlice(eng::Node* slice, eng::Vec2 tip);
    void moveLoadedBrush(eng::Touch* touch);
    void moveUnloadedBrush(eng::Touch* touch);
    void brushLoadedEnd();
    void moveClip(eng::Touch* touch);
    void releaseBrush();

    // The scene's clock "sy/zhong": 0.5 s in (back-out), 3 s, 0.5 s out (back-in), then `then`
    // (may be empty); its hand waits 0.5 s, turns once in 3 s, waits 0.5 s, then `handThen`.
    void runClock(const std::function<void()>& then, const std::function<void()>& handThen);
    void later(float delay, const std::function<void()>& fn);
    void pageLater(int page, float delay);

    eng::Vec2 finger_;  // the last move's touch location
};
