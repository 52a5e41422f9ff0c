// Canvas: the software rasterizer's target, an RGBA8888 buffer with straight alpha.
//
// Memory holds the rows top-down (row 0 in memory is the top of the picture, as in Image), while
// drawing coordinates are y-up with the origin at the bottom-left corner, like the window: pixel
// (x, y) covers [x, x+1) x [y, y+1) and lives in memory row height-1-y.
//
// Coverage rule: a shape covers a pixel when the pixel's centre (x+0.5, y+0.5), mapped back into
// the shape's local space through the inverse of its transform, lies in the local rectangle
// [minX, maxX) x [minY, maxY). Shapes that share an edge therefore never both cover a pixel and
// never leave a gap. A transform that is singular (a zero scale) or holds an infinity or NaN draws
// nothing, as does a rectangle holding one.
//
// Colours: textured quads sample the nearest texel; the texel colour is multiplied by the tint
// and its alpha by the opacity, each product rounded (x*y/255). Blending is source-over with
// straight alpha on both sides, in integers, every division rounded to nearest:
//   w = sa*255 + da*(255-sa);  out.a = w/255;  out.c = (sc*sa*255 + dc*da*(255-sa)) / w
// which on an opaque target is out.c = (sc*sa + dc*(255-sa))/255 with out.a = 255.
// A source alpha of 0 leaves the target untouched; 255 replaces it.
//
// Clipping: always to the target, and to the intersection of the pushed clip rectangles
// (drawing coordinates; a pixel is inside when its centre is).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"

namespace eng {

class Texture;

// A rectangle of a texture drawn over a local rectangle.
struct TexturedQuad {
    const Texture* texture = nullptr;
    // Texels shown, in texture pixels with the origin at the top-left of the texture's memory.
    // It is clipped to the texture; nothing is drawn when nothing of it is left, or when the quad
    // shrinks it by more than 2^20 texels per target pixel.
    Rect source;
    // Local rectangle (y up) the source is stretched over; its top edge shows the source's top row.
    Rect quad;
    bool flipX = false;  // mirror left-right inside `quad`
    bool flipY = false;  // mirror top-bottom inside `quad`
    Color3B tint;        // multiplies the texel colour; white leaves it unchanged
    uint8_t opacity = 255;
};

class Canvas {
public:
    // A w x h target (negative sizes count as 0), every pixel (0,0,0,0).
    Canvas(int w, int h);

    int width() const { return width_; }
    int height() const { return height_; }
    // 4*width*height bytes, RGBA per pixel, rows top-down; null for a 0-sized canvas.
    uint8_t* data() {
        opaque_ = false;  // the caller may write any alpha
        return pixels_.empty() ? nullptr : reinterpret_cast<uint8_t*>(pixels_.data());
    }
    const uint8_t* data() const {
        return pixels_.empty() ? nullptr : reinterpret_cast<const uint8_t*>(pixels_.data());
    }
    size_t dataLength() const { return pixels_.size() * 4; }

    // Sets every pixel, ignoring the clip.
    void clear(Color4B c);
    // Pixel in drawing coordinates (y up); (0,0,0,0) outside.
    Color4B pixel(int x, int y) const;

    void pushClip(const Rect& rect);
    void popClip();
    // The current clip in whole pixels: [x0, x1) x [y0, y1) in drawing coordinates.
    struct PixelBox {
        int x0, y0, x1, y1;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
    };
    PixelBox clipBox() const { return clip_; }

    // A textured quad under `world` (local to drawing coordinates).
    void drawTexture(const Affine& world, const TexturedQuad& quad);
    // A solid rectangle of local space under `world`; `color` is straight alpha.
    void fillQuad(const Affine& world, const Rect& local, Color4B color);
    // A line of `width` local units centred on the segment from..to, ends cut square at the end
    // points; a zero-length segment or a width <= 0 draws nothing.
    void drawLine(const Affine& world, Vec2 from, Vec2 to, float width, Color4B color);

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;  // one word per pixel, R in the low byte
    // Every pixel is known to have alpha 255: set by an opaque clear, kept by drawing (source-over
    // onto an opaque pixel leaves it opaque), dropped when data() hands out writable pixels.
    bool opaque_ = false;
    PixelBox clip_;
    std::vector<PixelBox> clipStack_;
};

}  // namespace eng
