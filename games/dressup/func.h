// func: the edit handle on a saddle decoration. The decoration D (a sprite "zhuangshi" on the
// saddle board "di"/"maan") is the handle's parent; the handle is D's child "func_node" at the
// centre of D's content. While open, its layout's buttons around D confirm ("ok"), turn D
// ("turn_left", "turn_right"), shrink or enlarge it ("reduce", "add"), and a drag on D moves it
// over the board; a drag off the board's opaque pixels removes it. A tap elsewhere closes the
// handle; a tap on a closed decoration opens it again and closes its siblings' open handles.
//
// Layout "qx_csb/func.csb", loaded unfitted as the handle's child "func_node": "bg" holds the five
// buttons; its timeline has the animations "start_anim" and "end_anim".
//
// Transitions (each restarts the layout's animation: the layout root's actions stop and a fresh
// timeline of the file plays the animation once, tagged ReaderManager::kTimelineTag):
//   start_anim()   isFuncOpen true,  "start_anim";
//   end_anim()     isFuncOpen false, "end_anim"; the looping "jiaoju.mp3" stops;
//   remove_anim()  isFuncOpen false, "end_anim" at three times the speed; "jiaoju.mp3" stops.
//   Each one disables the touch listener and enables it 1 s later (an action on the handle,
//   tag kUnblockTag; a later transition restarts the second). A turn under way ends first, as
//   its release would; so does one still running when the handle leaves the scene (a new
//   decoration replaced its own).
//
// Touches (own swallowing listener, scene-graph priority on the handle: asked before the scene
// view the board lies in). The click node is cleared at every new touch; a turn still running
// from another finger ends first (D and the handle stop turning, the button is back to scale 1,
// "jiaoju.mp3" stops), so no turn outlives its finger. Only the touch that set the click node
// moves and ends it.
//   Open handle, first hit (getIsClickNode) of: "ok", "turn_left", "turn_right", "reduce", "add"
//   (the button scales to 1.1 and becomes the click node; the turns also start: every 0.1 s D
//   by -3 degrees (left) or +3 (right) and the handle by the opposite, so the buttons stay
//   upright, and "jiaoju.mp3" loops); D itself (D's local z 1, D the click node: a drag); else
//   end_anim() and D's local z 0. Every touch is claimed.
//   Closed handle: a hit on D gives D local z 1, start_anim(), and end_anim() on every sibling
//   of D whose "func_node" is an open func; claimed. Otherwise the touch is not claimed.
//   Moved, with D the click node: D goes to the touch location (in its parent's space); when
//   getIsClickColor(D's parent, kMaskPicture, location) fails, D leaves the board:
//   remove_anim(), EffectManager::playToFlatToInit(D, 1, 1), D fades to 0 in 0.35 s and is
//   removed with its handle.
//   Ended (and cancelled), by the click node: "ok": D's z 0, end_anim(), button scale 1,
//   "queren.mp3", D pulses (scale by 1.05 in 0.25 s, by 0.952381 in 0.25 s). "add": button scale
//   1; D's scale above kMaxScale: "unuse.mp3"; else "dianji.mp3" and D's scale x 1.1. "reduce":
//   the same below kMinScale, D's scale / 1.1. The turns: the turn ends (as above).
//   The limits are tested before the step: from scale 1, five adds reach 1.1^5 = 1.61051 and
//   eight reduces 1.1^-8 = 0.4665; the next one is refused.
//
// getIsClickNode and getIsClickColor are BaseView's hit tests (box in the parent's space; 30 of
// the 6 x 6 picture pixels around the point with alpha above 199).
//
// Creation: func::create() (open, initialised; null when the layout cannot be loaded); the
// caller adds it to D at D's content centre and names it kNodeName.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"

class func : public eng::Node {
public:
    static constexpr const char* kNodeName = "func_node";
    static constexpr const char* kLayout = "qx_csb/func.csb";
    static constexpr const char* kDecorationName = "zhuangshi";
    static constexpr const char* kMaskPicture = "qx_6/qx_maan/qx_maan.png";
    static constexpr const char* kTurnSound = "jiaoju.mp3";
    static constexpr float kMaxScale = 1.5f;
    static constexpr float kMinScale = 0.5f;
    static constexpr float kStep = 1.1f;
    static constexpr float kTurnDegrees = 3.f;   // per kTurnSeconds
    static constexpr float kTurnSeconds = 0.1f;
    static constexpr float kBlockSeconds = 1.f;  // touches off after each transition
    static constexpr int kUnblockTag = 1401;
    static constexpr int kTurnTag = 1402;

    static func* create();

    func() = default;

    // Loads the layout, registers the listener, opens the handle. False when the layout is
    // missing or bad (logged).
    virtual bool init();
    // A turn still running when the handle leaves (its decoration replaced or removed) ends as
    // its release would, so the looping sound never outlives the handle.
    void onExit() override;

    virtual bool onTouchBegan(eng::Touch* touch);
    virtual void onTouchMoved(eng::Touch* touch);
    virtual void onTouchEnded(eng::Touch* touch);
    virtual void onTouchCancelled(eng::Touch* touch) { onTouchEnded(touch); }
    virtual eng::Node* getClickNode() const { return clickNode_; }
    virtual void setClickNode(eng::Node* node) { clickNode_ = node; }

    void start_anim();
    void end_anim();
    void remove_anim();

    bool getIsClickNode(eng::Node* node, eng::Vec2 point);
    bool getIsClickColor(eng::Node* node, const std::string& picture, eng::Vec2 point);

    bool isFuncOpen = true;

    bool isTurning() const { return turnButton_ != nullptr; }
    eng::TouchListener* getTouchListener() const { return listener_.get(); }

private:
    // Restarts the layout's animation and blocks touches for kBlockSeconds.
    void transition(const char* animation, float speed);
    void startTurn(eng::Node* button, float degrees);
    void endTurn();
    eng::Node* decoration() const { return getParent(); }
    eng::Node* button(const char* name) const;

    eng::RefPtr<eng::TouchListener> listener_;
    eng::Node* layout_ = nullptr;      // child "func_node"
    eng::Node* clickNode_ = nullptr;   // not owned
    int clickTouch_ = -1;              // the touch that set the click node
    eng::Node* turnButton_ = nullptr;  // the pressed turn button while a turn runs
};
