// BaseView: the base of every screen, pop-up and widget.
//
// A view is a plain node that builds its content in onRun() and handles touches through its
// virtual touch operations:
//   - Creation: createView<T>() allocates without throwing, runs init() (which runs onRun() and
//     answers true) and hands the view to the engine's reference counting (autorelease); a view
//     whose allocation or init fails is deleted and null is answered. The creator then adds it
//     to a parent.
//   - onEnter(): creates a one-by-one, swallowing touch listener whose began / moved / ended /
//     cancelled handlers call onTouchBegan / onTouchMoved / onTouchEnded / onTouchCancelled,
//     registered with scene-graph priority for this view (views drawn later are asked first).
//     A view holds at most one such listener: entering again replaces the earlier one. The
//     listener goes with the view (removal with clean-up, destruction).
//   - The base onTouchBegan claims nothing, so touches pass to the views below.
//   - Touch operations get the touch only: the engine has no separate event object.
//
// Hit tests (the point is a touch location in window pixels). Preconditions shared by
// getIsClickNode, getIsClickNodeCircle and getIsClickNodeRect: the node is not null, visible,
// its own opacity is above 0, and every ancestor is visible
// (ScreenFit::getScreenNodeVisible); otherwise false. The point is then converted into the
// space of the node's parent (used as it is for a node without parent).
//
// Pop-ups: addSUINode / removeSUINode play the ADD_UI_TYPE entry and exit animations on the
// pop-up's UI node U (getUINode of the pop-up). A pop-up that is not a BaseView or has no UI
// node is added without animation, and for exits 1 and 3 removed by the final step after 0.5 s:
//   entry 1: U grows from 0 to its scale s in 0.5 s, back-out.
//   entry 2: U's children, k = 0 first: each from 0 to its scale; k = 0 at once in 0.5 s, k >= 1
//            after 0.5 + (k - 1) x 0.15 s in 0.3 s; back-out.
//   entry 3: U grows from 0 to s in 0.5 s while turning by +360 degrees (ease-out, rate 4).
//   exit 1:  U shrinks to 0 in 0.5 s, back-in, then the final step.
//   exit 2:  U's n children close in reverse order, i = n - 1 (first child) .. 0 (last): the last
//            at once, a middle one after i x 0.15 s, both in 0.3 s; the first (n > 1) after
//            (n - 2) x 0.15 + 0.3 s in 0.5 s; back-in. The final step comes after
//            (n - 2) x 0.15 + 0.8 s (0.65 s for one child).
//   exit 3:  U shrinks to 0 in 0.5 s while turning by -360 degrees (ease-in, rate 6), then the
//            final step.
//   other:   no animation on entry; on exit no animation, no callback and no removal.
//   Final step: the callback (a copy, when set), then the pop-up is removed from its parent with
//   clean-up. On every exit the pop-up's child "grayLayer", if any, fades to 0 in 0.5 s at once.
#pragma once

#include <functional>
#include <new>
#include <string>

#include "engine/base/geometry.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"

enum ADD_UI_TYPE : int {
    ADD_UI_NONE = 0,
    ADD_UI_SCALE = 1,     // scale pop
    ADD_UI_CHILDREN = 2,  // the UI node's children pop one after another
    ADD_UI_ROTATE = 3,    // scale pop with a full turn
};

class BaseView : public eng::Node {
public:
    // The usual view creation (see above).
    template <class T>
    static T* createView() {
        T* view = new (std::nothrow) T();
        if (!view) return nullptr;
        if (!view->init()) {
            delete view;
            return nullptr;
        }
        view->autorelease();
        return view;
    }

    BaseView() = default;
    ~BaseView() override = default;

    // Runs onRun() and answers true.
    virtual bool init();
    void onEnter() override;

    // ---- virtual operations
    virtual bool onTouchBegan(eng::Touch* touch) { return false; }
    virtual void onTouchMoved(eng::Touch* touch) {}
    virtual void onTouchEnded(eng::Touch* touch) {}
    // Calls onTouchEnded with the same touch.
    virtual void onTouchCancelled(eng::Touch* touch) { onTouchEnded(touch); }
    // Builds the view's content.
    virtual void onRun() {}
    // A child reports a number / an event string to its parent.
    virtual void callback(int value) {}
    virtual void callback(const std::string& event) {}
    virtual eng::Node* getClickNode() const { return clickNode_; }
    virtual void setClickNode(eng::Node* node) { clickNode_ = node; }
    virtual eng::Node* getUINode() const { return uiNode_; }
    virtual void setUINode(eng::Node* node) { uiNode_ = node; }
    virtual eng::Node* getUIBgNode() const { return uiBgNode_; }
    virtual void setUIBgNode(eng::Node* node) { uiBgNode_ = node; }

    // Disables (true) or enables (false) this view's BaseView touch listener; nothing when there
    // is none (before entering, and on an SUIView).
    void clearEvent(bool off);
    eng::TouchListener* getTouchListener() const { return listener_.get(); }

    // ---- hit tests (see above)
    // The node's bounding box (parent space) holds the point.
    static bool getIsClickNode(eng::Node* node, eng::Vec2 point);
    // The point is strictly closer than diameter / 2 to the node's position (parent units).
    static bool getIsClickNodeCircle(eng::Node* node, eng::Vec2 point, float diameter);
    // A square of side x the fit factor, centred on the point, meets the bounding box.
    static bool getIsClickNodeRect(eng::Node* node, eng::Vec2 point, float side);
    // The point is inside the bounding box and at least 30 of the 6 x 6 pixels of the picture
    // around it (in the node's own space) have alpha above 199. False for an unreadable picture.
    static bool getIsClickColor(eng::Node* node, const std::string& picture, eng::Vec2 point);

    // The first sibling of the node named "yingzi" with the node's tag (its shadow), or null.
    static eng::Node* getYingZi(eng::Node* node);

    // Dims the screen behind a pop-up: sprite "common/hui.png" named "grayLayer", centred on the
    // window, scaled to twice the window on each axis, fading from 0 to 255 in 0.5 s.
    void addGrayLayer();
    // Removes the child "grayLayer" with clean-up.
    void removeGrayLayer();

    // Adds the pop-up as a child of this view and plays its entry animation.
    void addSUINode(eng::Node* node, ADD_UI_TYPE type);
    void addSUINode(eng::Node* node, int type) { addSUINode(node, static_cast<ADD_UI_TYPE>(type)); }
    // Plays the pop-up's exit animation, then the final step (see above). Acts on the node
    // given, whatever view it is called on.
    static void removeSUINode(eng::Node* node, ADD_UI_TYPE type, std::function<void()> callback = {});
    static void removeSUINode(eng::Node* node, int type, std::function<void()> callback = {}) {
        removeSUINode(node, static_cast<ADD_UI_TYPE>(type), std::move(callback));
    }

    // Pause / resume the node and, recursively, all its descendants.
    static void game_pause(eng::Node* node);
    static void game_resume(eng::Node* node);

protected:
    // Binds the four touch handlers of `listener` to this view's touch operations.
    void bindTouchHandlers(eng::TouchListener* listener);
    // Calls `fn` once, `seconds` from now, through an action on this view (so not after the
    // view's actions were stopped, nor while it is paused).
    void later(float seconds, std::function<void()> fn);

private:
    // Registered with the dispatcher; the view keeps its own reference so that the pointer stays
    // valid after the dispatcher dropped the listener (clean-up).
    eng::RefPtr<eng::TouchListener> listener_;
    eng::Node* clickNode_ = nullptr;
    eng::Node* uiNode_ = nullptr;
    eng::Node* uiBgNode_ = nullptr;
};
