// TrophyView: the trophy room (scene 4), a shelf of nine trophies, built by the scene switcher
// with the usual view creation and handed to MainLayer. The trophy pop-up (TrophyOpenView) is
// the only way in.
//
// onRun():
//   1. "6_bj.csb" (centre, cover, 1024 x 680) as the background node, "6.csb" (centre, fit) as
//      the UI node. The UI node's children "jiangbei" are the trophies and "jiangbeihui" their
//      grey stand-ins, each tagged with its trophy id (TrophyManager).
//   2. showOpenTrophy().
//   3. For every open trophy: with no stored position ((0, 0)) it keeps its layout position,
//      which is stored (cut to integers; TrophyManager::changeTrophyPosition), and trophy 1 also
//      gets the dragging hand towards the window's centre (HeadManager::addMoveHead); a trophy
//      with a stored position is moved there. So the hand shows on the first visit only.
// showOpenTrophy(): a "jiangbei" is visible exactly when its trophy is open (with
// ParManager::addChuXianParticle when it is the newly opened trophy), a "jiangbeihui" exactly
// when its trophy is closed.
//
// Dragging (BaseView's scene-graph listener):
//   - began: the start and last touch locations are stored and the click node cleared; the
//     first "jiangbei" hit (BaseView::getIsClickNode) whose trophy is open becomes the click
//     node at local z 100, the dragging hand goes, and the touch is claimed. A grey or closed
//     trophy claims nothing.
//   - moved: the click node moves by the finger's step (current minus last location, both in
//     its parent's space); the current location becomes the last.
//   - ended (and cancelled): the click node goes back to local z 1 and its position, cut to
//     integers, is stored at once.
#pragma once

#include "engine/base/geometry.h"
#include "shell/core/base_view.h"

class TrophyView : public BaseView {
public:
    TrophyView() = default;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    void showOpenTrophy();

private:
    eng::Vec2 touchStart_;
    eng::Vec2 touchLast_;
};
