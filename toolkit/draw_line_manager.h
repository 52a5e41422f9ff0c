// DrawLineManager: lines drawn under the finger on the engine's line-drawing node.
//
//   addDraw(parent): a new LineDrawing with line width 2 is added to the parent and kept (one
//     kept before is forgotten, left in its parent). A null parent: logged, nothing.
//   removeDraw(): when one is kept: cleared, removed from its parent, forgotten.
//   onDrawBegin(point): lastPoint := the world point in the drawing's parent's space.
//   onDrawMove(point, width, colour): the line width becomes `width`; a line from lastPoint to
//     the point (parent space; the drawing sits at the parent's origin unscaled, so its space is
//     the parent's) in the colour (four channels 0..1); lastPoint := that point.
//   Without a kept drawing onDrawBegin / onDrawMove do nothing.
//
// Life: a singleton made by the first getInstance(), never destroyed. It keeps a reference on the
// drawing, so removeDraw() stays safe after the parent has gone; a game reset
// (shell/core/game_reset.h) forgets it.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/ui/line_drawing.h"

class DrawLineManager {
public:
    static constexpr float kDefaultWidth = 2.f;

    static DrawLineManager* getInstance();

    void addDraw(eng::Node* parent);
    void removeDraw();
    void onDrawBegin(const eng::Vec2& point);
    void onDrawMove(const eng::Vec2& point, int width, eng::Color4F colour);

    eng::LineDrawing* getDrawNode() const { return drawNode_.get(); }
    eng::Vec2 getLastPoint() const { return lastPoint_; }

private:
    DrawLineManager() = default;
    // The world point in the drawing's parent's space (as it is without a parent).
    eng::Vec2 toParent(const eng::Vec2& world) const;

    eng::Vec2 lastPoint_;
    eng::RefPtr<eng::LineDrawing> drawNode_;
};
