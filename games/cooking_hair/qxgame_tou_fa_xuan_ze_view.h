// QXGAMETouFaXuanZeView: the hair game's style pop-up, opened on the hair scene view 0.5 s after
// its first dialogue closes (BaseView::addSUINode, scale pop). A plain BaseView: its ordinary
// swallowing listener sits above the scene's, as the pop-up is the scene view's last child.
//
// Build (onRun): the grey layer, "Brackenmere/tanchukuang.mp3", "qx_csb/4_xuanze.csb" (centre,
// fit) as the UI node with "btn_ok" hidden; the styles are the children of "bg", each tagged with
// its style number; a style that RewardVideoManager locks (by name and tag) gets its badge.
// Touches are swallowed but ignored for the first 0.5 s (isCanTouch).
//
// A touch, once isCanTouch:
//   on "btn_ok" (shown only after a choice): isCanTouch false, "Brackenmere/tanjinkuang.mp3",
//     the pop-up shrinks out (removeSUINode, scale) and its final step sends "select_over" to
//     the scene's callback before the pop-up goes.
//   on a style, each hit child of "bg" in order: a locked one starts its ad
//     (RewardVideoManager::onClickNodeLock; nothing when no suitable ad is ready) and the touch
//     is not claimed; a free one is chosen: the ring "huanrao_par" moves from the last choice to
//     it, with a click sound and a small burst, the mane and the tail style both become its tag
//     (DataManager), and the first choice pops "btn_ok" in, which pulses from 0.5 s later on.
// Every other touch is claimed and does nothing.
#pragma once

#include "shell/core/base_view.h"

class QXGAMETouFaXuanZeView : public BaseView {
public:
    static constexpr const char* kLayout = "qx_csb/4_xuanze.csb";
    static constexpr const char* kOpenSound = "Brackenmere/tanchukuang.mp3";
    static constexpr const char* kOkSound = "Brackenmere/tanjinkuang.mp3";
    static constexpr const char* kRing = "huanrao_par";
    static constexpr float kTouchDelay = 0.5f;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;

    eng::Node* findUI(const std::string& path) const;

    // ---- members
    bool isCanTouch = false;
    int lastChoice = 0;  // the tag of the style chosen last, 0 before any

private:
    void choose(eng::Node* style);
    void confirm();
};
