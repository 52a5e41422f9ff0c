// QXGAMESpaMoShaView: the spa's flower-spray pop-up. Three flowers grow in and are dragged into
// the mortar; the pestle drops in and one tap plays the pounding, which leaves a flower paste;
// the sprayer slides in, a tap opens its lid, the spoon flies in and, dragged into the mortar,
// scoops the paste; an animation filters it into the sprayer, the lid goes back on and the pop-up
// closes. Opened by the spa tool bar (create() and addSUINode(popup, 3) on the spa scene view, or
// CarePopupView::open); reports "QXGAMESpaMoShaView_over" when its spin-out has ended, after the
// closing sound has been stopped.
//
// Layout "qx_csb/2_huafen.csb" (centred, fitted, 1024 x 680), paths from the UI node:
//   "root"/"hua1".."hua3"  the flowers; each flower's tag is the tag of its petal heap;
//   "root"/"daoyao"        the mortar: "qian", the heaps "huaban1".."huaban3", the paste
//                          "huabanni", the pestle "chuizi";
//   "root"/"penwu"         the sprayer: its lid "penwu_gai" and the flower water "huaye";
//   "root"/"shaozini"      the spoon;
//   "jdt"/"loading"        a progress bar used only by the pestle drag (below).
// W: the window width in design units, taken when a slide starts.
//
// Timeline (seconds from onRun):
//   0     gray layer, "Brackenmere/haibaoxuanzhuan.mp3" (its id kept); every child of "root" and
//         their children hidden, "jdt" hidden; the mortar and "qian" shown, the mortar's layout
//         place kept (getMortarHome), the mortar put at (275, 190) at scale 1.3; the lid shown
//         (its sprayer still hidden).
//   0.5   the flowers shown at scale 0; flower k (k = 0, 1, 2) waits 0.5 k s, plays the click
//         sound and grows to 1.3 in 0.5 s; the opening sound stops.
//   2     `ready`; a dragging hand from "hua1" to the mortar.
//
// Touches. Without `ready` a touch is taken and ignored. Otherwise the touched node is cleared
// and the first row that matches acts:
//   1. a flower (bounding box, "hua1" first): dragged (a copy at 1.2, the flower hides); true.
//   2. `pestleReady` and the pestle: the pestle tap; answers false, so the same touch goes on to
//      the views below (the spa bar, the scene).
//   3. `lidReady` and the lid: the lid tap; then row 4 is still tried; true.
//   4. `spoonReady` and the spoon: dragged like a flower; true.
//   otherwise the touch is taken and nothing happens.
// Move (only with a drop node and a visible copy): tip = touch + (-0.3 x copy width x scale x,
// 0.3 x copy height x scale y); a tip strictly closer than 75 to the mortar's position (diameter
// 150) is a hit:
//   flower: move hand removed, copy hidden, flower at scale 0 (never picked again); the heap with
//       its tag shows with a small success burst; at the third flower the paste is shown at
//       opacity 0 and the pestle comes: opacity 0, raised by 50 and W to the right (mortar
//       space), add-tool sound, then it moves by (-W, 0) while fading in (0.75 s), click sound,
//       drops by 50 in 0.35 s, and `pestleReady` is set.
//   spoon: copy hidden; the spoon stops rocking, turns to 0 and goes to scale 0; `spoonReady` is
//       cleared (see below); "qx_csb/2_yaohuani_anim.csb" plays at the mortar's place, mortar and
//       paste hide; 1 s later the animation goes, the mortar shows and showguolv_anim() runs.
// Every processed move ends with onDropMove. Release (with a drop node): the copy flies back.
//
// Pestle tap (times from the tap): the pestle hides; "qx_csb/2_daoyao_chuizi_anim.csb" (once)
// plays in the mortar's parent at the mortar's place and scales, the mortar hides;
// "Brackenmere/daohuaban.mp3" twice at once at 0.5, 0.8333333, 1.4166667 and 2.0833333. 3.5: the
// animation goes; the mortar shows, the heaps hide, the paste shows at 255 with a success burst;
// the mortar scales to 1 and moves home in 0.5 s; add-tool sound. 4: add-tool sound; the sprayer
// shows W to the right of its place and moves back in 0.5 s. 4.75: `lidReady`; a tapping hand
// ("click_head") on the lid's centre.
// Lid tap: hand removed, `lidReady` cleared, add-tool sound; the lid moves by (0, 30) in 0.35 s,
// add-tool sound, by (100, 0) in 0.35 s; then the spoon flies in (EffectManager::addToolEffect)
// and `spoonReady` is set.
// showguolv_anim(): "root" hides; the spoon hides at scale 1; "huaye" shows;
// "qx_csb/2_daohuani_anim.csb" (once) plays in the UI node at the place of "root". 2.0833333 s
// later the animation goes, "root" shows, the lid moves to (33.5, 120.7) in 0.5 s, add-tool
// sound; 0.5 s later a success burst on the lid; 1 s later the closing: the opening sound plays
// again (its id kept), spin-out, then the sound is stopped and "QXGAMESpaMoShaView_over" sent.
//
// Pestle drag: while the view's touched node is the pestle (no step makes it so: every pick
// clears it), each move places the pestle at the touch (its parent's space) clamped to x 73..120,
// y 7..70, plays "Brackenmere/jiaoyeti.mp3" through the timed slot (2.5 s) and counts the pound:
// up to 255 the bar shows count / 255 x 100 %, the heaps' opacity is int((255 - count) / 255 x
// 100) and the paste's int(count / 250 x 100); at 255 the heaps hide at 0, the paste shows at
// 255 with a success burst, the touched node clears, `pestleReady` clears, "jdt" fades out, the
// mortar goes home, and the pestle leaves (up 100 in 0.2 s, then by (400, 0) fading out in
// 0.5 s); the sprayer and the lid follow 0.5 s and 1.25 s later, as after the tap.
//
// Pending steps are actions on the pop-up or its nodes and end with it. The pop-up may close
// while the finger still holds the spoon: DropView's exit ends that drag (copy removed, top
// menus back).
#pragma once

#include "engine/base/geometry.h"
#include "games/care/care_popup_view.h"

class QXGAMESpaMoShaView : public CarePopupView {
public:
    static constexpr const char* kLayout = "qx_csb/2_huafen.csb";
    static constexpr const char* kOverEvent = "QXGAMESpaMoShaView_over";
    static constexpr const char* kPoundAnim = "qx_csb/2_daoyao_chuizi_anim.csb";
    static constexpr const char* kScoopAnim = "qx_csb/2_yaohuani_anim.csb";
    static constexpr const char* kFilterAnim = "qx_csb/2_daohuani_anim.csb";
    static constexpr const char* kPoundSound = "Brackenmere/daohuaban.mp3";
    static constexpr const char* kStirSound = "Brackenmere/jiaoyeti.mp3";
    static constexpr float kMortarDiameter = 150.f;
    static constexpr float kDragScale = 1.2f;

    // The usual view creation (fields at their defaults, init runs onRun); null on failure.
    static QXGAMESpaMoShaView* create();

    QXGAMESpaMoShaView() = default;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    // The filtering and closing sequence (see above).
    void showguolv_anim();

    bool getReady() const { return ready; }
    int getFlowersDone() const { return flowersDone; }
    bool getPestleReady() const { return pestleReady; }
    int getPoundCount() const { return poundCount; }
    bool getLidReady() const { return lidReady; }
    bool getSpoonReady() const { return spoonReady; }
    eng::Vec2 getMortarHome() const { return mortarHome; }

    // The node at a "/"-separated path below the UI node, or null.
    eng::Node* findUI(const char* path) const;

private:
    void flowerIn(eng::Node* flower);
    void tapPestle();
    void tapLid();
    void spoonIn();
    void dragPestle(eng::Touch* touch);
    // The mortar scales to 1 and moves home (0.5 s); the sprayer slides in `sprayerAfter` s
    // later and the lid is tappable 0.75 s after that.
    void mortarHomeAndSprayer(float sprayerAfter);
    static float designWidth();

    bool ready = false;
    int flowersDone = 0;
    bool pestleReady = false;
    int poundCount = 0;
    bool lidReady = false;
    bool spoonReady = false;
    eng::Vec2 mortarHome{0.f, 0.f};
};
