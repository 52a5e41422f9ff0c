#include "games/care/care_scene_view.h"

#include "engine/action/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/node_path.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "games/care/care_tool_bar_view.h"
#include "shell/core/language_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/dui_hua_help.h"
#include "toolkit/effect_manager.h"
#include "toolkit/par_manager.h"

eng::Node* CareSceneView::findUI(const std::string& path) const {
    return eng::findNodeByPath(getUINode(), path);
}

void CareSceneView::loadCareLayouts(const std::string& background, const std::string& ui) {
    eng::Node* bg = ReaderManager::getNodeFromStudio(background, ALIGN_BOTTOM_CENTER, SCALE_COVER, 1024, 680);
    setUIBgNode(bg);
    addChild(bg, -2);
    eng::Node* root = ReaderManager::getNodeFromStudio(ui, ALIGN_BOTTOM_CENTER, SCALE_FIT, 1024, 680);
    setUINode(root);
    addChild(root);
}

void CareSceneView::addToolBar(CareToolBarView* bar) {
    if (!bar) return;
    toolBar_ = bar;
    addChild(bar);
    bar->setVisible(false);
}

void CareSceneView::hideDialogs() {
    if (eng::Node* root = findUI(kDialogRoot))
        for (eng::Node* group : root->getChildren()) group->setVisible(false);
}

void CareSceneView::scheduleDialog(int tag, float delay) {
    runAction(eng::Sequence::create(eng::Delay::create(delay), eng::Call::create([this, tag] { showDialog(tag); })));
}

void CareSceneView::showDialog(int tag) {
    eng::Node* root = findUI(kDialogRoot);
    if (!root) return;
    for (eng::Node* group : root->getChildren()) {
        if (group->getName() == kSkipSprite) continue;
        for (eng::Node* child : group->getChildren()) {
            if (child->getTag() != tag) {
                if (child->getName() == "text") child->setVisible(false);
                continue;
            }
            group->setVisible(true);
            const std::string key = std::to_string(root->getTag()) + "_" + std::to_string(child->getTag());
            if (auto* text = dynamic_cast<eng::Text*>(child)) text->setString(LanguageManager::getInstance()->getInfo(key));
            EffectManager::getInstance()->playBySmallToBig(group, 1.f, 1.f);
            SoundManager::getInstance()->playEffect(kBubbleOpenSound);
            child->setOpacity(254);
            child->setVisible(true);
            DuiHuaHelp::getInstance()->onRun(child, true);
        }
    }
}

bool CareSceneView::closeDialog(eng::Touch* touch) {
    eng::Node* root = findUI(kDialogRoot);
    if (!root) return false;
    eng::Node* skip = root->getChildByName(kSkipSprite);
    const eng::Vec2 at = touch->getLocation();
    auto onSkip = [&] { return skip && skip->getOpacity() == 255 && BaseView::getIsClickNode(skip, at); };
    for (eng::Node* group : root->getChildren()) {
        if (!group->isVisible() || group == skip) continue;
        for (eng::Node* text : group->getChildren()) {
            if (!text->isVisible()) continue;
            const bool typedOut = text->getOpacity() == 255;
            const bool skipped = onSkip();
            if (!typedOut && !skipped) continue;
            if (skipped) eng::Engine::instance().runningScene()->stopActionByTag(kTypingTag);
            if (skip) {
                skip->stopAllActions();
                skip->setOpacity(254);
                skip->runAction(eng::ScaleTo::create(0.25f, 0.f));
            }
            text->setOpacity(254);
            EffectManager::getInstance()->playByBigToSmall(group, 1.f, 1.f);
            SoundManager::getInstance()->playEffect(kBubbleCloseSound);
            const int tag = text->getTag();
            group->runAction(eng::Sequence::create(eng::Delay::create(0.5f),
                                                   eng::Call::create([this, tag] { onDialogClosed(tag); })));
            return true;
        }
    }
    return false;
}

bool CareSceneView::onTouchBegan(eng::Touch* touch) {
    return closeDialog(touch);
}

void CareSceneView::onTouchMoved(eng::Touch* touch) {
    if (getDropNode() && getDropingView() && getDropingView()->isVisible()) onDropMove(touch);
}

void CareSceneView::onTouchEnded(eng::Touch* touch) {
    if (getDropNode()) onDropEnd(touch);
}

void CareSceneView::startEyeBlink() {
    eng::Node* eye = findUI("ma/st/yanjing");
    if (!eye) return;
    eye->setVisible(true);
    eye->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::Delay::create(2.f), eng::Hide::create(),
                                                                    eng::Delay::create(0.2f), eng::Show::create())));
}

eng::Node* CareSceneView::playFinale() {
    eng::Node* finale =
        ReaderManager::getActionNodeFromStudio(kFinaleLayout, ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH, false, 1024, 680);
    addChild(finale, -1);
    ParManager::getInstance()->addTongGuanPar(1.f, true);
    return finale;
}
