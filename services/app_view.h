// AppView: the more-apps page. One row of new apps (AppManager's xinApps) above rows of six hot
// apps (huobaoApps) on a page that scrolls vertically when it is taller than the window; some
// icons carry the "new" badge "apps/more_new.png". Opened by the exit dialog's "more_apps", the
// guess-you-like pop-up's "btn_more" and the more-games buttons, each through open().
//
// Layouts: "apps/apps_bj_heng.csb" (centred, cover) the background; "apps/apps_heng.csb" (top
// centre, fit) the main node, inside the scroll view "scroll_view" (window size, vertical, not
// swallowing, no bounce), holding "gundong" with the new-apps slots "xin" and the rows' parent
// "gengduo", the content's bottom marker "end" and hidden children "close";
// "apps/apps_heng_close.csb" (top left, fit) the close button "close", shifted right by the
// safe area's left inset; "apps/apps_1ceng_heng.csb" one hot row, its "gengduo" holding six
// slots, placed 220 design units below the row before it. Each slot has a text child "name".
// Until the hot list is there the container keeps the window's size.
//
// Timeline. The page slides in from the left in 0.5 s (back-out). The loading picture
// "app_loading" (opacity 155) stands on the first new-apps slot. On the first showing of the
// run (AppManager::isFirst) it is hidden for 0.5 s and polling starts then; later showings poll
// at once. Polling (action tag 1200, every 0.1 s) lays out the rows once the hot list is there
// and, once the new and hot lists both are, fills the new-apps row slot by slot, then the hot
// rows one after another. A slot whose icon is there shows it (fading in over 0.5 s on the
// first showing or after a retry) and the next slot follows 0.01 s later on the first showing,
// at once later; the hot rows follow the new-apps row on the next frame on the first showing,
// 0.33 s later otherwise, and each next row 0.08 s after the last. A slot without icon moves
// the loading picture onto its place, asks for the icon (AppManager::addPngHttp or
// addPngHttp3) and tries again every 0.01 s, so the slots after it wait.
//
// Badges: the new app at position p when p is one of row AppManager::xinBadgeRow of
// kXinBadgeTable; the hot app at index k when k is one of AppManager::Bottom_New. The badge sits
// at 0.95 of the slot's width and height.
//
// Touch: its own swallowing one-by-one listener at the fixed priority -11 when its parent
// already holds "tuichu_view" or an "app_view" page not yet closing (it then comes before the
// exit dialog), else -9.
// Began: refused once closing; a touch on the close button makes it the click node; any other
// is also passed to the scroll view and makes the page the click node. Moved: scrolls only when
// the page is taller than the window. Ended: a touch that moved no more than kTapSlop points in
// x and in y from where it began is a tap: a shown new-apps slot under it hands the first
// xinApps record of its name to SDKManager::onApp, else a shown hot slot the first huobaoApps
// record. A touch that began on the close button (wherever it ends) squashes it, plays
// "apps/click_btn.mp3", stops touches and, after 0.3 s, moves the page to (minus the window
// width, 0) in 0.5 s (back-in) and removes it; touches pass to the views below meanwhile.
//
// onEnter: the listener, the name "app_view", SDKManager::hideBanner. onExit: AppManager's
// isFirst := false; renamed "removed_app_view"; unless its parent holds "app_view",
// "tuichu_view" or "cai_view", or UiLayer holds "cai_view", SDKManager::showBanner; the
// listener goes.
#pragma once

#include "engine/base/geometry.h"
#include "shell/core/sui_view.h"

namespace eng {
class ScrollView;
}

struct APP_TYPE;

class AppView : public SUIView {
public:
    static constexpr int kPriorityOverDialog = -11;
    static constexpr int kPriority = -9;
    static constexpr float kRowSpacing = 220.f;  // design units between two hot rows
    static constexpr int kRowSlots = 6;
    static constexpr float kTapSlop = 20.f;      // points
    static const int kXinBadgeTable[6][4];

    // The usual view creation: null when building fails.
    static AppView* create();
    // A new page added to the running scene; null (nothing added) without a running scene or
    // when building fails.
    static AppView* open();

    AppView() = default;
    ~AppView() override = default;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onRun() override;

    void getHttp();
    void addXin();
    void addIcon(eng::Node* slot, const APP_TYPE* app, bool animate);
    void addGengDuoCeng(int row);
    void addGengDuoIcon();
    // Sets cengIndex to 0 and builds the first hot row. Nothing calls it.
    void addGengDuo();

    bool getCanScroll() const { return canScroll; }
    bool getTouchEnabled() const { return touchEnabled; }
    int getCengCount() const { return cengCount; }
    eng::ScrollView* getScrollView() const { return scrollView_; }
    eng::Node* getCloseNode() const { return closeNode; }

private:
    eng::Node* gundong() const;
    eng::Node* xinSlots() const;
    eng::Node* rowsParent() const;
    void startPolling();
    void moveLoadingTo(eng::Node* slot);
    void showLoading(bool shown);
    void addBadge(eng::Node* slot, int index);
    // After `seconds` (none: at once) runs fn on the page.
    void later(float seconds, std::function<void()> fn);
    // A tap at the point: the app of a shown slot, or nothing.
    void openAppAt(eng::Vec2 at);

    bool needLayout = true;
    int xinCount = 0;
    int gengduoCount = 0;
    int cengCount = 0;
    int cengIndex = 0;
    bool xinOver = false;
    bool touchEnabled = true;
    eng::Vec2 touchBegin;
    bool canScroll = false;
    eng::Node* closeNode = nullptr;
    eng::ScrollView* scrollView_ = nullptr;
    eng::Node* loading_ = nullptr;
};
