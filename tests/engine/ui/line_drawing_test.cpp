// LineDrawing: lines in the node's own space with the width set before drawing, and clear().
#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/ui/line_drawing.h"
#include "widget_test_support.h"

using namespace eng;

namespace {

class LineDrawingTest : public WidgetTest {};

TEST_F(LineDrawingTest, DrawsLinesInItsOwnSpaceAndClears) {
    LineDrawing* d = LineDrawing::create();
    d->setPosition(10, 0);  // lines are in the node's space: shifted 10 right on the canvas
    d->setLineWidth(4);
    d->drawLine(Vec2(0, 10), Vec2(20, 10), Color4F(1, 0, 0, 1));
    d->setLineWidth(1);  // later width changes leave recorded lines alone
    d->drawLine(Vec2(5, 0), Vec2(5, 30), Color4F(0, 0, 1, 0.5f));

    Canvas canvas(40, 40);
    renderNode(canvas, d, Affine::identity());
    EXPECT_EQ(canvas.pixel(20, 11), Color4B(255, 0, 0, 255));
    EXPECT_EQ(canvas.pixel(20, 8), Color4B(255, 0, 0, 255));  // 4 wide: y 8..12
    EXPECT_EQ(canvas.pixel(20, 13).a, 0);
    EXPECT_EQ(canvas.pixel(5, 10).a, 0);   // would be there without the node's position
    EXPECT_EQ(canvas.pixel(15, 25), Color4B(0, 0, 255, 128));

    d->clear();
    Canvas after(40, 40);
    renderNode(after, d, Affine::identity());
    EXPECT_EQ(after.pixel(20, 10).a, 0);
    EXPECT_TRUE(d->lines().empty());
}

}  // namespace
