// DrawManager: the stroke painter. A finger paints into the working copy of a picture by taking
// the pixels of a target picture of the same size, and the working copy is shown as the
// texture of a sprite that displays a picture of the working file's size (so its node space
// addresses the picture's pixels).
//
//   onDrawBegan(point)   touch-down: the last point := point (world coordinates).
//   drawImage(sprite, point, workingFile, targetFile, type, radius, autoLine), on every move:
//     1. a null sprite: nothing.
//     2. auto, radius and type are set; working copy = getInitImageIcon(workingFile), target =
//        getDrawImageIcon(targetFile).
//     3. the areas: a = the last point, b = point, both in the sprite's node space;
//        decodeDrawImage(a, b).
//     4. the last point := point.
//     5. the pass of the type: 0 drawCopyData, 1 drawCoverData, 2 drawClearData.
//     6. the areas are emptied.
//     7. texture rule: n = the draw lock count; the count becomes n + 1, except when n >= 2 and
//        the pass changed a pixel: then it becomes 0 and the sprite is given a texture showing
//        the whole working copy. So at most every third call uploads, and a call that changes
//        nothing never does.
//     The texture given is the painter's own for that working copy, updated in place (only the
//     pixels painted since its last upload, no allocation) when nothing but the painter and this
//     sprite holds it; otherwise (the first upload, or another sprite or a copy still showing
//     it) a new texture of the whole working copy, which becomes the painter's own. So every
//     other holder keeps the picture it was given, as with a new texture on every upload.
//     The painter tracks its own writes (and the reloads below): write a working copy only
//     through it.
//     Points that do not convert to finite node-space values within +-65536 pixels (a sprite
//     scaled to 0, a point far off), or a radius beyond that, paint nothing; the last point is
//     still updated and the texture rule still counts the call.
//   onDrawEnd()          release: nothing.
//   clearDrawImage(file) every working copy named `file` is decoded again from the file (its
//                        painting is gone); nothing when the file was never a working copy.
//                        No sprite is touched: callers put the sprite's picture back themselves.
//   drawImageAll(file, otherFile)  every working copy named `file` is decoded from otherFile.
//
// Areas of a segment (decodeDrawImage(a, b)), r the radius, int() truncating toward zero:
//   decodePointVector(b): a disc, x int(b.x - r)..int(b.x + r), y int(b.y - r)..int(b.y + r),
//     centre (int(b.x), int(b.y)).
//   with auto: dx = b.x - a.x, dy = b.y - a.y, nx = |int(dx)|, ny = |int(dy)|, k = dy / dx;
//     nx > ny: for s = 0, then +-1 .. +-nx (the sign of dx), decodeLineVector((a.x + s,
//     a.y + k s), false); otherwise for s = 0, +-1 .. +-ny (the sign of dy),
//     decodeLineVector((a.x + s / k, a.y + s), true); the point for s = 0 is a itself.
//   decodeLineVector(p, stepY): a rectangle centred on (int(p.x), int(p.y)) with half-thickness
//     e = 5 for type 0 and 0 otherwise along the step: stepY: x int(p.x - r)..int(p.x + r),
//     y int(p.y - e)..int(p.y + e); else x int(p.x - e)..int(p.x + e), y int(p.y - r)..int(p.y + r).
// Without onDrawBegan a stroke starts at the last point of the previous call ((0, 0) at first).
//
// Life: the singleton is made, zeroed, by the first getInstance() and never destroyed; its
// caches, last point and draw lock count carry over from stroke to stroke and from scene to
// scene. A game reset (shell/core/game_reset.h) puts it back to its just-made state (caches empty).
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "toolkit/draw_copy_manager.h"

namespace eng {
class Sprite;
class Texture;
}

class DrawManager : public DrawCopyManager {
public:
    // Half-thickness of a line area for DRAWTYPE_COPY.
    static constexpr int kCopyLineHalfThickness = 5;
    // Node-space coordinates (and radii) beyond this, in pixels, are not painted.
    static constexpr float kMaxCoordinate = 65536.f;

    static DrawManager* getInstance();

    void onDrawBegan(eng::Vec2 point);
    void drawImage(eng::Sprite* sprite, eng::Vec2 point, const std::string& workingFile, const std::string& targetFile,
                   DRAWTYPE type, int radius, bool autoLine);
    void onDrawEnd();
    void clearDrawImage(const std::string& file);
    void drawImageAll(const std::string& file, const std::string& otherFile);

    void decodeDrawImage(eng::Vec2 a, eng::Vec2 b);
    void decodePointVector(eng::Vec2 point);
    void decodeLineVector(eng::Vec2 point, bool stepY);

    eng::Vec2 getLastPoint() const { return lastPoint_; }

private:
    DrawManager() = default;

    // The texture last uploaded for a working copy, and the boxes of the copy painted since
    // (at most kDirtyBoxes; more are merged into one).
    static constexpr int kDirtyBoxes = 4;
    struct ShownCopy {
        eng::Image* image = nullptr;
        eng::RefPtr<eng::Texture> texture;
        DrawBox dirty[kDirtyBoxes];
        int dirtyCount = 0;
        void addDirty(const DrawBox& box);
    };
    ShownCopy* shownCopyOf(const eng::Image* image);
    void showWorkingCopy(eng::Sprite* sprite);

    eng::Vec2 lastPoint_;
    std::vector<ShownCopy> shown_;
};
