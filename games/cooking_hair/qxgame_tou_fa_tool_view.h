// QXGAMETouFaToolView: the hair game's tool panel, a child of the hair scene view
// (QXGAMEZhiZuoTouFaView) drawn above its layout, so its listener sees every touch first. Built
// directly on DropView: it drags a copy of the picked tool and runs the tool's work at the
// copy's tip on every move.
//
// Layout "qx_csb/4_ui.csb" (bottom centre, full width): "tool", the strip of five page boxes
// "tool1" .. "tool5" 1024 apart, each holding its tools (tag = the step the tool is used at:
// both curlers 8 and 9); "bg", the strip's background.
//
// State (public: the scene and the tools' timed steps write it):
//   isCanTouch  false  picks are taken only while set ("select_over" sets it; a page turn clears
//                      it until 1 s after the last turn began)
//   step        0      the current step; only the tool tagged with it can be picked (at 8 or 9
//                      both curlers)
//   isCanShow   true   showUI slides the panel in only while set; HideUI (every pick) clears it,
//                      every release sets it
//   isBusy      false  a tool's effect or a scene stage runs: picks are refused and a release
//                      leaves the panel out; HideUI clears it
//   cutCount, dyeCount  dots cut (only grows), dye spots sprayed (0 .. 7)
//
// Touch down: refused unless isCanTouch and not isBusy. A hit tool (every box, every tool, in
// child order) that the step does not admit is shaken (EffectManager::shakeNode) and the touch
// refused. Otherwise the tools are tried in kRows' order; the first hit is picked: HideUI, the
// copy of the row's picture ("" for the tool's own look) dragged with the row's stay flag, then
// the row's pick work (hints on its targets, particles on the copy, a looping sound). A touch on
// no tool is refused and reaches the scene view.
// Move: only with a drop node and a visible copy: the row's move work at the tip point (the touch
// plus the row's tip factors times the copy's size and scale; the hood uses the touch itself),
// then the copy follows the finger.
// Release (with a drop node): isCanShow := true and, unless isBusy, showUI; the dryer at step 6
// turns to page 2 0.5 s later, the perm iron at step 11 to page 4 0.5 s later (once: the page
// is never turned back), the scissors with every dot cut set step 2; the tool's loop stops; the
// copy flies back.
// Return rule (effectEnded), when an effect that hid the copy and set isBusy ends: isBusy :=
// false, then showUI when the finger was lifted meanwhile (isCanShow), else the copy shows again
// and the drag goes on.
//
// Slides move "tool" only vertically and page turns only horizontally, each stopping only its
// own kind of move, so the strip always comes to rest on a page:
//   showUI   (only while isCanShow) shown; "tool" from y -200 to 0 in 0.3 s (ease-out 4) with
//            SoundManager::playAddTool; "bg" from (502, -217.6) to (502, -17.6) in 0.3 s.
//   HideUI   isCanShow and isBusy false; "tool" to y -200 in 0.3 s, then the panel hides; "bg"
//            to (502, -217.6).
//   pageTo(n)  "tool" to x (n - 1) x -1024 in 1 s, no easing; isCanTouch false for 1 s.
//   setUIVisible(show)  only when show differs from the visibility: the listener off, the
//            strip slides 0.5 s (in: from y -200, then the listener on; out: then hidden), "bg"
//            as in showUI / HideUI. Nothing in the game calls it.
//
// The tools' work: steps 1 to 7 in qxgame_tou_fa_wash_steps.cpp, steps 8 to 12 and the hand-over
// to the finale in qxgame_tou_fa_perm_steps.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "toolkit/drop_view.h"

class QXGAMEZhiZuoTouFaView;

class QXGAMETouFaToolView : public DropView {
public:
    static constexpr const char* kLayout = "qx_csb/4_ui.csb";
    static constexpr int kDyeSpots = 7;
    static constexpr float kFinaleDelay = 4.f;
    // The name of the dye mist layout on the scene view, removed by the finale.
    static constexpr const char* kDyeMist = "4_ranfa_anim";
    static constexpr const char* kShowerLoop = "Brackenmere/sashui.mp3";
    static constexpr const char* kDryerLoop = "Brackenmere/chuifengji.mp3";
    static constexpr const char* kSprayLoop = "Brackenmere/penwu.mp3";
    static constexpr const char* kDyeEndLoop = "Brackenmere/penwu2.mp3";
    static constexpr const char* kHoodLoop = "Brackenmere/tangfa.mp3";

    // One tool's rules, found by the tool's name.
    struct Row {
        const char* name;
        const char* picture;  // the drag copy's picture; "" for a copy of the tool itself
        bool stays;           // the tool stays visible while its copy is dragged
        eng::Vec2 tip;        // tip factors (DropView::tipOffset)
        bool tipIsTouch;      // the tool acts at the touch point itself
        void (QXGAMETouFaToolView::*pick)(eng::Touch* touch);
        void (QXGAMETouFaToolView::*move)(eng::Touch* touch, eng::Vec2 tip);
    };
    // The tool rows in the order a pick tries them.
    static const Row kRows[11];
    // The row of the tool named `name`, or null.
    static const Row* rowOf(const std::string& name);

    // The usual view creation: null when allocation or initialisation fails.
    static QXGAMETouFaToolView* create();

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    void showUI();
    void HideUI();
    void pageTo(int page);
    void setUIVisible(bool show);

    // The scene view (the panel's parent), or null.
    QXGAMEZhiZuoTouFaView* scene() const;
    // A node at a path below the scene's UI node / the panel's own UI node, or null.
    eng::Node* findScene(const std::string& path) const;
    eng::Node* findBar(const std::string& path) const;
    // The tools of every box in order; the tool named `name`, or null.
    std::vector<eng::Node*> getTools() const;
    eng::Node* getTool(const std::string& name) const;
    // The page the strip was last turned to (1 at creation).
    int page() const { return page_; }

    // ---- state (see above)
    bool isCanTouch = false;
    int step = 0;
    bool isCanShow = true;
    bool isBusy = false;
    int cutCount = 0;
    int dyeCount = 0;

private:
    // May the tool with this tag be picked at the current step?
    bool admits(int tag) const;
    void effectEnded();
    void later(float delay, const std::function<void()>& fn);
    void hideCopy();

    // ---- steps 1 to 7 (qxgame_tou_fa_wash_steps.cpp)
    void pickScissors(eng::Touch* touch);
    void moveScissors(eng::Touch* touch, eng::Vec2 tip);
    bool allDotsCut() const;
    void pickShampoo(eng::Touch* touch);
    void moveShampoo(eng::Touch* touch, eng::Vec2 tip);
    void pickShower(eng::Touch* touch);
    void moveShower(eng::Touch* touch, eng::Vec2 tip);
    void pickDryer(eng::Touch* touch);
    void moveDryer(eng::Touch* touch, eng::Vec2 tip);
    void moveComb(eng::Touch* touch, eng::Vec2 tip);
    void pickCream(eng::Touch* touch);
    void moveCream(eng::Touch* touch, eng::Vec2 tip);
    void creamDabbed(eng::Node* spot, eng::Node* anim);
    void startSmear();

    // ---- steps 8 to 12 (qxgame_tou_fa_perm_steps.cpp)
    void pickCurler(eng::Touch* touch);
    void moveCurler(eng::Touch* touch, eng::Vec2 tip);
    void curlerIn(eng::Node* curler);
    void pickIron(eng::Touch* touch);
    void moveIron(eng::Touch* touch, eng::Vec2 tip);
    void ironDone(eng::Node* spot, eng::Node* anim);
    void pickHood(eng::Touch* touch);
    void moveHood(eng::Touch* touch, eng::Vec2 tip);
    void startHoodTimer();
    void hoodTick();
    void hoodDone();
    void pickDye(eng::Touch* touch);
    void moveDye(eng::Touch* touch, eng::Vec2 tip);

    int page_ = 1;
    int turnsRunning_ = 0;                       // page turns begun less than 1 s ago
    std::vector<eng::RefPtr<eng::Node>> steam_;  // the hood's two steam particles (its children)
    float hoodPercent_ = 0.f;
};
