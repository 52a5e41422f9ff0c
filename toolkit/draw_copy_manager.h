// DrawCopyManager: the stroke mode DRAWTYPE_COPY (0) of the painter: every used pixel of the
// areas takes the target's four bytes.
#pragma once

#include "toolkit/draw_cover_manager.h"

class DrawCopyManager : public DrawCoverManager {
public:
    // The pass: `changed` false, then drawCopyImage for every used pixel of the areas.
    void drawCopyData();
    // Copies the target's pixel (x, y) when it is used; sets `changed` when it writes.
    void drawCopyImage(int x, int y);

protected:
    DrawCopyManager() = default;
};
