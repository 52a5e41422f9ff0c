/*
 * Draws a finger's path as straight segments on one kept drawing node. addDraw has to come first;
 * onDrawBegin then stores the start, and each onDrawMove joins the stored point to the new one and
 * moves it on. Points are converted to the parent's space before they are stored.
 */
#include "toolkit/draw_line_manager.h"

#include "engine/base/log.h"
#include "shell/core/game_reset.h"

DrawLineManager* DrawLineManager::getInstance() {
    static DrawLineManager* instance = [] {
        auto* manager = new DrawLineManager();
        // Assigning a fresh object in place keeps the pointer from getInstance valid and drops the
        // held drawing.
        registerGameReset([manager] { *manager = DrawLineManager(); });
        return manager;
    }();
    return instance;
}

void DrawLineManager::addDraw(eng::Node* parent) {
    if (!parent) {
        eng::log("DrawLineManager::addDraw: no parent: no drawing");
        return;
    }
    eng::LineDrawing* drawing = eng::LineDrawing::create();
    drawing->setLineWidth(kDefaultWidth);
    parent->addChild(drawing);
    drawNode_ = drawing;
}

void DrawLineManager::removeDraw() {
    if (!drawNode_) return;
    drawNode_->clear();
    drawNode_->removeFromParent();
    drawNode_ = nullptr;
}

eng::Vec2 DrawLineManager::toParent(const eng::Vec2& world) const {
    // The drawing can be held here after it has lost its parent.
    eng::Node* parent = drawNode_ ? drawNode_->getParent() : nullptr;
    return parent ? parent->toNode(world) : world;
}

void DrawLineManager::onDrawBegin(const eng::Vec2& point) {
    if (drawNode_) lastPoint_ = toParent(point);
}

void DrawLineManager::onDrawMove(const eng::Vec2& point, int width, eng::Color4F colour) {
    if (!drawNode_) return;
    const eng::Vec2 at = toParent(point);
    drawNode_->setLineWidth(static_cast<float>(width));
    drawNode_->drawLine(lastPoint_, at, colour);
    lastPoint_ = at;
}
