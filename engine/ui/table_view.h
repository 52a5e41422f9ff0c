// TableView: a scroll view whose content is a column (Vertical) or a row (Horizontal) of cells
// supplied by a data source.
//
// reloadData() removes every old cell (with clean-up), then asks the data source
// numberOfCells() once and, for each index in order, cellSize(i) and then cellAtIndex(i). Every
// cell is made at reload; there is no reuse queue. A null cell leaves its slot empty. Cells are
// placed with anchor (0, 0) at their slot's bottom-left corner in the container; their own
// content size is left as the data source made it. Vertical tables fill top-down (cell 0 at the
// top), horizontal ones left to right. The content is (view width, sum of heights) for a vertical
// table and (sum of widths, view height) for a horizontal one. After a reload the offset shows
// the first cells: the min offset in a vertical table, (0, 0) in a horizontal one.
//
// cellAtIndex(i) answers the cell made for index i by the last reload, or null (out of range,
// or the data source gave none).
//
// Offsets are clamped to [min, max] as in ScrollView; setContentOffset(p, true) moves there over
// 0.5 s. The delegate's scrolled() runs after each offset change; zoomed() is never sent (tables
// do not zoom).
//
// Touch (the entry points are usually called by the code that owns the table): began claims
// only if the table and all its ancestors are visible and the point is inside the view
// rectangle, and records the cell under the point (or none). Each move scrolls (clamped); once
// the touch has travelled more than kTapThreshold pixels (window distance from its start) the
// recorded cell is forgotten for the rest of the touch. On release the delegate's cellTouched()
// runs only when a cell is still recorded (a tap). forgetTouchedCell() drops the recorded cell
// now; endOwnTouch() stops following the current touch (its later moves and release do nothing).
// The table's own listener is the scroll view's, on by default and not swallowing.
#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/ui/scroll_view.h"

namespace eng {

class TableView;

// A table row or column. idx is its index in the table (or kNoIndex outside one).
class TableCell : public Node {
public:
    static constexpr size_t kNoIndex = static_cast<size_t>(-1);
    static TableCell* create() { return make<TableCell>(); }
    TableCell() { setCascadeEnabled(true); }
    size_t getIdx() const { return idx_; }
    void setIdx(size_t i) { idx_ = i; }

private:
    size_t idx_ = kNoIndex;
};

class TableDataSource {
public:
    virtual ~TableDataSource() = default;
    virtual size_t numberOfCells(TableView* table) = 0;
    virtual Size cellSize(TableView* table, size_t idx) = 0;
    // A new cell (autoreleased; the table retains it) or null.
    virtual TableCell* cellAtIndex(TableView* table, size_t idx) = 0;
};

class TableDelegate {
public:
    virtual ~TableDelegate() = default;
    virtual void scrolled(TableView* table) {}
    virtual void zoomed(TableView* table) {}
    virtual void cellTouched(TableView* table, TableCell* cell) {}
};

class TableView : public ScrollView {
public:
    static constexpr float kTapThreshold = 8.f;  // window pixels

    // The data source is not owned and must outlive the table (or be replaced first).
    static TableView* create(TableDataSource* source, Size viewSize);
    TableView();
    ~TableView() override;

    void setDataSource(TableDataSource* source) { source_ = source; }
    TableDataSource* getDataSource() const { return source_; }
    // Not owned.
    void setDelegate(TableDelegate* delegate) { delegate_ = delegate; }
    TableDelegate* getDelegate() const { return delegate_; }

    void reloadData();
    TableCell* cellAtIndex(size_t idx) const;
    size_t cellCount() const { return cells_.size(); }
    // The slot of a cell in container space.
    Rect slotRect(size_t idx) const;
    // Index of the slot under a window point, or TableCell::kNoIndex.
    size_t indexAtPoint(Vec2 windowPoint) const;

    TableCell* touchedCell() const { return touched_; }
    void forgetTouchedCell() { touched_ = nullptr; }
    void endOwnTouch();

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    void scrolled() override;

private:
    void clearCells();

    TableDataSource* source_ = nullptr;
    TableDelegate* delegate_ = nullptr;
    std::vector<RefPtr<TableCell>> cells_;
    std::vector<Rect> slots_;
    TableCell* touched_ = nullptr;
};

}  // namespace eng
