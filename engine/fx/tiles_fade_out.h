// TilesFadeOut: an interval action on a GridNode that makes its tiles vanish one diagonal after
// the other, from the bottom-left corner towards the top-right one.
//
// create(duration = 1.5 s, cols = 8, rows = 8). On start it sets the grid of the target
// (GridNode::setGrid). At progress t in [0, 1] tile (c, r), with diagonal rank
// d = (c + r) / (cols + rows - 2) (0 for a single tile), has the factor
//     1 - clamp((t - d x (1 - kFadeWindow)) / kFadeWindow, 0, 1),
// so the bottom-left tile starts fading at once, the top-right one finishes exactly at the end,
// and every tile fades over kFadeWindow of the duration. The grid node's effectProgress() is t.
// At the end every tile is gone; the grid node stays (nothing is removed) until its owner
// removes it. A target that is not a GridNode is logged and left alone.
#pragma once

#include "engine/action/interval_action.h"

namespace eng {

class GridNode;

class TilesFadeOut : public IntervalAction {
public:
    static constexpr float kFadeWindow = 0.25f;
    static constexpr float kDefaultDuration = 1.5f;

    static TilesFadeOut* create(float duration = kDefaultDuration, int cols = 8, int rows = 8);
    TilesFadeOut(float duration, int cols, int rows);

    // Factor of tile (c, r) at progress t, as above.
    static float tileFactor(int c, int r, int cols, int rows, float t);

    void start(Node* target) override;
    void update(float t) override;
    TilesFadeOut* clone() const override;

private:
    int cols_;
    int rows_;
    GridNode* grid_ = nullptr;
};

}  // namespace eng
