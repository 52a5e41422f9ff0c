/*
 * Builds a column or row of cells from a data source inside the scroll view's container.
 * reloadData() fills slots_ and cells_ in step, so one index serves both: indexAtPoint() searches
 * the slots and cellAtIndex() reads the cells. Dragging is left to ScrollView, while the handlers
 * here look after touched_, the cell under the finger. That is a raw pointer, so clearCells()
 * resets it together with the lists.
 */
#include "engine/ui/table_view.h"

namespace eng {

TableView* TableView::create(TableDataSource* source, Size viewSize) {
    TableView* t = make<TableView>();
    t->setViewSize(viewSize);
    t->source_ = source;
    return t;
}

TableView::TableView() = default;

TableView::~TableView() { clearCells(); }

void TableView::clearCells() {
    touched_ = nullptr;
    std::vector<RefPtr<TableCell>> old;
    // Emptying the members first means the table already reports no cells while the old ones are
    // being removed.
    old.swap(cells_);
    slots_.clear();
    for (auto& c : old)
        if (c && c->getParent() == getContainer()) getContainer()->removeChild(c.get(), true);
}

void TableView::reloadData() {
    clearCells();
    // Direction::Both is laid out as a vertical table.
    const bool vertical = getDirection() != Direction::Horizontal;
    const Size view = getViewSize();
    std::vector<Size> sizes;
    std::vector<RefPtr<TableCell>> made;
    const size_t count = source_ ? source_->numberOfCells(this) : 0;
    for (size_t i = 0; i < count; ++i) {
        sizes.push_back(source_->cellSize(this, i));
        made.emplace_back(source_->cellAtIndex(this, i));
    }
    // The total is needed before the first slot because y grows upwards while cells fill
    // downwards. Heights 40 and 60 give a total of 100, with cell 0 at y 60 and cell 1 at y 0.
    float total = 0.f;
    for (const Size& s : sizes) total += vertical ? s.height : s.width;
    // Slots: vertical tables top-down, horizontal ones left to right.
    float run = 0.f;
    for (const Size& s : sizes) {
        if (vertical) {
            run += s.height;
            slots_.emplace_back(0.f, total - run, s.width, s.height);
        } else {
            slots_.emplace_back(run, 0.f, s.width, s.height);
            run += s.width;
        }
    }
    setContentSize(vertical ? Size(view.width, total) : Size(total, view.height));
    for (size_t i = 0; i < made.size(); ++i) {
        TableCell* c = made[i].get();
        if (c) {
            // A cell that still has a parent is detached without clean-up before it is added here.
            if (c->getParent()) c->removeFromParent(false);
            c->setIdx(i);
            c->setAnchorPoint(Vec2(0.f, 0.f));
            c->setPosition(slots_[i].origin);
            getContainer()->addChild(c);
        }
        // Null cells are stored too, which keeps cells_ and slots_ on the same index.
        cells_.push_back(made[i]);
    }
    // Has to follow setContentSize(), since the min offset is computed from the container's size.
    setContentOffset(vertical ? Vec2(0.f, minContainerOffset().y) : Vec2(0.f, 0.f));
}

TableCell* TableView::cellAtIndex(size_t idx) const { return idx < cells_.size() ? cells_[idx].get() : nullptr; }

Rect TableView::slotRect(size_t idx) const { return idx < slots_.size() ? slots_[idx] : Rect(); }

size_t TableView::indexAtPoint(Vec2 windowPoint) const {
    const Vec2 p = getContainer()->toNode(windowPoint);
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].containsPoint(p)) return i;
    return TableCell::kNoIndex;
}

void TableView::scrolled() {
    ScrollView::scrolled();
    if (delegate_) delegate_->scrolled(this);
}

bool TableView::onTouchBegan(Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    // A began delivered twice must not record the cell again, or one already forgotten by a long
    // move would come back.
    if (beganNew()) {
        const size_t idx = indexAtPoint(touch.getLocation());
        // Outside all slots idx is kNoIndex, the largest size_t, which fails the range check and
        // yields null.
        touched_ = cellAtIndex(idx);
    }
    return true;
}

void TableView::onTouchMoved(Touch& touch) {
    if (!isTracking() || touch.getId() != trackedTouch()) return;
    // Measured from the start, not summed along the path: 6 pixels away keeps the cell, 9 drops
    // it, and moving back does not restore it.
    if (touch.getLocation().distance(touch.getStartLocation()) > kTapThreshold) touched_ = nullptr;
    ScrollView::onTouchMoved(touch);
}

void TableView::onTouchEnded(Touch& touch) {
    if (!isTracking() || touch.getId() != trackedTouch()) return;
    ScrollView::onTouchEnded(touch);
    TableCell* cell = touched_;
    touched_ = nullptr;
    if (!cell || !delegate_) return;
    RefPtr<TableView> hold(this);
    // The delegate may reload the table, which drops the table's own reference to this cell while
    // the call still uses it.
    RefPtr<TableCell> holdCell(cell);
    delegate_->cellTouched(this, cell);
}

void TableView::onTouchCancelled(Touch& touch) {
    if (!isTracking() || touch.getId() != trackedTouch()) return;
    ScrollView::onTouchCancelled(touch);
    touched_ = nullptr;
}

void TableView::endOwnTouch() {
    stopTracking();
    touched_ = nullptr;
}

}  // namespace eng
