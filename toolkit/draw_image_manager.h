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

    // Calls fn(rect, x, y) for every pixel of every area that lies on the working copy (0 <= x <
    // width, 0 <= y <= height) and, for a disc, strictly inside the brush circle: in area order,
    // x then y ascending. The offset test is the per-pixel operation's (usedOffset).
    template <class Fn>
    void forEachAreaPixel(Fn fn) const;
    // Byte offset of pixel (x, y) in the working copy, or -1 when the pixel is not used (outside
    // the working copy or its four bytes not all inside the target).
    long long usedOffset(int x, int y) const;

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
};

template <class Fn>
void DrawImageManager::forEachAreaPixel(Fn fn) const {
    if (!initImage_ || initImage_->empty()) return;
    const int w = initImage_->width(), h = initImage_->height();
    const float r2 = static_cast<float>(radius_) * static_cast<float>(radius_);
    for (const DrawRect& rect : rects_) {
        const int x0 = rect.minX < 0 ? 0 : rect.minX, x1 = rect.maxX > w - 1 ? w - 1 : rect.maxX;
        const int y0 = rect.minY < 0 ? 0 : rect.minY, y1 = rect.maxY > h ? h : rect.maxY;
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) {
                if (rect.isRound) {
                    const float dx = static_cast<float>(x - rect.centreX), dy = static_cast<float>(y - rect.centreY);
                    if (dx * dx + dy * dy >= r2) continue;
                }
                fn(rect, x, y);
            }
        }
    }
}
