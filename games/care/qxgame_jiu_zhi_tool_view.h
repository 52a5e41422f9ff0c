// QXGAMEJiuZhiToolView: the treatment's step tool bar (a CareToolBarView, child of the treatment
// scene view QXGAMEJiuZhiView). Twelve tools on five pages of "qx_csb/1_ui.csb" (bottom centre,
// full width, 1024 x 680); a tool's name picks its row of kRows, its tag is its step. Treatment
// slides: "bg" rests at (512, 21) and hides at (512, -179); showUI moves in after 0.2 s; check
// marks with the extra pairs (7, 5), (11, 9), (15, 13).
//
// Each row (the .cpp) gives the tool's drag picture (under "qx_1/qx_shiyong/"), scale, tip and
// looping effect, and the pick, move and release work; scene paths are from the scene's UI node.
// Every pick slides the bar out (HideUI) and drags a copy. Steps in order, with what ends each:
//   1 scissors (5 thorns cut), 2 probe (bone pop-up; its report: step 3), 3 bandage (step 4,
//   page 2), 4 ear scope (ear pop-up per ear; both: step 5), 5 tweezers (third burr on the tray:
//   step 7, page 3), 7 ointment (3 sores), 8 spray (3 cracks, page 4), 9 sponge, 11 shower,
//   12 dryer, 13 comb (step 15, page 5), 15 wrench (a hoof pop-up per hoof; four: the finale).
// Page turns: 1.5 s after the release that ends steps 3, 8 and 13, and for step 5 either 1.75 s
// after the third burr (finger up then) or 1.5 s after the release (both when the finger is
// lifted within 1.75 s: the frame keeps picks refused until the later turn has ended).
// Each step's finish is checked only under the hit that completes it, so it runs once even while
// the tool keeps moving. The counters only grow while the scene lives.
#pragma once

#include <string>

#include "games/care/care_tool_bar_view.h"

class QXGAMEJiuZhiToolView : public CareToolBarView {
public:
    static constexpr const char* kLayout = "qx_csb/1_ui.csb";
    static constexpr const char* kPictures = "qx_1/qx_shiyong/";

    // The usual view creation: null when allocation or initialisation fails.
    static QXGAMEJiuZhiToolView* create();

    QXGAMEJiuZhiToolView();

    void onRun() override;

    // ---- counters and flags (0 / false at creation)
    int thornsCut = 0;
    int burrsOnTray = 0;
    int soresSalved = 0;
    int cracksSprayed = 0;
    int hoovesTreated = 0;
    bool ear1Done = false;
    bool otherEarDone = false;

protected:
    bool onToolPicked(eng::Touch* touch, eng::Node* tool) override;
    void onToolMoved(eng::Touch* touch) override;
    void onToolReleased(eng::Touch* touch) override;

private:
    static const CareToolRow<QXGAMEJiuZhiToolView> kRows[12];

    // ---- picks: the work after the drag began
    bool armScissors(eng::Touch* touch, eng::Node* tool);
    bool armProbe(eng::Touch* touch, eng::Node* tool);
    bool armBandage(eng::Touch* touch, eng::Node* tool);
    bool armEarScope(eng::Touch* touch, eng::Node* tool);
    bool armTweezers(eng::Touch* touch, eng::Node* tool);
    bool armOintment(eng::Touch* touch, eng::Node* tool);
    bool armSpray(eng::Touch* touch, eng::Node* tool);
    bool armSponge(eng::Touch* touch, eng::Node* tool);
    bool armShower(eng::Touch* touch, eng::Node* tool);
    bool armDryer(eng::Touch* touch, eng::Node* tool);
    bool armWrench(eng::Touch* touch, eng::Node* tool);

    // ---- moves, with the row's tip point
    void moveScissors(eng::Touch* touch, eng::Vec2 tip);
    void moveProbe(eng::Touch* touch, eng::Vec2 tip);
    void moveBandage(eng::Touch* touch, eng::Vec2 tip);
    void moveEarScope(eng::Touch* touch, eng::Vec2 tip);
    void moveTweezers(eng::Touch* touch, eng::Vec2 tip);
    void moveOintment(eng::Touch* touch, eng::Vec2 tip);
    void moveSpray(eng::Touch* touch, eng::Vec2 tip);
    void moveSponge(eng::Touch* touch, eng::Vec2 tip);
    void moveShower(eng::Touch* touch, eng::Vec2 tip);
    void moveDryer(eng::Touch* touch, eng::Vec2 tip);
    void moveComb(eng::Touch* touch, eng::Vec2 tip);
    void moveWrench(eng::Touch* touch, eng::Vec2 tip);

    // ---- releases (after the row's loop stopped)
    void releaseScissors();
    void releaseBandage();
    void releaseTweezers();
    void releaseSpray();
    void releaseComb();

    // Ointment and spray: each child of `targets` with a tag other than 0 under the tip is
    // treated once (tag 0, counter + 1, fade out); the third sets nextStep.
    void treatSpots(eng::Vec2 tip, const char* targets, int& counter, int nextStep, bool sound);
    // A hint sparkle of `scale` on every visible child of the scene node.
    void hintVisible(const char* path, float scale);
    // A hint sparkle of 0.5 on every child with a tag other than 0.
    void hintTagged(const char* path);
    // Shows the hidden children of a scene node at `opacity` (and scale 0 when `zeroScale`).
    void armHidden(const char* path, uint8_t opacity, bool zeroScale);
    // Shows the hidden markers at 0 and lets them pulse forever.
    void pulseHiddenMarkers(const char* path);
};
