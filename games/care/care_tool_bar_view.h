// CareToolBarView: the step tool bar shared by the care scenes (treatment QXGAMEJiuZhiToolView,
// spa). A child of its CareSceneView; it lives exactly as long as the scene view.
//
// Layout (the bar's UI node): "tool", the strip, whose children are pages 1024 design units apart;
// a page's children are the tools (name = the tool's identifier, tag = the step at which it is
// used) and their shadows "yingzi" (never hit-tested); "bg", the bar's panel; "pos_y", a marker
// whose height gives the height of the check marks.
//
// State (public: the scene writes it directly):
//   touchEnabled  false  picks are accepted only while set (the first dialogue's close sets it;
//                        pageTo clears it for 1 s)
//   moveEnabled   true   moves are processed only while set
//   step          0      the current step; only an allowed tool (isToolAllowed) can be picked
//   canShow       true   showUI does nothing while clear; HideUI clears it, every release sets it
//   busy          false  a step runs by itself (a pop-up is open, a last animation plays): picks
//                        are refused and the release does not bring the bar back; HideUI clears it
//
// Rows: each bar keeps its per-tool rules as a table of CareToolRow, one row per tool name:
// the drag a pick starts, the tip factors, a looping sound, and the pick, move and release
// functions. The bar finds the row of the touched or dragged tool by its name.
//
// Pick (onTouchBegan): refused unless touchEnabled and not busy. The click node is cleared; for
// every page of "tool" and every child of the page in order (skipping "yingzi"): a tool under the
// touch (BaseView::getIsClickNode) that isToolAllowed(tag) becomes the click node and the scan
// goes on; one that is not allowed is shaken (EffectManager::shakeNode) and the touch refused at
// once. Without a click node the touch is refused; otherwise onToolPicked(touch, tool) decides
// (false refuses: a name no row knows).
// Move (onTouchMoved): nothing unless moveEnabled, a drop node and a visible dragged copy; then
// onToolMoved(touch) (the step's hit tests with getTipPoint) and DropView::onDropMove(touch).
// Release (onTouchEnded, with a drop node): canShow := true; showUI() unless busy;
// onToolReleased(touch); DropView::onDropEnd(touch).
// A drag begins with DropView::startDrag(touch, tool, picture, keepVisible, scale).
// The tip: DropView::getTipPoint(touch, kx, ky); (-0.3, 0.3) unless the tool has its own.
//
// Slides (values from CareBarSlides). They move "tool" only vertically and the page turn only
// horizontally; each stops only the running move of its own kind, so a slide during a turn
// neither stops the turn nor shifts the page, and the strip always comes to rest on a page.
//   showUI():   nothing unless canShow. Shows the bar; "tool": its slide stopped,
//               SoundManager::playAddTool(), put at y -200, after showDelay moved to y 0 in 0.3 s
//               (ease-out rate 4); "bg": actions stopped, put at showBgFrom, after showDelay
//               moved to showBgTo in showBgTime (ease-out rate 4). With checkMarks the check-mark
//               pass runs 0.51 s later (an action on the bar).
//   HideUI():   canShow and busy := false; "tool": its slide stopped, playAddTool(), to y -200
//               in 0.3 s (ease-out 4), then the bar hides; "bg": actions stopped, to hideBgTo in
//               0.3 s (ease-out 4).
//   setUIVisible(show): only when `show` differs from the bar's visibility: the slide of "tool"
//               stopped; clearEvent(true) (the bar's listener off); playAddTool(). Showing: the
//               bar shows; "tool" from y -200 to y 0 in 0.5 s (ease-out 4), then
//               clearEvent(false); "bg" stopped, put at visibleBgFrom, to showBgTo in 0.3 s.
//               Hiding: "tool" to y -200 in 0.5 s, then the bar hides (listener stays off);
//               "bg" to invisibleBgTo in 0.3 s (ease-out 4).
//   pageTo(n):  the one page turn: "tool" moves to x = (n - 1) x -1024 in 1 s (no ease), taking
//               over from a turn still running; the bar's page fades for n (CareBarSlides) run;
//               touchEnabled := false, and set again 1 s after the last turn began, so picks stay
//               refused while any turn runs. pageToLater(n, d) turns the page d seconds later (an
//               action on the bar).
// Check-mark pass: for every tool of every page (not "yingzi"): when tag + 1 == step, or
// (step, tag) is one of extraMarkPairs, and the tool has no child "duigou": the sprite
// "duigou.png" named "duigou" is added to the tool, anchor (0.5, 0), x = half the tool's width,
// y = the height of "pos_y" (its position carried to world space and into the tool's space);
// EffectManager::playToFlatToInit(mark, 1, 1); ParManager::addWanChengXiaoParticle(tool, false).
// A mark is never removed.
//
// Pop-ups: openPopup<T>() sets busy and opens T on the scene view (CarePopupView::open: usual view
// creation, addSUINode(popup, 3)); the pop-up later reports "<class name>_over" to the scene
// view's callback, which clears busy, sets the next step and calls showUI().
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "games/care/care_popup_view.h"
#include "toolkit/drop_view.h"

class CareSceneView;

// A fade that comes with a page turn: the scene node at `path` fades to `opacity` in `seconds`.
struct CarePageFade {
    int page;
    const char* path;
    uint8_t opacity;
    float seconds;
};

struct CareBarSlides {
    float showDelay = 0.2f;                  // before "tool" and "bg" move in (showUI)
    eng::Vec2 showBgFrom{512.f, -179.f};     // showUI puts "bg" here
    eng::Vec2 showBgTo{512.f, 21.f};         // where "bg" rests while the bar is up
    float showBgTime = 0.2f;
    eng::Vec2 hideBgTo{512.f, -179.f};       // HideUI
    eng::Vec2 visibleBgFrom{512.f, -179.f};  // setUIVisible(true) puts "bg" here
    eng::Vec2 invisibleBgTo{512.f, -179.f};  // setUIVisible(false)
    bool checkMarks = true;
    std::vector<std::pair<int, int>> extraMarkPairs;  // (step, tag) pairs that also mark a tool
    std::vector<CarePageFade> pageFades;              // run by pageTo
};

// One tool's rules on a care tool bar of class Bar, found by the tool's name.
template <class Bar>
struct CareToolRow {
    const char* name;
    // The drag a pick starts after HideUI(): the copy's picture (a file under the bar's picture
    // folder; "" for the tool's own picture), its scale and keepVisible. A null picture: the
    // row's pick does the whole pick itself (drag or not).
    const char* picture;
    float scale;
    bool keepVisible;
    // The tip factors (getTipPoint) of the point the row's moves test.
    eng::Vec2 tip;
    // A looping effect started once the pick's work is done and stopped at the release; may be
    // null.
    const char* loop;
    // The hit test of the pick (null: the tool's box, BaseView::getIsClickNode).
    bool (Bar::*hit)(eng::Node* tool, eng::Vec2 at) const;
    // The pick's further work once the drag began, or the whole pick (null picture); false
    // refuses the touch. May be null.
    bool (Bar::*pick)(eng::Touch* touch, eng::Node* tool);
    // One processed move, with the tip point. May be null.
    void (Bar::*move)(eng::Touch* touch, eng::Vec2 tip);
    // The release's work after the loop stopped, before the fly-back. May be null.
    void (Bar::*release)();
};

class CareToolBarView : public DropView {
public:
    static constexpr const char* kMarkName = "duigou";
    static constexpr const char* kMarkPicture = "duigou.png";

    // ---- state (see above)
    bool touchEnabled = false;
    bool moveEnabled = true;
    int step = 0;
    bool canShow = true;
    bool busy = false;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    void showUI();
    void HideUI();
    void setUIVisible(bool show);
    void pageTo(int page);
    void pageToLater(int page, float delay);

    // The scene view (the bar's parent), or null.
    CareSceneView* getSceneView() const;
    // A node at a "/"-separated name path below the scene's UI node, or null.
    eng::Node* findScene(const std::string& path) const;
    // A node at a path below the bar's own UI node, or null.
    eng::Node* findBar(const std::string& path) const;
    // The tools of every page in order (shadows left out).
    std::vector<eng::Node*> getTools() const;
    // The tool named `name` on any page, or null.
    eng::Node* getTool(const std::string& name) const;

protected:
    explicit CareToolBarView(CareBarSlides slides = {}) : slides_(std::move(slides)) {}

    // The pick rule: may the tool with this tag be picked now? Default: tag == step.
    virtual bool isToolAllowed(int tag) const { return tag == step; }
    // The tool's pick row: start its drag and its start actions; false refuses the touch.
    virtual bool onToolPicked(eng::Touch* touch, eng::Node* tool) { return false; }
    // The step's work for one processed move (before the copy follows the finger).
    virtual void onToolMoved(eng::Touch* touch) {}
    // The tool's release actions (before the fly-back).
    virtual void onToolReleased(eng::Touch* touch) {}

    // The row named `name` in a bar's table, or null.
    template <class Bar, size_t N>
    static const CareToolRow<Bar>* findRow(const CareToolRow<Bar> (&rows)[N], const std::string& name) {
        for (const CareToolRow<Bar>& row : rows)
            if (name == row.name) return &row;
        return nullptr;
    }
    // The row's hit test for a pick at `at`.
    template <class Bar>
    bool rowHit(const CareToolRow<Bar>& row, eng::Node* tool, eng::Vec2 at) const {
        const Bar* bar = static_cast<const Bar*>(this);
        return row.hit ? (bar->*row.hit)(tool, at) : BaseView::getIsClickNode(tool, at);
    }
    // The row's pick (see CareToolRow); `folder` is the bar's picture folder.
    template <class Bar>
    bool pickRow(const CareToolRow<Bar>& row, eng::Touch* touch, eng::Node* tool, const char* folder) {
        if (row.picture) {
            HideUI();
            startDrag(touch, tool, *row.picture ? std::string(folder) + row.picture : std::string(), row.keepVisible,
                      row.scale);
        }
        const bool claimed = row.pick ? (static_cast<Bar*>(this)->*row.pick)(touch, tool) : true;
        if (claimed && row.loop) startLoop(row.loop);
        return claimed;
    }
    // The row's move with its tip point.
    template <class Bar>
    void moveRow(const CareToolRow<Bar>& row, eng::Touch* touch) {
        if (row.move) (static_cast<Bar*>(this)->*row.move)(touch, getTipPoint(touch, row.tip.x, row.tip.y));
    }
    // The row's release: its loop stopped, then its release work.
    template <class Bar>
    void releaseRow(const CareToolRow<Bar>& row) {
        if (row.loop) stopLoop(row.loop);
        if (row.release) (static_cast<Bar*>(this)->*row.release)();
    }
    static void startLoop(const char* sound);
    static void stopLoop(const char* sound);
    // The dragged copy exists and is visible.
    bool copyVisible() const;
    void checkMarks();

    template <class T>
    T* openPopup() {
        busy = true;
        return CarePopupView::open<T>(getSceneBase());
    }

    const CareBarSlides& slides() const { return slides_; }

private:
    BaseView* getSceneBase() const;

    CareBarSlides slides_;
    int turnsRunning_ = 0;  // page turns begun less than 1 s ago
};
