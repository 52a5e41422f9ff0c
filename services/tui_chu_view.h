// TuiChuView: the exit dialog, opened by the Back key once consent was given (MainLayer names it
// "tuichu_view" and adds it to the running scene, above every layer). It shows up to three
// different apps of AppManager's exit list, picked at random, with a quit button, a close
// button and a button to the more-apps page.
//
// onRun(): dims the screen (addGrayLayer), loads "apps/tuichu_heng.csb" (centred, fit, 1024 x
// 680) as the UI node; creates "loading_node" in the UI node at the place and x scale of
// "gengduo" and, for each slot of "gengduo" (its children in order), hides the slot and adds a
// loading picture tagged with the slot's tag on the slot's place. With the exit list received
// it starts filling; otherwise it polls (action tag 1201) every 0.1 s until it is. Then it
// slides in from the left (0.5 s, back-out).
//
// Filling: the slots are taken in child order, at most three and no more than the list holds;
// each gets an app drawn without repetition (the engine's random source). A slot whose icon is
// there is shown with it (its loading picture removed), and the next slot follows at once; a
// slot without icon asks for it (AppManager::addPngHttp2) and tries again 0.1 s later, hidden
// with its loading picture turning, so the slots after it wait.
//
// Touch: its own swallowing one-by-one listener at the fixed priority -10 (before every pop-up
// and screen; the more-apps page opened from it comes first at -11). Began: refused once
// closing; otherwise the first hit among the slots (the slot, then its child "wan"), else
// "close", "tuichu", "more_apps", becomes the click node, and the touch is claimed in every
// case. Ended, without a new hit test: a slot hands the first exit-list app of its name to
// SDKManager::onApp; "close" stops touches and moves the dialog to (window width, 0) in 0.5 s
// (back-in), then removes it; "tuichu" calls SDKManager::onExit; "more_apps" adds a new
// AppView to the running scene. No sound plays.
//
// onEnter: the listener, the name "tuichu_view", SDKManager::hideBanner. onExit: renamed
// "removed_tuichu_view"; unless its parent holds "app_view", "tuichu_view" or "cai_view", or
// UiLayer holds "cai_view", SDKManager::showBanner; the listener goes.
#pragma once

#include "services/promotion_views.h"
#include "shell/core/sui_view.h"

class TuiChuView : public SUIView {
public:
    static constexpr int kPriority = -10;
    static constexpr int kMaxFilled = 3;

    TuiChuView() = default;

    void onRun() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override {}

    void getHttp();
    // Takes up the next slot.
    void addIcon();
    // Fills `slot` with the exit-list app at `index`, or asks for its icon and tries again.
    void addIcon(eng::Node* slot, int index);
    int getSuiJiShu() { return picker.getSuiJiShu(); }

    bool getTouchEnabled() const { return touchEnabled; }
    const promotion::SlotPicker& getPicker() const { return picker; }

private:
    eng::Node* slots() const;
    void startFilling();

    bool touchEnabled = true;
    promotion::SlotPicker picker;  // used and free positions, last pick, slots taken up
};
