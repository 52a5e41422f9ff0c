/*
 * Builds the trophy room from two layouts and lets the player drag open trophies around it.
 * Building first sets visibility from the open flags in TrophyManager, then stores or restores a
 * position for each open trophy. A drag runs from began through moved to ended by way of the click
 * node, which began clears and sets and the other two read. Node tags serve as trophy ids
 * throughout.
 */
#include "shell/app/trophy_view.h"

#include "engine/scene/engine.h"
#include "shell/core/reader_manager.h"
#include "shell/core/trophy_manager.h"
#include "toolkit/head_manager.h"
#include "toolkit/par_manager.h"

namespace {
constexpr const char* kTrophy = "jiangbei";
constexpr const char* kGrey = "jiangbeihui";
constexpr int kDraggedZ = 100;
constexpr int kRestingZ = 1;

bool isOpen(const eng::Node* trophy) { return TrophyManager::getInstance()->getTrophy(trophy->getTag()).open; }

// The casts cut the fraction towards zero, so x = 312.7 is stored as 312. The position is in the
// parent's space, the same space in which onRun() sets it again.
void storePosition(const eng::Node* trophy) {
    TrophyManager::getInstance()->changeTrophyPosition(trophy->getTag(), static_cast<int>(trophy->getPositionX()),
                                                       static_cast<int>(trophy->getPositionY()));
}
}  // namespace

void TrophyView::onRun() {
    eng::Node* bg = ReaderManager::getNodeFromStudio("6_bj.csb", ALIGN_CENTER, SCALE_COVER, 1024, 680);
    if (bg) {
        setUIBgNode(bg);
        addChild(bg);
    }
    eng::Node* ui = ReaderManager::getNodeFromStudio("6.csb", ALIGN_CENTER, SCALE_FIT, 1024, 680);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
    // This needs setUINode() to have run, because it reads the UI node through the getter and
    // returns early on null.
    showOpenTrophy();

    const eng::Size window = eng::Engine::instance().windowSize();
    for (eng::Node* trophy : ui->getChildren()) {
        // The name is tested first, so a tag is looked up as a trophy id only on nodes with the
        // trophy name.
        if (trophy->getName() != kTrophy || !isOpen(trophy)) continue;
        const TROPHY_TYPE stored = TrophyManager::getInstance()->getTrophy(trophy->getTag());
        if (stored.x == 0 && stored.y == 0) {
            if (trophy->getTag() == 1)
                HeadManager::getInstance()->addMoveHead(trophy, eng::Vec2{window.width / 2.f, window.height / 2.f});
            storePosition(trophy);
        } else {
            trophy->setPosition(static_cast<float>(stored.x), static_cast<float>(stored.y));
        }
    }
}

void TrophyView::showOpenTrophy() {
    eng::Node* ui = getUINode();
    if (!ui) return;
    const int newest = TrophyManager::getInstance()->getNewOpenTrophy();
    for (eng::Node* child : ui->getChildren()) {
        if (child->getName() == kTrophy) {
            child->setVisible(isOpen(child));
            if (child->getTag() == newest) ParManager::getInstance()->addChuXianParticle(child);
        } else if (child->getName() == kGrey) {
            child->setVisible(!isOpen(child));
        }
    }
}

bool TrophyView::onTouchBegan(eng::Touch* touch) {
    touchStart_ = touch->getLocation();
    touchLast_ = touchStart_;
    // Clearing the node first means a touch that hits no open trophy leaves nothing for the moved
    // and ended handlers to act on.
    setClickNode(nullptr);
    eng::Node* ui = getUINode();
    if (!ui) return false;
    for (eng::Node* trophy : ui->getChildren()) {
        if (trophy->getName() != kTrophy || !getIsClickNode(trophy, touchStart_) || !isOpen(trophy)) continue;
        HeadManager::getInstance()->removeMoveHead();
        setClickNode(trophy);
        trophy->setLocalZOrder(kDraggedZ);
        return true;
    }
    return false;
}

void TrophyView::onTouchMoved(eng::Touch* touch) {
    eng::Node* trophy = getClickNode();
    if (!trophy || !trophy->getParent()) return;
    const eng::Node* parent = trophy->getParent();
    const eng::Vec2 now = touch->getLocation();
    // Converting both points and subtracting cancels the parent's offset and keeps its scale.
    // Under a parent scaled to 0.5, a finger step of 10 pixels moves the trophy 20 units, so it
    // stays under the finger.
    const eng::Vec2 step = parent->toNode(now) - parent->toNode(touchLast_);
    trophy->setPosition(trophy->getPosition() + step);
    touchLast_ = now;
}

void TrophyView::onTouchEnded(eng::Touch*) {
    eng::Node* trophy = getClickNode();
    if (!trophy) return;
    trophy->setLocalZOrder(kRestingZ);
    storePosition(trophy);
}
