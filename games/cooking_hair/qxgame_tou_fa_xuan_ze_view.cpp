/*
 * Builds the style pop-up and turns a touch into a choice, an ad request or the closing of the
 * window. onRun loads the layout and opens touches after a delay through isCanTouch, which confirm
 * clears again. choose stores the picked tag in DataManager at once, so confirm has nothing left
 * to save and just closes the pop-up and reports to its parent.
 */
#include "games/cooking_hair/qxgame_tou_fa_xuan_ze_view.h"

#include "engine/action/actions.h"
#include "engine/scene/node_path.h"
#include "shell/core/data_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/reward_video_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/par_manager.h"

eng::Node* QXGAMETouFaXuanZeView::findUI(const std::string& path) const {
    // Paths start at the UI node, so onRun has to call setUINode before its first lookup.
    return eng::findNodeByPath(getUINode(), path);
}

void QXGAMETouFaXuanZeView::onRun() {
    addGrayLayer();
    SoundManager::getInstance()->playEffect(kOpenSound);
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    if (eng::Node* ok = findUI("btn_ok")) ok->setVisible(false);
    runAction(eng::Sequence::create(eng::Delay::create(kTouchDelay),
                                    eng::Call::create([this] { isCanTouch = true; })));
    RewardVideoManager* locks = RewardVideoManager::getInstance();
    if (eng::Node* bg = findUI("bg"))
        for (eng::Node* style : bg->getChildren())
            if (locks->getNodeIsLock(style)) locks->addNodeLock(style);
}

bool QXGAMETouFaXuanZeView::onTouchBegan(eng::Touch* touch) {
    if (!isCanTouch) return true;
    const eng::Vec2 at = touch->getLocation();
    if (BaseView::getIsClickNode(findUI("btn_ok"), at)) {
        confirm();
        return true;
    }
    eng::Node* bg = findUI("bg");
    if (!bg) return true;
    RewardVideoManager* locks = RewardVideoManager::getInstance();
    for (eng::Node* style : bg->getChildren()) {
        if (!BaseView::getIsClickNode(style, at)) continue;
        if (locks->getNodeIsLock(style)) {
            locks->onClickNodeLock(style, true);
            return false;
        }
        choose(style);
    }
    return true;
}

void QXGAMETouFaXuanZeView::confirm() {
    // Cleared first, so a second tap during the shrinking cannot start another removal and send
    // the callback twice.
    isCanTouch = false;
    SoundManager::getInstance()->playEffect(kOkSound);
    // The parent is fetched now and captured, so the final step does not have to ask a pop-up that
    // is being removed.
    BaseView* scene = dynamic_cast<BaseView*>(getParent());
    BaseView::removeSUINode(this, ADD_UI_SCALE, [scene] {
        if (scene) scene->callback(std::string("select_over"));
    });
}

void QXGAMETouFaXuanZeView::choose(eng::Node* style) {
    // The ring is taken off before the new one is added, so choosing the same style twice still
    // leaves one ring.
    if (eng::Node* bg = findUI("bg"))
        if (eng::Node* last = lastChoice ? bg->getChildByTag(lastChoice) : nullptr)
            last->removeChildByName(kRing);
    SoundManager::getInstance()->playClickTool();
    ParManager::getInstance()->addWanChengXiaoParticle(style, true);
    ParManager::getInstance()->addHuanRaoParticle(style);
    DataManager::getInstance()->setZhuangBanTouFaQXGAME(style->getTag());
    DataManager::getInstance()->setZhuangBanWeiBaQXGAME(style->getTag());
    lastChoice = style->getTag();
    eng::Node* ok = findUI("btn_ok");
    // A visible button means an earlier choice has already started its pulse; going on would stack
    // a second one.
    if (!ok || ok->isVisible()) return;
    ok->setVisible(true);
    EffectManager::getInstance()->playBySmallToBig(ok, 1.f, 1.f);
    ParManager::getInstance()->addChuXianParticle(ok);
    // The two factors cancel out, 1.05 x 0.952381 = 1, so the button does not grow or shrink over
    // many pulses.
    ok->runAction(eng::Sequence::create(
        eng::Delay::create(0.5f),
        eng::RepeatForever::create(eng::Sequence::create(eng::ScaleBy::create(0.5f, 1.05f),
                                                         eng::ScaleBy::create(0.5f, 0.952381f)))));
}
