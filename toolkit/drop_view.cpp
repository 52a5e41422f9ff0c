/*
 * Lets a finger drag a copy of a node over the effect layer while the node itself stays in place,
 * hidden if asked. onDropBegin builds the copy and starts it growing, onDropMove keeps it under
 * the finger, and onDropEnd flies it back and shows the node again. The state goes from Idle to
 * Dragging to FlyingBack and back to Idle. The copy is a child of the effect layer, not of this
 * view, so each way out has to remove it explicitly. The drag-ended signal is raised on leaving
 * Dragging, so a fly-back that is cut short does not raise it twice.
 */
#include "toolkit/drop_view.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "shell/core/drag_signal.h"
#include "shell/core/effect_layer.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"

namespace {

// The anchor of the dragged copy: the finger holds it near its bottom-right corner.
constexpr eng::Vec2 kCopyAnchor{0.8f, 0.2f};
constexpr float kGrowSeconds = 0.5f;
constexpr float kTurnDegrees = 30.f;
constexpr float kFlyBackSeconds = 0.3f;

float fitFactor() { return ScreenFit::getScreenSmallScale(1024, 680); }

// A sprite on the whole of `texture` (an empty sprite when there is none).
eng::Sprite* spriteOnTexture(eng::Texture* texture) {
    return texture ? eng::Sprite::createWithTexture(texture) : eng::Sprite::create();
}

// World point of a node's position (its parent's space carried to world space).
eng::Vec2 worldPositionOf(const eng::Node* node) {
    const eng::Node* parent = node->getParent();
    return parent ? parent->toWorld(node->getPosition()) : node->getPosition();
}

}  // namespace

DropView::~DropView() {
    // A view destroyed outside the running scene still owns its copy's fly-back call.
    if (dropingView_) discardCopy();
}

// Copies a single node without its children, choosing the kind of copy by the node's type. The
// result has no parent yet, and its position is still the one in the original's parent.
eng::Node* DropView::addReaderDropView(eng::Node* node) {
    if (!node) return eng::Node::create();
    eng::Node* copy = nullptr;
    bool picture = true;  // sprites, texts and render textures take visibility, opacity, scales
    if (auto* rt = dynamic_cast<eng::RenderTexture*>(node)) {
        eng::Image* image = rt->newImage();
        eng::Texture* texture = eng::Texture::createWithImage(image);
        // The reference that came with newImage is given back once the texture has been made.
        image->release();
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
        // The copy stands in for the render texture's inner sprite, so it takes that sprite's
        // anchor.
        sprite->setAnchorPoint(rt->getSprite()->getAnchorPoint());
        copy = sprite;
    } else if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) {
        eng::Sprite* s = spriteOnTexture(sprite->getTexture());
        s->setAnchorPoint(sprite->getAnchorPoint());
        copy = s;
    } else if (auto* text = dynamic_cast<eng::Text*>(node)) {
        eng::Text* t = eng::Text::create(text->getString(), text->getFontName(), text->getFontSize());
        t->setIgnoreContentAdapt(text->isIgnoreContentAdapt());
        t->setContentSize(text->getContentSize());
        t->setTextColor(text->getTextColor());
        copy = t;
    } else {
        copy = eng::Node::create();
        copy->setAnchorPoint(node->getAnchorPoint());
        copy->setContentSize(node->getContentSize());
        picture = false;
    }
    if (picture) {
        copy->setVisible(node->isVisible());
        copy->setOpacity(node->getOpacity());
        copy->setScale(node->getScaleX(), node->getScaleY());
    }
    copy->setPosition(node->getPosition());
    return copy;
}

// A named picture replaces the node's look entirely. Otherwise the node is rebuilt from its
// texture with two levels below it, children and grandchildren; anything deeper is left out.
eng::Sprite* DropView::makeCopy(const std::string& image) const {
    if (!image.empty()) return eng::Sprite::create(image);
    auto* dropSprite = dynamic_cast<eng::Sprite*>(dropNode_);
    eng::Sprite* copy = dropSprite ? spriteOnTexture(dropSprite->getTexture()) : eng::Sprite::create();
    copy->setContentSize(dropNode_->getContentSize());
    copy->setScale(dropNode_->getScaleX());
    for (eng::Node* child : dropNode_->getChildren()) {
        eng::Node* childCopy = addReaderDropView(child);
        childCopy->setVisible(child->isVisible());
        childCopy->setName(child->getName());
        copy->addChild(childCopy, child->getLocalZOrder());
        // What a render texture shows is already in the picture taken from it, so its children are
        // not copied as well.
        if (dynamic_cast<eng::RenderTexture*>(child)) continue;
        for (eng::Node* grandchild : child->getChildren()) {
            eng::Node* grandchildCopy = addReaderDropView(grandchild);
            grandchildCopy->setName(grandchild->getName());
            childCopy->addChild(grandchildCopy);
        }
    }
    return copy;
}

void DropView::onDropBegin(eng::Touch* touch, const std::string& image, bool keepVisible, float rotation, float scale,
                           bool streak) {
    if (!touch || !dropNode_) {
        eng::log("DropView::onDropBegin without %s: no drag", touch ? "a drop node" : "a touch");
        return;
    }
    if (dropingView_) {
        // An earlier drag of this view is still on screen: end it now, leaving nothing behind.
        eng::Node* earlier = copiedNode_;
        const bool slid = state_ == DragState::Dragging;
        discardCopy();
        if (earlier && earlier != dropNode_) showWithShadow(earlier);
        // Only a drag still under the finger owes this signal; one flying back raised it at
        // release.
        if (slid) DragSignal::get().raiseEnded();
    }

    DragSignal::get().raiseStarted();
    SoundManager::getInstance()->playEffect(kDropMusic);

    EffectLayer* layer = EffectLayer::getInstance();
    eng::Sprite* copy = makeCopy(image);
    layer->addChild(copy, kDropZ);
    copy->setAnchorPoint(kCopyAnchor);
    copy->setName(EffectLayer::kDropViewName);
    copy->setPosition(layer->toNode(touch->getLocation()));

    const float f = fitFactor();
    copy->setScale(f * copy->getScaleX(), f * copy->getScaleY());
    // This is the fitted scale the copy grows towards, read before the starting scale overwrites
    // it.
    const float target = copy->getScaleX();
    const eng::Size copySize = copy->getContentSize();
    const eng::Size nodeSize = dropNode_->getContentSize();
    // The copy starts at the node's own content size: a 400 wide picture for a 200 wide node
    // starts at 0.5, and with a fitted scale of 1.2 and `scale` 1 it grows to 1.2. A zero size
    // would divide by zero, so that axis keeps its fitted scale.
    if (copySize.width != 0.f) copy->setScaleX(nodeSize.width / copySize.width);
    if (copySize.height != 0.f) copy->setScaleY(nodeSize.height / copySize.height);

    // With rotation 0 the copy starts at 30 degrees and turns to 0 while it grows.
    copy->setRotation(rotation + kTurnDegrees);
    copy->runAction(eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(kGrowSeconds, target * scale)),
                                       eng::RotateTo::create(kGrowSeconds, rotation)));

    dropNode_->setVisible(keepVisible);
    if (!keepVisible) {
        if (eng::Node* shadow = getYingZi(dropNode_)) shadow->setVisible(false);
    }

    removeTrail();
    if (streak) {
        trail_ = eng::MotionTrail::create(1.f, 1.f, 10.f * f, eng::Color3B::white(), kStreakPicture);
        trail_->setPosition(copy->getPosition());
        layer->addChild(trail_.get());
    }

    dropingView_ = copy;
    // Remembered apart from dropNode_, which may be set to another node before the next drag
    // begins, so that the right node can be shown again.
    copiedNode_ = dropNode_;
    state_ = DragState::Dragging;
}

// The fractions are of the copy's scaled size: for a 100 x 80 copy at scale 0.5, (-0.5, 0.25)
// gives (-25, 10). While the copy is still growing, the offset follows its current scale.
eng::Vec2 DropView::tipOffset(const eng::Node* copy, float fx, float fy) {
    if (!copy) return {};
    const eng::Size size = copy->getContentSize();
    return {fx * size.width * copy->getScaleX(), fy * size.height * copy->getScaleY()};
}

// The touch must not be null. Without a copy the result is the touch point itself.
eng::Vec2 DropView::getTipPoint(eng::Touch* touch, float fx, float fy) const {
    return touch->getLocation() + tipOffset(dropingView_.get(), fx, fy);
}

void DropView::startDrag(eng::Touch* touch, eng::Node* node, const std::string& image, bool keepVisible,
                         float scale) {
    // The node has to be set first, because onDropBegin refuses to start without one.
    setDropNode(node);
    onDropBegin(touch, image, keepVisible, 0.f, scale, false);
}

void DropView::onDropMove(eng::Touch* touch) {
    if (!touch || state_ != DragState::Dragging || copyLeftLayer()) return;
    eng::Sprite* copy = dropingView_.get();
    // The touch is in world coordinates, the copy's position in its parent's space.
    copy->setPosition(copy->getParent()->toNode(touch->getLocation()));
    if (trail_) trail_->setPosition(copy->getPosition());
}

// A second call, or one without a drag, stops at the state check. The signal goes out at release,
// before the fly-back has run.
void DropView::onDropEnd(eng::Touch* touch) {
    if (state_ != DragState::Dragging) return;
    DragSignal::get().raiseEnded();

    if (copyLeftLayer() || !dropNode_) {
        // The copy was taken off the effect layer under the finger: nothing is left to fly back.
        eng::Node* node = dropNode_;
        discardCopy();
        if (node) showWithShadow(node);
        setDropNode(nullptr);
        return;
    }

    eng::Sprite* copy = dropingView_.get();
    // The target is taken at release, so a node that moved during the drag is met where it is now.
    const eng::Vec2 home = copy->getParent()->toNode(worldPositionOf(dropNode_));
    // From here on onDropMove ignores the finger, so it cannot pull against the fly-back.
    state_ = DragState::FlyingBack;
    copy->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveTo::create(kFlyBackSeconds, home), eng::FadeTo::create(kFlyBackSeconds, 0)),
        eng::Call::create([this] {
            // The local reference keeps the sprite alive while it is removed from inside its own
            // action and the member is cleared.
            eng::RefPtr<eng::Sprite> hold = dropingView_;
            if (hold) hold->removeFromParent(true);
            dropingView_ = nullptr;
            copiedNode_ = nullptr;
            state_ = DragState::Idle;
            if (dropNode_) showWithShadow(dropNode_);
            // The node is let go only after it has been shown again.
            setDropNode(nullptr);
        })));
    removeTrail();
}

// Leaving the scene does not take the copy off the effect layer, so a drag or fly-back in progress
// is ended here.
void DropView::onExit() {
    if (state_ != DragState::Idle || dropingView_) {
        const bool slid = state_ == DragState::Dragging;
        discardCopy();
        setDropNode(nullptr);
        if (slid) DragSignal::get().raiseEnded();
    }
    BaseView::onExit();
}

// Other code may have removed the copy from the layer; the held reference keeps the pointer valid,
// so its parent can still be checked.
bool DropView::copyLeftLayer() const {
    return !dropingView_ || dropingView_->getParent() != EffectLayer::getInstance();
}

void DropView::removeTrail() {
    if (!trail_) return;
    trail_->removeFromParent(true);
    trail_ = nullptr;
}

// Resets the drag from any state and may be called with no copy. The members are cleared first,
// and the local reference keeps the sprite alive until it is off the layer.
void DropView::discardCopy() {
    eng::RefPtr<eng::Sprite> copy = dropingView_;
    dropingView_ = nullptr;
    copiedNode_ = nullptr;
    state_ = DragState::Idle;
    if (copy) {
        // Stopping the actions cancels the fly-back's final call, which captures this view and
        // must not run after the view is gone.
        copy->stopAllActions();
        copy->removeFromParent(true);
    }
    removeTrail();
}

// Undoes the hiding done in onDropBegin; a node without a shadow is simply shown.
void DropView::showWithShadow(eng::Node* node) {
    node->setVisible(true);
    if (eng::Node* shadow = getYingZi(node)) shadow->setVisible(true);
}
