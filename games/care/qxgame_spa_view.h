// QXGAMESpaView: the screen view of the spa (scene 6), built by the scene switcher with the usual
// view creation and handed to MainLayer. It follows the care-scene frame (CareSceneView); its tool
// bar is QXGAMESpaToolView, its pop-ups QXGAMESpaMianMoView (face mask) and QXGAMESpaMoShaView
// (flower spray), both opened by the bar. The Next button (top buttons) leads to the map.
//
// onRun(), in this order:
//   - background "qx_csb/2_bj.csb" (bottom centre, cover, z -2); UI "qx_csb/2.csb" (bottom
//     centre, fit);
//   - the five butterfly layouts "qx_csb/2_hudie_1.csb" .. "_5.csb" (bottom centre, fit), added
//     in order 1 to 5, named "2_hudie_1" .. "2_hudie_5", hidden;
//   - every child of "dhk_root" hidden; the tool bar created, kept, added and hidden (a failed
//     creation leaves no bar);
//   - every child of "sy" hidden; "sy"/"shuiguo" and "sy"/"moshagao" shown, each of their
//     children at opacity 0 and hidden; "jdt" and "ma"/"hualizi" hidden;
//   - callback("zayan") (the eye blink); 1.2 s later showDialog(1).
// Dialogue follow-up, 0.5 s after a bubble closed: tag 1 slides the bar in (setUIVisible(true)),
// sets its step 1 and its touchEnabled; other tags do nothing.
//
// callback(event), first match only:
//   "QXGAMESpaMoShaView_over": bar canShow := true, showUI(), sprayerFilled := true, the bar's
//       "tool"/"tool4"/"penwu"/"se" shown (the filled sprayer);
//   "zayan": the eye blink;
//   "QXGAMESpaMianMoView_over": the bar's "tool"/"tool1"/"wan"/"mianmoni" shown with a small
//       success burst and its sound; bar step := 6, canShow := true, showUI();
//   anything else (the typewriter's "game_duihua_over" among them) is ignored.
//
// onTouchBegan: closes an open bubble (true); otherwise, while stageTapsOn, the touch stages for
// the same touch, answering false (the touch is not claimed):
//   1. fruit slices, while fruitTapsOn: each child of "sy"/"shuiguo" at opacity 255 under the
//      touch (bounding box): click sound, the tapping hand removed, slicesRemoved + 1, opacity
//      254, fades to 0 and drops by (0, -300) in 0.5 s (ease-in rate 4). At the second slice:
//      0.5 s later a small burst with sound on "ma"/"mianmo"; 1.5 s after the tap the bar comes
//      back (showUI(), step 0, busy false); at 2 s pageTo(3) and step 10.
//   2. butterflies: 1 is the UI node's "click_anim" (made by the bar), hit within diameter 100 of
//      its position while at 255 (it then goes to 254); 2 to 5 are the scene children
//      "2_hudie_N", hit within diameter 100 of their "sy"/"hudie"/"st" (a hidden layout is never
//      hit); a hit layout hides and a flying butterfly ("qx_csb/2_hudie_fei_anim2.csb", "..3",
//      "..1" for butterfly 4, "..5"; no align, no scale, looping) takes its place in the UI node.
//      Each sent butterfly: click sound, butterfliesSent + 1, flies to the child tag N of
//      "sy"/"hudie" in 0.75 s (ease-in-out rate 5) followed by "Brackenmere/hudiegensui.plist"
//      at its centre (butterfly 1 also removes the tapping hand).
//   3. butterfliesSent 5: it becomes 6 and 0.75 s later the finale: setUIVisible(false) on the
//      bar, then CareSceneView::playFinale().
#pragma once

#include <string>

#include "games/care/care_scene_view.h"

class QXGAMESpaToolView;

class QXGAMESpaView : public CareSceneView {
public:
    static constexpr const char* kBackground = "qx_csb/2_bj.csb";
    static constexpr const char* kLayout = "qx_csb/2.csb";
    static constexpr const char* kSprayOver = "QXGAMESpaMoShaView_over";
    static constexpr const char* kMaskOver = "QXGAMESpaMianMoView_over";
    static constexpr const char* kClickAnim = "click_anim";
    static constexpr const char* kFollowParticle = "Brackenmere/hudiegensui.plist";
    static constexpr int kButterflies = 5;

    QXGAMESpaView() = default;

    void onRun() override;
    void callback(const std::string& event) override;
    using CareSceneView::callback;
    bool onTouchBegan(eng::Touch* touch) override;

    QXGAMESpaToolView* getToolView() const { return toolView_; }
    // The scene child "2_hudie_<n>" (n = 1 .. 5), or null.
    eng::Node* getButterflyLayout(int n) const;

    // ---- fields (start values as listed)
    int butterfliesSent = 0;   // 5 schedules the finale and becomes 6
    bool stageTapsOn = false;  // the touch stages listen (set by the bar, never cleared)
    bool fruitTapsOn = false;  // the fruit-slice stage listens (set by the bar)
    int slicesRemoved = 0;

protected:
    void onDialogClosed(int tag) override;

private:
    void tapSlices(eng::Vec2 at);
    void tapButterflies(eng::Vec2 at);
    // Sends a butterfly node (a child of the UI node) to the spot with tag n.
    void flyToSpot(eng::Node* butterfly, int n);

    QXGAMESpaToolView* toolView_ = nullptr;  // a child of the view
};
