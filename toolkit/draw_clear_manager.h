// DrawClearManager: the stroke mode DRAWTYPE_CLEAR (2) of the painter: every used pixel of the
// areas mixes a fixed share of the target in, byte by byte (alpha too):
//   new = int(0.6 x working + 0.4 x target)
// Areas overlap, so a pixel may be mixed several times in one pass; two passes over one pixel
// leave 0.36 of its first value and 0.64 of the target (each step truncated).
#pragma once

#include "toolkit/draw_image_manager.h"

class DrawClearManager : public DrawImageManager {
public:
    // The pass: `changed` false, then drawClearImage for every used pixel of the areas, area by
    // area (row runs at a time).
    void drawClearData();
    // Mixes pixel (x, y) (node-space pixels) when it is used; sets `changed` when it writes.
    void drawClearImage(int x, int y);

protected:
    DrawClearManager() = default;
};
