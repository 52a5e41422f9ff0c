// QXGAMEJiuZhiGuTouView: the treatment's bone pop-up. The ultrasound probe's scan shows a broken
// bone; the player drags its five pieces into their places in the scan frame. Opened by the
// treatment tool bar (CarePopupView::open on the treatment scene view, spin-in); reports
// "QXGAMEJiuZhiGuTouView_over" to the scene view when its spin-out has ended.
//
// Layout "qx_csb/1_gutou.csb" (centred, fitted, 1024 x 680):
//   "qx_bchao"  its children with tags 1 to 5 are the pieces;
//   "qx_kuang"  the scan frame; its children "fgh_sui1" to "fgh_sui5" are the places, the place
//               of a piece being the child with the piece's tag; children with tag 0 are not
//               places.
//
// Timeline (seconds from onRun):
//   0     gray layer, the opening sound "Brackenmere/haibaoxuanzhuan.mp3"; places and pieces
//         hidden (pieces at opacity 0).
//   0.5   the opening sound stops; piece i (i = 1..5) is shown at opacity 255 and scale 0,
//         waits (i - 1) x 0.2 s, plays the click sound and grows to 1 in 0.5 s (back-out).
//   2.0   touches are enabled; the dragging guide hand runs from piece 1 to place 1.
//
// Touches (onTouchBegan always answers true: the pop-up takes every touch while it is open;
// while touches are disabled nothing else happens):
//   pick:    the first piece not placed yet whose position is closer than 30 to the touch
//            (circle of diameter 60) becomes the drop node at local z 2; every place whose
//            opacity is not 255 is stopped and set to opacity 0; the piece's place shows and
//            pulses (fade to 200, to 100, 0.5 s each, forever); a copy at 1.2 x the piece's
//            scale follows the finger (the piece hides).
//   move:    (only with a drop node and a visible copy) "finger up" clears; the tip is the
//            touch + (-0.3 x copy width x scale x, 0.3 x copy height x scale y). A tip closer
//            than 40 to the piece's place (diameter 80) places the piece: piece at scale 0 (out
//            of reach, never picked again), pieces placed + 1, guide hand removed, copy hidden;
//            the place stops pulsing, goes to 255 and z 3, grows by 1.2 in 0.5 s, waits 0.2 s,
//            shrinks by 0.8333333 in 0.6 s while turning to 180 and on to 360 (0.3 s each);
//            touches are disabled for 1 s, then enabled again with the small success burst on
//            the place; at the fifth piece "done" is set then, and with the finger already up
//            the pop-up closes 1.5 s later. Every processed move ends with onDropMove.
//   release: (with a drop node) "finger up" is set; the copy flies back; when done, the pop-up
//            closes 1.5 s later.
// A piece dropped away from its place flies back and can be picked again (its place goes back
// to opacity 0 at the next pick).
//
// Closing (once): the opening sound plays again; spin-out; then "QXGAMEJiuZhiGuTouView_over" to
// the scene view and the sound stops. Pending steps are actions on the pop-up and its nodes, so
// they end with it; leaving the scene with a drag under way ends the drag (DropView).
#pragma once

#include <vector>

#include "games/care/care_popup_view.h"

class QXGAMEJiuZhiGuTouView : public CarePopupView {
public:
    static constexpr const char* kLayout = "qx_csb/1_gutou.csb";
    static constexpr const char* kOverEvent = "QXGAMEJiuZhiGuTouView_over";
    static constexpr int kPieceCount = 5;
    static constexpr float kPickDiameter = 60.f;
    static constexpr float kPlaceDiameter = 80.f;
    static constexpr float kDragScale = 1.2f;
    static constexpr float kCloseDelay = 1.5f;

    QXGAMEJiuZhiGuTouView() = default;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    bool getTouchEnabled() const { return touchEnabled_; }
    bool getFingerUp() const { return fingerUp_; }
    bool getDone() const { return done_; }
    int getPiecesPlaced() const { return piecesPlaced_; }

    // "qx_bchao" (the pieces) and "qx_kuang" (the frame) of the UI node, or null.
    eng::Node* getPieces() const;
    eng::Node* getFrame() const;
    // The child of "qx_kuang" with the piece's tag (tag 0 is never a place), or null.
    eng::Node* getPlaceOf(const eng::Node* piece) const;

private:
    bool isPlaced(const eng::Node* piece) const;
    void placePiece(eng::Node* piece, eng::Node* place);
    // Closes kCloseDelay seconds from now (at most one pending close).
    void closeLater();

    bool touchEnabled_ = false;
    bool fingerUp_ = true;
    bool done_ = false;
    int piecesPlaced_ = 0;
    bool closeScheduled_ = false;
    std::vector<const eng::Node*> placed_;  // identities only, never dereferenced
};
