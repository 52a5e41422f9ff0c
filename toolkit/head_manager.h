// HeadManager: the guide hands that show a child what to do, pictures on EffectLayer at z 101,
// scaled by the fit factor f = ScreenFit::getScreenSmallScale(1024, 680) and found again by
// node name:
//
//   name              picture                                  anchor        on the layer
//   "click_head"      "head_click1.png" / "head_click2.png"    (0.25, 0.7)   at most one
//   "click_heads"     the same frames                          (0.25, 0.7)   any number
//   "move_head"       "head_move.png"                          (0, 1)        at most one
//   "circle_head"     "head_move.png"                          (0, 1)        any number
//   "tishiquan_head"  "head_guide.png"                         (0.5, 0.5)*   any number, each
//                                                                            with its node's tag
//
// A hand's place is computed once, when it is made: it does not follow a node that moves later.
// Hands stay until removed by name or until the scene switcher empties EffectLayer. The tapping
// hand and the dragging hand exclude each other: making either removes the other and every
// guide mark. A null node argument is logged and makes no hand.
//
// The manager holds no state: a process-wide singleton made by the first getInstance().
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace eng {
class Node;
}

// The point of a node at which a hand stands: its position plus ((fx - anchor x) x width x
// scale x, (fy - anchor y) x height x scale y) in its parent's space, carried into world space.
// For the guide mark (addGuideHead) the value chooses its motion instead (see there).
enum HEADPOSITION : int {
    HEAD_AT_POSITION = 1,   // the node's position (its anchor point); also every unnamed value
    HEAD_BOTTOM_LEFT = 4,   // (0, 0)
    HEAD_RIGHT_MIDDLE = 6,  // (1, 0.5)
    HEAD_CENTER = 8,        // (0.5, 0.5)
};

class HeadManager {
public:
    static constexpr int kHandZ = 101;
    static constexpr float kClickFrameSeconds = 0.3f;
    static constexpr float kMoveSeconds = 3.f;

    static HeadManager* getInstance();

    // World point of the node chosen by `position` (see HEADPOSITION).
    static eng::Vec2 getHeadPoint(eng::Node* node, HEADPOSITION position);

    // Removes "click_head", "move_head" and every guide mark; adds the tapping hand "click_head"
    // at the node's point, animating "head_click1.png" and "head_click2.png" forever, 0.3 s a
    // frame, the first frame restored at the end of each loop.
    void addClickHead(eng::Node* node, HEADPOSITION position);
    // The same hand named "click_heads"; nothing is removed first.
    void addClickHeads(eng::Node* node, HEADPOSITION position);
    // Removes EffectLayer's child "click_head" (nothing when there is none).
    void removeClickHead();
    // Removes every child "click_heads", from the last child to the first.
    void removeClickHeads();

    // Removes "click_head", "move_head" and every guide mark; adds the dragging hand "move_head"
    // at `from` (world point) that forever moves to `to` in 3 s (exponential ease-out) and is put
    // back at `from` (an opacity of 1 then becomes 255 and the hand is shown).
    void addMoveHead(const eng::Vec2& from, const eng::Vec2& to);
    // The same from the node's screen point (its position carried into world space).
    void addMoveHead(eng::Node* from, const eng::Vec2& to);
    // The same between the two nodes' screen points.
    void addMoveHead(eng::Node* from, eng::Node* to);
    // Removes only "move_head"; the hand starts at the first point and forever glides through the
    // points in order, 0.3 s per point, each pass started by a call and followed by a wait of
    // (number of points x 0.3) s. An empty list is logged and adds nothing.
    void addMoveHead(std::vector<eng::Vec2> points);
    // Removes EffectLayer's child "move_head" (nothing when there is none).
    void removeMoveHead();
    // Shows or hides "move_head" when there is one.
    void setMoveHeadVisible(bool visible);

    // A "circle_head" hand (earlier ones stay) going round the node forever through eight points
    // of its parent's space, from the top anticlockwise, 0.1 s per leg: top (x, y + h/2), upper
    // left (x - w/4, y + h/4), left (x - w/2, y), lower left (x - w/4, y - h/4), bottom
    // (x, y - h/2), lower right (x + w/4, y - h/4), right (x + w/2, y), upper right
    // (x + w/4, y + h/4); (x, y) the node's position, w x h its content size.
    void addCircleHead(eng::Node* node);
    // Removes EffectLayer's child "circle_head".
    void removeCircleHead();

    // A guide mark "tishiquan_head" with the node's tag at the node's screen point (earlier marks
    // stay). HEAD_BOTTOM_LEFT: anchor (0.5, 0), forever a jump of height 50 on its place, 0.8 s.
    // 2: anchor (0.5, 0), rotation 180, forever a jump of height -50, 0.8 s. Others: still.
    void addGuideHead(eng::Node* node, HEADPOSITION position);
    // A guide mark at the node's screen point rotated by `angle` degrees, poking forever 50 units
    // along d = (sin a x 50, cos a x 50): a move by d in 0.4 s, then by -d in 0.4 s.
    void addGuideHeadWithRotate(eng::Node* node, float angle);
    // Removes every "tishiquan_head".
    void removeGuideHead();
    // Removes the first "tishiquan_head" whose tag equals the node's tag.
    void removeGuideHead(eng::Node* node);

private:
    HeadManager() = default;
    // The tapping hand, not yet added.
    static eng::Node* makeClickHand(eng::Node* node, HEADPOSITION position, const char* name);
};
