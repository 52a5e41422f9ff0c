// QXGAMEJiuZhiErDuoView: the treatment's ear pop-up, opened once per ear by the ear scope. A
// close-up of the ear: the player rubs the dirt away with a cotton swab, then drips ear drops
// into the ear. Reports "QXGAMEJiuZhiErDuoView_over" to the treatment scene view when its
// spin-out has ended (the scene moves on once both ears are done). Each ear opens a new
// instance with the same layout.
//
// Layout "qx_csb/1_erman.csb" (centred, fitted, 1024 x 680):
//   "mianqian"       the cotton swab;
//   "dierye"         the ear-drop bottle;
//   "root"/"ni"      the dirt spots are its children; a spot's opacity is its remaining dirt;
//   "root"/"erman"   the ear opening the drops must reach.
//
// Timeline: at onRun the gray layer and the opening sound; the swab and the bottle hidden.
// 0.5 s later touches are enabled, the sound stops and the swab flies in
// (EffectManager::addToolEffect).
//
// Touches (onTouchBegan always answers true; nothing else while touches are disabled):
//   pick:    the swab (bounding box): it becomes the drop node, a copy at scale 1 follows the
//            finger, and every visible spot with opacity above 0 gets a hint sparkle (0.5).
//            Otherwise the bottle: drop node, copy, the guide sparkle on "erman". The bottle is
//            hidden until the dirt is gone, and a finished tool is at scale 0, so only the
//            current tool can be hit.
//   move:    (only with a drop node and a visible copy) "finger up" clears, then by the tool:
//     bottle, tip factors (-0.8, -0.2): the tip on "erman" (box) hides "erman", sets the bottle
//       to scale 0, hides the copy and removes the guide sparkle; "Brackenmere/diyaoshui.mp3"
//       plays 1/3 s, 5/6 s and 4/3 s later (three drops); the drip animation
//       "qx_csb/1_dierjing_anim.csb" (no alignment, no scaling, played once) stands at "erman";
//       2 s later the success burst on "erman" and the animation goes; 1 s after that "done" is
//       set and, with the finger up, the pop-up closes at once.
//     swab, tip factors (-0.75, 0.75): every spot closer than 30 to the tip (diameter 60):
//       opacity 10 or more: minus 5, the rubbing sound "shua.mp3" through the timed slot
//       (0.3 s), and at a multiple of 50 the particle "Brackenmere/wugou.plist" in the spot at
//       its centre, named "par_wugou", emitting for 1 s and removing itself when finished;
//       below 10 and visible: the spot hides with the small success burst and loses its hint;
//       when no spot is visible any more the swab moves right by one window width in design
//       units (window width / fit factor), goes to scale 0, and the bottle flies in.
//       So a spot at 255 takes 50 moves to reach 5 and one more to go.
//     Every processed move ends with onDropMove.
//   release: (with a drop node) "finger up" is set; the copy flies back; when done, the pop-up
//            closes at once.
//
// Closing (once, silent): spin-out, then "QXGAMEJiuZhiErDuoView_over" to the scene view.
#pragma once

#include "games/care/care_popup_view.h"

class QXGAMEJiuZhiErDuoView : public CarePopupView {
public:
    static constexpr const char* kLayout = "qx_csb/1_erman.csb";
    static constexpr const char* kDripLayout = "qx_csb/1_dierjing_anim.csb";
    static constexpr const char* kOverEvent = "QXGAMEJiuZhiErDuoView_over";
    static constexpr const char* kDirtParticle = "Brackenmere/wugou.plist";
    static constexpr const char* kDirtParticleName = "par_wugou";
    static constexpr const char* kDropSound = "Brackenmere/diyaoshui.mp3";
    static constexpr const char* kRubSound = "shua.mp3";
    static constexpr float kRubDiameter = 60.f;

    QXGAMEJiuZhiErDuoView() = default;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    bool getTouchEnabled() const { return touchEnabled_; }
    bool getFingerUp() const { return fingerUp_; }
    bool getDone() const { return done_; }

    // Nodes of the UI node by path ("mianqian", "dierye", "root/ni", "root/erman"), or null.
    eng::Node* findUI(const char* path) const;

private:
    void moveBottle(eng::Vec2 tip);
    void moveSwab(eng::Vec2 tip);
    void dropsIn(eng::Node* ear);

    bool touchEnabled_ = false;
    bool fingerUp_ = true;
    bool done_ = false;
};
