// GridNode: a node whose content (its children) can be shown tile by tile, for tile effects
// such as TilesFadeOut.
//
// Defaults: position (0, 0), anchor (0, 0), content size = the window size. The content
// rectangle (0, 0, content size) is cut into cols x rows tiles; tile (c, r) counts columns from
// the left and rows from the bottom. Each tile has an opacity factor in [0, 1] (1: shown as
// usual, 0: gone). Until a grid is set the node draws like a plain node.
//
// Drawing with an active grid: the node remembers the canvas under its content rectangle before
// its children draw and, once they have drawn, mixes each pixel back towards what was there by
// its tile's factor (factor 1 keeps the content, 0 shows the backdrop only). This is done by an
// internal last child (named kMaskName, z = INT_MAX) so that it runs after the content; children
// with a negative z draw before the grid node itself and are not affected.
//
// Cascading opacity/colour is on. The node is a plain node otherwise: it stays in the tree (and
// its children's listeners stay) until removed, whatever the tiles show.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace eng {

class GridNode : public Node {
public:
    static constexpr const char* kMaskName = "__grid_mask";

    static GridNode* create() { return make<GridNode>(); }
    GridNode();

    // Sets a grid of cols x rows tiles, all fully shown (values below 1 count as 1).
    void setGrid(int cols, int rows);
    // Back to no grid: the node draws like a plain node.
    void clearGrid();
    bool hasGrid() const { return cols_ > 0; }
    int gridCols() const { return cols_; }
    int gridRows() const { return rows_; }

    // Factor of tile (c, r); 1 outside the grid or without one.
    float tileOpacity(int c, int r) const;
    void setTileOpacity(int c, int r, float factor);
    // Progress of the effect driving the tiles, 0..1, as set by it.
    float effectProgress() const { return progress_; }
    void setEffectProgress(float p) { progress_ = p; }

    // Rectangle of tile (c, r) in the node's space.
    Rect tileRect(int c, int r) const;

    void draw(Canvas& canvas, const DrawState& state) override;

private:
    friend class GridMask;
    void compose(Canvas& canvas);

    int cols_ = 0;
    int rows_ = 0;
    float progress_ = 0.f;
    std::vector<float> tiles_;
    // Backdrop remembered in draw(), used by the mask after the content has drawn.
    std::vector<uint8_t> backdrop_;
    int bx0_ = 0, by0_ = 0, bx1_ = 0, by1_ = 0;
    Affine world_;
    bool pending_ = false;
    RefPtr<Node> mask_;
};

}  // namespace eng
