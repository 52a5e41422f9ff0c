/*
 * Runs a countdown as one sequence on the "action" node, built up front in onRun, whose call-backs
 * start the separate fades of the digits. The shade's fade-in and the pulse of "action" run beside
 * it. Its last step calls onTouchBegan with null, which fades the shade, reports to the parent and
 * removes the view.
 */
#include "toolkit/game_action_view.h"

#include <iterator>
#include <vector>

#include "engine/action/actions.h"
#include "shell/core/sound_manager.h"

namespace {

constexpr const char* kTick = "Brackenmere/daojishi.mp3";

// One step of a digit: grow by 1.2 while fading in, or shrink back while fading out (0.5 s).
eng::Action* digitStep(bool in) {
    // Relative scales multiply, and 1.2 x (1 / 1.2) = 1, so a digit is back at its layout size
    // after one step in and one out.
    if (in) return eng::Spawn::create(eng::ScaleBy::create(0.5f, 1.2f), eng::FadeIn::create(0.5f));
    return eng::Spawn::create(eng::ScaleBy::create(0.5f, 1.f / 1.2f), eng::FadeOut::create(0.5f));
}

}  // namespace

void GameActionView::onRun() {
    loadUI(kLayout, ALIGN_CENTER, SCALE_FIT);
    eng::Node* shade = ui("yinying");
    if (!shade) return;
    shade->setVisible(true);
    shade->setOpacity(0);
    shade->runAction(eng::FadeTo::create(0.35f, 255));
    SoundManager::getInstance()->playEffect("Brackenmere/tanchukuang.mp3");
    for (eng::Node* child : shade->getChildren()) child->setVisible(child->getName() == "action");
    eng::Node* action = shade->getChildByName("action");
    if (!action) {
        ui("action");  // logs
        return;
    }
    for (eng::Node* digit : action->getChildren()) {
        digit->setVisible(true);
        digit->setOpacity(0);
    }
    action->setOpacity(0);
    SoundManager::getInstance()->playEffect("Brackenmere/action.mp3");

    // The pulse ends at 0.35 + 3 x 1 = 3.35 s, the moment the countdown ends.
    action->runAction(eng::Sequence::create(
        eng::Delay::create(0.35f),
        eng::Repeat::create(eng::Sequence::create(eng::ScaleBy::create(0.5f, 1.05f), eng::ScaleBy::create(0.5f, 1.f / 1.05f)),
                            3)));

    std::vector<eng::Action*> steps = {eng::FadeIn::create(0.35f)};
    struct Step {
        const char* digit;
        bool in;
        bool sound;
    };
    const Step table[] = {{"3", true, true},  {"3", false, true}, {"2", true, false},
                          {"2", false, true}, {"1", true, false}, {"1", false, true}};
    for (size_t i = 0; i < std::size(table); ++i) {
        // A Call finishes at once and does not wait for the digit's action, so these delays do the
        // spacing. Step i starts at 0.35 + 0.5 x i seconds: "2" grows in at 1.35 s and "1" shrinks
        // out at 2.85 s.
        if (i > 0) steps.push_back(eng::Delay::create(0.5f));
        const Step s = table[i];
        // The step is captured by value because the table is gone once onRun returns.
        steps.push_back(eng::Call::create([action, s] {
            if (eng::Node* digit = action->getChildByName(s.digit)) digit->runAction(digitStep(s.in));
            if (s.sound) SoundManager::getInstance()->playEffect(kTick);
        }));
    }
    steps.push_back(eng::Delay::create(0.5f));
    steps.push_back(eng::Call::create([this] { onTouchBegan(nullptr); }));
    action->runAction(eng::Sequence::create(steps));
}

bool GameActionView::onTouchBegan(eng::Touch* touch) {
    if (touch) return true;
    eng::Node* shade = getUINode() ? getUINode()->getChildByName("yinying") : nullptr;
    // The parent has to be told before the removal, since tellParent looks it up through
    // getParent.
    auto end = eng::Call::create([this] {
        tellParent(kEvent);
        removeFromParent();
    });
    if (shade)
        shade->runAction(eng::Sequence::create(eng::FadeOut::create(0.45f), end));
    else
        runAction(end);
    return true;
}
