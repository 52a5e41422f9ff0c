/*
 * Shows, types out and closes numbered dialogue bubbles under one root node of a layout. show
 * marks a text as typing with opacity 254 and hands it to DuiHuaHelp; close takes 255 as finished
 * and accepts an unfinished text only through a ready skip button. Callers that want other groups
 * gone call hideAll first, because show hides only the texts in them.
 */
#include "toolkit/typed_bubbles.h"

#include <string>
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

namespace TypedBubbles {

namespace {
constexpr const char* kRoot = "dhk_root";
}

void hideAll(eng::Node* ui) {
    eng::Node* root = ui ? ui->getChildByName(kRoot) : nullptr;
    if (!root) return;
    for (eng::Node* child : root->getChildren()) child->setVisible(false);
}

void show(eng::Node* ui, int n) {
    eng::Node* root = ui ? ui->getChildByName(kRoot) : nullptr;
    if (!root) return;
    // Opening a bubble replaces the skip button among root's children: the walk holds each node.
    const std::vector<eng::Node*> children = root->getChildren();
    const std::vector<eng::RefPtr<eng::Node>> groups(children.begin(), children.end());
    for (const eng::RefPtr<eng::Node>& held : groups) {
        eng::Node* group = held.get();
        // A node that an earlier step of this walk took off the root is passed over, and the skip
        // button is not a bubble group.
        if (group->getParent() != root || group->getName() == DuiHuaHelp::kSkipName) continue;
        for (eng::Node* child : group->getChildren()) {
            if (child->getTag() != n) {
                if (child->getName() == "text") child->setVisible(false);
                continue;
            }
            group->setVisible(true);
            // Root tag 3 and text tag 2 give the key 3_2.
            const std::string key = std::to_string(root->getTag()) + "_" + std::to_string(child->getTag());
            if (auto* text = dynamic_cast<eng::Text*>(child)) text->setString(LanguageManager::getInstance()->getInfo(key));
            EffectManager::getInstance()->playBySmallToBig(group, 1.f, 1.f);
            SoundManager::getInstance()->playEffect("Brackenmere/dhk_kai.mp3");
            // Set before onRun, so that an opacity of 255 left from earlier is not taken by close
            // for a finished text.
            child->setOpacity(254);
            child->setVisible(true);
            DuiHuaHelp::getInstance()->onRun(child, true);
        }
    }
}

bool close(eng::Node* ui, eng::Vec2 point, const ClosedStep& step) {
    eng::Node* root = ui ? ui->getChildByName(kRoot) : nullptr;
    if (!root) return false;
    eng::Node* skip = root->getChildByName(DuiHuaHelp::kSkipName);
    for (eng::Node* group : root->getChildren()) {
        if (!group->isVisible() || group == skip) continue;
        for (eng::Node* text : group->getChildren()) {
            if (!text->isVisible()) continue;
            const bool typedOut = text->getOpacity() == 255;
            const bool skipped = skip && skip->getOpacity() == 255 && BaseView::getIsClickNode(skip, point);
            if (!typedOut && !skipped) continue;
            // Typing runs as an action on the scene, not on the text, so it is stopped there.
            if (!typedOut) eng::Engine::instance().runningScene()->stopActionByTag(DuiHuaHelp::kActionTag);
            if (skip) {
                skip->stopAllActions();
                skip->setOpacity(254);
                skip->runAction(eng::ScaleTo::create(0.25f, 0.f));
            }
            // With the text and the skip button both at 254, another touch during the closing half
            // second matches neither test, so step is not scheduled twice.
            text->setOpacity(254);
            EffectManager::getInstance()->playByBigToSmall(group, 1.f, 1.f);
            SoundManager::getInstance()->playEffect("Brackenmere/dhk_guan.mp3");
            // The lambda holds its own copy of step, because the caller's object may be gone when
            // it runs 0.5 s later.
            group->runAction(eng::Sequence::create(eng::Delay::create(0.5f), eng::Call::create([step, text] {
                                                       if (step) step(text);
                                                   })));
            return true;
        }
    }
    return false;
}

}  // namespace TypedBubbles
