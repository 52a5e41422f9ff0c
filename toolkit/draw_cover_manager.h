// DrawCoverManager: the stroke mode DRAWTYPE_COVER (1) of the painter: every used pixel of the
// areas is blended towards the target, more strongly near the area's centre, byte by byte
// (alpha too):
//   new = int((1 - m) x working + m x target),  m = (r - d) / r  (floating point)
// with r the brush radius and d the pixel's integer distance from the area's centre:
// |centre y - y| on the centre column, |centre x - x| on the centre row, otherwise the square
// root of dx^2 + dy^2 truncated. At the centre m = 1 (the target exactly); at distance r - 1 a
// share of 1/r of the target is mixed in. Results are kept within 0..255. A radius <= 0 paints
// nothing.
//
// A pass walks each area's rows in turn (areas in order: they overlap, and each one blends
// again); the distances of a brush of radius up to 128 and their weights come from tables made
// when the radius changes.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/draw_clear_manager.h"

class DrawCoverManager : public DrawClearManager {
public:
    // The pass: `changed` false, then drawCoverImage for every used pixel of the areas.
    void drawCoverData();
    // Blends pixel (x, y) of `rect` when it is used; sets `changed` when it writes.
    void drawCoverImage(DrawRect rect, int x, int y);

protected:
    DrawCoverManager() = default;

private:
    struct Weights {
        float keep;  // 1 - m
        float take;  // m
    };
    // The integer distance d of a pixel (dx, dy) away from the centre, and its weights.
    static int distanceOf(int dx, int dy);
    Weights weightsOf(int d) const;
    void prepareTables();

    int tableRadius_ = -1;              // radius the tables were made for
    int tableSide_ = 0;                 // distances_ holds |dx|, |dy| < tableSide_ (0: no table)
    std::vector<uint16_t> distances_;  // by |dy| * tableSide_ + |dx|
    std::vector<Weights> weights_;     // by distance
};
