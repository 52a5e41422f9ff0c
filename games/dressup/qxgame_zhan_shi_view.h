// QXGAMEZhanShiView: the screen view of the show stage (scene 13), the last level of the map,
// built by the scene switcher with the usual view creation and handed to MainLayer. The horse
// stands on a stage with its whole stored look; the strip (QXGAMEZhanShiToolView) switches the
// stage background or starts a screen effect, the photo button opens photo mode (ZhaoXiangView),
// a rating button stands in the corner and the guess-you-like pop-up comes up 1.3 s after the
// stage. The stage has nothing to finish: the player leaves it by the top buttons.
//
// onRun(), in this order:
//   1. background "qx_csb/7_bj.csb" (centre, cover, z -2), its children the stage backgrounds by
//      tag (0 in front, 1 to 4 offered by the strip) and the markers "node" and "node2"; UI
//      "qx_csb/7.csb" (centre, fit);
//   2. a RateUsView named "rateus_node", moved by (22, 20) from where it puts itself;
//   3. 1.3 s later a CaiNiXiHuanView added to UiLayer (it pauses the stage until it closes);
//   4. "ren" to the marker "node", "yingzi" to "node2" (each converted from the marker's parent
//      into the space of the horse's parent), both markers removed; a missing one is logged and
//      that move skipped;
//   5. the strip created and added at z 900 (its thumbnails hidden);
//   6. the photo button "zhaoxiang" hidden and pulsing for ever (x 1.05 in 0.75 s, back in 0.75 s);
//   7. "dhk1" hidden;
//   8. the stored look drawn without particles: the face snapshot, head ornament, leg wraps,
//      collar, tail ornament, mane, garment and tail (no saddle);
//   9. 1 s later dialogue 1 (Single bubble "dhk1", keys "7_" and the tag).
// onTouchBegan (the strip and photo mode have had their turn): a touch that closes "dhk1" is
//   taken, and 0.5 s after closing text 1 the photo button shows with the appear sparkle and the
//   strip shows its thumbnails; otherwise a touch on the visible photo button plays the tool
//   click, hides the button, "rateus_node" and the strip, and opens photo mode as a pop-up
//   (ADD_UI_SCALE); any other touch is not taken.
// callback: "game_onSave_start" hides the strip; "game_zhaoxiang" (photo mode cancelled) shows
//   the photo button, the strip and "rateus_node"; every other event is ignored.
// changeSceneWithTag(tag): the background tagged `tag` slides in from the left above the one in
//   front (tag bgTag), which slides out to the right, 0.75 s each; the same tag, or a background
//   layout lacking either child, changes nothing.
#pragma once

#include <string>

#include "games/dressup/save_face_view.h"
#include "toolkit/dialog_bubble.h"

class QXGAMEZhanShiToolView;

class QXGAMEZhanShiView : public SaveFaceView {
  public:
    static constexpr const char* kBackground = "qx_csb/7_bj.csb";
    static constexpr const char* kLayout = "qx_csb/7.csb";
    static constexpr const char* kRateName = "rateus_node";
    static constexpr const char* kPhotoButton = "zhaoxiang";
    static constexpr float kGuessDelay = 1.3f;
    static constexpr float kFirstDialogDelay = 1.f;
    static constexpr int kStripZ = 900;
    static constexpr float kSlideSeconds = 0.75f;
    static constexpr float kPulseSeconds = 0.75f;
    static constexpr float kPulseScale = 1.05f;
    // Where a background rests in front, and the slide's start and end (background layout units).
    static constexpr float kStageX = 512.f, kStageY = 340.f;
    static constexpr float kEnterX = -512.f, kLeaveX = 1536.f;

    QXGAMEZhanShiView();

    bool onTouchBegan(eng::Touch* touch) override;
    void onRun() override;
    void callback(const std::string& event) override;
    using BaseView::callback;

    void showDialog(int n);
    void changeSceneWithTag(int tag);

    QXGAMEZhanShiToolView* getToolView() const { return toolView_; }

    int bgTag = 0;

  private:
    void placeOnMarker(const char* nodeName, const char* markerName);
    void onDialogClosed(int tag);

    QXGAMEZhanShiToolView* toolView_ = nullptr;  // a child of the view
    DialogBubble bubble_{DialogBubble::Form::Single, "7_"};
};
