/*
 * Mixes the target into the working image with weights taken from each pixel's distance to its
 * area's centre. A pass looks distances and weights up in tables kept for the current radius, and
 * computes them with distanceOf and weightsOf where the tables do not reach.
 */
#include "toolkit/draw_cover_manager.h"

#include <cmath>
#include <cstdlib>

#include "toolkit/draw_blend.h"

namespace {

// Radii up to this get distance and weight tables; larger ones compute each pixel's own.
constexpr int kTableRadius = 128;

}  // namespace

int DrawCoverManager::distanceOf(int dx, int dy) {
    if (dx == 0) return std::abs(dy);
    if (dy == 0) return std::abs(dx);
    // The fraction is cut off, so (3, 4) gives 5 and (1, 1) gives 1.
    return static_cast<int>(std::sqrt(static_cast<float>(dx) * dx + static_cast<float>(dy) * dy));
}

DrawCoverManager::Weights DrawCoverManager::weightsOf(int d) const {
    // Needs a non-zero radius, which both drawing methods check first. With radius 10, distance 4
    // gives m = 0.6; distance 12 gives -0.2, and mixPixel then clamps the mixed bytes.
    const float m = static_cast<float>(radius_ - d) / static_cast<float>(radius_);
    return {1.f - m, m};
}

void DrawCoverManager::prepareTables() {
    if (tableRadius_ == radius_) return;
    tableRadius_ = radius_;
    // One quadrant is enough, as the sign of an offset does not change its distance. Radius 20
    // gives side 22, for offsets 0 to 21; a side of 0 leaves both tables empty.
    tableSide_ = radius_ <= kTableRadius ? radius_ + 2 : 0;
    distances_.assign(static_cast<size_t>(tableSide_) * static_cast<size_t>(tableSide_), 0);
    int farthest = 0;
    for (int dy = 0; dy < tableSide_; ++dy)
        for (int dx = 0; dx < tableSide_; ++dx) {
            const int d = distanceOf(dx, dy);
            distances_[static_cast<size_t>(dy * tableSide_ + dx)] = static_cast<uint16_t>(d);
            // Corners lie beyond the radius: offset (21, 21) is at distance 29, so radius 20 needs
            // 30 weights.
            if (d > farthest) farthest = d;
        }
    weights_.clear();
    if (tableSide_ > 0)
        for (int d = 0; d <= farthest; ++d) weights_.push_back(weightsOf(d));
}

void DrawCoverManager::drawCoverData() {
    beginPass();
    if (radius_ <= 0) return;
    prepareTables();
    for (const DrawRect& rect : rects_)
        forEachAreaSpan(rect, [this, &rect](int y, int x0, int x1, size_t offset) {
            uint8_t* working = initImage_->data() + offset;
            const uint8_t* target = drawImage_->data() + offset;
            const int dy = y - rect.centreY;
            const int ay = std::abs(dy);
            // A null row sends the whole span to distanceOf, as happens when the tables are empty
            // or the row is too far from the centre.
            const uint16_t* row = ay < tableSide_ ? distances_.data() + static_cast<size_t>(ay) * tableSide_ : nullptr;
            for (int x = x0; x <= x1; ++x, working += 4, target += 4) {
                const int dx = x - rect.centreX;
                const int ax = std::abs(dx);
                const int d = row && ax < tableSide_ ? row[ax] : distanceOf(dx, dy);
                const Weights k = static_cast<size_t>(d) < weights_.size() ? weights_[static_cast<size_t>(d)] : weightsOf(d);
                draw_blend::mixPixel(working, target, k.keep, k.take);
            }
            notePainted(y, x0, x1);
        });
}

void DrawCoverManager::drawCoverImage(DrawRect rect, int x, int y) {
    if (radius_ <= 0) return;
    const long long offset = usedOffset(x, y);
    if (offset < 0) return;
    const Weights k = weightsOf(distanceOf(x - rect.centreX, y - rect.centreY));
    draw_blend::mixPixel(initImage_->data() + offset, drawImage_->data() + offset, k.keep, k.take);
    notePainted(y, x, x);
}
