// ToolView: the tool bar, a DropView holding a strip of tools grouped in boxes, loaded from a
// layout. It records every tool's rest state when it enters the scene, decides for every touch
// whether the player taps a tool or pulls it out of the bar, slides the whole bar in and out,
// opens and closes box lids and offers small click reactions. What a tool does is the
// subclass's: it implements the hooks.
//
// Layout (the subclass loads it in onRun, makes it the UI node and adds it):
//   "tool"           child of the UI node: the strip; its children are the boxes (any names)
//     box            a group of tools; its children are the tools (any name; tag and position
//                    identify one), and also:
//       "yingzi"     the shadow of the tool with the same tag
//       "noclick"    decoration, never picked
//       "gai"        a lid picture, never picked
//       "<key>?kai"  the picture of an open box lid, "<key>?guan" of a closed one: the box key is
//                    the name without its last four ("kai") or five ("guan") characters, so the
//                    two lids of one box are the key, one separator character, and the ending
//   "qingchu"        optional child of the UI node: a single tool outside the boxes, tested first
//   "btn_ok"         optional child of the UI node: the confirm button, usable at opacity 255
// A missing "tool" is a layout error (logged once at entry; the bar then picks no tool).
//
// Entering the scene: the drop type becomes TOOL_DROP_ON_TOUCH, the touch operations are bound,
// then one TOOLPOSITION (box name + node name, tag, position, rotation skew x, scales) is appended
// per child of every box, in child order (shadows and lids included), and each child gets its
// lock badge when it is an ad-locked tool (RewardVideoManager::addNodeLock).
//
// Touch-down, first rule that applies: the touch start is stored and the click node cleared;
//   1. "qingchu" hit: it is the click node; with drop type 1 and not locked, onToolDropBegan is
//      asked (true clears the click node). Claimed.
//   2. "btn_ok" hit at opacity 255: opacity 254, the parent view (a BaseView) gets
//      callback("tool_ok"), the button fades to 0 in 0.5 s and the bar slides out
//      (TOOL_EXIT_TO_BOTTOM). Claimed with no click node. The slide switches the bar's touches
//      off, so the rest of that touch reaches nothing (the engine drops a claim whose listener
//      is switched off): the button's touch never ends in onToolDropEnded.
//   3. The boxes in child order, in each its children from the last to the first (the topmost
//      first): the first hit child not named "noclick", "yingzi" or "gai" is the click node; with
//      drop type 1 and not locked, onToolDropBegan is asked (true clears the click node).
//      Claimed. An earlier box wins over a later one.
//   4. Otherwise not claimed.
// Move: no click node: onToolDropMoved. A click node named "bg", or drop type 1: nothing.
//   Otherwise the pull distance d (window pixels, y up) is current y - start y (a vertical bar:
//   start x - current x); only that direction counts. d >= 60 x the fit factor
//   (ScreenFit::getScreenSmallScale(1024, 680)) and the click node not locked: onToolDropBegan
//   is asked (true clears the click node; false: asked again on the next such move).
// Release: no click node: CollectionManager::openCollect, then onToolDropEnded. Otherwise a tap
//   when |int(dx)| <= 50 and |int(dy)| <= 50 (truncated toward zero, window pixels, not scaled)
//   and the click node is not "bg": "click_btn.mp3", then for a locked node
//   RewardVideoManager::onClickNodeLock, else CollectionManager::openCollect and onToolClick.
//   A farther release with no drag does nothing. The click node stays set until the next
//   touch-down, so hooks and later calls may read it. The bar follows one touch at a time: a
//   touch that starts while another is held replaces the touch start and the click node.
//
// Slides (the bar view itself moves; W = ScreenFit::getScreenFullScaleX(1024), H =
// getScreenFullScaleY(680)). Both first switch the bar's touches off and stop its actions.
//   addComeAction(1) shown, x = 1000 W, to (0, 0) in 0.5 s back-out, then touches on
//   addComeAction(4) shown, y = -1000 H, to (0, 0) in 0.5 s back-out, then touches on
//   addExitAction(2) at (0, 0), to (400 W, 0) in 0.5 s back-in, then hidden
//   addExitAction(3) at (0, 0), to (0, -400 H) in 0.5 s back-in, then hidden
// Any other value: addComeAction only shows the bar, addExitAction does nothing more; the
// touches stay off. After an exit they stay off until the next slide-in. A slide called before
// the bar entered the scene holds too: the touches stay off from entry until the slide ends.
//
// initTool: every child of every box stops its actions, is shown at opacity 255 and scale 1,
// then takes from each of its records (same name and tag, in record order) its position,
// rotation (as plain rotation), white colour and scales; then onDecodeHeZiState(null).
//
// onDecodeHeZiState(clicked): a clicked name of five characters or more ending in "kai" gives the
// clicked key (name less four) of an open lid, ending in "guan" the key (name less five) of a
// closed lid; otherwise the clicked key is empty. Then for every box child of four characters or
// more: a "kai" lid is shown only when its key is the clicked key and the clicked lid was not the
// open one; a "guan" lid is hidden only when its key is the clicked key and the clicked lid was
// the closed one; the shadow of every such child (lid or not) stops its actions and takes the
// child's visibility. So a tap on a closed lid opens that box and closes the others, a tap on an
// open lid closes it, and null closes every box (a "kai" lid named with four characters has the
// empty key and is shown).
// A "guan" name of exactly four characters has the empty key.
//
// Click reactions (nothing without their node; a node's shadows are its siblings named "yingzi"
// with its tag):
//   onToolClickJump      click node: one jump in place (height 50, 0.5 s); its shadows hide at
//                        once and show again 0.5 s later
//   onToolClickMove      click node: 30 up in 0.2 s; its shadows hide
//   onToolClickGray      click node: colour (100, 100, 100); its shadows hide
//   onToolClickShake     click node: rocks for ever (to -15 degrees in 0.5 s, to +15 in 0.5 s)
//   onToolClickDropMove  drop node: rocks for ever between -20 and +20 (0.5 s each way), 30 up
//                        in 0.2 s, its shadows hide
//   onToolClickDropMoveEnd  no drop node: initTool. Otherwise its actions stop, the first
//                        record of its parent name + name and tag gives back its rotation and
//                        position (not its scale); a visible node's shadows show
//   onForeverJumpTool(name, reset) / onJumpOnceTool(name, reset): reset: initTool first; the
//                        first box child (boxes and children in child order) with that name
//                        stops its actions and jumps in place for ever / once (height 50,
//                        0.5 s a jump); its shadows get opacity 0
//   addTanChuBtn(node)   each child i (0 first) hides; after 0.1 + 0.2 i s it shows 200 to the
//                        right of its place and moves back in 0.5 s (back-out); the bar's touches
//                        are off until 0.1 + 0.2 n + 0.5 s after the call (n children)
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/action.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"
#include "toolkit/drop_view.h"

// The rest state of one node of a box.
struct TOOLPOSITION {
    std::string name;  // the box's name followed directly by the node's name
    int tag = 0;
    eng::Vec2 position;
    float rotation = 0.f;  // degrees (the node's rotation skew x)
    float scaleX = 1.f;
    float scaleY = 1.f;
};

// When a drag may start.
enum TOOL_DROP_TYPE : int {
    TOOL_DROP_ON_TOUCH = 1,  // at touch-down on a tool
    TOOL_DROP_ON_PULL = 2,   // once the finger has pulled the tool out of the bar
};

// The slide of the whole bar.
enum TOOL_COME_ROTAION : int {
    TOOL_COME_FROM_RIGHT = 1,
    TOOL_EXIT_TO_RIGHT = 2,
    TOOL_EXIT_TO_BOTTOM = 3,
    TOOL_COME_FROM_BOTTOM = 4,
};

class ToolView : public DropView {
public:
    static constexpr float kPullDistance = 60.f;  // design pixels, times the fit factor
    static constexpr int kTapSlop = 50;           // window pixels on each axis
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr const char* kClickSound = "click_btn.mp3";

    ToolView() = default;

    void onEnter() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    // ---- hooks for the subclass
    // A drag may start on the click node; true when the subclass started one.
    virtual bool onToolDropBegan(eng::Touch* touch) { return false; }
    // Every move while the click node is null; must tolerate being called without a drag.
    virtual void onToolDropMoved(eng::Touch* touch) {}
    // Release while the click node is null; must tolerate being called without a drag.
    virtual void onToolDropEnded(eng::Touch* touch) {}
    // A tap on an unlocked claimed node other than "bg" (getClickNode()).
    virtual void onToolClick(eng::Touch* touch) {}
    // Nothing calls it.
    virtual void onCloseHeZi(const std::string& name) {}
    virtual TOOL_DROP_TYPE getDropType() const { return dropType_; }
    virtual void setDropType(TOOL_DROP_TYPE type) { dropType_ = type; }
    virtual bool getIsVertical() const { return vertical_; }
    virtual void setIsVertical(bool vertical) { vertical_ = vertical; }

    // ---- slides, rest state, lids (see above)
    void addComeAction(TOOL_COME_ROTAION type);
    void addExitAction(TOOL_COME_ROTAION type);
    void initTool();
    void onDecodeHeZiState(eng::Node* clicked);

    // ---- click reactions (see above)
    void onToolClickJump();
    void onToolClickMove();
    void onToolClickGray();
    void onToolClickShake();
    void onToolClickDropMove();
    void onToolClickDropMoveEnd();
    void onForeverJumpTool(const std::string& name, bool reset);
    void onJumpOnceTool(const std::string& name, bool reset);
    void addTanChuBtn(eng::Node* node);

    const std::vector<TOOLPOSITION>& getToolPositions() const { return records_; }
    // Window coordinates of the current touch's touch-down.
    eng::Vec2 getTouchStart() const { return touchStart_; }

protected:
    // The UI node's child `name`, or null.
    eng::Node* uiChild(const std::string& name) const;
    // The strip "tool", or null.
    eng::Node* getStrip() const { return uiChild("tool"); }

private:
    bool isLocked(eng::Node* node) const;
    // Asks onToolDropBegan; true clears the click node.
    void askDropBegan(eng::Touch* touch);
    void setTouchesOn(bool on);
    // Slides the bar to `to` in kSlideSeconds with `ease` applied, then runs `after`.
    void slideTo(eng::Vec2 to, bool easeOut, eng::Action* after);
    void jumpTool(const std::string& name, bool reset, bool forever);
    // The first record with this name and tag, or null.
    const TOOLPOSITION* findRecord(const std::string& name, int tag) const;
    static void forEachShadow(eng::Node* node, const std::function<void(eng::Node*)>& fn);

    eng::Vec2 touchStart_;
    std::vector<TOOLPOSITION> records_;
    TOOL_DROP_TYPE dropType_ = TOOL_DROP_ON_PULL;
    bool vertical_ = false;
    bool touchesOff_ = false;  // switched off by a slide; reapplied when the bar enters
};
