#include "toolkit/draw_copy_manager.h"

void DrawCopyManager::drawCopyData() {
    changed_ = false;
    forEachAreaPixel([this](const DrawRect&, int x, int y) { drawCopyImage(x, y); });
}

void DrawCopyManager::drawCopyImage(int x, int y) {
    const long long offset = usedOffset(x, y);
    if (offset < 0) return;
    uint8_t* working = initImage_->data() + offset;
    const uint8_t* target = drawImage_->data() + offset;
    for (int c = 0; c < 4; ++c) working[c] = target[c];
    changed_ = true;
}
