/*
 * Answers scale and visibility questions from live data. Nothing is cached: the window factors
 * divide the current window size by the design size, and the node queries climb getParent() to the
 * root on each call.
 */
#include "shell/core/screen_fit.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"

float ScreenFit::getScreenBigScale(float w, float h) { return std::max(getScreenFullScaleX(w), getScreenFullScaleY(h)); }

// A 960 x 640 design on a 1200 x 720 window gives 1.25 and 1.125: this picks 1.125,
// getScreenBigScale 1.25.
float ScreenFit::getScreenSmallScale(float w, float h) {
    return std::min(getScreenFullScaleX(w), getScreenFullScaleY(h));
}

float ScreenFit::getScreenFullScaleX(float w) { return eng::Engine::instance().windowSize().width / w; }

float ScreenFit::getScreenFullScaleY(float h) { return eng::Engine::instance().windowSize().height / h; }

float ScreenFit::getScreenNodeScaleX(const eng::Node* node) {
    float s = 1.f;
    for (const eng::Node* n = node; n; n = n->getParent()) s *= n->getScaleX();
    return s;
}

float ScreenFit::getScreenNodeScaleY(const eng::Node* node) {
    float s = 1.f;
    for (const eng::Node* n = node; n; n = n->getParent()) s *= n->getScaleY();
    return s;
}

bool ScreenFit::getScreenNodeVisible(const eng::Node* node) {
    if (!node) return false;
    for (const eng::Node* n = node->getParent(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}
