/*
 * Copies target pixels into the working image, for a whole stroke or one pixel. In a pass, addRun
 * gathers the areas' spans into at most two waiting runs per row, and copyRun writes them once all
 * areas are in, or earlier when a third run needs the room.
 */
#include "toolkit/draw_copy_manager.h"

#include <cstring>

void DrawCopyManager::drawCopyData() {
    beginPass();
    if (!initImage_ || initImage_->empty() || !drawImage_) return;
    const size_t rows = static_cast<size_t>(initImage_->height()) + 1;
    if (rowRuns_.size() < rows) rowRuns_.resize(rows);
    runRowFirst_ = 0;
    runRowLast_ = -1;
    for (const DrawRect& rect : rects_)
        forEachAreaSpan(rect, [this](int y, int x0, int x1, size_t offset) { addRun(y, x0, x1, offset); });
    for (int y = runRowFirst_; y <= runRowLast_; ++y) {
        RowRuns& row = rowRuns_[static_cast<size_t>(y)];
        for (int k = 0; k < 2; ++k)
            if (row.first[k] <= row.last[k]) copyRun(y, row.first[k], row.last[k], row.offset[k]);
        // Empties the row for the next pass, which reuses the table and would otherwise copy old
        // runs again.
        row = RowRuns();
    }
}

void DrawCopyManager::addRun(int y, int x0, int x1, size_t offset) {
    if (runRowFirst_ > runRowLast_) {
        runRowFirst_ = runRowLast_ = y;
    } else if (y < runRowFirst_) {
        runRowFirst_ = y;
    } else if (y > runRowLast_) {
        runRowLast_ = y;
    }
    RowRuns& row = rowRuns_[static_cast<size_t>(y)];
    // Joins run k when the two overlap or touch; offsets follow the leftmost first column.
    auto join = [&](int k) {
        if (row.first[k] > row.last[k]) {
            row.first[k] = x0;
            row.last[k] = x1;
            row.offset[k] = offset;
            return true;
        }
        // Columns are inclusive: 21..30 joins 10..20 because they touch, while 22..30 stays apart.
        if (x0 > row.last[k] + 1 || x1 < row.first[k] - 1) return false;
        if (x0 < row.first[k]) {
            // Moving the start from column 10 to 7 takes the offset back 3 pixels, or 12 bytes.
            row.offset[k] -= static_cast<size_t>(row.first[k] - x0) * 4;
            row.first[k] = x0;
        }
        if (x1 > row.last[k]) row.last[k] = x1;
        return true;
    };
    if (join(0)) {
        // The grown first run may now reach the second: merge them.
        if (row.first[1] <= row.last[1] && !(row.first[1] > row.last[0] + 1 || row.last[1] < row.first[0] - 1)) {
            // join sees these variables by reference, so this feeds the second run back in. With
            // 0..5 and 10..15 waiting, a new 6..9 grows the first to 0..9 and this step makes it
            // 0..15.
            x0 = row.first[1], x1 = row.last[1], offset = row.offset[1];
            row.first[1] = 0, row.last[1] = -1;
            join(0);
        }
        return;
    }
    // No merge check is needed here: the new run does not reach the first, so it cannot link the
    // second to it.
    if (join(1)) return;
    // A third disjoint run: copy the second now (copying twice changes nothing) and keep the new.
    copyRun(y, row.first[1], row.last[1], row.offset[1]);
    row.first[1] = x0;
    row.last[1] = x1;
    row.offset[1] = offset;
}

void DrawCopyManager::copyRun(int y, int x0, int x1, size_t offset) {
    std::memcpy(initImage_->data() + offset, drawImage_->data() + offset, static_cast<size_t>(x1 - x0 + 1) * 4);
    notePainted(y, x0, x1);
}

void DrawCopyManager::drawCopyImage(int x, int y) {
    const long long offset = usedOffset(x, y);
    if (offset < 0) return;
    uint8_t* working = initImage_->data() + offset;
    const uint8_t* target = drawImage_->data() + offset;
    for (int c = 0; c < 4; ++c) working[c] = target[c];
    notePainted(y, x, x);
}
