// MoveToolView: the paged tool bar, a ToolView whose strip holds pages side by side, 1024 design
// pixels apart. The player turns pages by swiping sideways, the strip follows the finger while it
// moves, a row of page dots shows the current page, and the arrow "up" folds the strip down out of
// sight and back. Every tool is dragged by pulling it up out of the bar (TOOL_DROP_ON_PULL).
//
// Layout, besides ToolView's (all children of the UI node):
//   "tool"  the strip; page n is its child named "tool" + n (decimal), at x = (n - 1) x 1024;
//           while paging is on, the page node of the current page must exist
//   "up"    the fold arrow, turned 180 degrees while the strip is shown
//   "bg"    the swipe area behind the tools
//
// Set-up by the subclass in onRun: load the layout, make it the UI node and add it,
// setMaxPage(n), initPage(false, true). A single-page bar calls setMaxPage(0) and
// initPage(false, true), then sets `pagingOn` false.
//
// Touch-down: ToolView's rules first; otherwise a hit on "up" makes it the click node and marks
// the arrow touched, else a hit on "bg" makes it the click node; both claim.
// Move: paging off or the arrow touched: ToolView's move only. Otherwise ToolView's move, then:
//   the click node still set: the strip follows the finger, x = (touch x - start x) / the UI
//   node's scale x - the current page node's x; the click node cleared by this move (a drag
//   began): initPage(true, true), the strip glides back to its page.
// Release: ToolView's release (tap, ad lock, click hook or end of a drag); then nothing without a
//   click node. The click node "up": setToolEnable(not shown, false), so a tap on "up" first
//   reaches onToolClick (after "click_btn.mp3"). Any other: with W the window width in pixels,
//   a swipe right of more than W / 7 from page 2 or later shows the previous page, else a swipe
//   left of more than W / 7 before the last page shows the next one (one page at most); then
//   initPage(true, true): a shorter swipe glides back.
//
// initPage(quick, animated), P the current page, M the max page; nothing when paging is off:
//   animated false     the strip at ((1 - P) x 1024, 0) at once
//   quick, animated    its actions stopped, to ((1 - P) x 1024, 0) in 0.2 s
//   animated only      its x at once (1 - M) x 1024 (the last page), its actions stopped, then to
//                      ((1 - P) x 1024, 0) in M x 0.4 s; with M 0 it is placed at once
//   then the page dots: the node "_pageNode" (made on first use, added to the UI node) is
//   emptied and gets M sprites "__sp", "common/page_c.png" for page P and "common/page_n.png"
//   for the others, at (d (i - 1) + (1024 - d M) / 2 + d / 2, h / 2), d = 1.5 x the dot's width,
//   h its height; finally, when the last page is not P: last page = P, then decodePage().
//   decodePage thus runs once per change of page and not for page 1 at set-up.
//
// setToolEnable(enable, force): nothing when the strip is already so and force is false.
// Otherwise "tool" and "up" stop their actions; unfolding: "tool" to (its x, 0) in 1 s, "up" to
// 180 degrees in 0.2 s; folding: "tool" to (its x, -300) in 1 s (UI node units), "up" to 0
// degrees in 0.2 s. Folding during a page glide stops the glide where it is.
#pragma once

#include "engine/scene/node.h"
#include "toolkit/tool_view.h"

class MoveToolView : public ToolView {
public:
    static constexpr float kPageWidth = 1024.f;

    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    virtual void initPage(bool quick, bool animated);
    // The page hook: the current page changed.
    virtual void decodePage() {}
    virtual int getMaxPage() const { return maxPage_; }
    virtual void setMaxPage(int pages) { maxPage_ = pages; }
    // Setting the current page moves nothing until the next initPage.
    virtual int getCurrentPage() const { return currentPage_; }
    virtual void setCurrentPage(int page) { currentPage_ = page; }
    virtual int getLastPage() const { return lastPage_; }
    virtual void setLastPage(int page) { lastPage_ = page; }

    void setToolEnable(bool enable, bool force);
    // Whether the strip is unfolded.
    bool getToolEnable() const { return toolShown_; }

protected:
    // Paging by finger: false makes a single-page bar (initPage does nothing, the strip does not
    // follow the finger). A single-page subclass clears it in onRun, after its initPage.
    bool pagingOn = true;

private:
    // The current page's node inside the strip, or null.
    eng::Node* currentPageNode() const;

    eng::Node* pageNode_ = nullptr;  // "_pageNode", owned by the UI node
    bool toolShown_ = true;
    bool arrowTouched_ = false;
    int maxPage_ = 0;
    int currentPage_ = 1;
    int lastPage_ = 1;
};
