/*
 * Saves the canvas pixels under the node before its children draw, then mixes the finished picture
 * back towards them tile by tile. draw() stores the pixel box, the transform and the backdrop and
 * sets pending_; the mask child, drawn last, calls compose(), which uses them once and clears the
 * flag.
 */
#include "engine/fx/grid_node.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/scene/engine.h"

namespace eng {

// The last child of a grid node: composes the tiles once the content has drawn.
class GridMask : public Node {
public:
    explicit GridMask(GridNode* grid) : grid_(grid) {}
    void draw(Canvas& canvas, const DrawState&) override {
        if (grid_ && getParent() == grid_) grid_->compose(canvas);
    }

private:
    // Not retained: the grid node already holds this mask, so a reference back would keep both
    // alive for good.
    GridNode* grid_;  // the parent
};

GridNode::GridNode() {
    setCascadeEnabled(true);
    setAnchorPoint(Vec2(0.f, 0.f));
    setContentSize(Engine::instance().windowSize());
    mask_ = make<GridMask>(this);
    addChild(mask_.get(), INT_MAX, std::string(kMaskName));
}

void GridNode::setGrid(int cols, int rows) {
    cols_ = std::max(1, cols);
    rows_ = std::max(1, rows);
    tiles_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), 1.f);
    progress_ = 0.f;
}

void GridNode::clearGrid() {
    cols_ = rows_ = 0;
    tiles_.clear();
    progress_ = 0.f;
}

float GridNode::tileOpacity(int c, int r) const {
    if (c < 0 || r < 0 || c >= cols_ || r >= rows_) return 1.f;
    // Stored row by row from the bottom: with 4 columns, tile (1, 2) is entry 9.
    return tiles_[static_cast<size_t>(r) * static_cast<size_t>(cols_) + static_cast<size_t>(c)];
}

void GridNode::setTileOpacity(int c, int r, float factor) {
    if (c < 0 || r < 0 || c >= cols_ || r >= rows_) return;
    // This range keeps the mix in compose() between two byte values, so the result fits a byte.
    factor = factor < 0.f ? 0.f : (factor > 1.f ? 1.f : factor);
    tiles_[static_cast<size_t>(r) * static_cast<size_t>(cols_) + static_cast<size_t>(c)] = factor;
}

Rect GridNode::tileRect(int c, int r) const {
    if (!hasGrid()) return Rect(Vec2(), getContentSize());
    const Size s = getContentSize();
    const float w = s.width / static_cast<float>(cols_);
    const float h = s.height / static_cast<float>(rows_);
    return Rect(static_cast<float>(c) * w, static_cast<float>(r) * h, w, h);
}

void GridNode::draw(Canvas& canvas, const DrawState& state) {
    // Cleared first, so that an early return leaves compose() no stale backdrop to use.
    pending_ = false;
    if (!hasGrid() || canvas.width() == 0 || canvas.height() == 0) return;
    const Size s = getContentSize();
    const Rect box = state.world.applyRect(Rect(0.f, 0.f, s.width, s.height));
    // Rounded outwards to take in partly covered pixels, then cut to the canvas; upper ends are
    // exclusive, so 10.3 to 20.2 becomes 10 to 21.
    bx0_ = std::max(0, static_cast<int>(std::floor(box.minX())));
    by0_ = std::max(0, static_cast<int>(std::floor(box.minY())));
    bx1_ = std::min(canvas.width(), static_cast<int>(std::ceil(box.maxX())));
    by1_ = std::min(canvas.height(), static_cast<int>(std::ceil(box.maxY())));
    if (bx0_ >= bx1_ || by0_ >= by1_) return;
    world_ = state.world;
    const int w = bx1_ - bx0_;
    backdrop_.resize(static_cast<size_t>(w) * static_cast<size_t>(by1_ - by0_) * 4);
    const uint8_t* px = canvas.data();
    for (int y = by0_; y < by1_; ++y) {
        // The canvas keeps its top row first while y counts from the bottom: at height 100, y = 0
        // is row 99.
        const size_t row = static_cast<size_t>(canvas.height() - 1 - y) * static_cast<size_t>(canvas.width());
        std::copy_n(px + (row + static_cast<size_t>(bx0_)) * 4, static_cast<size_t>(w) * 4,
                    backdrop_.data() + static_cast<size_t>(y - by0_) * static_cast<size_t>(w) * 4);
    }
    pending_ = true;
}

void GridNode::compose(Canvas& canvas) {
    if (!pending_ || !hasGrid()) return;
    pending_ = false;
    const Affine inv = world_.inverse();
    const Size s = getContentSize();
    if (s.width <= 0.f || s.height <= 0.f) return;
    const int w = bx1_ - bx0_;
    uint8_t* px = canvas.data();
    for (int y = by0_; y < by1_; ++y) {
        const size_t row = static_cast<size_t>(canvas.height() - 1 - y) * static_cast<size_t>(canvas.width());
        for (int x = bx0_; x < bx1_; ++x) {
            // Takes the pixel's centre back into node space; under a rotation the box also holds
            // pixels outside the content, which are skipped.
            const Vec2 local = inv.apply(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            if (local.x < 0.f || local.y < 0.f || local.x >= s.width || local.y >= s.height) continue;
            // At width 400 with 4 columns, x = 250 gives 2.5, so column 2; the limit catches a
            // product rounded up to cols_.
            const int c = std::min(cols_ - 1, static_cast<int>(local.x / s.width * static_cast<float>(cols_)));
            const int r = std::min(rows_ - 1, static_cast<int>(local.y / s.height * static_cast<float>(rows_)));
            const float f = tileOpacity(c, r);
            if (f >= 1.f) continue;
            uint8_t* dst = px + (row + static_cast<size_t>(x)) * 4;
            const uint8_t* old =
                backdrop_.data() + (static_cast<size_t>(y - by0_) * static_cast<size_t>(w) + static_cast<size_t>(x - bx0_)) * 4;
            for (int k = 0; k < 4; ++k) {
                // Old 100, new 200 and factor 0.25 give 125.
                const float v = static_cast<float>(old[k]) + (static_cast<float>(dst[k]) - static_cast<float>(old[k])) * f;
                dst[k] = static_cast<uint8_t>(std::lround(v));
            }
        }
    }
}

}  // namespace eng
