// DrawImageManager: the data of the stroke painter (DrawManager) and its picture caches.
//
// The painter keeps a working copy of a picture in memory, paints strokes into it with pixels
// taken from a second picture of the same size (the target) and shows the working copy as a
// sprite's texture. The chain DrawImageManager <- DrawClearManager <- DrawCoverManager <-
// DrawCopyManager <- DrawManager adds one stroke mode per level; this base holds every field
// but the last point (DrawManager's).
//
// Pictures: the engine's Image (RGBA, 4 bytes a pixel, rows from the top). Areas are given in the
// sprite's node space (pixels, origin bottom-left, y up): pixel (x, y) of an area is the bytes at
// offset 4 x (x + width x (height - y)) of the working copy, and of the target at the same
// offset. A pixel is used when 0 <= x < width and 0 <= y <= height, the offset lies below the
// working copy's length (so y = 0 never paints) and, for a disc area, (x - centre x)^2 +
// (y - centre y)^2 < r^2 (floating point). A pixel whose four target bytes do not all lie inside
// a shorter target picture is skipped too (nothing is read outside the target).
//
// Caches: getInitImageIcon(file) (working copies) and getDrawImageIcon(file) (targets), each its
// own ordered list: the first entry whose name equals `file` exactly, else a new entry decoded
// from the file (an undecodable or missing file gives an empty image, which paints nothing),
// appended and kept for the run. The same file may have a working copy and a target, distinct
// images. A game reset (shell/core/game_reset.h, registered by DrawManager) empties both caches.
#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/image.h"

// The stroke mode.
enum DRAWTYPE : int {
    DRAWTYPE_COPY = 0,   // the target's bytes are copied
    DRAWTYPE_COVER = 1,  // blended towards the target, more strongly near the brush centre
    DRAWTYPE_CLEAR = 2,  // a fixed share (0.4) of the target mixed in
};

// One area of a stroke, in pixels of the sprite's node space; bounds inclusive.
struct DrawRect {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int centreX = 0;
    int centreY = 0;
    bool isRound = false;  // true: only pixels strictly inside the brush circle count
};

// A rectangle of a picture in memory rows (from the top) and columns, bounds inclusive; empty
// while firstRow > lastRow.
struct DrawBox {
    int firstRow = 0;
    int lastRow = -1;
    int firstCol = 0;
    int lastCol = -1;

    bool empty() const { return firstRow > lastRow; }
    // Grows to hold `other`.
    void add(const DrawBox& other);
    // Overlapping or sharing an edge.
    bool touches(const DrawBox& other) const;
};

// One cache entry: a picture's file name and its decoded image.
struct DrawImageIcon {
    std::string file;
    eng::RefPtr<eng::Image> image;
};

class DrawImageManager {
public:
    virtual ~DrawImageManager() = default;

    // ---- virtual operations (plain accessors)
    virtual eng::Image* getInitImage() const { return initImage_; }
    virtual void setInitImage(eng::Image* image) { initImage_ = image; }
    virtual eng::Image* getDrawImage() const { return drawImage_; }
    virtual void setDrawImage(eng::Image* image) { drawImage_ = image; }
    virtual bool getIsAuto() const { return isAuto_; }
    virtual void setIsAuto(bool on) { isAuto_ = on; }
    virtual int getRadius() const { return radius_; }
    virtual void setRadius(int radius) { radius_ = radius; }
    virtual DRAWTYPE getDrawType() const { return drawType_; }
    virtual void setDrawType(DRAWTYPE type) { drawType_ = type; }
    virtual int getDrawLockNum() const { return drawLockNum_; }
    virtual void setDrawLockNum(int count) { drawLockNum_ = count; }

    // The working copy / target picture of `file` (see the caches above). Never null.
    eng::Image* getInitImageIcon(const std::string& file);
    eng::Image* getDrawImageIcon(const std::string& file);

    // The areas of the segment being painted (empty between calls).
    const std::vector<DrawRect>& getRects() const { return rects_; }
    // Whether the last pass wrote a pixel.
    bool getChanged() const { return changed_; }

protected:
    DrawImageManager() = default;

    // Calls fn(y, x0, x1, offset) for every row y of `rect` that holds used pixels (see above):
    // they are the columns x0..x1 (inclusive) of that row, whose first pixel has the byte offset
    // `offset` in both pictures. Rows come in no particular order; each used pixel of the area
    // comes exactly once. A disc's row is the run of columns strictly inside the brush circle,
    // found with the same floating-point test as a pixel's.
    template <class Fn>
    void forEachAreaSpan(const DrawRect& rect, Fn fn) const;
    // Byte offset of pixel (x, y) in the working copy, or -1 when the pixel is not used (outside
    // the working copy or its four bytes not all inside the target).
    long long usedOffset(int x, int y) const;
    // Records that the pass wrote columns x0..x1 of node-space row y of the working copy (sets
    // `changed`).
    void notePainted(int y, int x0, int x1);
    // Starts a pass: `changed` false, nothing painted yet.
    void beginPass();

    std::vector<DrawRect> rects_;
    std::vector<DrawImageIcon> workingCache_;
    std::vector<DrawImageIcon> targetCache_;
    bool changed_ = false;
    eng::Image* initImage_ = nullptr;  // working copy in use (owned by the cache)
    eng::Image* drawImage_ = nullptr;  // target in use (owned by the cache)
    bool isAuto_ = false;
    int radius_ = 0;
    DRAWTYPE drawType_ = DRAWTYPE_COPY;
    int drawLockNum_ = 0;
    // The box of the working copy's pixels written since beginPass().
    DrawBox painted_;
};

template <class Fn>
void DrawImageManager::forEachAreaSpan(const DrawRect& rect, Fn fn) const {
    if (!initImage_ || initImage_->empty() || !drawImage_) return;
    const long long w = initImage_->width(), h = initImage_->height();
    // Pixel index x + w * (h - y) must lie below both pictures' pixel counts: the working
    // copy's excludes row 0, a shorter target's cuts rows and columns off.
    const long long workingPixels = static_cast<long long>(initImage_->dataLength() / 4);
    const long long targetPixels = static_cast<long long>(drawImage_->dataLength() / 4);
    const long long pixels = workingPixels < targetPixels ? workingPixels : targetPixels;
    const float r2 = static_cast<float>(radius_) * static_cast<float>(radius_);
    const long long colFirst = rect.minX < 0 ? 0 : rect.minX;
    const long long colLast = rect.maxX > w - 1 ? w - 1 : rect.maxX;
    const int yFirst = rect.minY < 0 ? 0 : rect.minY;
    const int yLast = rect.maxY > h ? static_cast<int>(h) : rect.maxY;
    if (colFirst > colLast) return;
    for (int y = yFirst; y <= yLast; ++y) {
        long long x0 = colFirst, x1 = colLast;
        if (rect.isRound) {
            // Columns with float(dx)^2 + float(dy)^2 < r^2: the test only grows with |dx|, so
            // they are the centre's column and up to k on either side.
            const float dy = static_cast<float>(y - rect.centreY);
            const float dy2 = dy * dy;
            auto inside = [&](long long k) {
                const float dx = static_cast<float>(k);
                return dx * dx + dy2 < r2;
            };
            if (!inside(0)) continue;
            const double room = static_cast<double>(r2) - static_cast<double>(dy2);
            long long k = static_cast<long long>(std::sqrt(room > 0 ? room : 0.0));
            while (k > 0 && !inside(k)) --k;
            while (inside(k + 1)) ++k;
            if (rect.centreX - k > x0) x0 = rect.centreX - k;
            if (rect.centreX + k < x1) x1 = rect.centreX + k;
        }
        const long long rowStart = w * (h - y);
        if (x1 > pixels - 1 - rowStart) x1 = pixels - 1 - rowStart;
        if (x0 > x1) continue;
        fn(y, static_cast<int>(x0), static_cast<int>(x1), static_cast<size_t>(4 * (rowStart + x0)));
    }
}
