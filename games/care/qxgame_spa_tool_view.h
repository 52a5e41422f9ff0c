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
//     is not allowed is shaken and the touch refused. Then the rows of kRows (the .cpp) are tried
//     in order and the first whose hit test holds acts (no click node is kept): clip, bowl (circle
//     150, step 2), brush, the three fruits, tube, scrub brush, sprayer, butterflies 1 .. 5;
//   - page 5 fades the hair clip "sy/jiaqi" to 0 and the forelock "ma/qx_liuhai" to 255 in 0.5 s
//     (page fades of the frame's one page turn);
//   - leaving the scene puts the mask canvas "qx_2/qx_shiyong/qx_mianmo0.png" back to its file
//     (DrawManager::clearDrawImage), so the next visit paints on a clean mask.
//
// Steps: 1 clip (step 2), 2 bowl (the face-mask pop-up; its report: step 6), 6 brush (loads at
// the bowl, paints the mask; the release ends it: page 2 and step 7 6 s later), 7 fruits (two
// slices each, then the scene's slice taps), 10 tube (seven paste spots: step 11), 11 scrub brush
// (100 %: step 12, page 4), 12 sprayer (the flower-spray pop-up fills it; spraying: step 21,
// page 5), 21 butterflies (tapped; none left: the bar slides out for good). A step that ends
// while the finger is down brings the bar back, and turns its page, at the release.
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
    static const CareToolRow<QXGAMESpaToolView> kRows[14];

    QXGAMESpaView* spaScene() const;

    // ---- picks
    bool armClip(eng::Touch* touch, eng::Node* tool);
    bool hitBowl(eng::Node* bowl, eng::Vec2 at) const;
    bool pickBowl(eng::Touch* touch, eng::Node* tool);
    bool pickBrush(eng::Touch* touch, eng::Node* brush);
    bool armFruit(eng::Touch* touch, eng::Node* fruit);
    bool armTube(eng::Touch* touch, eng::Node* tool);
    bool armScrubBrush(eng::Touch* touch, eng::Node* tool);
    bool pickSprayer(eng::Touch* touch, eng::Node* sprayer);
    bool tapButterfly(eng::Touch* touch, eng::Node* tool);

    // ---- moves, with the row's tip point
    void moveClip(eng::Touch* touch, eng::Vec2 tip);
    void moveBrush(eng::Touch* touch, eng::Vec2 tip);
    void moveLoadedBrush(eng::Vec2 tip);
    void moveUnloadedBrush(eng::Touch* touch);
    void brushLoadedEnd();
    void moveFruit(eng::Touch* touch, eng::Vec2 tip);
    bool placeSlice(eng::Node* slice, eng::Vec2 tip);
    void moveTube(eng::Touch* touch, eng::Vec2 tip);
    void moveScrubBrush(eng::Touch* touch, eng::Vec2 tip);
    void finishScrub();
    void moveSprayer(eng::Touch* touch, eng::Vec2 tip);
    void moveButterfly(eng::Touch* touch, eng::Vec2 tip);

    // ---- releases
    void releaseBrush();
    void releaseScrubBrush();
    void releaseSprayer();

    // The scene's clock "sy/zhong": 0.5 s in (back-out), 3 s, 0.5 s out (back-in), then `then`
    // (may be empty); its hand waits 0.5 s, turns once in 3 s, waits 0.5 s, then `handThen`.
    void runClock(const std::function<void()>& then, const std::function<void()>& handThen);

    eng::Vec2 finger_;  // the last move's touch location
};
