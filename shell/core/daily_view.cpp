/*
 * Paints the calendar from DailyManager's list, which it reads but never changes. onRun sets the
 * UI node before initFlag, because calendar() looks everything up through it. A touch chooses the
 * close button when it begins and acts on it when it ends.
 */
#include "shell/core/daily_view.h"

#include "engine/action/actions.h"
#include "shell/core/daily_manager.h"
#include "shell/core/reader_manager.h"

namespace {

// The first child of `parent` with that name and tag, or null.
eng::Node* childNamed(eng::Node* parent, const char* name, int tag) {
    // The nodes of different days share a name, so the tag is needed to tell them apart.
    for (eng::Node* child : parent->getChildren())
        if (child->getName() == name && child->getTag() == tag) return child;
    return nullptr;
}

void showChild(eng::Node* parent, const char* name, bool visible) {
    if (eng::Node* child = parent->getChildByName(name)) child->setVisible(visible);
}

}  // namespace

void DailyView::onRun() {
    addGrayLayer();
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    initFlag();
}

// Null when there is no UI node yet or the layout has no such child; initFlag and onTouchBegan
// both handle that.
eng::Node* DailyView::calendar() const { return getUINode() ? getUINode()->getChildByName("daily") : nullptr; }

void DailyView::initFlag() {
    eng::Node* days = calendar();
    if (!days) return;
    for (eng::Node* child : days->getChildren()) {
        // The flags and the close button are children of the same node, hence the filter.
        if (child->getName() != "daily") continue;
        showChild(child, "day", true);
        showChild(child, "today", false);
    }
    const std::vector<DAILY_TYPE>& list = DailyManager::getInstance()->getDailyList();
    for (const DAILY_TYPE& d : list)
        if (eng::Node* flag = childNamed(days, "flag", d.day)) flag->setVisible(d.open);

    // Searching backwards finds the latest claim first: with days 1 to 3 claimed, 7 to 4 are
    // skipped, 3 is marked and the break leaves 1 and 2 alone.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!it->open) continue;
        if (eng::Node* day = childNamed(days, "daily", it->day)) {
            showChild(day, "day", false);
            showChild(day, "today", true);
        }
        if (eng::Node* flag = childNamed(days, "flag", it->day)) {
            // Set at once, not by the action, so the flag stays unseen during the 0.5 s delay.
            flag->setScale(0.f);
            flag->setOpacity(0);
            flag->runAction(eng::Sequence::create(
                eng::Delay::create(0.5f), eng::Spawn::create(eng::ScaleTo::create(0.3f, 1.f), eng::FadeTo::create(0.3f, 255))));
        }
        break;
    }
}

bool DailyView::onTouchBegan(eng::Touch* touch) {
    eng::Node* days = calendar();
    eng::Node* close = days ? days->getChildByName("close") : nullptr;
    setClickNode(close && getIsClickNode(close, touch->getLocation()) ? close : nullptr);
    return true;
}

void DailyView::onTouchEnded(eng::Touch*) {
    eng::Node* click = getClickNode();
    if (!click || click->getName() != "close") return;
    // Done before the removal, so no member is used once the view has left its parent.
    setClickNode(nullptr);
    removeFromParent();
}
