/*
 * Flood-fills the same-coloured region under a point in a decoded picture and shows the result on
 * a sprite. A tap is converted to sprite space, probe() samples the pixel there into target_, the
 * wave fill compares pixels with target_, and finish() uploads the image and clears the alpha
 * marks. Code that fills step by step must therefore call onClickColor before drawImage.
 */
#include "toolkit/color_manager.h"

#include <cmath>
#include <vector>

#include "shell/core/game_reset.h"
#include "toolkit/sprite_pixels.h"

ColorManager* ColorManager::getInstance() {
    static ColorManager* instance = [] {
        auto* manager = new ColorManager();
        // The reset assigns a fresh state into the same object, so pointers already handed out
        // stay valid while the image and sprite references are dropped.
        registerGameReset([manager] { *manager = ColorManager(); });
        return manager;
    }();
    return instance;
}

void ColorManager::addColorImage(eng::Sprite* sprite, const std::string& file) {
    image_ = eng::Image::create();
    image_->initWithImageFile(file);
    sprite_ = sprite;
}

bool ColorManager::pixelColour(int x, int y, eng::Color3B& out) const {
    const long long at = sprite_pixels::offset(image_.get(), x, y);
    if (at < 0) return false;
    const uint8_t* p = image_->data() + at;
    out = {p[0], p[1], p[2]};
    return true;
}

void ColorManager::drawColor(const eng::Vec2& point, eng::Color3B colour) {
    eng::Vec2 at;
    if (!sprite_pixels::toSpriteSpace(sprite_.get(), point, at)) return;
    if (!probe(at, colour)) return;
    finish();
}

void ColorManager::drawCircleColor(const eng::Vec2& point, eng::Color3B colour) {
    eng::Vec2 at;
    if (!sprite_pixels::toSpriteSpace(sprite_.get(), point, at)) return;
    const eng::Vec2 probes[] = {at, at + eng::Vec2{-10, 0}, at + eng::Vec2{0, 10}, at + eng::Vec2{10, 0},
                                at + eng::Vec2{0, -10}};
    // The marks stay until finish(), so a later probe cannot repaint a pixel that an earlier one
    // has painted.
    for (const eng::Vec2& p : probes) probe(p, colour);
    finish();
}

bool ColorManager::probe(eng::Vec2 at, eng::Color3B colour) {
    if (!onClickColor(static_cast<int>(at.x), static_cast<int>(at.y))) return false;
    decodeDrawImage(at, colour);
    return true;
}

void ColorManager::finish() {
    sprite_pixels::show(sprite_.get(), image_.get());
    drawImageEnd();
}

void ColorManager::decodeDrawImage(const eng::Vec2& point, eng::Color3B colour) {
    // Checked before the casts below, since converting NaN or an out-of-range float to int is
    // undefined.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || std::fabs(point.x) > sprite_pixels::kMaxCoordinate ||
        std::fabs(point.y) > sprite_pixels::kMaxCoordinate)
        return;
    auto trunc = [](float v) { return static_cast<int>(v); };
    const float x = point.x, y = point.y;
    // Truncation goes towards zero, so x = 0.5 gives column 0 for both x and x - 1; the duplicate
    // is harmless, as drawImage refuses a pixel already at 254.
    std::vector<DRAWCOLOR> wave = {{trunc(x), trunc(y)},     {trunc(x - 1), trunc(y)}, {trunc(x + 1), trunc(y)},
                                   {trunc(x), trunc(y - 1)}, {trunc(x), trunc(y + 1)}};
    std::vector<DRAWCOLOR> next;
    while (!wave.empty()) {
        next.clear();
        for (const DRAWCOLOR& d : wave) {
            // Neighbours are queued unchecked; those outside the image, of another colour or
            // already painted drop out here, which makes the waves run dry.
            if (!drawImage(d.x, d.y, colour)) continue;
            next.push_back({d.x - 1, d.y});
            next.push_back({d.x + 1, d.y});
            next.push_back({d.x, d.y - 1});
            next.push_back({d.x, d.y + 1});
        }
        wave.swap(next);
    }
}

bool ColorManager::onClickColor(int x, int y) {
    eng::Color3B c;
    if (!pixelColour(x, y, c) || isBlack(c)) return false;
    target_ = c;
    return true;
}

bool ColorManager::drawImage(int x, int y, eng::Color3B colour) {
    const long long at = sprite_pixels::offset(image_.get(), x, y);
    if (at < 0) return false;
    uint8_t* p = image_->data() + at;
    if (p[3] != 255 || eng::Color3B{p[0], p[1], p[2]} != target_) return false;
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = 254;
    return true;
}

void ColorManager::drawImageEnd() {
    if (!image_ || image_->empty()) return;
    uint8_t* p = image_->data();
    for (size_t i = 3; i < image_->dataLength(); i += 4)
        if (p[i] >= 254) p[i] = 255;
}
