/*
 * Turns one finger's drag into a scale and a rotation of the frame's parent node. beginGesture
 * keeps the starting values, and onScale and onRotation work out each result from those rather
 * than from the previous move, so rounding does not build up during a drag. It has to run first in
 * each touch; isTap reads the same start point.
 */
#include "toolkit/select_frame_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "toolkit/select_operate_manager.h"

namespace {
constexpr float kPi = 3.14159265358979f;

// |now - centre| / |start - centre| on one axis; 1 when the start distance is 0.
float axisRatio(float start, float now, float centre) {
    const float from = std::fabs(start - centre);
    return from > 0.f ? std::fabs(now - centre) / from : 1.f;
}
}  // namespace

SelectFrameView::~SelectFrameView() { SelectOperateManager::getInstance()->forget(this); }

void SelectFrameView::onRun() {
    setAnchorPoint({0.5f, 0.5f});
    eng::Sprite* sprite = eng::Sprite::create(picture_);
    const eng::Size size = sprite->getContentSize();
    setContentSize(size);
    sprite->setPosition(size.width / 2.f, size.height / 2.f);
    addChild(sprite);
}

void SelectFrameView::onExit() {
    SelectOperateManager::getInstance()->clearSelectOperate();
    BaseView::onExit();
}

// The conversion goes through the node's parent, which moving, scaling or turning the node does
// not change, so distances and angles stay comparable while the node is being edited.
eng::Vec2 SelectFrameView::toParentSpace(eng::Vec2 window) const {
    const eng::Node* node = getParent();
    const eng::Node* parent = node ? node->getParent() : nullptr;
    return parent ? parent->toNode(window) : window;
}

float SelectFrameView::getRotation(eng::Vec2 p) const {
    const eng::Node* node = getParent();
    if (!node) return 0.f;
    const eng::Vec2 at = node->getPosition();
    // A finger straight above the node gives 90 here and 270 as the result; straight below gives
    // -90 and then 90.
    float a = std::atan2(p.y - at.y, p.x - at.x) * 180.f / kPi;
    if (a > 0.f) a = 360.f - a;
    return std::fabs(a);
}

void SelectFrameView::beginGesture(const eng::Touch* touch) {
    const eng::Node* node = getParent();
    if (!node) return;
    touchStart_ = touch->getLocation();
    startScale_ = node->getScale();
    startAngle_ = getRotation(toParentSpace(touchStart_));
}

void SelectFrameView::onScale(eng::Touch* touch) {
    eng::Node* node = getParent();
    if (!node) return;
    const eng::Vec2 s0 = toParentSpace(touchStart_);
    const eng::Vec2 s = toParentSpace(touch->getLocation());
    const eng::Vec2 at = node->getPosition();
    // With the node at (100, 100), start (150, 140), now (175, 140) and start scale 1.5: rx = 75 /
    // 50 = 1.5, ry = 1, and 1.5 x 1.5 = 2.25 is limited to 2.
    const float ratio = std::max(axisRatio(s0.x, s.x, at.x), axisRatio(s0.y, s.y, at.y));
    node->setScale(std::clamp(ratio * startScale_, kMinScale, kMaxScale));
}

void SelectFrameView::onRotation(eng::Touch* touch) {
    eng::Node* node = getParent();
    if (!node) return;
    // When the finger crosses +x the angle jumps by about 360, which leaves the node looking the
    // same.
    node->setRotation(getRotation(toParentSpace(touch->getLocation())) - startAngle_);
}

bool SelectFrameView::isTap(const eng::Touch* touch) const {
    const eng::Vec2 end = touch->getLocation();
    return std::fabs(end.x - touchStart_.x) <= kTapPixels && std::fabs(end.y - touchStart_.y) <= kTapPixels;
}
