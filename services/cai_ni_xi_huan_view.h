// CaiNiXiHuanView: the guess-you-like pop-up over the show stage: apps of AppManager's hot list
// picked at random without repetition, a close button and a button to the more-apps page. Its
// creator allocates it, runs init() and adds it to UiLayer.
//
// While it is up the screen view under it (MainLayer's current view) is paused with all its
// descendants (BaseView::game_pause: actions, timers, scene-graph touch listeners) from onRun()
// until the close sequence resumes it, so its actions go on from where they stopped.
//
// onRun(): pauses that view; dims the screen (addGrayLayer); loads "apps/app_zhanshi_heng.csb"
// (centred, fit, 1024 x 680) as the UI node, whose "bg" holds the slots "kuang_root" (each with
// a text child "name"), "btn_more" and "btn_close"; adds the loading picture "app_loading"
// (opacity 155) on the first slot's place; hides the slots; with the hot list received starts
// filling, otherwise polls (action tag 1202) every 0.1 s until it is; slides in from the left
// (0.5 s, back-out).
//
// Filling: slots in child order while slots and apps remain, each with an app drawn without
// repetition; a slot is shown with the app's name at once; with the icon there the loading
// picture hides and the next slot follows; without it the loading picture moves onto the slot,
// the icon is asked for (AppManager::addPngHttp3) and the slot tries again 0.01 s later.
//
// Touch: BaseView's scene-graph listener (it sits on the top layer: after every fixed-priority
// listener, before every screen). Began: refused once closing; otherwise the first hit among
// the slots, "btn_more", "btn_close" becomes the click node; every touch is claimed. Ended: a
// slot hands the first hot-list app of its name to SDKManager::onApp; "btn_close" stops touches
// and runs a move to (window width, 0) in 0.5 s (back-in), the resume of the view under it and
// its own removal; "btn_more" adds a new AppView to the running scene. No sound plays.
//
// onEnter: named "cai_view", SDKManager::hideBanner, then BaseView's. onExit: unless its parent
// holds "app_view" or "tuichu_view", SDKManager::showBanner. It keeps its name to the end.
#pragma once

#include "services/promotion_views.h"
#include "shell/core/base_view.h"

class CaiNiXiHuanView : public BaseView {
public:
    CaiNiXiHuanView() = default;

    void onRun() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    void getHttp();
    void addIcon();
    // Fills `slot` with the hot-list app at `index`, asking for its icon until it is there.
    void addIcon(eng::Node* slot, int index);
    int getSuiJiShu() { return picker.getSuiJiShu(); }

    bool getTouchEnabled() const { return touchEnabled; }
    const promotion::SlotPicker& getPicker() const { return picker; }

private:
    eng::Node* slots() const;
    eng::Node* button(const char* name) const;
    void startFilling();

    bool touchEnabled = true;
    promotion::SlotPicker picker;  // used and free positions, last pick, slots taken up
    eng::Node* loading_ = nullptr;
};
