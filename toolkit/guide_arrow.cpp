/*
 * Builds a hint arrow as two nodes: an outer one that carries place, rotation, scale and fade, and
 * an inner picture that only bobs. FadeToRemove() acts on the outer node and takes the picture
 * with it.
 */
#include "toolkit/guide_arrow.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "shell/core/effect_layer.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"

namespace {

constexpr float kBobSeconds = 0.5f;
constexpr float kBobHeight = 20.f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

GuideArrow* GuideArrow::initWithRotation(float angle, eng::Node* target) {
    if (!target) {
        eng::log("GuideArrow::initWithRotation: no target: no arrow");
        return nullptr;
    }
    SoundManager::getInstance()->playEffect(kSound);
    GuideArrow* arrow = eng::make<GuideArrow>();
    eng::Sprite* picture = eng::Sprite::create(kPicture);
    picture->setAnchorPoint({0.5f, 0.f});
    // The bob runs in the arrow's own space, so it follows the arrow's rotation and scale: at 90
    // degrees it goes sideways. The two moves cancel out, so the picture does not drift.
    picture->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::MoveBy::create(kBobSeconds, {0.f, kBobHeight}), eng::MoveBy::create(kBobSeconds, {0.f, -kBobHeight}))));
    arrow->addChild(picture);
    arrow->setRotation(angle);
    arrow->setScale(ScreenFit::getScreenSmallScale(1024, 680));
    EffectLayer* layer = EffectLayer::getInstance();
    layer->addChild(arrow);
    const eng::Node* parent = target->getParent();
    // A position is given in the parent's space; without a parent it already counts as world.
    const eng::Vec2 world = parent ? parent->toWorld(target->getPosition()) : target->getPosition();
    arrow->setPosition(layer->toNode(world));
    arrow->setName(kName);
    // The constructor's cascade setting carries this opacity to the picture, so both fade
    // together.
    arrow->setOpacity(0);
    arrow->runAction(eng::FadeIn::create(kFadeSeconds));
    return arrow;
}

void GuideArrow::FadeToRemove() {
    runAction(eng::Sequence::create(eng::FadeTo::create(kFadeSeconds, 0), eng::RemoveSelf::create()));
}
