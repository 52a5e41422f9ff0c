/*
 * Runs a camera overlay that zooms the scene beneath it with a slider, and takes a screenshot or
 * closes on a tap. Touch down picks the click node, and moves and lift act by that node alone. The
 * zoom is worked out afresh from the knob's height and the UI position saved at the first touch,
 * never from the previous zoom, so repeated moves add no drift. That position has to be saved
 * before the first zoom, and closing puts it back.
 */
#include "games/dressup/zhao_xiang_view.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/node_path.h"
#include "shell/core/navigation.h"
#include "shell/core/reader_manager.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"

namespace {

// A window point in the space of the node's parent (the point itself without a parent).
eng::Vec2 inParentSpace(const eng::Node* node, eng::Vec2 point) {
    return node->getParent() ? node->getParent()->toNode(point) : point;
}

}  // namespace

void ZhaoXiangView::onRun() {
    eng::Node* bg =
        ReaderManager::getNodeFromStudio(kBackground, ALIGN_BOTTOM_CENTER, SCALE_STRETCH, 1024, 680);
    setUIBgNode(bg);
    addChild(bg);
    eng::Node* ui =
        ReaderManager::getNodeFromStudio(kLayout, ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH, 1024, 680);
    setUINode(ui);
    addChild(ui);

    if (eng::Node* frame = bg ? bg->getChildByName("kuang") : nullptr) {
        // Undoes the uneven stretch on the frame: with a background scaled 1.5 by 1.2 the frame
        // gets y scale 1.25, and 1.2 x 1.25 makes 1.5 on both axes.
        const float sx = bg->getScaleX(), sy = bg->getScaleY();
        if (sx > sy)
            frame->setScaleY(sx / sy);
        else
            frame->setScaleX(sy / sx);
    }
}

eng::Node* ZhaoXiangView::findUI(const std::string& path) const {
    return eng::findNodeByPath(getUINode(), path);
}

// Null without a parent or when the parent is no BaseView, so callers test the result.
BaseView* ZhaoXiangView::stage() const {
    return dynamic_cast<BaseView*>(getParent());
}

bool ZhaoXiangView::onTouchBegan(eng::Touch* touch) {
    BaseView* s = stage();
    // Saved once only: a later touch may find the UI node already shifted by the zoom, and saving
    // that would move the base.
    if (!uiPositionSaved && s && s->getUINode()) {
        uiPosition = s->getUINode()->getPosition();
        uiPositionSaved = true;
    }
    setClickNode(nullptr);
    const eng::Vec2 point = touch->getLocation();
    eng::Node* area = findUI("image");
    if (eng::Node* shutter = findUI("zhaoxiang"); getIsClickNode(shutter, point)) {
        setClickNode(shutter);
    } else if (getIsClickNode(area, point)) {
        setClickNode(area);
        lastPoint = inParentSpace(area, point);
    } else if (eng::Node* cancelButton = findUI("cancel"); getIsClickNode(cancelButton, point)) {
        setClickNode(cancelButton);
    }
    return getClickNode() != nullptr;
}

void ZhaoXiangView::onTouchMoved(eng::Touch* touch) {
    eng::Node* area = findUI("image");
    eng::Node* knob = findUI("panel/jiaoju");
    if (!area || getClickNode() != area || !knob) return;
    const eng::Vec2 p = inParentSpace(area, touch->getLocation());
    SoundManager::getInstance()->playTimeEffect(kKnobSound, kKnobSoundGap);
    // The knob follows the finger's change, not its place: from -100, a move 30 down gives -130,
    // clamped to -116.
    knob->setPositionY(std::clamp(knob->getPositionY() + (p.y - lastPoint.y), kKnobBottom, kKnobTop));
    // Follows the finger past the ends too, so the knob reacts at once when the finger turns back.
    lastPoint = p;
    applyZoom(knob->getPositionY() / kZoomPerUnit);
}

void ZhaoXiangView::applyZoom(float k) const {
    BaseView* s = stage();
    if (!s) return;
    if (eng::Node* bg = s->getUIBgNode()) bg->setScale(ScreenFit::getScreenBigScale(1024, 680) + k);
    if (eng::Node* ui = s->getUINode()) {
        ui->setScale(ScreenFit::getScreenSmallScale(1024, 680) + k);
        const float height = eng::Engine::instance().windowSize().height;
        // Knob y -50 means k = 0.5; with a window 680 high the UI node sits 119 below its saved y.
        ui->setPositionY(uiPosition.y + k * height * kRiseFactor);
    }
}

void ZhaoXiangView::onTouchEnded(eng::Touch*) {
    eng::Node* clicked = getClickNode();
    setClickNode(nullptr);
    if (!clicked) return;
    if (clicked == findUI("zhaoxiang"))
        takePhoto();
    else if (clicked == findUI("cancel"))
        cancel();
}

void ZhaoXiangView::takePhoto() {
    // The two messages bracket the capture, and the overlay is hidden in between so that it stays
    // out of the picture.
    if (BaseView* s = stage()) s->callback(std::string(kSaveStart));
    setVisible(false);
    Navigation::get().onSave();
    setVisible(true);
    if (BaseView* s = stage()) s->callback(std::string(kSaveEnd));
}

void ZhaoXiangView::cancel() {
    SoundManager::getInstance()->playEffect(kCancelSound);
    runAction(eng::Sequence::create(eng::Delay::create(kCancelDelay), eng::Call::create([this] {
                                        BaseView* s = stage();
                                        if (s) {
                                            if (eng::Node* bg = s->getUIBgNode())
                                                bg->setScale(ScreenFit::getScreenBigScale(1024, 680));
                                            if (eng::Node* ui = s->getUINode()) {
                                                ui->setScale(ScreenFit::getScreenSmallScale(1024, 680));
                                                // The flag stays false if the stage had no UI node
                                                // at touch down; uiPosition then holds no real
                                                // position.
                                                if (uiPositionSaved) ui->setPosition(uiPosition);
                                            }
                                            s->callback(std::string(kClosed));
                                        }
                                        // Comes last, because stage() finds the stage through the
                                        // parent.
                                        removeFromParent();
                                    })));
}
