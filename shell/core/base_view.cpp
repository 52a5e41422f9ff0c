/*
 * Implements the behaviour that views share: building on init, binding touches on entry, hit
 * tests, dimming and pop-up animations. The hit tests bring a window point into the space of the
 * node's parent, where bounding boxes and positions are expressed. Entry animations take their end
 * scales from the pop-up's UI node, so a pop-up must have built its content before it is added.
 * Exit animations hold a reference to the pop-up until their final step has removed it.
 */
#include "shell/core/base_view.h"
#include "shell/core/touch_binding.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/action/actions.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "shell/core/screen_fit.h"

namespace {

constexpr const char* kGrayLayerName = "grayLayer";

// The opacity test looks at the node's own value only, so a faded ancestor does not block a hit,
// while a hidden one does.
bool hitPreconditions(eng::Node* node) {
    return node && node->isVisible() && node->getOpacity() > 0 && ScreenFit::getScreenNodeVisible(node);
}

eng::Vec2 toParentSpace(const eng::Node* node, eng::Vec2 point) {
    const eng::Node* parent = node->getParent();
    return parent ? parent->toNode(point) : point;
}

// The pop-up's UI node, or null when the pop-up is not a BaseView or has none.
eng::Node* popupUINode(eng::Node* node) {
    auto* view = dynamic_cast<BaseView*>(node);
    return view ? view->getUINode() : nullptr;
}

}  // namespace

bool BaseView::init() {
    onRun();
    return true;
}

void BaseView::later(float seconds, std::function<void()> fn) {
    runAction(eng::Sequence::create(eng::Delay::create(seconds), eng::Call::create(std::move(fn))));
}

void BaseView::bindTouchHandlers(eng::TouchListener* listener) { bindTouchOperations(listener, this); }

void BaseView::onEnter() {
    rebindSceneTouches(listener_, this);
    eng::Node::onEnter();
}

void BaseView::clearEvent(bool off) {
    // The view's own reference can outlive the registration, so a non-null listener is not enough;
    // isRegistered() tells whether the dispatcher still has it.
    if (listener_ && listener_->isRegistered()) listener_->setEnabled(!off);
}

bool BaseView::getIsClickNode(eng::Node* node, eng::Vec2 point) {
    if (!hitPreconditions(node)) return false;
    return node->getBoundingBox().containsPoint(toParentSpace(node, point));
}

bool BaseView::getIsClickNodeCircle(eng::Node* node, eng::Vec2 point, float diameter) {
    if (!hitPreconditions(node)) return false;
    const eng::Vec2 d = toParentSpace(node, point) - node->getPosition();
    const float r = diameter / 2;
    // Comparing squares avoids a square root, and the limit itself is a miss: with diameter 100, a
    // point exactly 50 units away gives 2500 < 2500, which is false.
    return d.x * d.x + d.y * d.y < r * r;
}

bool BaseView::getIsClickNodeRect(eng::Node* node, eng::Vec2 point, float side) {
    if (!hitPreconditions(node)) return false;
    // The side grows with the screen's fit factor. A side of 40 at factor 1.5 gives a square of
    // 60, reaching 30 units from the point in each direction.
    const float s = side * ScreenFit::getScreenSmallScale(1024, 680);
    const eng::Vec2 p = toParentSpace(node, point);
    const eng::Rect square(p.x - s / 2, p.y - s / 2, s, s);
    return square.intersects(node->getBoundingBox());
}

// Unlike the other hit tests, this one does not check visibility or opacity, so a hidden node can
// still answer true. The cheap box test comes before the picture is loaded, which happens on each
// call that passes it.
bool BaseView::getIsClickColor(eng::Node* node, const std::string& picture, eng::Vec2 point) {
    if (!node) return false;
    // This point is in the node's own unscaled space and is used below as pixel coordinates, so
    // the picture has to match the node's content size one to one.
    const eng::Vec2 local = node->toNode(point);
    if (!node->getBoundingBox().containsPoint(toParentSpace(node, point))) return false;
    eng::RefPtr<eng::Image> image = eng::Image::create();
    if (!image->initWithImageFile(picture) || image->empty()) return false;
    const long w = image->width(), h = image->height();
    const uint8_t* data = image->data();
    const long length = w * h * 4;
    int count = 0;
    for (int j = 0; j < 6; ++j) {
        for (int k = 0; k < 6; ++k) {
            const long col = static_cast<long>(local.x + j - 3);
            // Picture rows count from the top while local y counts upwards, hence the flip. With a
            // 100 x 100 picture, local (20, 40) and j = k = 3, col is 20, row is 60, and the alpha
            // byte is at (60 * 100 + 20) * 4 + 3 = 24083.
            const long row = h - static_cast<long>(local.y + k - 3);
            const long index = (row * w + col) * 4 + 3;
            // Samples outside the buffer are skipped and do not count as opaque, which makes a hit
            // near the top or bottom edge harder to reach.
            if (index < 0 || index >= length) continue;
            if (data[index] > 199) ++count;
        }
    }
    return count >= 30;
}

eng::Node* BaseView::getYingZi(eng::Node* node) {
    if (!node || !node->getParent()) return nullptr;
    for (eng::Node* sibling : node->getParent()->childrenInOrder())
        if (sibling->getName() == "yingzi" && sibling->getTag() == node->getTag()) return sibling;
    return nullptr;
}

void BaseView::addGrayLayer() {
    const eng::Size win = eng::Engine::instance().windowSize();
    eng::Sprite* gray = eng::Sprite::create("common/hui.png");
    gray->setName(kGrayLayerName);
    addChild(gray);
    gray->setPosition(win.width / 2, win.height / 2);
    const eng::Size pic = gray->getContentSize();
    // The size check prevents a division by zero. A picture 512 wide in a window 1024 wide gets an
    // x scale of 4, twice what would just cover it.
    if (pic.width > 0 && pic.height > 0) gray->setScale(win.width / pic.width * 2, win.height / pic.height * 2);
    gray->setOpacity(0);
    gray->runAction(eng::FadeTo::create(0.5f, 255));
}

void BaseView::removeGrayLayer() { removeChildByName(kGrayLayerName, true); }

void BaseView::addSUINode(eng::Node* node, ADD_UI_TYPE type) {
    if (!node) return;
    addChild(node);
    eng::Node* ui = popupUINode(node);
    if (!ui) return;
    switch (type) {
        case ADD_UI_SCALE: {
            // The scale has to be read before it is set to 0, because it is the target of the
            // animation; read afterwards, the UI node would stay at 0.
            const float sx = ui->getScaleX(), sy = ui->getScaleY();
            ui->setScale(0.f);
            ui->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, sx, sy)));
            break;
        }
        case ADD_UI_CHILDREN: {
            int k = 0;
            for (eng::Node* child : ui->getChildren()) {
                const float sx = child->getScaleX(), sy = child->getScaleY();
                child->setScale(0.f);
                if (k == 0) {
                    child->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, sx, sy)));
                } else {
                    // Each later child starts 0.15 s after the one before it, so k = 3 starts at
                    // 0.5 + 2 * 0.15 = 0.8 s, once the first child has finished.
                    child->runAction(eng::Sequence::create(
                        eng::Delay::create(0.5f + (k - 1) * 0.15f),
                        eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, sx, sy))));
                }
                ++k;
            }
            break;
        }
        case ADD_UI_ROTATE: {
            const float sx = ui->getScaleX(), sy = ui->getScaleY();
            ui->setScale(0.f);
            ui->runAction(eng::Spawn::create(eng::ScaleTo::create(0.5f, sx, sy),
                                             eng::EaseOut::create(eng::RotateBy::create(0.5f, 360.f), 4.f)));
            break;
        }
        default: break;
    }
}

void BaseView::removeSUINode(eng::Node* node, ADD_UI_TYPE type, std::function<void()> callback) {
    if (!node) return;
    if (eng::Node* gray = node->getChildByName(kGrayLayerName)) gray->runAction(eng::FadeTo::create(0.5f, 0));
    // The final step captures this reference, so the pop-up stays alive until the animation is
    // over, even if something else removes it earlier.
    eng::RefPtr<eng::Node> popup(node);
    auto finalStep = eng::Call::create([popup, callback]() {
        // The callback runs from a local copy, so the running function does not depend on the one
        // stored in the action. It runs before the removal, while this step has not yet detached
        // the pop-up.
        std::function<void()> copy = callback;
        if (copy) copy();
        popup->removeFromParent(true);
    });
    eng::Node* ui = popupUINode(node);
    switch (type) {
        case ADD_UI_SCALE:
            if (!ui) {
                node->runAction(eng::Sequence::create(eng::Delay::create(0.5f), finalStep));
                break;
            }
            ui->runAction(eng::Sequence::create(eng::EaseBackIn::create(eng::ScaleTo::create(0.5f, 0.f)), finalStep));
            break;
        case ADD_UI_CHILDREN: {
            // Without a UI node the list is empty, n is 0, and the final delay below becomes -2 *
            // 0.15 + 0.8 = 0.5 s.
            const std::vector<eng::Node*> children = ui ? ui->getChildren() : std::vector<eng::Node*>{};
            const int n = static_cast<int>(children.size());
            for (int c = 0; c < n; ++c) {
                const int i = n - 1 - c;  // n - 1 for the first child, 0 for the last
                eng::Node* child = children[c];
                // Testing i == 0 first sends an only child, which is both first and last, down
                // this branch.
                if (i == 0) {
                    child->runAction(eng::EaseBackIn::create(eng::ScaleTo::create(0.3f, 0.f)));
                } else if (i == n - 1) {
                    // The first child waits until the middle ones are done. With n = 4 the middle
                    // ones start at 0.15 and 0.3 s and end by 0.6 s; the first then runs from 0.6
                    // to 1.1 s, which is exactly when the final step comes.
                    child->runAction(eng::Sequence::create(eng::Delay::create((n - 2) * 0.15f + 0.3f),
                                                           eng::EaseBackIn::create(eng::ScaleTo::create(0.5f, 0.f))));
                } else {
                    child->runAction(eng::Sequence::create(eng::Delay::create(i * 0.15f),
                                                           eng::EaseBackIn::create(eng::ScaleTo::create(0.3f, 0.f))));
                }
            }
            // The final step runs on the pop-up itself because the children animate independently
            // and none of them marks the end for all.
            node->runAction(eng::Sequence::create(eng::Delay::create((n - 2) * 0.15f + 0.8f), finalStep));
            break;
        }
        case ADD_UI_ROTATE: {
            eng::Action* close = eng::Spawn::create(eng::ScaleTo::create(0.5f, 0.f),
                                                    eng::EaseIn::create(eng::RotateBy::create(0.5f, -360.f), 6.f));
            if (!ui) {
                node->runAction(eng::Sequence::create(eng::Delay::create(0.5f), finalStep));
                break;
            }
            ui->runAction(eng::Sequence::create(close, finalStep));
            break;
        }
        default: break;
    }
}

void BaseView::game_pause(eng::Node* node) {
    if (!node) return;
    node->pause();
    for (eng::Node* child : node->getChildren()) {
        child->pause();
        game_pause(child);
    }
}

// No record is kept of which nodes were already paused before game_pause(), so those resume too.
void BaseView::game_resume(eng::Node* node) {
    if (!node) return;
    node->resume();
    for (eng::Node* child : node->getChildren()) {
        child->resume();
        game_resume(child);
    }
}
