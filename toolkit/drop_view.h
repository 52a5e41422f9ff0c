// DropView: the BaseView of every screen on which something is dragged out of its place.
//
// While the finger holds an item, a copy of it (the dragged copy) hangs under the finger on
// EffectLayer, named "drop_view" at z 100, and follows the finger; on release it flies back to
// the item's place, fades out and the item shows again. The subclass decides what may be
// dragged, what the copy touches and what the release does; DropView only draws the drag. It
// has no create() of its own: it is only the base of the views that drag.
//
// Calling order, from the subclass's own touch handlers:
//   1. setDropNode(node): the item to copy (as a rule the node the touch hit).
//   2. onDropBegin(touch, image, keepVisible, rotation, scale, streak), once.
//   3. onDropMove(touch) on every move of that touch.
//   4. onDropEnd(touch) when that touch ends.
// startDrag(touch, node, image, keepVisible, scale) does 1 and 2 for the usual drag: rotation 0,
// no trail.
//
// onDropBegin:
//   - DragSignal::raiseStarted (shell/core/drag_signal.h; the top menus slide aside), then
//     "drop_music.mp3" once.
//   - The copy: `image` not empty: a sprite of that picture. Empty: a sprite on the drop node's
//     whole texture when the drop node is a sprite, else an empty sprite; it takes the drop
//     node's content size and the drop node's scale x on both axes, and carries copies
//     (addReaderDropView) of the drop node's children (their visibility, name and local z) and of
//     their children (their name); a render-texture child is copied without its children, and
//     deeper levels are not copied.
//   - On EffectLayer at z 100, anchor (0.8, 0.2), name "drop_view", at the touch location.
//   - Scale: with f the fit factor (ScreenFit::getScreenSmallScale(1024, 680)) the target is
//     T = f x the copy's scale x; the copy starts at the drop node's unscaled size (scale =
//     drop node content size / copy content size per axis; an axis whose copy size is 0 keeps
//     f x scale) and grows to T x `scale` on both axes in 0.5 s (back-out ease) while turning
//     from rotation + 30 to `rotation` (degrees).
//   - The drop node's visibility becomes keepVisible; with keepVisible false its shadow
//     (BaseView::getYingZi) hides too.
//   - A trail left from an earlier drag is removed; with `streak` a motion trail (fade 1 s,
//     minimum segment 1, stroke 10 x f, white, "streak.png") follows the copy on EffectLayer.
//   - A drag begun while this view still has a copy (a second touch claimed before the first copy
//     appeared) first ends the earlier one at once: its copy is removed and the node it copied is
//     shown again (with its shadow); nothing is left behind on EffectLayer.
//   - A null drop node: logged, nothing happens.
// onDropMove: the copy goes to the touch location (in the copy's parent's space), the trail to
//   the copy.
// onDropEnd: DragSignal::raiseEnded; the copy moves in 0.3 s to the drop node's place (its
//   position carried through its parent into world space) while fading to 0, then it is
//   removed, the dragged-copy field is cleared, the drop node and its shadow are shown and
//   setDropNode(nullptr) is called; the trail is removed at once.
//
// Safety (the view owns its drag): the view keeps a reference on its copy and its trail. Moves
// are ignored once the copy has left EffectLayer (the scene switcher empties that layer); a
// release then ends the drag at once without a fly-back (copy and trail dropped, drop node and
// shadow shown, drop node cleared, DragSignal::raiseEnded). A second onDropEnd during the
// fly-back and moves or releases without a drag do nothing. When the view leaves the running
// scene (or is destroyed) with a drag or a fly-back under way, the copy's actions stop, the copy
// and the trail are removed, the fields are cleared (the drop node is left as it is: its view is
// going) and, if the finger still held the drag, DragSignal::raiseEnded is called, so the
// top menus slide back and later touches reach the views again.
//
// The tip of a dragged tool (the point that touches things): tipOffset(copy, fx, fy) =
// (fx x copy content width x copy scale x, fy x copy content height x copy scale y), window
// pixels from the finger; the factors default to (-0.3, 0.3), up and to the left of the finger,
// where the copy hangs (anchor (0.8, 0.2)). getTipPoint(touch, fx, fy) = the touch location +
// tipOffset(this view's copy); without a copy, the touch location.
//
// getDropingView() answers the copy from onDropBegin until the fly-back ends (or the drag is
// dropped as above), null otherwise; getDropNode() is null after the fly-back.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/fx/motion_trail.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "shell/core/base_view.h"

class DropView : public BaseView {
public:
    // z order of the dragged copy on EffectLayer.
    static constexpr int kDropZ = 100;
    static constexpr const char* kDropMusic = "drop_music.mp3";
    static constexpr const char* kStreakPicture = "streak.png";
    // Default factors of the tip point.
    static constexpr float kTipX = -0.3f;
    static constexpr float kTipY = 0.3f;

    DropView() = default;
    ~DropView() override;

    // ---- virtual operations (plain accessors)
    virtual eng::Node* getDropNode() const { return dropNode_; }
    virtual void setDropNode(eng::Node* node) { dropNode_ = node; }
    virtual eng::Sprite* getDropingView() const { return dropingView_.get(); }
    virtual void setDropingView(eng::Sprite* sprite) { dropingView_ = sprite; }

    // A detached copy of one node, by kind:
    //   sprite:          a sprite on its whole texture, with its anchor point;
    //   text widget:     a text with its string, font name and size, adapt flag, content size and
    //                    text colour;
    //   render texture:  a sprite on a new texture of its current picture, with the anchor of its
    //                    display sprite;
    //   any other node:  a plain node with its anchor point and content size.
    // The first three then take its visibility, opacity and scales; every kind its position.
    // A null node gives an empty plain node.
    static eng::Node* addReaderDropView(eng::Node* node);

    // The tip point (see above). A null copy gives (0, 0).
    static eng::Vec2 tipOffset(const eng::Node* copy, float fx = kTipX, float fy = kTipY);
    eng::Vec2 getTipPoint(eng::Touch* touch, float fx = kTipX, float fy = kTipY) const;

    void onDropBegin(eng::Touch* touch, const std::string& image, bool keepVisible, float rotation, float scale,
                     bool streak);
    void startDrag(eng::Touch* touch, eng::Node* node, const std::string& image, bool keepVisible,
                   float scale);
    void onDropMove(eng::Touch* touch);
    void onDropEnd(eng::Touch* touch);

    void onExit() override;

private:
    enum class DragState { Idle, Dragging, FlyingBack };

    // Builds the copy of the drop node (or of `image`).
    eng::Sprite* makeCopy(const std::string& image) const;
    // The copy is no longer a child of EffectLayer.
    bool copyLeftLayer() const;
    void removeTrail();
    // Drops the copy at once (actions stopped, removed) and the trail.
    void discardCopy();
    static void showWithShadow(eng::Node* node);

    eng::RefPtr<eng::MotionTrail> trail_;
    eng::Node* dropNode_ = nullptr;          // non-owning
    eng::RefPtr<eng::Sprite> dropingView_;  // the copy, kept alive while it is ours
    eng::Node* copiedNode_ = nullptr;        // the node the current copy was made of (non-owning)
    DragState state_ = DragState::Idle;
};
