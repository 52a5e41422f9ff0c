/*
 * Turns touches on the strip into tool drags and slides the bar in and out around them. A touch is
 * matched against the tools, the hooks onToolPicked(), onToolMoved() and onToolReleased() let a
 * derived bar do the work of its step, and DropView carries the copy. Slides, page turns and check
 * marks run as timed actions, so the flags step, busy, canShow and touchEnabled decide what a
 * later touch or call may still do.
 */
#include "games/care/care_tool_bar_view.h"

#include <vector>

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/node_path.h"
#include "games/care/care_scene_view.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/par_manager.h"
#include "toolkit/tool_strip.h"

namespace {

eng::Action* easeOut4(eng::Action* a) {
    return eng::EaseOut::create(a, 4.f);
}

}  // namespace

CareSceneView* CareToolBarView::getSceneView() const {
    // Null while the bar has no parent or the parent is of another class; findScene() passes that
    // null on to its caller.
    return dynamic_cast<CareSceneView*>(getParent());
}

BaseView* CareToolBarView::getSceneBase() const {
    return dynamic_cast<BaseView*>(getParent());
}

eng::Node* CareToolBarView::findScene(const std::string& path) const {
    CareSceneView* scene = getSceneView();
    return scene ? scene->findUI(path) : nullptr;
}

eng::Node* CareToolBarView::findBar(const std::string& path) const {
    return eng::findNodeByPath(getUINode(), path);
}

std::vector<eng::Node*> CareToolBarView::getTools() const {
    return ToolStrip::tools(findBar("tool"));
}

eng::Node* CareToolBarView::getTool(const std::string& name) const {
    return ToolStrip::tool(findBar("tool"), name);
}

bool CareToolBarView::onTouchBegan(eng::Touch* touch) {
    if (!touchEnabled || busy) return false;
    setClickNode(nullptr);
    const eng::Vec2 at = touch->getLocation();
    for (eng::Node* tool : getTools()) {
        if (!BaseView::getIsClickNode(tool, at)) continue;
        // The scan does not stop at a hit, so among overlapping tools a later allowed one replaces
        // an earlier one, and a refused one overrules both. With the default rule and step 2, a
        // touch on tools tagged 2 and 3 shakes 3 and picks nothing.
        if (isToolAllowed(tool->getTag())) {
            setClickNode(tool);
        } else {
            EffectManager::getInstance()->shakeNode(tool);
            return false;
        }
    }
    if (!getClickNode()) return false;
    return onToolPicked(touch, getClickNode());
}

bool CareToolBarView::copyVisible() const {
    return getDropingView() && getDropingView()->isVisible();
}

void CareToolBarView::onTouchMoved(eng::Touch* touch) {
    if (!moveEnabled || !getDropNode() || !copyVisible()) return;
    onToolMoved(touch);
    onDropMove(touch);
}

void CareToolBarView::onTouchEnded(eng::Touch* touch) {
    if (!getDropNode()) return;
    // A pick through pickRow() may have called HideUI(), which clears canShow; without setting it
    // here showUI() would return at once.
    canShow = true;
    // busy is read before the release hook runs, so a step that sets it in onToolReleased() does
    // not hold back this return of the bar.
    if (!busy) showUI();
    onToolReleased(touch);
    onDropEnd(touch);
}

void CareToolBarView::showUI() {
    if (!canShow) return;
    setVisible(true);
    const float delay = slides_.showDelay;
    if (eng::Node* strip = findBar("tool")) {
        SoundManager::getInstance()->playAddTool();
        strip->setPositionY(ToolStrip::kDownY);
        ToolStrip::slide(strip, delay, 0.3f, 0.f, nullptr);
    }
    if (eng::Node* bg = findBar("bg")) {
        bg->stopAllActions();
        bg->setPosition(slides_.showBgFrom);
        bg->runAction(eng::Sequence::create(eng::Delay::create(delay),
                                            easeOut4(eng::MoveTo::create(slides_.showBgTime, slides_.showBgTo))));
    }
    // With the default delay the strip rests after 0.2 + 0.3 = 0.5 s, so the marks appear just
    // after it has arrived. The 0.51 s does not follow a different showDelay.
    if (slides_.checkMarks)
        runAction(eng::Sequence::create(eng::Delay::create(0.51f), eng::Call::create([this] { checkMarks(); })));
}

void CareToolBarView::HideUI() {
    canShow = false;
    busy = false;
    if (eng::Node* strip = findBar("tool")) {
        SoundManager::getInstance()->playAddTool();
        ToolStrip::slide(strip, 0.f, 0.3f, ToolStrip::kDownY,
                         eng::Call::create([this] { setVisible(false); }));
    }
    if (eng::Node* bg = findBar("bg")) {
        ToolStrip::moveBg(bg, 0.3f, slides_.hideBgTo);
    }
}

void CareToolBarView::setUIVisible(bool show) {
    // Asking for the state the bar already has must not make the strip jump down and play its
    // sound again. Neither canShow nor busy is consulted or changed by this method.
    if (show == isVisible()) return;
    eng::Node* strip = findBar("tool");
    eng::Node* bg = findBar("bg");
    clearEvent(true);
    SoundManager::getInstance()->playAddTool();
    if (show) {
        setVisible(true);
        if (strip) {
            strip->setPositionY(ToolStrip::kDownY);
            ToolStrip::slide(strip, 0.f, 0.5f, 0.f, eng::Call::create([this] { clearEvent(false); }));
        } else {
            // Without a strip there is no slide whose end could give the listener back, so it is
            // given back at once.
            clearEvent(false);
        }
        if (bg) {
            bg->setPosition(slides_.visibleBgFrom);
            ToolStrip::moveBg(bg, 0.3f, slides_.showBgTo);
        }
    } else {
        if (strip) {
            ToolStrip::slide(strip, 0.f, 0.5f, ToolStrip::kDownY,
                             eng::Call::create([this] { setVisible(false); }));
        } else {
            setVisible(false);
        }
        if (bg) {
            ToolStrip::moveBg(bg, 0.3f, slides_.invisibleBgTo);
        }
    }
}

void CareToolBarView::pageTo(int page) {
    ToolStrip::turn(findBar("tool"), page);
    for (const CarePageFade& fade : slides_.pageFades)
        if (fade.page == page)
            if (eng::Node* node = findScene(fade.path)) node->runAction(eng::FadeTo::create(fade.seconds, fade.opacity));
    touchEnabled = false;
    // Counts overlapping turns, so that the first one to finish does not open picks during the
    // second. Turns begun at 0 s and 0.4 s raise the count to 2; it falls to 1 at 1 s and to 0 at
    // 1.4 s, and only then are picks accepted.
    ++turnsRunning_;
    runAction(eng::Sequence::create(eng::Delay::create(ToolStrip::kTurnSeconds), eng::Call::create([this] {
        if (--turnsRunning_ == 0) touchEnabled = true;
    })));
}

void CareToolBarView::pageToLater(int page, float delay) {
    // Picks are not blocked during the wait, since touchEnabled is cleared when pageTo() itself
    // runs.
    runAction(eng::Sequence::create(eng::Delay::create(delay), eng::Call::create([this, page] { pageTo(page); })));
}

void CareToolBarView::startLoop(const char* sound) { SoundManager::getInstance()->playLoopEffect(sound); }

void CareToolBarView::stopLoop(const char* sound) { SoundManager::getInstance()->stopLoopEffect(sound); }

void CareToolBarView::checkMarks() {
    eng::Node* posY = findBar("pos_y");
    for (eng::Node* tool : getTools()) {
        // A tool is marked once the step has moved one past its tag: at step 3 the tool tagged 2
        // gets its mark. Extra pairs cover tools for which this sum does not hold.
        bool wanted = tool->getTag() + 1 == step;
        for (const auto& pair : slides_.extraMarkPairs)
            if (pair.first == step && pair.second == tool->getTag()) wanted = true;
        // The pass runs after every showUI() with checkMarks set, so a tool that already has its
        // mark must be skipped or marks would pile up.
        if (!wanted || tool->getChildByName(kMarkName)) continue;
        eng::Sprite* mark = eng::Sprite::create(kMarkPicture);
        mark->setName(kMarkName);
        mark->setAnchorPoint({0.5f, 0.f});
        float y = 0.f;
        // The marker and the tool have different parents, so the height has to pass through world
        // space. Without the marker y stays 0, the bottom of the tool's own space.
        if (posY && posY->getParent()) y = tool->toNode(posY->getParent()->toWorld(posY->getPosition())).y;
        mark->setPosition(tool->getContentSize().width / 2.f, y);
        tool->addChild(mark);
        EffectManager::getInstance()->playToFlatToInit(mark, 1.f, 1.f);
        ParManager::getInstance()->addWanChengXiaoParticle(tool, false);
    }
}
