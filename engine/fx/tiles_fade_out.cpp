/*
 * Fades the tiles of a grid node from progress alone: start() finds the grid in the target and
 * sizes it, and update() then computes each tile's opacity from t, carrying nothing over between
 * frames.
 */
#include "engine/fx/tiles_fade_out.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/fx/grid_node.h"

namespace eng {

TilesFadeOut* TilesFadeOut::create(float duration, int cols, int rows) { return make<TilesFadeOut>(duration, cols, rows); }

TilesFadeOut::TilesFadeOut(float duration, int cols, int rows)
    : IntervalAction(duration), cols_(std::max(1, cols)), rows_(std::max(1, rows)) {}

TilesFadeOut* TilesFadeOut::clone() const { return make<TilesFadeOut>(getDuration(), cols_, rows_); }

float TilesFadeOut::tileFactor(int c, int r, int cols, int rows, float t) {
    const int span = cols + rows - 2;
    const float d = span > 0 ? static_cast<float>(c + r) / static_cast<float>(span) : 0.f;
    // In an 8 by 8 grid tile (3, 4) has d = 7 / 14 = 0.5 and start 0.375, so at t = 0.5 f is 0.5
    // and so is the factor.
    const float start = d * (1.f - kFadeWindow);
    const float f = (t - start) / kFadeWindow;
    return 1.f - std::max(0.f, std::min(1.f, f));
}

void TilesFadeOut::start(Node* target) {
    IntervalAction::start(target);
    // Null for another kind of node, which turns update() into a no-op.
    grid_ = dynamic_cast<GridNode*>(target);
    if (!grid_) {
        log("tiles fade-out: target is not a grid node; nothing to do");
        return;
    }
    grid_->setGrid(cols_, rows_);
}

void TilesFadeOut::update(float t) {
    if (!grid_) return;
    t = std::max(0.f, std::min(1.f, t));
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) grid_->setTileOpacity(c, r, tileFactor(c, r, cols_, rows_, t));
    grid_->setEffectProgress(t);
}

}  // namespace eng
