/*
 * Starts short tweens on the nodes handed in and returns without waiting, so the running state
 * lives in the engine's actions and not in this class. Operations on a node first pass it through
 * refuseNull, which logs and ends the call. The tool's entrance and exit share offSideX, rocking
 * and shaking come from small action factories, and the two full-window pictures share
 * addWindowCover and remove themselves at the end of their sequence. Some operations stop the
 * node's running actions first and others add to them, so effects started on one node can overlap.
 */
#include "toolkit/effect_manager.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "shell/core/effect_layer.h"
#include "shell/core/sound_manager.h"
#include "toolkit/par_manager.h"

namespace {

constexpr float kDesignHalfWidth = 512.f;
constexpr float kDesignWidth = 1024.f;
constexpr float kRock = 15.f;

// Answers true when the caller has to give up, so it is used as the condition of an early return.
// The text in what only names the operation in the log.
bool refuseNull(const eng::Node* node, const char* what) {
    if (node) return false;
    eng::log("EffectManager::%s without a node: no effect", what);
    return true;
}

// The x a tool starts from or leaves to: 1024 out on its nearer side (512 counts as right).
float offSideX(float x) { return x >= kDesignHalfWidth ? x + kDesignWidth : x - kDesignWidth; }

// Both angles are absolute, so a rotation the node had before is not kept. The first half second
// leads from the current angle to -15, and each later swing covers 30 degrees.
eng::Action* rockForever() {
    return eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(0.5f, -kRock), eng::RotateTo::create(0.5f, kRock)));
}

// The moves add up to 8 - 16 + 8 = 0, so each round of 0.1 s ends where it began and the node is
// back in place after 0.3 s. Being relative, they need no stored start position, but stopping them
// midway leaves the node displaced.
eng::Action* sideShake() {
    return eng::Repeat::create(
        eng::Sequence::create(eng::MoveBy::create(0.025f, {8.f, 0.f}), eng::MoveBy::create(0.05f, {-16.f, 0.f}),
                              eng::MoveBy::create(0.025f, {8.f, 0.f})),
        3);
}

// A picture on EffectLayer at z 200, centred on the window and stretched over it.
eng::Sprite* addWindowCover(const char* picture, uint8_t opacity) {
    const eng::Size win = eng::Engine::instance().windowSize();
    eng::Sprite* cover = eng::Sprite::create(picture);
    EffectLayer::getInstance()->addChild(cover, EffectManager::kOverlayZ);
    cover->setPosition(win.width / 2, win.height / 2);
    const eng::Size size = cover->getContentSize();
    // The test keeps a picture without size from causing a division by zero. The axes are scaled
    // apart, so proportions give way to full cover: a 512 x 512 picture in a 1024 x 768 window is
    // scaled by 2 and 1.5.
    if (size.width > 0 && size.height > 0) cover->setScale(win.width / size.width, win.height / size.height);
    cover->setOpacity(opacity);
    return cover;
}

// A position is measured in the parent's space, so the parent has to convert it, not the node
// itself. Without a parent the position is taken as a world point already.
eng::Vec2 parentToWorld(const eng::Node* node, eng::Vec2 p) {
    const eng::Node* parent = node->getParent();
    return parent ? parent->toWorld(p) : p;
}

}  // namespace

EffectManager* EffectManager::getInstance() {
    static EffectManager instance;
    return &instance;
}

void EffectManager::playBySmallToBig(eng::Node* node, float scaleX, float scaleY) {
    if (refuseNull(node, "playBySmallToBig")) return;
    // The scale drops to 0 before the action starts, so the node is not drawn at its old size
    // first. The back-out ease then overshoots the target a little before it settles.
    node->setScale(0.f);
    node->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, scaleX, scaleY)));
}

void EffectManager::playByBigToSmall(eng::Node* node, float scaleX, float scaleY) {
    if (refuseNull(node, "playByBigToSmall")) return;
    // Sets a defined starting size even if an earlier tween left another one. The back-in ease
    // swells slightly above it before shrinking.
    node->setScale(scaleX, scaleY);
    node->runAction(eng::EaseBackIn::create(eng::ScaleTo::create(0.5f, 0.f)));
}

void EffectManager::playToFlatToInit(eng::Node* node, float scaleX, float scaleY) {
    if (refuseNull(node, "playToFlatToInit")) return;
    // A scale tween still running would write the same scale as this one, so it has to end first.
    // The stop also ends moves, turns and fades on the node. For (2, 1) the steps are (2.2, 0.7),
    // (1.8, 1.1) and (2, 1).
    node->stopAllActions();
    node->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f * scaleX, 0.7f * scaleY),
                                          eng::ScaleTo::create(0.1f, 0.9f * scaleX, 1.1f * scaleY),
                                          eng::ScaleTo::create(0.1f, scaleX, scaleY)));
}

void EffectManager::addToolEffect(eng::Node* node) {
    if (refuseNull(node, "addToolEffect")) return;
    SoundManager::getInstance()->playEffect("daojuchuxian.mp3");
    // The node must already stand at its final place when this is called, because the position
    // read here is the target of the flight. It has to be read before the x is changed: a home x
    // of 700 starts from 1724, one of 300 from -724.
    const eng::Vec2 home = node->getPosition();
    node->setVisible(true);
    node->setPositionX(offSideX(home.x));
    node->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::MoveTo::create(0.8f, home)), rockForever()));
}

void EffectManager::shakeNode(eng::Node* node) {
    if (refuseNull(node, "shakeNode")) return;
    SoundManager::getInstance()->playTimeEffect("unuse.mp3", 0.3f);
    node->runAction(sideShake());
    eng::Node* parent = node->getParent();
    if (!parent) return;
    // The return ends the search at the first match in child order, so one call starts at most two
    // shakes however many siblings carry the tag.
    for (eng::Node* sibling : parent->getChildren()) {
        if (sibling->getTag() == node->getTag()) {
            sibling->runAction(sideShake());
            return;
        }
    }
}

void EffectManager::playShanShuo(eng::Node* node) {
    // Visibility doubles as the mark that the flicker is running: a second call ends here instead
    // of stacking another endless fade. The node therefore has to be hidden before the effect can
    // be started.
    if (refuseNull(node, "playShanShuo") || node->isVisible()) return;
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(0.75f, 200), eng::FadeTo::create(0.75f, 100))));
}

void EffectManager::addPrintScreen() {
    SoundManager::getInstance()->playEffect("printscreen/xiangji.mp3");
    eng::Sprite* flash = addWindowCover("printscreen/effect.png", 100);
    // The two flashes take 4 x 0.05 = 0.2 s. RemoveSelf stands last because it takes the picture
    // off the layer.
    flash->runAction(eng::Sequence::create(eng::FadeTo::create(0.05f, 255), eng::FadeTo::create(0.05f, 100),
                                           eng::FadeTo::create(0.05f, 255), eng::FadeTo::create(0.05f, 100),
                                           eng::RemoveSelf::create()));
}

void EffectManager::playShake(eng::Node* node) {
    if (refuseNull(node, "playShake")) return;
    node->runAction(rockForever());
}

void EffectManager::playJump(eng::Node* node) {
    if (refuseNull(node, "playJump")) return;
    // The position is read once, at the call, so every jump lands there even if the node is moved
    // later.
    node->runAction(eng::RepeatForever::create(eng::JumpTo::create(0.5f, node->getPosition(), 50.f, 1)));
}

void EffectManager::removeToolEffect(eng::Node* node) {
    if (refuseNull(node, "removeToolEffect")) return;
    const eng::Vec2 at = node->getPosition();
    // The side is judged from the current x: 600 leaves to 1624, 400 to -624. Hiding comes after
    // the move so that the exit is seen. The node stays in its parent at the outside point, so its
    // position must be set again before addToolEffect, which would take that point as home.
    node->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::MoveTo::create(1.f, {offSideX(at.x), at.y})),
                                          eng::Hide::create()));
}

void EffectManager::addDuiGou(eng::Node* node) {
    if (refuseNull(node, "addDuiGou")) return;
    eng::Sprite* tick = eng::Sprite::create("duigou.png");
    tick->setName("duigou");
    node->addChild(tick);
    // With the anchor at the bottom centre, the squash and stretch change the tick's height while
    // its foot stays on the node's lower edge.
    tick->setAnchorPoint({0.5f, 0.f});
    tick->setPosition(node->getContentSize().width / 2, 0.f);
    playToFlatToInit(tick, 1.f, 1.f);
    ParManager::getInstance()->addWanChengXiaoParticle(node, false);
}

void EffectManager::addZhuanChang() {
    eng::Sprite* black = addWindowCover("hei.png", 0);
    // The cover holds opacity 255 from 0.5 s to 1.5 s after the call and is removed after 2 s in
    // all.
    black->runAction(eng::Sequence::create(eng::FadeTo::create(0.5f, 255), eng::Delay::create(1.f),
                                           eng::FadeTo::create(0.5f, 0), eng::RemoveSelf::create()));
}

void EffectManager::addZhaYan(eng::Node* node) {
    if (refuseNull(node, "addZhaYan")) return;
    // The number is drawn once, outside the repeated action, so a node keeps its own rhythm while
    // several nodes can differ. A remainder of 2 gives 1.7 s hidden.
    const int r = eng::Random::get().next();
    const float shut = 1.5f + static_cast<float>(r % 3) / 10.f;
    node->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Hide::create(), eng::Delay::create(shut), eng::Show::create(), eng::Delay::create(0.1f))));
}

void EffectManager::addPinTu(eng::Node* node) {
    if (refuseNull(node, "addPinTu")) return;
    // The two quarter-steps of the turn, 0.3 s each, last as long as the 0.6 s shrink, so both
    // halves of the Spawn end together, 1.3 s after the call.
    node->runAction(eng::Sequence::create(
        eng::ScaleTo::create(0.5f, 1.2f), eng::Delay::create(0.2f),
        eng::Spawn::create(eng::ScaleTo::create(0.6f, 1.f),
                           eng::Sequence::create(eng::RotateTo::create(0.3f, 180.f), eng::RotateTo::create(0.3f, 360.f)))));
}

void EffectManager::addToBigUI(eng::Node* node) {
    if (refuseNull(node, "addToBigUI")) return;
    // Ends a removeToBigUI that may still be shrinking the node, which would pull the scale to 0
    // while this tween raises it.
    node->stopAllActions();
    node->setVisible(true);
    node->setScale(0.f);
    node->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.f)));
}

void EffectManager::removeToBigUI(eng::Node* node) {
    if (refuseNull(node, "removeToBigUI")) return;
    node->stopAllActions();
    // Starts from the scale the node has now, so a panel closed while still opening shrinks from
    // there. It stays in its parent, visible at scale 0.
    node->runAction(eng::EaseBackIn::create(eng::ScaleTo::create(0.5f, 0.f)));
}

eng::Sprite* EffectManager::getNewSprite(eng::Sprite* sprite) {
    if (refuseNull(sprite, "getNewSprite")) return nullptr;
    // A source without a texture yields a sprite created without one. Only texture, position and
    // scales are carried over; rotation, opacity and anchor are not copied.
    eng::Sprite* copy = sprite->getTexture() ? eng::Sprite::createWithTexture(sprite->getTexture()) : eng::Sprite::create();
    if (eng::Node* parent = sprite->getParent()) parent->addChild(copy);
    copy->setPosition(sprite->getPosition());
    copy->setScale(sprite->getScaleX(), sprite->getScaleY());
    return copy;
}

eng::Vec2 EffectManager::getNodeVec2(eng::Node* a, eng::Node* b) {
    if (refuseNull(a, "getNodeVec2") || refuseNull(b, "getNodeVec2")) return {};
    // With plain offsets, b at (10, 20) in a parent at (100, 0) has the world point (110, 20); for
    // a parent of a at (50, 0) the answer is (60, 20).
    const eng::Vec2 world = parentToWorld(b, b->getPosition());
    const eng::Node* parent = a->getParent();
    return parent ? parent->toNode(world) : world;
}
