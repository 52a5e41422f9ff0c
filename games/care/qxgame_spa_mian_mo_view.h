// QXGAMESpaMianMoView: the spa's face-mask pop-up. The player mixes the mask in a bowl: the honey
// bottle slides in and is poured, then the oil bottle, then the grinder flies in and is dragged
// over the bowl, which turns honey and oil into the mask paste. Opened by the spa tool bar
// (CarePopupView::open on the spa scene view, spin-in); reports "QXGAMESpaMianMoView_over" to the
// scene view when its spin-out has ended (no closing sound).
//
// Layout "qx_csb/2_mianmo.csb" (centred, fitted, 1024 x 680); the nodes, children of "root":
//   "fengmi_ping" honey bottle, "jingyou_ping" oil bottle, "damo" grinder;
//   "anim_node"   the point in the bowl where the pourings and the grinding play; the drop target
//                 of all three tools (a tip strictly closer than 90 to its position: diameter 180);
//   "fengmi", "fengyou", "mianmoni"  honey, oil and the mixed paste in the bowl.
// W below is the window width in design units (window width / fit factor), taken when a slide
// starts.
//
// Timeline (seconds from onRun):
//   0     gray layer, "Brackenmere/haibaoxuanzhuan.mp3" (its id kept); the six nodes hidden.
//   0.6   the opening sound stops; both bottles shown at opacity 0, the honey bottle W left and
//         the oil bottle W right of their places; the honey bottle moves back by (W, 0) while
//         fading in (0.5 s); the add-tool sound. The oil bottle waits off screen, invisible.
//   1.2   `ready`; a tapping hand ("click_heads") on the honey bottle.
//
// Touches (onTouchBegan always answers true: the pop-up takes every touch while it is open;
// without `ready` nothing else happens). The first row that matches starts a drag, then the
// guide sparkle goes onto "anim_node":
//   honey bottle (not poured, bounding box): hand removed; the picture
//       "qx_2/qx_shiyong/qx_fengmi1.png" is dragged, the bottle stays visible in its place;
//   oil bottle (not poured): hand removed; "qx_2/qx_shiyong/qx_jingyou2.png", the bottle hides;
//   grinder: a copy of the grinder, which hides.
// Move (only with a drop node and a visible copy): tip = touch + (-0.3 x copy width x scale x,
// 0.3 x copy height x scale y); on the bowl, by the tool (times from the hit):
//   honey: sparkle removed, copy hidden, "qx_csb/2_dao_fengmi_anim.csb" (once) plays on
//       "anim_node"; "Brackenmere/diyaoshui.mp3" at 0.25, 0.75, 1.25; `ready` off. 2: the
//       animation goes, "fengmi" shows, success burst on "anim_node", `ready` and `honeyDone`
//       on, the bottle fades out while moving by (-W, 0). 2.5: `ready` off; (with both poured:
//       the grinder flies in); the oil bottle moves by (-W, 0) into its place while fading in,
//       add-tool sound. 3: `ready`; a tapping hand on the oil bottle.
//   oil: the same with "qx_csb/2_dao_fengyou_anim.csb" and "fengyou"; the bottle goes to
//       opacity 0 for good; at 2 `oilDone`; at 2.5, with both poured, the grinder flies in
//       (EffectManager::addToolEffect: from the nearer side, then rocks).
//   grinder: copy hidden, the grinder stops rocking and goes to scale 0 (never picked again);
//       "Brackenmere/damoji.mp3" (id kept); sparkle removed; "qx_csb/2_zhuantou_anim.csb" (once)
//       on "anim_node" with "Brackenmere/mianmo.plist" at its centre. 2: the sound stops,
//       "fengmi" and "fengyou" hide, "mianmoni" shows, the animation goes, success burst.
//       3: the pop-up closes.
// Every processed move ends with onDropMove. Release (with a drop node): the copy flies back (a
// copy hidden at a hit flies back invisible). A tool dropped off the bowl flies back and can be
// picked again until it is used.
//
// Pending steps are actions on the pop-up and end with it. The pop-up may close while the finger
// still holds the grinder: DropView's exit ends that drag (copy removed, top menus back).
#pragma once

#include "games/care/care_popup_view.h"

class QXGAMESpaMianMoView : public CarePopupView {
public:
    static constexpr const char* kLayout = "qx_csb/2_mianmo.csb";
    static constexpr const char* kOverEvent = "QXGAMESpaMianMoView_over";
    static constexpr const char* kHoneyPicture = "qx_2/qx_shiyong/qx_fengmi1.png";
    static constexpr const char* kOilPicture = "qx_2/qx_shiyong/qx_jingyou2.png";
    static constexpr const char* kHoneyAnim = "qx_csb/2_dao_fengmi_anim.csb";
    static constexpr const char* kOilAnim = "qx_csb/2_dao_fengyou_anim.csb";
    static constexpr const char* kGrindAnim = "qx_csb/2_zhuantou_anim.csb";
    static constexpr const char* kPourSound = "Brackenmere/diyaoshui.mp3";
    static constexpr const char* kGrindSound = "Brackenmere/damoji.mp3";
    static constexpr const char* kGrindParticle = "Brackenmere/mianmo.plist";
    static constexpr float kBowlDiameter = 180.f;

    QXGAMESpaMianMoView() = default;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    bool getReady() const { return ready; }
    bool getHoneyDone() const { return honeyDone; }
    bool getOilDone() const { return oilDone; }

    // The child of "root" in the UI node with this name, or null.
    eng::Node* findRoot(const char* name) const;

private:
    // The bottle's pouring: its animation on "anim_node", the drip sounds and the 2 s step.
    void pour(eng::Node* bottle, const char* anim, const char* inBowl);
    void grind();
    // The window width in design units, now.
    static float designWidth();

    bool ready = false;
    bool honeyDone = false;
    bool oilDone = false;
    unsigned int grindSoundId_ = 0;
};
