// DrawCopyManager: the stroke mode DRAWTYPE_COPY (0) of the painter: every used pixel of the
// areas takes the target's four bytes.
//
// Copying is idempotent and reads only the target, so a pass paints the union of its areas
// rather than each area in turn: the runs of every row are merged first (a stroke's overlapping
// discs and bands become one shape) and each merged run is copied once.
#pragma once

#include <vector>

#include "toolkit/draw_cover_manager.h"

class DrawCopyManager : public DrawCoverManager {
public:
    // The pass: `changed` false, then the target's pixels copied over every used pixel of the
    // areas (the pixels drawCopyImage would copy for each of them).
    void drawCopyData();
    // Copies the target's pixel (x, y) when it is used; sets `changed` when it writes.
    void drawCopyImage(int x, int y);

protected:
    DrawCopyManager() = default;

private:
    // Up to two disjoint runs of columns (inclusive) waiting to be copied in one row; a run is
    // empty when first > last.
    struct RowRuns {
        int first[2] = {0, 0};
        int last[2] = {-1, -1};
        size_t offset[2] = {0, 0};  // byte offset of each run's first pixel
    };
    void addRun(int y, int x0, int x1, size_t offset);
    void copyRun(int y, int x0, int x1, size_t offset);

    std::vector<RowRuns> rowRuns_;  // by node-space row; scratch kept between passes
    int runRowFirst_ = 0;           // rows holding runs: runRowFirst_..runRowLast_
    int runRowLast_ = -1;
};
