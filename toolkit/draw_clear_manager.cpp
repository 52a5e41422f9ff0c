/*
 * Moves the working image towards the target image by fixed shares, over all the stroke's areas or
 * at a single pixel, with the same mix for both.
 */
#include "toolkit/draw_clear_manager.h"

#include "toolkit/draw_blend.h"

namespace {

// The shares add up to 1: a byte of 100 with a target of 200 becomes 140, then 164 on a second
// mix.
constexpr float kKeep = 0.6f;  // share of the working byte
constexpr float kTake = 0.4f;  // share of the target byte

}  // namespace

void DrawClearManager::drawClearData() {
    beginPass();
    for (const DrawRect& rect : rects_)
        forEachAreaSpan(rect, [this](int y, int x0, int x1, size_t offset) {
            uint8_t* working = initImage_->data() + offset;
            const uint8_t* target = drawImage_->data() + offset;
            for (int x = x0; x <= x1; ++x, working += 4, target += 4) draw_blend::mixPixel(working, target, kKeep, kTake);
            notePainted(y, x0, x1);
        });
}

void DrawClearManager::drawClearImage(int x, int y) {
    const long long offset = usedOffset(x, y);
    if (offset < 0) return;
    draw_blend::mixPixel(initImage_->data() + offset, drawImage_->data() + offset, kKeep, kTake);
    notePainted(y, x, x);
}
