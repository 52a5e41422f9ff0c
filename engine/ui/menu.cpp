/*
 * Turns the touches reported by a TouchListener into selected, unselected and activate calls on
 * child items. Began picks an item with itemAt and stores it in tracked_ with the touch id; moved,
 * ended and cancelled act on that id alone. A null tracked_ means no touch is followed, and it is
 * cleared through forgetTouch, so the item's look is reset at the same time.
 */
#include "engine/ui/menu.h"

#include "engine/input/touch_dispatcher.h"

namespace eng {

Menu* Menu::create() { return make<Menu>(); }

Menu* Menu::create(const std::vector<PictureItem*>& items) {
    Menu* m = make<Menu>();
    for (PictureItem* item : items)
        if (item) m->addChild(item);
    return m;
}

Menu::Menu() : listener_(make<TouchListener>()) {
    setCascadeEnabled(true);
    setAnchorPoint(Vec2(0.f, 0.f));
    setContentSize(Engine::instance().windowSize());
    listener_->setSwallowTouches(true);
    listener_->onBegan = [this](Touch& t) { return onTouchBegan(t); };
    listener_->onMoved = [this](Touch& t) { onTouchMoved(t); };
    listener_->onEnded = [this](Touch& t) { onTouchEnded(t); };
    listener_->onCancelled = [this](Touch& t) { onTouchCancelled(t); };
}

Menu::~Menu() {
    // The listener's callbacks hold this menu as a raw pointer, so a listener still registered
    // must be taken out before the menu is gone.
    if (listener_->isRegistered()) {
        if (auto* d = Engine::instance().findService<TouchDispatcher>()) d->removeListener(listener_.get());
    }
}

void Menu::onEnter() {
    Node::onEnter();
    if (!listener_->isRegistered()) TouchDispatcher::get().addListener(listener_.get(), this);
}

void Menu::setEnabled(bool on) {
    enabled_ = on;
    if (!on) forgetTouch();
}

bool Menu::shownInTree() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

PictureItem* Menu::itemAt(Vec2 windowPoint) const {
    const Vec2 p = toNode(windowPoint);
    const auto& kids = childrenInOrder();
    // Walks backwards so that the child drawn last is tested first. Children of other types give
    // null from the cast and are passed over.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<PictureItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->holds(p)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch& touch) {
    if (tracked_) {
        auto* d = Engine::instance().findService<TouchDispatcher>();
        if (touch.getId() != touchId_ && d && d->isTouchActive(touchId_)) return false;
        forgetTouch();  // the followed touch is over without an end reaching the menu
    }
    if (!enabled_ || !shownInTree()) return false;
    PictureItem* item = itemAt(touch.getLocation());
    if (!item) return false;
    tracked_ = item;
    touchId_ = touch.getId();
    item->selected();
    return true;
}

bool Menu::overTracked(Vec2 windowPoint) const {
    // The reference in tracked_ keeps an item alive after it leaves the menu, so its parent is
    // tested as well.
    return tracked_ && tracked_->getParent() == this && tracked_->isVisible() && tracked_->isEnabled() &&
           tracked_->holds(toNode(windowPoint));
}

void Menu::forgetTouch() {
    if (!tracked_) return;
    RefPtr<PictureItem> item = tracked_;
    // Cleared before unselected() runs, so a nested call finds nothing left to forget.
    tracked_.reset();
    item->unselected();
}

void Menu::onExit() {
    forgetTouch();
    Node::onExit();
}

void Menu::pause() {
    forgetTouch();
    Node::pause();
}

void Menu::onTouchMoved(Touch& touch) {
    if (!tracked_ || touch.getId() != touchId_) return;
    if (overTracked(touch.getLocation()))
        tracked_->selected();
    else
        tracked_->unselected();
}

void Menu::onTouchEnded(Touch& touch) {
    if (!tracked_ || touch.getId() != touchId_) return;
    RefPtr<Menu> hold(this);
    // Must be worked out before forgetTouch(), because overTracked() answers false once tracked_
    // is empty.
    const bool over = overTracked(touch.getLocation());
    RefPtr<PictureItem> item = tracked_;
    forgetTouch();
    if (over) item->activate();
}

void Menu::onTouchCancelled(Touch& touch) {
    if (!tracked_ || touch.getId() != touchId_) return;
    forgetTouch();
}

}  // namespace eng
