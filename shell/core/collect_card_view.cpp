/*
 * Shows a won card over a dimmed screen, then flies it to the top buttons and removes the view.
 * One sequence on the view drives the timing, from the build through flyAway() to the removal. The
 * card picture and its particle come from addCollectCard(), which needs the UI node built by
 * onRun(); flyAway() later finds both by name.
 */
#include "shell/core/collect_card_view.h"

#include "engine/action/actions.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "shell/core/collection_view.h"
#include "shell/core/navigation.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"

namespace {

// Forever: to 180 degrees, to 360 degrees (each in `half` seconds), back to 0.
eng::Action* spinForever(eng::Node* node, float half) {
    // RotateTo works with absolute angles, so the reset to 0 lets each lap begin from the same
    // angle as the first. The callback captures the raw node, so the action should run on that
    // same node.
    return eng::RepeatForever::create(eng::Sequence::create(eng::RotateTo::create(half, 180.f),
                                                            eng::RotateTo::create(half, 360.f),
                                                            eng::Call::create([node] { node->setRotation(0.f); })));
}

}  // namespace

void CollectCardView::onRun() {
    addGrayLayer();
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    SoundManager::getInstance()->playEffect("hecai.mp3");
    if (eng::Node* light = ui->getChildByName("guang")) light->runAction(spinForever(light, 1.f));
    // The second delay matches the 1 s flight in flyAway(), so a change to one needs the same
    // change in the other. The looping sound is stopped before the view removes itself, since this
    // sequence is what ends it.
    runAction(eng::Sequence::create(eng::Delay::create(4.f), eng::Call::create([this] { flyAway(); }),
                                    eng::Delay::create(1.f), eng::Call::create([this] {
                                        SoundManager::getInstance()->stopLoopEffect(kLoopSound);
                                        removeFromParent();
                                    })));
}

void CollectCardView::flyAway() {
    eng::Node* ui = getUINode();
    if (eng::Node* light = ui->getChildByName("guang")) light->setVisible(false);
    SoundManager::getInstance()->playLoopEffect(kLoopSound);
    const eng::Vec2 target = Navigation::get().getCardTarget();
    auto flyTo = [target](eng::Node* node) {
        const eng::Vec2 to = node->getParent() ? node->getParent()->toNode(target) : target;
        return eng::Spawn::create(eng::MoveTo::create(1.f, to), eng::ScaleTo::create(1.f, 0.1f));
    };
    if (eng::Node* core = ui->getChildByName("core")) {
        // This ends the pulse from addCollectCard(), which would otherwise keep setting the scale
        // while the flight shrinks the card. The spin and the flight can run together because one
        // changes rotation and the other position and scale.
        core->stopAllActions();
        core->runAction(spinForever(core, 0.25f));
        core->runAction(flyTo(core));
    }
    if (eng::Node* particle = ui->getChildByName("particle")) particle->runAction(flyTo(particle));
}

void CollectCardView::addCollectCard(int id) {
    eng::Node* core = getUINode() ? getUINode()->getChildByName("core") : nullptr;
    if (!core) return;
    core->removeAllChildren();
    core->addChild(eng::Sprite::create(CollectionView::cardPicture(id)));
    // Both pulse targets come from this one reading, so the size does not drift: a scale of 0.8
    // swings between 0.88 and 0.72.
    const float sx = core->getScaleX(), sy = core->getScaleY();
    core->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.1f * sx, 1.1f * sy),
                                                                     eng::ScaleTo::create(0.5f, 0.9f * sx, 0.9f * sy))));
    eng::ParticleSystem* particle = eng::ParticleSystem::create("collect/gensui.plist");
    particle->setName("particle");
    particle->setPosition(core->getPosition());
    // The particle is a sibling of the card, not its child, so it does not inherit the card's
    // pulse or spin, and flyAway() can find it directly under the UI node.
    if (core->getParent()) core->getParent()->addChild(particle);
}
