// ColorManager: the colouring-book fill. A tap fills the connected region of one colour of a
// sprite's picture with a new colour; black pixels (r, g and b all 0) are outlines that no fill
// crosses. Pixels are addressed as toolkit/sprite_pixels.h says.
//
// Alpha as a mark: only pixels with alpha 255 are filled; a fill paints a pixel with alpha 254,
// so that it is not visited twice; drawImageEnd() then sets every pixel with alpha 254 or more
// back to 255. Pixels with lower alpha (transparent or soft edges) are never filled.
//
// The fill (decodeDrawImage), a breadth-first flood in waves over the 4-neighbourhood: the first
// wave holds the start pixel (trunc(x), trunc(y)), then (trunc(x - 1), trunc(y)),
// (trunc(x + 1), trunc(y)), (trunc(x), trunc(y - 1)), (trunc(x), trunc(y + 1)); each entry of a wave that exists, has exactly the target colour and alpha 255 gets
// the new colour with alpha 254, and its neighbours (x - 1, y), (x + 1, y), (x, y - 1),
// (x, y + 1) join the next wave; it ends at the first empty wave. The start pixel is in the first
// wave so that a pixel without a same-coloured neighbour is painted too. A fill whose new colour
// is the target still ends (the mark stops it).
//
// The callers' frame: drawColor / drawCircleColor take the target from the pixel under the
// finger, fill, show the working image as the sprite's texture (a new texture, the sprite's size
// kept), then restore the marks (so the texture shown carries them, at alpha 254); or step pixel
// by pixel with onClickColor, drawImage and a final drawImageEnd.
//
// Life: a singleton made empty by the first getInstance(), never destroyed. It owns the working
// image and keeps a reference on the sprite until the next addColorImage, so a sprite whose
// screen has gone stays valid; a game reset (shell/core/game_reset.h) empties it.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

// One entry of the fill's work list: a pixel position in the sprite's space.
struct DRAWCOLOR {
    int x = 0;
    int y = 0;
};

class ColorManager {
public:
    // The outline colour, never filled.
    static bool isBlack(eng::Color3B c) { return c.r == 0 && c.g == 0 && c.b == 0; }

    static ColorManager* getInstance();

    // The working image becomes a fresh decode of `file` (an undecodable file gives an empty
    // image: nothing is filled) and the sprite is remembered.
    void addColorImage(eng::Sprite* sprite, const std::string& file);
    // `point` in world coordinates. When the pixel under it exists and is not black: target := its
    // colour, the fill from there, the texture, the alpha restore. Otherwise nothing.
    void drawColor(const eng::Vec2& point, eng::Color3B colour);
    // As drawColor, over five probes in this order: the point, 10 units left, up, right and down;
    // each probe on an existing, non-black pixel sets the target and fills. Then the texture and
    // the alpha restore, once.
    void drawCircleColor(const eng::Vec2& point, eng::Color3B colour);
    // The fill from `point` (sprite space) with the current target (see above).
    void decodeDrawImage(const eng::Vec2& point, eng::Color3B colour);
    // False when the pixel does not exist or is black; otherwise target := its colour, true.
    bool onClickColor(int x, int y);
    // Paints the pixel with the colour and alpha 254 when it exists, has the target colour and
    // alpha 255; answers whether it did.
    bool drawImage(int x, int y, eng::Color3B colour);
    // The alpha restore: every pixel with alpha 254 or 255 gets 255.
    void drawImageEnd();

    eng::Image* getImage() const { return image_.get(); }
    eng::Sprite* getSprite() const { return sprite_.get(); }
    eng::Color3B getTarget() const { return target_; }

private:
    ColorManager() = default;
    // The colour of an existing pixel; false when it does not exist.
    bool pixelColour(int x, int y, eng::Color3B& out) const;
    bool probe(eng::Vec2 at, eng::Color3B colour);
    void finish();

    eng::RefPtr<eng::Image> image_;
    eng::RefPtr<eng::Sprite> sprite_;
    eng::Color3B target_{0, 0, 0};
};
