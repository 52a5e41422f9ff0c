#include "toolkit/draw_clear_manager.h"

void DrawClearManager::drawClearData() {
    changed_ = false;
    forEachAreaPixel([this](const DrawRect&, int x, int y) { drawClearImage(x, y); });
}

void DrawClearManager::drawClearImage(int x, int y) {
    const long long offset = usedOffset(x, y);
    if (offset < 0) return;
    uint8_t* working = initImage_->data() + offset;
    const uint8_t* target = drawImage_->data() + offset;
    for (int c = 0; c < 4; ++c) working[c] = static_cast<uint8_t>(static_cast<int>(0.6f * working[c] + 0.4f * target[c]));
    changed_ = true;
}
