// TableView: reload order and layout, cellAtIndex, offsets (at once and animated), and the touch
// rules: a tap calls cell-touched, a scroll past the threshold does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/table_view.h"
#include "widget_test_support.h"

using namespace eng;

namespace {

// Rows of 50 x 40 (or as told), journaling every question and every delegate call.
class Rows : public TableDataSource, public TableDelegate {
public:
    size_t numberOfCells(TableView*) override {
        journal.push_back("count");
        return count;
    }
    Size cellSize(TableView*, size_t idx) override {
        journal.push_back("size " + std::to_string(idx));
        return Size(50, 40);
    }
    TableCell* cellAtIndex(TableView*, size_t idx) override {
        journal.push_back("cell " + std::to_string(idx));
        if (idx == nullAt) return nullptr;
        TableCell* c = TableCell::create();
        c->setContentSize(Size(50, 40));
        c->setName("row" + std::to_string(idx));
        return c;
    }
    void scrolled(TableView*) override { ++scrolls; }
    void cellTouched(TableView*, TableCell* cell) override { touched.push_back(cell->getName()); }

    size_t count = 10;
    size_t nullAt = static_cast<size_t>(-1);
    std::vector<std::string> journal;
    std::vector<std::string> touched;
    int scrolls = 0;
};

class TableViewTest : public WidgetTest {
protected:
    // 10 rows of 40 in a 50 x 100 view at (0, 0): content 400 high, min offset -300.
    TableView* table() {
        TableView* t = TableView::create(&rows, Size(50, 100));
        t->setDelegate(&rows);
        scene->addChild(t);
        t->reloadData();
        return t;
    }
    Rows rows;
};

TEST_F(TableViewTest, ReloadAsksInOrderAndFillsTopDown) {
    rows.count = 3;
    rows.nullAt = 1;
    TableView* t = table();
    const std::vector<std::string> asked = {"count", "size 0", "cell 0", "size 1", "cell 1", "size 2", "cell 2"};
    EXPECT_EQ(rows.journal, asked);
    EXPECT_EQ(t->getContainer()->getContentSize(), Size(50, 120));
    EXPECT_EQ(t->cellAtIndex(0)->getPosition(), Vec2(0, 80));  // cell 0 on top
    EXPECT_EQ(t->cellAtIndex(2)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(t->cellAtIndex(1), nullptr);  // the data source gave none
    EXPECT_EQ(t->cellAtIndex(3), nullptr);
    EXPECT_EQ(t->cellAtIndex(2)->getIdx(), 2u);

    TableCell* old = t->cellAtIndex(0);
    RefPtr<TableCell> keep(old);
    rows.journal.clear();
    rows.count = 2;
    rows.nullAt = 99;
    t->reloadData();
    EXPECT_EQ(old->getParent(), nullptr);  // old cells go, none is reused
    EXPECT_NE(t->cellAtIndex(0), old);
    EXPECT_EQ(rows.journal.size(), 5u);
}

TEST_F(TableViewTest, MinOffsetShowsTheFirstCellsAndOffsetsAreClamped) {
    TableView* t = table();
    EXPECT_EQ(t->minContainerOffset(), Vec2(0, -300));
    EXPECT_EQ(t->getContentOffset(), Vec2(0, -300));
    // Cell 0 occupies the top of the view: window y 60..100.
    EXPECT_EQ(t->cellAtIndex(0)->toWorld(Vec2(0, 0)), Vec2(0, 60));

    t->setContentOffset(Vec2(0, 50));
    EXPECT_EQ(t->getContentOffset(), Vec2(0, 0));
    t->setContentOffset(Vec2(0, -1000));
    EXPECT_EQ(t->getContentOffset(), Vec2(0, -300));

    rows.scrolls = 0;
    t->setContentOffset(Vec2(0, -100), true);
    frames(15);
    EXPECT_NEAR(t->getContentOffset().y, -200.f, 0.5f);
    frames(15);
    EXPECT_EQ(t->getContentOffset(), Vec2(0, -100));
    EXPECT_EQ(rows.scrolls, 30);
}

TEST_F(TableViewTest, TapCallsCellTouchedButAScrollDoesNot) {
    TableView* t = table();
    // A tap on the second row (window y 20..60), wobbling less than the threshold.
    down({25, 50});
    move({29, 55});
    up({29, 55});
    EXPECT_EQ(rows.touched, std::vector<std::string>{"row1"});
    EXPECT_EQ(t->getContentOffset(), Vec2(0, -295));  // the small move still scrolled

    rows.touched.clear();
    down({25, 50});
    move({25, 59});  // 9 pixels: a scroll
    move({25, 50});  // back on the cell: still a scroll
    up({25, 50});
    EXPECT_TRUE(rows.touched.empty());
}

TEST_F(TableViewTest, BeganClaimsOnlyWhenShownAndInsideTheView) {
    Node* parent = Node::create();
    scene->addChild(parent);
    TableView* t = TableView::create(&rows, Size(50, 100));
    t->setDelegate(&rows);
    t->setPosition(100, 100);
    parent->addChild(t);
    t->reloadData();

    Touch outside(1, {90, 150});
    EXPECT_FALSE(t->onTouchBegan(outside));
    parent->setVisible(false);
    Touch hidden(2, {120, 150});
    EXPECT_FALSE(t->onTouchBegan(hidden));
    parent->setVisible(true);
    Touch inside(3, {120, 190});  // top row
    EXPECT_TRUE(t->onTouchBegan(inside));
    EXPECT_EQ(t->touchedCell(), t->cellAtIndex(0));
    t->onTouchEnded(inside);
    EXPECT_EQ(rows.touched, std::vector<std::string>{"row0"});
}

TEST_F(TableViewTest, ForgetTouchedCellAndEndOwnTouch) {
    TableView* t = table();
    t->setTouchEnabled(false);  // the owner forwards touches itself
    Touch a(1, {25, 90});
    ASSERT_TRUE(t->onTouchBegan(a));
    t->forgetTouchedCell();
    t->onTouchEnded(a);
    EXPECT_TRUE(rows.touched.empty());

    Touch b(2, {25, 90});
    ASSERT_TRUE(t->onTouchBegan(b));
    t->endOwnTouch();
    b.moveTo({25, 140});
    t->onTouchMoved(b);
    t->onTouchEnded(b);
    EXPECT_EQ(t->getContentOffset(), Vec2(0, -300));
    EXPECT_TRUE(rows.touched.empty());
}

}  // namespace
