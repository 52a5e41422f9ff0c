/*
 * Erases discs from decoded pictures held in a cache keyed by file name. onClick makes the
 * sprite's picture current, clears the pixels inside the radius through onChangeRGB and then
 * updates the sprite. The current image is a plain pointer into the cache, so the cache entry must
 * outlive its use.
 */
#include "toolkit/eat_manager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "shell/core/game_reset.h"
#include "toolkit/sprite_pixels.h"

EatManager* EatManager::getInstance() {
    static EatManager* instance = [] {
        auto* manager = new EatManager();
        // Assigning an empty object clears the cache and the pointer into it together, while the
        // instance keeps its address.
        registerGameReset([manager] { *manager = EatManager(); });
        return manager;
    }();
    return instance;
}

void EatManager::onClick(eng::Touch* touch, int radius, eng::Sprite* sprite) {
    if (!touch || !sprite) return;
    addEatSprtie(sprite);
    eng::Vec2 p;
    if (image_ && radius > 0 && sprite_pixels::toSpriteSpace(sprite, touch->getLocation(), p) &&
        static_cast<float>(radius) <= sprite_pixels::kMaxCoordinate) {
        const float r = static_cast<float>(radius);
        // The Part's ranges clipped to the pixels that exist (x in [0, w), y in [1, h]): the same
        // pixels, without walking a huge empty square.
        const int x0 = std::max(0, static_cast<int>(p.x - r));
        const int x1 = std::min(image_->width() - 1, static_cast<int>(std::floor(p.x + r)));
        // Rows count from 1: with p.y 2, radius 5 and height 100, y runs from 1 to 7.
        const int y0 = std::max(1, static_cast<int>(p.y - r));
        const int y1 = std::min(image_->height(), static_cast<int>(std::floor(p.y + r)));
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) {
                const float dx = static_cast<float>(x) - p.x, dy = static_cast<float>(y) - p.y;
                // The comparison is strict: at radius 5 a pixel offset by (3, 4) gives 25 and
                // stays.
                if (dx * dx + dy * dy < r * r) onChangeRGB(x, y);
            }
        }
    }
    sprite_pixels::show(sprite, image_);
}

void EatManager::addEatSprtie(eng::Sprite* sprite) {
    sprite_ = sprite;
    if (sprite) addEatImage(sprite->fileName());
}

void EatManager::addEatImage(const std::string& file) { image_ = getInitImageIcon(file); }

eng::Image* EatManager::getInitImageIcon(const std::string& file) {
    for (const CacheEntry& e : cache_)
        if (e.file == file) return e.image.get();
    eng::RefPtr<eng::Image> image = eng::Image::create();
    image->initWithImageFile(file);
    // The cache shares ownership, so the returned pointer stays valid after the local reference
    // ends, even when the vector grows.
    cache_.push_back({file, image});
    return image.get();
}

void EatManager::onChangeRGB(int x, int y) {
    const long long at = sprite_pixels::offset(image_, x, y);
    if (at >= 0) std::memset(image_->data() + at, 0, 4);
}

void EatManager::clearDrawImage(const std::string& file) {
    // Decoding into the same image object keeps the current image pointer valid.
    for (CacheEntry& e : cache_)
        if (e.file == file) e.image->initWithImageFile(file);
}
