// LineDrawing: a node that draws straight lines given in its own space.
//
// drawLine(from, to, colour) records a line with the current line width (default 1, in the
// node's local units; set before drawing, later changes do not alter recorded lines) and colour
// components 0..1 (clamped). clear() forgets every line. Lines draw in the order recorded, each
// a rectangle of the line width centred on the segment with square ends at the end points, its
// colour times the displayed colour, its alpha times the displayed opacity. The node's content
// size is left alone (0 x 0 unless set). Cascading opacity/colour is on.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace eng {

class LineDrawing : public Node {
public:
    static LineDrawing* create() { return make<LineDrawing>(); }
    LineDrawing() { setCascadeEnabled(true); }

    // Widths below 0 count as 0 (such lines draw nothing).
    void setLineWidth(float w) { width_ = w < 0.f ? 0.f : w; }
    float getLineWidth() const { return width_; }
    void drawLine(Vec2 from, Vec2 to, Color4F color);
    void clear() { lines_.clear(); }

    struct Line {
        Vec2 from, to;
        float width = 1.f;
        Color4B color;
    };
    const std::vector<Line>& lines() const { return lines_; }

    void draw(Canvas& canvas, const DrawState& state) override;

private:
    float width_ = 1.f;
    std::vector<Line> lines_;
};

}  // namespace eng
