/*
 * Turns finger moves into areas, runs the pass of the chosen mode over them and shows the result
 * on a sprite. Each drawImage call sets the mode fields first, because both the area builders and
 * the passes read them from the object. What a pass paints is collected as dirty boxes for its
 * working copy until showWorkingCopy uploads them, so calls that skip the upload lose nothing.
 */
#include "toolkit/draw_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "shell/core/game_reset.h"

namespace {

// The limit is checked before any conversion to int, since a float that is not finite or does not
// fit has no defined int value. It also bounds the number of line areas a single move can create.
bool paintable(eng::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= DrawManager::kMaxCoordinate &&
           std::fabs(p.y) <= DrawManager::kMaxCoordinate;
}

int trunc(float v) { return static_cast<int>(v); }

}  // namespace

DrawManager* DrawManager::getInstance() {
    static DrawManager* instance = [] {
        auto* painter = new DrawManager();
        registerGameReset([painter] { *painter = DrawManager(); });
        return painter;
    }();
    return instance;
}

void DrawManager::onDrawBegan(eng::Vec2 point) { lastPoint_ = point; }

void DrawManager::drawImage(eng::Sprite* sprite, eng::Vec2 point, const std::string& workingFile,
                            const std::string& targetFile, DRAWTYPE type, int radius, bool autoLine) {
    if (!sprite) return;
    setIsAuto(autoLine);
    setRadius(radius);
    setDrawType(type);
    setInitImage(getInitImageIcon(workingFile));
    setDrawImage(getDrawImageIcon(targetFile));

    rects_.clear();
    // The last point is stored in world coordinates and converted on each call, so both ends use
    // the sprite's present position and scale.
    const eng::Vec2 a = sprite->toNode(lastPoint_);
    const eng::Vec2 b = sprite->toNode(point);
    if (paintable(a) && paintable(b) && std::abs(radius) <= DrawManager::kMaxCoordinate) decodeDrawImage(a, b);
    lastPoint_ = point;

    switch (type) {
        case DRAWTYPE_COPY: drawCopyData(); break;
        case DRAWTYPE_COVER: drawCoverData(); break;
        case DRAWTYPE_CLEAR: drawClearData(); break;
        // No pass runs here, so the result of an earlier call must not count as a change.
        default: changed_ = false; break;
    }
    rects_.clear();

    // A working copy that was never shown has no entry and needs no box: its first upload takes
    // the whole picture.
    if (changed_)
        if (ShownCopy* copy = shownCopyOf(getInitImage())) copy->addDirty(painted_);

    const int n = getDrawLockNum();
    // With changes in every call the count goes 0, 1, 2 and the third call uploads. If that call
    // paints nothing the count goes on to 3, and the next call that changes a pixel uploads.
    if (n >= 2 && changed_) {
        setDrawLockNum(0);
        showWorkingCopy(sprite);
    } else {
        setDrawLockNum(n + 1);
    }
}

DrawManager::ShownCopy* DrawManager::shownCopyOf(const eng::Image* image) {
    for (ShownCopy& c : shown_)
        if (c.image == image) return &c;
    return nullptr;
}

// Joins the box to the first one it touches, otherwise takes a free slot. With all 4 slots in use,
// a fifth separate box folds everything into slot 0, which may upload unpainted pixels but misses
// no painted one.
void DrawManager::ShownCopy::addDirty(const DrawBox& box) {
    if (box.empty()) return;
    for (int i = 0; i < dirtyCount; ++i)
        if (dirty[i].touches(box)) {
            dirty[i].add(box);
            return;
        }
    if (dirtyCount < kDirtyBoxes) {
        dirty[dirtyCount++] = box;
        return;
    }
    for (int i = 1; i < dirtyCount; ++i) dirty[0].add(dirty[i]);
    dirty[0].add(box);
    dirtyCount = 1;
}

void DrawManager::showWorkingCopy(eng::Sprite* sprite) {
    eng::Image* image = getInitImage();
    ShownCopy* copy = shownCopyOf(image);
    if (!copy) {
        shown_.push_back(ShownCopy());
        copy = &shown_.back();
        copy->image = image;
    }
    eng::Texture* own = copy->texture.get();
    // Held by the painter alone, or by the painter and this sprite: nobody else sees it change.
    const bool onlyOurs = own && own->referenceCount() == (sprite->getTexture() == own ? 2u : 1u);
    // A reload from another file can change the picture's size, and then the old texture cannot be
    // updated in place.
    const bool sameSize =
        own && !own->isPlaceholder() && own->width() == image->width() && own->height() == image->height();
    bool updated = onlyOurs && sameSize;
    // The loop stops at the first box that fails; the whole picture then goes into a new texture
    // below, so a partial update is never the final result.
    for (int i = 0; updated && i < copy->dirtyCount; ++i) {
        const DrawBox& box = copy->dirty[i];
        updated = own->updateRect(image, box.firstCol, box.firstRow, box.lastCol - box.firstCol + 1,
                                  box.lastRow - box.firstRow + 1);
    }
    if (updated) {
        own->setFilePath(image->filePath());
    } else {
        copy->texture = eng::RefPtr<eng::Texture>::adopt(new eng::Texture());
        copy->texture->initWithImage(image);
    }
    copy->dirtyCount = 0;
    sprite->setTexture(copy->texture.get());
}

void DrawManager::onDrawEnd() {}

void DrawManager::clearDrawImage(const std::string& file) { drawImageAll(file, file); }

void DrawManager::drawImageAll(const std::string& file, const std::string& otherFile) {
    for (DrawImageIcon& icon : workingCache_) {
        if (icon.file != file) continue;
        // The image object is reloaded in place, so the pointers held in initImage_ and in the
        // shown copies still refer to it.
        icon.image->initWithImageFile(otherFile);
        // Every row changed; a new size cannot be updated in place (the next upload sees that).
        if (ShownCopy* copy = shownCopyOf(icon.image.get())) {
            // Older boxes may lie outside a smaller new picture, and the full box replaces them
            // all.
            copy->dirtyCount = 0;
            copy->addDirty(DrawBox{0, std::max(0, icon.image->height() - 1), 0, std::max(0, icon.image->width() - 1)});
        }
    }
}

// Steps one pixel at a time along the longer axis, so a fast move leaves no gaps. From (10, 10) to
// (14, 12), nx = 4, ny = 2 and k = 0.5: five areas at x = 10..14 with y = 10, 10.5, 11, 11.5, 12.
// Equal lengths take the y branch, and a move shorter than a pixel still adds one area at a.
void DrawManager::decodeDrawImage(eng::Vec2 a, eng::Vec2 b) {
    decodePointVector(b);
    if (!getIsAuto()) return;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const int nx = std::abs(trunc(dx)), ny = std::abs(trunc(dy));
    if (nx > ny) {
        const float k = dy / dx;  // dx is at least 1 in size here
        const int sign = dx < 0 ? -1 : 1;
        for (int i = 0; i <= nx; ++i) {
            const float s = static_cast<float>(sign * i);
            decodeLineVector(i == 0 ? a : eng::Vec2(a.x + s, a.y + k * s), false);
        }
    } else {
        const int sign = dy < 0 ? -1 : 1;
        for (int i = 0; i <= ny; ++i) {
            if (i == 0) {
                decodeLineVector(a, true);
                continue;
            }
            // ny >= 1 here, so dy is not 0; dx may be (a vertical stroke: no sideways step).
            const float s = static_cast<float>(sign * i);
            // From (0, 0) to (2, 4) the slope is 2, so the last step, s = 4, moves 2 sideways.
            const float step = dx == 0.f ? 0.f : s / (dy / dx);  // s / k
            decodeLineVector(eng::Vec2(a.x + step, a.y + s), true);
        }
    }
}

void DrawManager::decodePointVector(eng::Vec2 point) {
    const float r = static_cast<float>(getRadius());
    DrawRect rect;
    rect.minX = trunc(point.x - r);
    rect.maxX = trunc(point.x + r);
    rect.minY = trunc(point.y - r);
    rect.maxY = trunc(point.y + r);
    rect.centreX = trunc(point.x);
    rect.centreY = trunc(point.y);
    rect.isRound = true;
    rects_.push_back(rect);
}

// The area is thin along the step and a full radius wide across it. With stepY false and radius 8
// at (20.5, 30), the copy mode covers x 15..25 and the others just column 20; y is 22..38 in both
// cases.
void DrawManager::decodeLineVector(eng::Vec2 point, bool stepY) {
    const float r = static_cast<float>(getRadius());
    const float e = getDrawType() == DRAWTYPE_COPY ? static_cast<float>(kCopyLineHalfThickness) : 0.f;
    const float alongX = stepY ? r : e;  // half-extent in x
    const float alongY = stepY ? e : r;  // half-extent in y
    DrawRect rect;
    rect.minX = trunc(point.x - alongX);
    rect.maxX = trunc(point.x + alongX);
    rect.minY = trunc(point.y - alongY);
    rect.maxY = trunc(point.y + alongY);
    rect.centreX = trunc(point.x);
    rect.centreY = trunc(point.y);
    rect.isRound = false;
    rects_.push_back(rect);
}
