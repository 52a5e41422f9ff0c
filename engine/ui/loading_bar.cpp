/*
 * Shows the left part of a picture in proportion to a percentage. Loading sets the texture and the
 * node's size, setPercent keeps the value within 0 to 100, and draw crops both to the same
 * fraction.
 */
#include "engine/ui/loading_bar.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"

namespace eng {

LoadingBar* LoadingBar::create(const std::string& picture, float percent) {
    LoadingBar* bar = make<LoadingBar>();
    bar->loadTexture(picture);
    bar->setPercent(percent);
    return bar;
}

LoadingBar::LoadingBar() { setCascadeEnabled(true); }
LoadingBar::~LoadingBar() = default;

void LoadingBar::setPercent(float percent) {
    // NaN would pass both comparisons below unchanged.
    if (std::isnan(percent)) percent = 0.f;
    percent_ = percent < 0.f ? 0.f : (percent > 100.f ? 100.f : percent);
}

void LoadingBar::loadTexture(const std::string& picture) {
    picture_ = picture;
    texture_ = picture.empty() ? nullptr : TextureCache::instance().get(picture);
    // Replaces any content size set earlier, so resize the bar after loading.
    setContentSize(texture_ ? texture_->getContentSize() : Size());
}

void LoadingBar::draw(Canvas& canvas, const DrawState& state) {
    if (!texture_ || percent_ <= 0.f) return;
    const float part = percent_ / 100.f;
    const Size box = getContentSize();
    TexturedQuad q;
    q.texture = texture_.get();
    // Cropping source and quad alike avoids squeezing: at 25 percent, a 400-pixel texture on a bar
    // 200 wide shows 100 pixels across 50 units.
    q.source = Rect(0.f, 0.f, static_cast<float>(texture_->width()) * part, static_cast<float>(texture_->height()));
    q.quad = Rect(0.f, 0.f, box.width * part, box.height);
    q.tint = state.color;
    q.opacity = state.opacity;
    canvas.drawTexture(state.world, q);
}

}  // namespace eng
