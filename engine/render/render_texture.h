// RenderTexture: a node owning an off-screen picture that subtrees can be drawn into.
//
//   RenderTexture* rt = RenderTexture::create(1024, 680);
//   rt->beginWithClear(0, 0, 0, 0);   // or begin() to draw over what is there
//   rt->visit(layer);                  // drawn now, as the layer is at this moment
//   rt->end();
//   Image* picture = rt->newImage();   // caller owns it: picture->release() when done
//
// - create(w, h[, format, depthStencil]): w x h pixels (at least 1 each), all (0,0,0,0). The format
//   and depth/stencil values are accepted and ignored: pixels are always RGBA8888.
// - The node: anchor (0, 0), content size starting at (w, h) and settable (the picture keeps its
//   pixel size), cascading off like other nodes made in code.
// - visit(node) draws that subtree with the node's own node-to-parent transform as its world
//   transform (its parents' transforms are not applied), its displayed opacity and colour, in
//   picture pixels with the origin at the picture's bottom-left. Hidden nodes draw nothing.
// - begin()/beginWithClear(r, g, b, a) (channels 0..1, rounded to bytes) open a drawing pass and
//   end() closes it; the texture shown by the display sprite is brought up to date at end() (and
//   right away for a visit or clear made outside a pass).
// - getSprite(): the display sprite, not a child of this node but drawn when this node is drawn,
//   at this node's origin with its own position, anchor (default (0.5, 0.5)), scale, opacity,
//   colour and visibility (multiplied by this node's displayed opacity and colour when this node
//   cascades; children added to the sprite are not drawn); it enters and leaves the running scene (and is cleaned up) with this
//   node, so actions run on it. It shows the picture upright: its texture stores the bottom row
//   first (see texture.h) and the sprite is flipped vertically.
// - newImage(): a copy of the pixels, rows top-down, with one reference owned by the caller.
// - saveToFile(fullPath, keepAlpha): a ".png" path (any letter case) answers true at once and
//   queues the write for the render step of the next frame that runs (step 6), which writes the
//   pixels as they are then; the path is used unchanged; keepAlpha false writes alpha 255. Any
//   other extension is logged and answers false; a failed write is logged in the render step.
#pragma once

#include <string>

#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace eng {

class Image;

class RenderTexture : public Node {
public:
    enum class PixelFormat { RGBA8888, RGB888, RGBA4444, RGB565, A8 };

    static RenderTexture* create(int w, int h);
    static RenderTexture* create(int w, int h, PixelFormat format, unsigned depthStencilFormat = 0);

    RenderTexture(int w, int h);
    ~RenderTexture() override;

    int pixelsWide() const { return canvas_.width(); }
    int pixelsHigh() const { return canvas_.height(); }

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void visit(Node* node);
    void end();

    Image* newImage() const;
    Sprite* getSprite() const { return sprite_.get(); }
    bool saveToFile(const std::string& fullPath, bool keepAlpha = true);

    // The picture being drawn (drawing coordinates y-up; memory rows top-down).
    const Canvas& canvas() const { return canvas_; }

    void draw(Canvas& canvas, const DrawState& state) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    void syncTexture();

    Canvas canvas_;
    RefPtr<Texture> texture_;
    RefPtr<Sprite> sprite_;
    bool inPass_ = false;
};

}  // namespace eng
