// EatManager: the bite eraser. A tap makes a disc of a sprite's picture fully transparent, as if
// a piece were bitten off. Pixels are addressed as toolkit/sprite_pixels.h says.
//
//   onClick(touch, radius, sprite): addEatSprtie(sprite); the touch location in the sprite's space
//     is (px, py); every existing pixel (x, y) with x from trunc(px - radius) while
//     x <= px + radius, y likewise, and (x - px)^2 + (y - py)^2 < radius^2 gets all four bytes 0;
//     then the sprite shows a new texture of the image. A radius of 0 (or less) clears nothing;
//     a point that is not finite or lies far off the picture (a sprite scaled to 0) clears nothing.
//   addEatSprtie(sprite): remembers the sprite and makes the cached image of the file the sprite
//     was made from current (addEatImage(sprite's file name)).
//   getInitImageIcon(file): the cached image of the file; the first use decodes it and appends a
//     cache entry, kept for the run. Sprites made from one file share one image, so a bite on one
//     shows on the other at its next texture update. An undecodable file caches an empty image:
//     nothing is bitten and the sprite keeps its texture.
//   onChangeRGB(x, y): the single pixel becomes fully transparent when it exists.
//   clearDrawImage(file): every cache entry of the file decodes its file again (the bites are
//     gone; a sprite shows it at its next texture update).
//
// Life: a singleton made empty by the first getInstance(), never destroyed; it keeps a reference
// on the current sprite until the next one, so a sprite whose screen has gone stays valid. A game
// reset (shell/core/game_reset.h) empties it, cache included.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

class EatManager {
public:
    struct CacheEntry {
        std::string file;
        eng::RefPtr<eng::Image> image;
    };

    static EatManager* getInstance();

    void onClick(eng::Touch* touch, int radius, eng::Sprite* sprite);
    void addEatSprtie(eng::Sprite* sprite);
    void addEatImage(const std::string& file);
    eng::Image* getInitImageIcon(const std::string& file);
    void onChangeRGB(int x, int y);
    void clearDrawImage(const std::string& file);

    eng::Image* getImage() const { return image_; }
    eng::Sprite* getSprite() const { return sprite_.get(); }
    const std::vector<CacheEntry>& getCache() const { return cache_; }

private:
    EatManager() = default;

    eng::Image* image_ = nullptr;  // the current cache entry's image (owned by the cache)
    eng::RefPtr<eng::Sprite> sprite_;
    std::vector<CacheEntry> cache_;
};
