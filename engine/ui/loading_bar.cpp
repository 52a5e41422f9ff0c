#include "engine/ui/loading_bar.h"

#include <cmath>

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
    if (std::isnan(percent)) percent = 0.f;
    percent_ = percent < 0.f ? 0.f : (percent > 100.f ? 100.f : percent);
}

void LoadingBar::loadTexture(const std::string& picture) { picture_ = picture; }

void LoadingBar::draw(Canvas& canvas, const DrawState& state) {
    (void)canvas;
    (void)state;
}

}  // namespace eng
