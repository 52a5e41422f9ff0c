/*
 * Shows the consent panel and turns the player's choice into a stored flag and a scene change, or
 * into a request to quit. onRun starts the growing animation, whose last step sets touchEnabled;
 * until then onTouchBegan swallows touches without acting on them. Choices act when the finger
 * goes down, as no handler for the end of a touch takes part.
 */
#include "services/yin_si_view.h"

#include "engine/action/actions.h"
#include "engine/platform/kv_store.h"
#include "engine/scene/engine.h"
#include "shell/core/navigation.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"

void YinSiView::onRun() {
    SoundManager::getInstance()->playEffect("yinsizhengce_res/tanchukuang.mp3");
    eng::Node* ui = ReaderManager::getNodeFromStudio("yinsizhengce_res/yinsi_view_heng.csb", ALIGN_CENTER,
                                                     SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    if (eng::Node* di = ui->getChildByName("di")) {
        const eng::Size win = eng::Engine::instance().windowSize();
        eng::Node* parent = di->getParent();
        // The fitted layout has its own coordinates, so the window centre is converted into the
        // parent's space before it is used as a position.
        di->setPosition(parent->toNode({win.width / 2, win.height / 2}));
        di->setScale(0.f);
        di->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1.f)),
                                            eng::Call::create([this] { touchEnabled = true; })));
    }
    Navigation::get().setTopButtonsVisible(false);
}

bool YinSiView::onTouchBegan(eng::Touch* touch) {
    if (!touchEnabled) return true;
    eng::Node* ui = getUINode();
    eng::Node* di = ui ? ui->getChildByName("di") : nullptr;
    if (!di) return true;
    const eng::Vec2 at = touch->getLocation();
    if (getIsClickNode(di->getChildByName("agree"), at)) {
        SoundManager::getInstance()->playClickToolDouDou();
        // On the disk before anything else happens: a start right after this tap skips consent.
        eng::KeyValueStore& store = eng::KeyValueStore::get();
        store.setBool("yinsi_agree", true);
        store.flush();
        SoundManager::getInstance()->playEffect("yinsizhengce_res/tanjinkuang.mp3");
        di->setVisible(false);
        // The delays add up: the authority call comes 0.2 s after the tap, the scene change at 0.5
        // s. Neither step captures this view, so the change that removes it leaves no pointer to
        // it in the lambdas.
        di->runAction(eng::Sequence::create(
            eng::Delay::create(0.2f), eng::Call::create([] { SDKManager::getInstance()->showAuthority(); }),
            eng::Delay::create(0.3f),
            eng::Call::create([] { Navigation::get().changeScene(SCENE_LOGO, false); })));
    } else if (getIsClickNode(di->getChildByName("disagree"), at)) {
        SoundManager::getInstance()->playClickToolDouDou();
        SDKManager::getInstance()->onExit();
    } else if (getIsClickNode(di->getChildByName("yinsi_lianjie"), at)) {
        SoundManager::getInstance()->playClickToolDouDou();
        SDKManager::getInstance()->onYinSiZhengCe();
    }
    return true;
}
