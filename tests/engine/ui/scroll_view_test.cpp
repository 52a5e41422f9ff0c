// ScrollView: offset range, clamped drags, ignored moves, the view rectangle and visibility
// checks, the non-swallowing listener, and animated offsets.
#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "widget_test_support.h"

using namespace eng;

namespace {

// Checks how a scroll view limits and moves its container's offset. Some tests hand touches
// straight to the onTouch methods, which gives control over each step; the listener test sends
// them through the dispatcher with down, move and up. The shared view is 200 high over 500 of
// content, so its vertical offset runs from -300 to 0, and most expected values follow from that
// range.
class ScrollViewTest : public WidgetTest {
protected:
    // A 100 x 200 view at (50, 50) over a 100 x 500 content.
    ScrollView* view() {
        ScrollView* v = ScrollView::create(Size(100, 200));
        v->setPosition(50, 50);
        v->setContentSize(Size(100, 500));
        scene->addChild(v);
        return v;
    }
    Touch touchAt(int id, Vec2 p) { return Touch(id, p); }
};

TEST_F(ScrollViewTest, OffsetRangeUsesViewContentAndContainerScale) {
    // The min offset is the view size minus the scaled content size: 200 - 500 = -300 in the first
    // row, and 100 - 300 * 2 = -500 by 200 - 500 * 2 = -800 in the second.
    const struct {
        Size view, content;
        float scale;
        Vec2 min;
    } cases[] = {
        {{100, 200}, {100, 500}, 1.f, {0, -300}},
        {{100, 200}, {300, 500}, 2.f, {-500, -800}},
        {{100, 200}, {50, 100}, 1.f, {50, 100}},  // smaller content: min above max
    };
    for (const auto& c : cases) {
        ScrollView* v = ScrollView::create(c.view);
        v->setContentSize(c.content);
        v->getContainer()->setScale(c.scale);
        EXPECT_EQ(v->minContainerOffset(), c.min);
        EXPECT_EQ(v->maxContainerOffset(), Vec2(0, 0));
    }
    ScrollView* small = ScrollView::create(Size(100, 200));
    small->setContentSize(Size(50, 100));
    // The range is inverted here, with min (50, 100) and max (0, 0). Limiting to the max first and
    // the min last gives (50, 100); the other order would end at (0, 0).
    small->setContentOffset(Vec2(-10, -10));
    EXPECT_EQ(small->getContentOffset(), Vec2(50, 100));  // the min offset wins
}

TEST_F(ScrollViewTest, DragsMoveTheContainerAlongItsDirectionClamped) {
    ScrollView* v = view();
    v->setContentOffset(Vec2(0, -300));
    Touch t = touchAt(1, {100, 100});
    ASSERT_TRUE(v->onTouchBegan(t));
    // The finger rises by 60, so the offset goes from -300 to -240.
    t.moveTo({130, 160});  // x ignored in a vertical view
    v->onTouchMoved(t);
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -240));
    t.moveTo({130, 600});  // far past the max
    v->onTouchMoved(t);
    EXPECT_EQ(v->getContentOffset(), Vec2(0, 0));
    t.moveTo({130, -900});
    v->onTouchMoved(t);
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -300));
    v->onTouchEnded(t);

    v->setDirection(ScrollView::Direction::Horizontal);
    // The new range is 100 - 400 = -300 to 0 across and just 0 vertically, which pulls the old y
    // of -300 to 0.
    v->setContentSize(Size(400, 200));
    Touch h = touchAt(2, {100, 100});
    ASSERT_TRUE(v->onTouchBegan(h));
    h.moveTo({60, 150});
    v->onTouchMoved(h);
    EXPECT_EQ(v->getContentOffset(), Vec2(-40, 0));  // y was clamped by the new content too
}

TEST_F(ScrollViewTest, MovesAndEndsWithoutAnAcceptedBeganAreIgnored) {
    ScrollView* v = view();
    v->setContentOffset(Vec2(0, -100));
    Touch stray = touchAt(1, {100, 100});
    // The point is inside the view, so only the lack of a began can make the view ignore this
    // move.
    stray.moveTo({100, 150});
    v->onTouchMoved(stray);
    v->onTouchEnded(stray);
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -100));

    Touch outside = touchAt(2, {10, 10});  // outside the view rectangle
    EXPECT_FALSE(v->onTouchBegan(outside));
    outside.moveTo({10, 60});
    v->onTouchMoved(outside);
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -100));

    Node* parent = Node::create();
    scene->addChild(parent);
    v->removeFromParent(false);
    parent->addChild(v);
    parent->setVisible(false);
    // (100, 100) lies inside the view, which spans 50 to 150 across and 50 to 250 vertically, so
    // the refusal is due to the hidden parent.
    Touch hidden = touchAt(3, {100, 100});
    EXPECT_FALSE(v->onTouchBegan(hidden));
}

TEST_F(ScrollViewTest, OwnListenerDoesNotSwallowAndATwiceDeliveredTouchMovesOnce) {
    ScrollView* v = view();
    v->setContentOffset(Vec2(0, -300));
    int late = 0;
    TouchListener* l = TouchListener::create();
    l->onBegan = [&](Touch&) {
        ++late;
        return true;
    };
    // The caller forwards every move to the view as well.
    l->onMoved = [&](Touch& t) { v->onTouchMoved(t); };
    TouchDispatcher::get().addListener(l, 10);

    down({100, 100});
    EXPECT_EQ(late, 1);
    // The view gets this move twice, from its own listener and from the forwarding one. Counting
    // the 50 pixels twice would give -200 instead of -250.
    move({100, 150});
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -250));
    up({100, 150});
    EXPECT_FALSE(v->isTracking());

    v->setTouchEnabled(false);
    down({100, 100});
    move({100, 150});  // only the forwarded move, for a touch the view never accepted
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -250));
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesAfterHalfASecondClamped) {
    ScrollView* v = view();
    int reports = 0;
    v->onScrolled = [&](ScrollView*) { ++reports; };
    v->setContentOffset(Vec2(0, -200), true);
    // An animated change leaves the offset where it was until frames run.
    EXPECT_EQ(v->getContentOffset(), Vec2(0, 0));
    // Fifteen of the 30 frames cover half the way from 0 to -200.
    frames(15);
    EXPECT_NEAR(v->getContentOffset().y, -100.f, 0.5f);
    frames(15);
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -200));
    // One report comes per frame, the arriving one included.
    EXPECT_EQ(reports, 30);
    // The target is limited to -300, so the animation ends there and not at -1000.
    v->setContentOffset(Vec2(0, -1000), true);
    frames(30);
    EXPECT_EQ(v->getContentOffset(), Vec2(0, -300));
}

}  // namespace
