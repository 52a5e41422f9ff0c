/*
 * Slides a scrolling table of choice entries in and out, and sorts each touch into a button press,
 * a scroll, a tap or a drag-out. addIconView fills items_ and builds the table, which then asks
 * back through numberOfCells, cellSize and cellAtIndex and reports taps through cellTouched.
 * Touches reach the list's own listener and are handed on to the table by direct calls. Cells are
 * replaceable wrappers, while items_ holds the references to the entries between reloads. Without
 * a table, showing, hiding and sweeping return at once, so addIconView has to come first.
 */
#include "toolkit/game_list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch_dispatcher.h"
#include "shell/core/collection_manager.h"
#include "shell/core/reward_video_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"

namespace {

constexpr uint8_t kOkUsable = 255;
constexpr uint8_t kOkUsed = 254;

float uiScaleX(const eng::Node* ui) { return ui ? ui->getScaleX() : 1.f; }
float uiScaleY(const eng::Node* ui) { return ui ? ui->getScaleY() : 1.f; }

}  // namespace

GameListView::~GameListView() { removeListener(); }

eng::Node* GameListView::uiChild(const char* name) const {
    eng::Node* ui = getUINode();
    return ui ? ui->getChildByName(name) : nullptr;
}

// ---- scene life

void GameListView::onEnter() {
    removeListener();
    listener_ = eng::TouchListener::create();
    listener_->setSwallowTouches(true);
    // The listener belongs to no node, so each call holds the list: a handler (a game's onClick,
    // the parent's callback) may remove it.
    listener_->onBegan = [this](eng::Touch& t) {
        eng::RefPtr<GameListView> keep(this);
        return onTouchBegan(&t);
    };
    listener_->onMoved = [this](eng::Touch& t) {
        eng::RefPtr<GameListView> keep(this);
        onTouchMoved(&t);
    };
    listener_->onEnded = [this](eng::Touch& t) {
        eng::RefPtr<GameListView> keep(this);
        onTouchEnded(&t);
    };
    listener_->onCancelled = [this](eng::Touch& t) {
        eng::RefPtr<GameListView> keep(this);
        BaseView::onTouchCancelled(&t);
    };
    listener_->setEnabled(listenerEnabled_);
    eng::TouchDispatcher::get().addListener(listener_.get(), kTouchPriority);
    eng::Node::onEnter();
}

void GameListView::onExit() {
    removeListener();
    // touchedItem_ points into items_ without a reference, so it is cleared before the references
    // go. table_ is kept: after a re-entry numberOfCells answers 0 until addIconView supplies
    // entries again.
    touchedItem_ = nullptr;
    items_.clear();
    DropView::onExit();
}

void GameListView::removeListener() {
    if (listener_ && listener_->isRegistered()) eng::TouchDispatcher::get().removeListener(listener_.get());
    listener_.reset();
}

void GameListView::setListenerEnabled(bool on) {
    listenerEnabled_ = on;
    if (listener_) listener_->setEnabled(on);
}

// ---- entries and table

void GameListView::addIconView(const std::vector<ListIconView*>& entries, LIST_DIRECTION direction) {
    if (table_) {
        // Entries that stay keep their actions (a turning mark); the others are cleaned up.
        for (const auto& old : items_) {
            if (!old->getParent()) continue;
            // Going from [A, B] to [B, C], A leaves with clean-up and B without. This happens
            // before the table is removed with clean-up, so B is no longer below it by then.
            const bool stays = std::find(entries.begin(), entries.end(), old.get()) != entries.end();
            old->removeFromParent(!stays);
        }
        table_->removeFromParent(true);
        table_.reset();
    }
    touchedItem_ = nullptr;
    items_.assign(entries.begin(), entries.end());
    // Null entries are dropped here so that the rest of the class can dereference items_
    // unchecked; [A, null, B] becomes A at index 0 and B at index 1.
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
    direction_ = direction;

    eng::Node* area = uiChild("quyu");
    if (!area) {
        eng::log("GameListView::addIconView: the list's layout has no \"quyu\": no table");
        return;
    }
    eng::TableView* table = eng::TableView::create(this, area->getContentSize());
    table->setDirection(isVertical() ? eng::ScrollView::Direction::Vertical : eng::ScrollView::Direction::Horizontal);
    table->setPosition(0.f, 0.f);
    table->setDelegate(this);
    table->setTouchEnabled(false);  // the list drives the table
    area->addChild(table);
    // With a UI scale of 0.5 the area is scaled by 2 and the table by 0.5, so the area ends at 1
    // overall and the table at 0.5, the UI node's own scale. A scale of 0 skips the division.
    const float s = uiScaleX(getUINode());
    if (s != 0.f) area->setScale(1.f / s);
    table->setScale(s);
    table_ = table;
    reloadTable();
}

void GameListView::detachEntries() {
    for (const auto& entry : items_)
        if (entry->getParent()) entry->removeFromParent(false);
}

void GameListView::reloadTable() {
    if (!table_) return;
    detachEntries();
    table_->reloadData();
}

size_t GameListView::numberOfCells(eng::TableView*) { return items_.size(); }

eng::Size GameListView::cellSize(eng::TableView*, size_t idx) { return getIconSize(idx); }

eng::Size GameListView::getIconSize(size_t idx) const {
    if (idx >= items_.size()) return {0.f, 0.f};
    const eng::Size entry = items_[idx]->getContentSize();
    if (!table_) return entry;
    eng::Node* area = uiChild("quyu");
    const eng::Size view = area ? area->getContentSize() : eng::Size(0.f, 0.f);
    // With an area 300 wide, an entry 80 high gets a 300 x 100 cell and one 140 high a 300 x 140
    // cell. The minimum applies only along the scrolling direction.
    if (isVertical()) return {view.width, std::max(entry.height, kMinCell)};
    return {std::max(entry.width, kMinCell), view.height};
}

eng::TableCell* GameListView::cellAtIndex(eng::TableView* table, size_t idx) {
    // A cell the table already has is returned as it is; building a second one for the same index
    // would pull the entry out of the first.
    if (table)
        if (eng::TableCell* shown = table->cellAtIndex(idx)) return shown;
    if (idx >= items_.size()) return nullptr;
    eng::TableCell* cell = eng::TableCell::create();
    const eng::Size size = getIconSize(idx);
    cell->setContentSize(size);
    ListIconView* entry = items_[idx].get();
    if (entry->getParent()) entry->removeFromParent(false);
    entry->setPosition(size.width / 2.f, size.height / 2.f);
    cell->addChild(entry);
    return cell;
}

void GameListView::cellTouched(eng::TableView*, eng::TableCell* cell) {
    if (!cell || cell->getIdx() >= items_.size()) return;
    eng::RefPtr<ListIconView> chosen = items_[cell->getIdx()];
    if (chosen->isDisabled()) return;
    if (chosen->isLocked()) {
        RewardVideoManager::getInstance()->onClickIconLock(chosen.get(), chosen->getIconName(), chosen->getIconNum());
        return;
    }
    CollectionManager::getInstance()->openCollect();
    // Despite its name touchStart_ is the release point here: onTouchEnded overwrites it before it
    // hands the touch to the table.
    chosen->onClick(touchStart_);
    chosen->onClick();
    SoundManager::getInstance()->playEffect(kChooseSound);
    EffectManager::getInstance()->playToFlatToInit(chosen.get(), 1.f, 1.f);
    // A copy: a game's onClick may have rebuilt the list.
    const std::vector<eng::RefPtr<ListIconView>> entries = items_;
    for (const auto& entry : entries) entry->onClickEffect(entry == chosen);
}

// ---- touches

bool GameListView::onTouchBegan(eng::Touch* touch) {
    scrollButtonPressed_ = false;
    const eng::Vec2 at = touch->getLocation();
    eng::Node* ok = uiChild("btn_ok");
    // Opacity doubles as the button's state. After pressOk sets 254 this test fails, so a second
    // tap on the shrinking button falls through to the rules below instead of confirming twice.
    if (ok && getIsClickNode(ok, at) && ok->getOpacity() == kOkUsable) {
        pressOk(ok);
        return true;
    }
    if (eng::Node* top = uiChild("top"); top && getIsClickNode(top, at)) {
        if (table_) table_->setContentOffsetInDuration(table_->minContainerOffset(), kSlideSeconds);
        scrollButtonPressed_ = true;
        return true;
    }
    if (eng::Node* bottom = uiChild("bottom"); bottom && getIsClickNode(bottom, at)) {
        if (table_) table_->setContentOffsetInDuration(table_->maxContainerOffset(), kSlideSeconds);
        scrollButtonPressed_ = true;
        return true;
    }
    if (!table_) return false;
    eng::RefPtr<eng::TableView> table = table_;
    if (!table->onTouchBegan(*touch)) return false;
    touchStart_ = at;
    touchedItem_ = nullptr;
    if (eng::TableCell* cell = table->touchedCell(); cell && cell->getIdx() < items_.size())
        touchedItem_ = items_[cell->getIdx()].get();
    return true;
}

// The parent is told last, once the slide-out has been started. This class never puts the opacity
// back to 255, so the button works once until other code restores it.
void GameListView::pressOk(eng::Node* ok) {
    SoundManager::getInstance()->playEffect(kOkSound);
    ok->stopAllActions();
    ok->setOpacity(kOkUsed);
    ok->runAction(eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(kSlideSeconds, 0.f)),
                                        eng::Hide::create(), eng::Call::create([ok] { ok->setOpacity(0); })));
    setListVisible(false);
    if (auto* parent = dynamic_cast<BaseView*>(getParent())) parent->callback(std::string(kOkEvent));
}

void GameListView::onTouchMoved(eng::Touch* touch) {
    if (scrollButtonPressed_) return;
    if (getDropNode()) {
        onListDropMoved(touch);
        return;
    }
    if (dropped_ && touchedItem_ && table_) {
        const eng::Node* icon = touchedItem_->getChildByName(ListIconView::kIconName);
        if (icon && icon->getOpacity() > 0 && touchedItem_->getIconNum() >= 0) {
            const eng::Vec2 at = touch->getLocation();
            // In a vertical list with a UI scale of 0.5 the limit is 60 x 0.5 = 30: a touch-down
            // at x 400 starts a drag-out at x 431 but not at x 430.
            const float across = isVertical() ? std::fabs(at.x - touchStart_.x) : std::fabs(at.y - touchStart_.y);
            if (across > kDragOutDistance * uiScaleX(getUINode()) && !touchedItem_->isLocked()) {
                // The table lets go of the touch before the drag-out starts. From then on
                // getDropNode() routes moves and the release to the drag-out, so the table would
                // never see the touch end.
                table_->forgetTouchedCell();
                table_->endOwnTouch();
                onListDropBegan(touch);
                return;
            }
        }
    }
    if (table_) {
        eng::RefPtr<eng::TableView> table = table_;
        table->onTouchMoved(*touch);
    }
}

void GameListView::onTouchEnded(eng::Touch* touch) {
    if (scrollButtonPressed_) return;
    if (getDropNode()) {
        onListDropEnded(touch);
        return;
    }
    // Cleared before the table runs, as its tap report can reach a game handler that replaces
    // items_.
    touchedItem_ = nullptr;
    touchStart_ = touch->getLocation();
    if (table_) {
        // The local reference keeps the table alive if that handler calls addIconView, which
        // resets table_ while this call is still running inside it.
        eng::RefPtr<eng::TableView> table = table_;
        table->onTouchEnded(*touch);
    }
}

// ---- drag-out

void GameListView::onListDropBegan(eng::Touch* touch) {
    ListIconView* entry = touchedItem_;
    if (!entry) return;
    setDropNode(entry);
    const bool fromPicture = entry->getChildByName(ListIconView::kIconBgName) != nullptr;
    onDropBegin(touch, fromPicture ? entry->getFileName() : std::string(), false, 0.f, kDragScale, false);
}

void GameListView::onListDropMoved(eng::Touch* touch) { onDropMove(touch); }

void GameListView::onListDropEnded(eng::Touch* touch) {
    if (eng::Sprite* copy = getDropingView()) copy->setVisible(false);
    onDropEnd(touch);
}

// ---- sliding and sweeps

eng::Vec2 GameListView::hiddenPlace() const {
    const eng::Node* ui = getUINode();
    const eng::Node* bg = uiChild("bg");
    const eng::Size size = bg ? bg->getContentSize() : eng::Size(0.f, 0.f);
    // A "bg" of 200 x 600 at UI scale 0.5 gives (100, 0) for a vertical list and (0, -300) for a
    // horizontal one. Without "bg" the hidden place is (0, 0), the same as the shown place.
    if (isVertical()) return {size.width * uiScaleX(ui), 0.f};
    return {0.f, -size.height * uiScaleY(ui)};
}

void GameListView::setListVisible(bool visible) {
    if (!table_) return;
    eng::Node* ui = getUINode();
    if (visible) {
        setVisible(true);
        if (ui) ui->stopAllActions();
        // Only the first showing jumps to the hidden place; a later one starts from wherever the
        // list stands, for example halfway through a slide-out.
        if (!placed_) {
            setPosition(hiddenPlace());
            placed_ = true;
        }
        // Stopping the list's actions also cancels the Hide still waiting in an unfinished
        // slide-out, which would otherwise hide the list after it was shown again.
        stopAllActions();
        runAction(eng::Sequence::create(eng::MoveTo::create(kSlideSeconds, {0.f, 0.f}),
                                        eng::Call::create([this] { setListenerEnabled(true); })));
    } else {
        setListenerEnabled(false);
        if (ui) ui->stopAllActions();
        // Likewise this drops the pending Call of an unfinished slide-in, so the listener isn't
        // switched back on during the slide-out.
        stopAllActions();
        runAction(eng::Sequence::create(eng::Delay::create(kSlideOutDelay),
                                        eng::MoveTo::create(kSlideSeconds, hiddenPlace()), eng::Hide::create()));
    }
}

void GameListView::playEndSlideStart() {
    if (!table_) return;
    reloadTable();
    // The first entries lie at the minimum offset in a vertical table and at the maximum in a
    // horizontal one, so the two branches run opposite ways.
    if (isVertical()) {
        table_->setContentOffset(table_->maxContainerOffset(), false);
        table_->setContentOffsetInDuration(table_->minContainerOffset(), kSlideSeconds);
    } else {
        table_->setContentOffset(table_->minContainerOffset(), false);
        table_->setContentOffsetInDuration(table_->maxContainerOffset(), kSlideSeconds);
    }
}

void GameListView::playStartSlideEnd() {
    if (!table_) return;
    reloadTable();
    table_->setContentOffset(table_->minContainerOffset(), false);
    table_->setContentOffsetInDuration(table_->maxContainerOffset(), kSlideSeconds);
}

eng::Vec2 GameListView::getListMinContentOffset() const {
    return table_ ? table_->minContainerOffset() : eng::Vec2(0.f, 0.f);
}
