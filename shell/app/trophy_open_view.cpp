/*
 * Celebrates a newly won trophy and then moves on to the trophy scene. onRun loads the layout,
 * onJiangBei picks out the new trophy and animates it, and a timer on the view makes the switch
 * after kLeadSeconds. The number of the new trophy comes from TrophyManager and is set back to 0
 * as soon as it has been used.
 */
#include "shell/app/trophy_open_view.h"

#include "engine/action/actions.h"
#include "engine/fx/particle_system.h"
#include "shell/app/screen_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "shell/core/trophy_manager.h"

void TrophyOpenView::onRun() {
    addGrayLayer();
    eng::Node* ui = ReaderManager::getNodeFromStudio("6_open.csb", ALIGN_CENTER, SCALE_FIT, 1024, 680);
    if (ui) {
        setUINode(ui);
        addChild(ui);
    }
    // Must run before the reset on the next line, because it reads the number that the reset wipes
    // out.
    onJiangBei();
    TrophyManager::getInstance()->setNewOpenTrophy(0);

    if (eng::Node* light = ui ? ui->getChildByName("guang") : nullptr) {
        // The light turns from the start but stays hidden until the trophy has finished popping
        // in.
        light->setVisible(false);
        light->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::RotateTo::create(1.f, 180.f), eng::RotateTo::create(1.f, 360.f),
                                  eng::Call::create([light] { light->setRotation(0.f); }))));
    }
    runAction(eng::Sequence::create(eng::Delay::create(kLeadSeconds), eng::Call::create([this] {
                                        // removeFromParent can release the view while its own
                                        // action is running; self holds it until the step is done.
                                        eng::RefPtr<TrophyOpenView> self(this);
                                        ScreenManager::getInstance()->changeScene(SCENE_TROPHY, false);
                                        removeFromParent(true);
                                    })));
    SoundManager::getInstance()->playEffect("hecai.mp3");
}

void TrophyOpenView::onJiangBei() {
    eng::Node* ui = getUINode();
    if (!ui) return;
    const int newest = TrophyManager::getInstance()->getNewOpenTrophy();
    for (eng::Node* trophy : ui->getChildren()) {
        if (trophy->getName() != "jiangbei") continue;
        // Trophies are matched by tag, so the layout tags must equal the numbers TrophyManager
        // gives out.
        if (trophy->getTag() != newest) {
            trophy->setVisible(false);
            continue;
        }
        trophy->setVisible(true);
        SoundManager::getInstance()->playEffect("lingling.mp3");
        eng::ParticleSystem* stars = eng::ParticleSystem::create("particle/wancheng/particle_xingxing.plist");
        stars->setPosition(trophy->getPosition());
        ui->addChild(stars);
        trophy->setScale(0.f);
        // The trophy grows from 0 to full size in 0.5 s, slightly overshooting; after that the
        // light appears and the trophy swings between 1.2 and 0.8, half a second each way, until
        // the view goes.
        trophy->runAction(eng::Sequence::create(
            eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.f)), eng::Call::create([ui, trophy] {
                if (eng::Node* light = ui->getChildByName("guang")) light->setVisible(true);
                trophy->runAction(eng::RepeatForever::create(
                    eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.2f)),
                                          eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 0.8f)))));
            })));
    }
}
