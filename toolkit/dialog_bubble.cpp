/*
 * Opens numbered speech bubbles, has their text typed out and closes them on a touch. showDialog
 * picks texts by tag, keyOf builds the language key and openTypedText starts the typewriter;
 * closeOnTouch later lets closeTypedBubble shrink the bubble and schedule the scene's follow-up
 * step. What is open, typing or closed is kept in the nodes' visibility and opacity, so these
 * calls share no other record of it.
 */
#include "toolkit/dialog_bubble.h"

#include <utility>
#include <vector>

#include "engine/action/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "shell/core/base_view.h"
#include "shell/core/language_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/dui_hua_help.h"
#include "toolkit/effect_manager.h"

namespace {

// Passes a null parent on as null, so callers test one result for both a missing UI node and a
// missing child.
eng::Node* childOf(eng::Node* ui, const char* name) { return ui ? ui->getChildByName(name) : nullptr; }

// The node's children, each kept alive for the walk: opening a text replaces the skip button,
// which may be one of the children walked (a child of "dhk_root" in the grouped form).
std::vector<eng::RefPtr<eng::Node>> heldChildren(const eng::Node* node) {
    std::vector<eng::RefPtr<eng::Node>> held;
    for (eng::Node* child : node->childrenInOrder()) held.emplace_back(child);
    return held;
}

void setText(eng::Node* text, const std::string& key) {
    // A node that is not a text widget keeps its content, and the opening goes on without an
    // error.
    if (auto* widget = dynamic_cast<eng::Text*>(text)) widget->setString(LanguageManager::getInstance()->getInfo(key));
}

}  // namespace

DialogBubble::DialogBubble(Form form, std::string keyPrefix) : form_(form), prefix_(std::move(keyPrefix)) {}

std::string DialogBubble::keyOf(const eng::Node* text) const {
    if (form_ == Form::Grouped) {
        // The group's own tag plays no part: a text tagged 3 in a group under a root tagged 4
        // gives "4_3". A missing root counts as 0.
        const eng::Node* group = text->getParent();
        const eng::Node* root = group ? group->getParent() : nullptr;
        return std::to_string(root ? root->getTag() : 0) + "_" + std::to_string(text->getTag());
    }
    return prefix_ + std::to_string(text->getTag());
}

void DialogBubble::hideAll(eng::Node* ui) const {
    if (form_ == Form::Grouped) {
        if (eng::Node* root = childOf(ui, kGroupRoot))
            for (eng::Node* group : root->getChildren()) group->setVisible(false);
        return;
    }
    if (eng::Node* bubble = childOf(ui, kBubble)) bubble->setVisible(false);
    if (form_ == Form::Double)
        if (eng::Node* remark = childOf(ui, kRemarkBubble)) remark->setVisible(false);
}

void DialogBubble::showDialog(eng::Node* ui, int n) const {
    if (form_ == Form::Grouped) {
        eng::Node* root = childOf(ui, kGroupRoot);
        if (!root) return;
        for (const eng::RefPtr<eng::Node>& held : heldChildren(root)) {
            eng::Node* group = held.get();
            if (group->getParent() != root) continue;  // removed during the walk (an old skip button)
            for (const eng::RefPtr<eng::Node>& c : heldChildren(group)) {
                eng::Node* child = c.get();
                if (child->getTag() != n) {
                    if (child->getName() == kGroupText) child->setVisible(false);
                    continue;
                }
                group->setVisible(true);
                openTypedText(group, child, keyOf(child));
            }
        }
        return;
    }
    if (eng::Node* bubble = childOf(ui, kBubble)) {
        for (const eng::RefPtr<eng::Node>& c : heldChildren(bubble)) {
            eng::Node* child = c.get();
            if (child->getTag() != n) {
                child->setVisible(false);
                continue;
            }
            bubble->setVisible(true);
            openTypedText(bubble, child, keyOf(child));
        }
    }
    if (form_ != Form::Double) return;
    if (eng::Node* remark = childOf(ui, kRemarkBubble)) {
        // Walked without held references, unlike the loops above: openRemark does not start the
        // typewriter, so no skip button is replaced during the walk.
        for (eng::Node* child : remark->getChildren()) {
            if (child->getTag() != n) {
                child->setVisible(false);
                continue;
            }
            openRemark(remark, child, keyOf(child));
        }
    }
}

void DialogBubble::openRemark(eng::Node* bubble, eng::Node* text, const std::string& key) const {
    if (dialogFree_) *dialogFree_ = false;
    bubble->setVisible(true);
    setText(text, key);
    EffectManager::getInstance()->playBySmallToBig(bubble, 1.f, 1.f);
    SoundManager::getInstance()->playEffect(kOpenSound);
    text->setVisible(true);
    // Without this, a remark opened 0.8 s after another would be shrunk by the old timing 0.2 s
    // later, and the flag would turn true too early.
    bubble->stopActionByTag(kRemarkTag);
    // A local copy of the pointer keeps `this` out of the callback, so the action needs the flag
    // to live on but not this object.
    bool* flag = dialogFree_;
    eng::Action* timing = eng::Sequence::create(eng::Delay::create(kRemarkShown), eng::Call::create([bubble] {
                                                    EffectManager::getInstance()->playByBigToSmall(bubble, 1.f, 1.f);
                                                    SoundManager::getInstance()->playEffect(kCloseSound);
                                                }),
                                                eng::Delay::create(kFollowUpDelay), eng::Call::create([flag] {
                                                    if (flag) *flag = true;
                                                }));
    timing->setTag(kRemarkTag);
    bubble->runAction(timing);
}

bool DialogBubble::closeOnTouch(eng::Node* ui, eng::Vec2 point) const {
    const ClosedStep& step = closedStep_;
    if (form_ != Form::Grouped) return closeTypedBubble(childOf(ui, kBubble), point, step);
    eng::Node* root = childOf(ui, kGroupRoot);
    if (!root) return false;
    // Stops at the first group that closes, so one touch closes at most one bubble.
    for (eng::Node* group : root->getChildren())
        if (closeTypedBubble(group, point, step)) return true;
    return false;
}

void DialogBubble::openTypedText(eng::Node* bubble, eng::Node* text, const std::string& key) {
    setText(text, key);
    EffectManager::getInstance()->playBySmallToBig(bubble, 1.f, 1.f);
    SoundManager::getInstance()->playEffect(kOpenSound);
    // Set before the text is shown: a text reused after being typed out may still be at 255, and
    // closeTypedBubble would take it as finished while it is being typed.
    text->setOpacity(254);
    text->setVisible(true);
    DuiHuaHelp::getInstance()->onRun(text, true);
}

bool DialogBubble::closeTypedBubble(eng::Node* bubble, eng::Vec2 point, const ClosedStep& step) {
    if (!bubble || !bubble->isVisible()) return false;
    eng::Node* holder = bubble->getParent();
    // The button is looked up on the bubble's parent, so in the grouped form all groups share the
    // one on the root.
    eng::Node* skip = holder ? holder->getChildByName(DuiHuaHelp::kSkipName) : nullptr;
    // The opacity test keeps a button that is already shrinking from counting as a hit.
    const bool onSkip = skip && skip->getOpacity() == 255 && BaseView::getIsClickNode(skip, point);
    for (eng::Node* text : bubble->getChildren()) {
        if (!text->isVisible()) continue;
        // A text still being typed, or already closed, is passed over unless the touch is on a
        // usable skip button; a typed-out text closes wherever the touch lands.
        if (text->getOpacity() != 255 && !onSkip) continue;
        // The typing runs on the scene, not on the text. Left running, it would set the opacity to
        // 255 at its end and make the closed bubble closable again.
        if (onSkip)
            if (eng::Scene* scene = eng::Engine::instance().runningScene())
                scene->stopActionByTag(DuiHuaHelp::kActionTag);
        if (skip) {
            skip->stopAllActions();
            skip->setOpacity(254);
            skip->runAction(eng::ScaleTo::create(0.25f, 0.f));
        }
        text->setOpacity(254);
        EffectManager::getInstance()->playByBigToSmall(bubble, 1.f, 1.f);
        SoundManager::getInstance()->playEffect(kCloseSound);
        // The reference keeps the text alive until the callback runs. The step is captured by
        // value too, so a later setClosedStep does not change a close already under way.
        eng::RefPtr<eng::Node> closed(text);
        bubble->runAction(eng::Sequence::create(eng::Delay::create(kFollowUpDelay), eng::Call::create([step, closed] {
                                                    if (step) step(closed.get());
                                                })));
        return true;
    }
    return false;
}
