/*
 * Moves a container node inside a view rectangle in answer to drags, direct calls or a tagged
 * action. The container's position is itself the stored offset, and the changes made here go
 * through applyOffset(), which clamps, moves and then calls scrolled(). Drags and new offsets
 * first stop a running tween by its tag, so that two sources do not both write the position. The
 * touch handlers share tracking_, touchId_ and lastPoint_, which began sets up for the later
 * calls.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/action/interval_action.h"
#include "engine/input/touch_dispatcher.h"

namespace eng {

namespace {

// Moves a scroll view's offset linearly from where it was at the start to a target.
class OffsetTween : public IntervalAction {
public:
    OffsetTween(float seconds, Vec2 to, ScrollView* view, std::function<void(Vec2)> apply)
        : IntervalAction(seconds), to_(to), view_(view), apply_(std::move(apply)) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        // Read at the start, not at construction, so the tween begins from wherever the content is
        // by then.
        from_ = view_->getContentOffset();
    }
    // From y -300 to y -100, t = 0.25 gives -300 + 200 * 0.25 = -250.
    void update(float t) override { apply_(from_ + (to_ - from_) * t); }
    // The copy keeps the same view_ and apply_, so it moves the same scroll view whichever node
    // runs it.
    Action* clone() const override { return make<OffsetTween>(getDuration(), to_, view_, apply_); }

private:
    Vec2 from_, to_;
    ScrollView* view_;
    std::function<void(Vec2)> apply_;
};

}  // namespace

ScrollView* ScrollView::create(Size viewSize) {
    ScrollView* v = make<ScrollView>();
    v->setViewSize(viewSize);
    return v;
}

ScrollView::ScrollView() : container_(make<Node>()), listener_(make<TouchListener>()) {
    setCascadeEnabled(true);
    container_->setCascadeEnabled(true);
    container_->setAnchorPoint(Vec2(0.f, 0.f));
    addChild(container_.get());
    listener_->setSwallowTouches(false);
    listener_->onBegan = [this](Touch& t) { return onTouchBegan(t); };
    listener_->onMoved = [this](Touch& t) { onTouchMoved(t); };
    listener_->onEnded = [this](Touch& t) { onTouchEnded(t); };
    listener_->onCancelled = [this](Touch& t) { onTouchCancelled(t); };
}

ScrollView::~ScrollView() {
    if (listener_->isRegistered()) {
        if (auto* d = Engine::instance().findService<TouchDispatcher>()) d->removeListener(listener_.get());
    }
}

void ScrollView::onEnter() {
    Node::onEnter();
    // A view that enters with touch off stays unregistered; setTouchEnabled(true) then adds the
    // listener later.
    if (touchEnabled_ && !listener_->isRegistered()) TouchDispatcher::get().addListener(listener_.get(), this);
}

void ScrollView::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    listener_->setEnabled(on);
    if (on && isRunning() && !listener_->isRegistered()) TouchDispatcher::get().addListener(listener_.get(), this);
}

void ScrollView::setViewSize(Size s) { viewSize_ = s; }

void ScrollView::setContentSize(Size s) {
    Node::setContentSize(s);
    container_->setContentSize(s);
}

Vec2 ScrollView::minContainerOffset() const {
    const Size c = container_->getContentSize();
    // A view 200 high over content 500 high at scale 1 gives a min y of -300, so y runs from -300
    // to 0.
    return Vec2(viewSize_.width - c.width * container_->getScaleX(),
                viewSize_.height - c.height * container_->getScaleY());
}

Vec2 ScrollView::clampOffset(Vec2 p) const {
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    // The outer max lets the lower bound win when the bounds cross. Content 100 high in a view 200
    // high has lo 100 and hi 0, and every y becomes 100; with min outermost it would become 0.
    return Vec2(std::max(lo.x, std::min(hi.x, p.x)), std::max(lo.y, std::min(hi.y, p.y)));
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

void ScrollView::applyOffset(Vec2 offset) {
    container_->setPosition(clampOffset(offset));
    scrolled();
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationTime);
        return;
    }
    stopActionByTag(kOffsetActionTag);
    applyOffset(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    stopActionByTag(kOffsetActionTag);
    // The target is clamped up front so that the whole duration is spent on reachable offsets.
    // With a min of -300, an unclamped target of -900 would hit the limit partway and stand still
    // for the rest.
    Action* tween = make<OffsetTween>(seconds, clampOffset(offset), this, [this](Vec2 p) { applyOffset(p); });
    tween->setTag(kOffsetActionTag);
    runAction(tween);
}

void ScrollView::scrolled() {
    if (onScrolled) onScrolled(this);
}

bool ScrollView::isShownInTree() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool ScrollView::viewHolds(Vec2 windowPoint) const {
    return Rect(0.f, 0.f, viewSize_.width, viewSize_.height).containsPoint(toNode(windowPoint));
}

bool ScrollView::onTouchBegan(Touch& touch) {
    if (tracking_) {
        // The same id and start mean the same touch reached this view by a second route.
        // lastPoint_ is left alone, and beganNew_ tells subclasses not to repeat their set-up.
        if (touch.getId() == touchId_ && touch.getStartLocation() == start_) {
            beganNew_ = false;  // delivered again
            return true;
        }
        if (touch.getId() != touchId_ && touchStillDown(touchId_)) return false;
        tracking_ = false;  // the followed touch is over
    }
    if (!isShownInTree() || !viewHolds(touch.getLocation())) return false;
    tracking_ = true;
    beganNew_ = true;
    touchId_ = touch.getId();
    start_ = touch.getStartLocation();
    // Kept in this node's space, not the container's, because the container moves during the drag
    // and would distort the next delta.
    lastPoint_ = toNode(touch.getLocation());
    return true;
}

bool ScrollView::touchStillDown(int id) {
    auto* d = Engine::instance().findService<TouchDispatcher>();
    return d && d->isTouchActive(id);
}

void ScrollView::onExit() {
    tracking_ = false;
    Node::onExit();
}

void ScrollView::pause() {
    tracking_ = false;
    Node::pause();
}

void ScrollView::onTouchMoved(Touch& touch) {
    if (!tracking_ || touch.getId() != touchId_) return;
    const Vec2 p = toNode(touch.getLocation());
    Vec2 delta = p - lastPoint_;
    // Stored before the direction filter and the early return, so sideways travel in a vertical
    // view does not pile up. A second delivery of the same location gives a zero delta and stops
    // below without another scrolled() call.
    lastPoint_ = p;
    if (direction_ == Direction::Vertical) delta.x = 0.f;
    if (direction_ == Direction::Horizontal) delta.y = 0.f;
    if (delta == Vec2(0.f, 0.f)) return;
    stopActionByTag(kOffsetActionTag);
    applyOffset(getContentOffset() + delta);
}

void ScrollView::onTouchEnded(Touch& touch) {
    if (!tracking_ || touch.getId() != touchId_) return;
    tracking_ = false;
}

void ScrollView::onTouchCancelled(Touch& touch) { onTouchEnded(touch); }

}  // namespace eng
