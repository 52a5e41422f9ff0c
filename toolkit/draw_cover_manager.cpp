#include "toolkit/draw_cover_manager.h"

#include <cmath>
#include <cstdlib>

void DrawCoverManager::drawCoverData() {
    changed_ = false;
    forEachAreaPixel([this](const DrawRect& rect, int x, int y) { drawCoverImage(rect, x, y); });
}

void DrawCoverManager::drawCoverImage(DrawRect rect, int x, int y) {
    if (radius_ <= 0) return;
    const long long offset = usedOffset(x, y);
    if (offset < 0) return;
    const int dx = x - rect.centreX, dy = y - rect.centreY;
    int d;
    if (dx == 0) {
        d = std::abs(dy);
    } else if (dy == 0) {
        d = std::abs(dx);
    } else {
        d = static_cast<int>(std::sqrt(static_cast<float>(dx) * dx + static_cast<float>(dy) * dy));
    }
    const float m = static_cast<float>(radius_ - d) / static_cast<float>(radius_);
    uint8_t* working = initImage_->data() + offset;
    const uint8_t* target = drawImage_->data() + offset;
    for (int c = 0; c < 4; ++c) {
        float mixed = (1.f - m) * working[c] + m * target[c];
        if (mixed < 0.f) mixed = 0.f;
        if (mixed > 255.f) mixed = 255.f;
        working[c] = static_cast<uint8_t>(static_cast<int>(mixed));
    }
    changed_ = true;
}
