// ZhaoXiangView: the photo mode of the show stage, a camera overlay the stage adds to itself as a
// pop-up (BaseView::addSUINode, ADD_UI_SCALE). It changes the stage (found as its parent, a
// BaseView) only through the stage's background and UI nodes.
//
// onRun(): background "qx_csb/zhaoxiang_bj.csb" (bottom centre, stretched to the window) with the
//   viewfinder frame "kuang", which is scaled up on its short axis so that it stays undistorted;
//   UI "qx_csb/zhaoxiang.csb" (bottom centre, full width) with the shutter "zhaoxiang", the
//   slider's touch area "image", the knob "panel/jiaoju" and "cancel".
// Touch down: the first touch saves the stage's UI node position (kept for the overlay's life);
//   the click node becomes the first of "zhaoxiang", "image" (also noting the finger point in the
//   area's parent's space), "cancel" hit; only those touches are taken.
// Moves on "image": the knob moves with the finger's y, clamped to [kKnobBottom, kKnobTop], and
//   "jiaoju.mp3" plays at most once per 0.3 s; the zoom k = knob y / -100 sets the stage's
//   background scale to the cover factor + k, its UI node's scale to the fit factor + k and the
//   UI node's y to the saved y - k x 0.35 x window height (1024 x 680 design).
// Lift, by the click node wherever the finger is:
//   shutter: "game_onSave_start" to the stage; the overlay hidden; the screenshot pop-up opened
//     (Navigation::onSave, which captures the screen within the call); the overlay shown again;
//     "game_onSave_end". The zoom stays.
//   cancel: "click_btn.mp3"; 0.1 s later the stage's scales and UI position restored, then
//     "game_zhaoxiang" to the stage and the overlay removed.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "shell/core/base_view.h"

class ZhaoXiangView : public BaseView {
  public:
    static constexpr const char* kBackground = "qx_csb/zhaoxiang_bj.csb";
    static constexpr const char* kLayout = "qx_csb/zhaoxiang.csb";
    static constexpr const char* kSaveStart = "game_onSave_start";
    static constexpr const char* kSaveEnd = "game_onSave_end";
    static constexpr const char* kClosed = "game_zhaoxiang";
    static constexpr const char* kKnobSound = "jiaoju.mp3";
    static constexpr const char* kCancelSound = "click_btn.mp3";
    static constexpr float kKnobSoundGap = 0.3f;
    static constexpr float kKnobTop = 0.f;
    static constexpr float kKnobBottom = -116.f;
    static constexpr float kZoomPerUnit = -100.f;  // knob y per unit of zoom
    static constexpr float kRiseFactor = -0.35f;   // UI node y per unit of zoom, in window heights
    static constexpr float kCancelDelay = 0.1f;

    ZhaoXiangView() = default;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onRun() override;

    // The node at a "/"-separated name path below the UI node, or null.
    eng::Node* findUI(const std::string& path) const;

    eng::Vec2 lastPoint;
    eng::Vec2 uiPosition;
    bool uiPositionSaved = false;

  private:
    BaseView* stage() const;
    // Sets the stage's scales for zoom k and its UI node's y from the saved position.
    void applyZoom(float k) const;
    void takePhoto();
    void cancel();
};
