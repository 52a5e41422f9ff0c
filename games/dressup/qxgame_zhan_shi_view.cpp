/*
 * Presents the finished horse on a stage and coordinates the strip, the photo button, the rating
 * button and photo mode. onRun prepares everything but keeps the photo button and the thumbnails
 * hidden; closing dialogue 1 releases both. The strip then calls changeSceneWithTag to swap
 * backgrounds, with bgTag naming the one in front. Opening photo mode hides the controls, and its
 * events come back through callback, which shows them again on cancelling.
 */
#include "games/dressup/qxgame_zhan_shi_view.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "games/dressup/qxgame_zhan_shi_tool_view.h"
#include "games/dressup/zhao_xiang_view.h"
#include "services/cai_ni_xi_huan_view.h"
#include "services/rate_us_view.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "shell/core/ui_layer.h"
#include "toolkit/par_manager.h"

namespace {

constexpr float kRateShiftX = 22.f;
constexpr float kRateShiftY = 20.f;

}  // namespace

QXGAMEZhanShiView::QXGAMEZhanShiView() {
    bubble_.setClosedStep([this](eng::Node* text) { onDialogClosed(text->getTag()); });
}

void QXGAMEZhanShiView::onRun() {
    eng::Node* ui = loadSceneLayouts(kBackground, kLayout);
    eng::Node* bg = getUIBgNode();

    if (RateUsView* rate = BaseView::createView<RateUsView>()) {
        addChild(rate);
        rate->setName(kRateName);
        // The shift is added to the position the rating view already has, so it has to follow the
        // view's own set-up.
        rate->setPosition(rate->getPosition() + eng::Vec2(kRateShiftX, kRateShiftY));
    }

    runAction(eng::Sequence::create(eng::Delay::create(kGuessDelay), eng::Call::create([] {
                                        if (CaiNiXiHuanView* guess = BaseView::createView<CaiNiXiHuanView>())
                                            UiLayer::getInstance()->addChild(guess);
                                    })));

    // Both placements read their markers from the background, so the markers can be removed only
    // afterwards.
    placeOnMarker("ren", "node");
    placeOnMarker("yingzi", "node2");
    if (bg) {
        if (eng::Node* marker = bg->getChildByName("node")) marker->removeFromParent();
        if (eng::Node* marker = bg->getChildByName("node2")) marker->removeFromParent();
    }

    if ((toolView_ = BaseView::createView<QXGAMEZhanShiToolView>())) {
        addChild(toolView_, kStripZ);
        toolView_->setVisible(true);
    }

    if (eng::Node* photo = findUI(kPhotoButton)) {
        photo->setVisible(false);
        // The two factors cancel out, so the pulse does not drift whatever the starting scale: 0.8
        // grows to 0.84 and returns to 0.8.
        photo->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleBy::create(kPulseSeconds, kPulseScale),
                                  eng::ScaleBy::create(kPulseSeconds, 1.f / kPulseScale))));
    }
    bubble_.hideAll(ui);

    drawStoredLook();

    runAction(eng::Sequence::create(eng::Delay::create(kFirstDialogDelay),
                                    eng::Call::create([this] { showDialog(1); })));
}

void QXGAMEZhanShiView::placeOnMarker(const char* nodeName, const char* markerName) {
    eng::Node* node = findUI(nodeName);
    eng::Node* marker = getUIBgNode() ? getUIBgNode()->getChildByName(markerName) : nullptr;
    if (!node || !marker) {
        eng::log("show stage: %s or its marker %s missing; left in place", nodeName, markerName);
        return;
    }
    const eng::Node* from = marker->getParent();
    // A marker's position is relative to its own parent, and the node may hang under another one
    // with a different scale or origin. Going through world coordinates makes both agree; a node
    // without a parent takes the world position as it is.
    const eng::Vec2 world = from->toWorld(marker->getPosition());
    node->setPosition(node->getParent() ? node->getParent()->toNode(world) : world);
}

bool QXGAMEZhanShiView::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 point = touch->getLocation();
    // The bubble is asked first, so a touch that closes the dialogue cannot also press the photo
    // button.
    if (bubble_.closeOnTouch(getUINode(), point)) return true;
    eng::Node* photo = findUI(kPhotoButton);
    if (!getIsClickNode(photo, point)) return false;
    SoundManager::getInstance()->playClickTool();
    photo->setVisible(false);
    if (ZhaoXiangView* camera = BaseView::createView<ZhaoXiangView>()) addSUINode(camera, ADD_UI_SCALE);
    if (eng::Node* rate = getChildByName(kRateName)) rate->setVisible(false);
    if (toolView_) toolView_->setVisible(false);
    return true;
}

void QXGAMEZhanShiView::callback(const std::string& event) {
    // The strip alone is handled here, since the photo button and the rating button were already
    // hidden when photo mode was opened.
    if (event == ZhaoXiangView::kSaveStart) {
        if (toolView_) toolView_->setVisible(false);
    } else if (event == ZhaoXiangView::kClosed) {
        if (eng::Node* photo = findUI(kPhotoButton)) photo->setVisible(true);
        if (toolView_) toolView_->setVisible(true);
        if (eng::Node* rate = getChildByName(kRateName)) rate->setVisible(true);
    }
}

void QXGAMEZhanShiView::showDialog(int n) {
    bubble_.showDialog(getUINode(), n);
}

void QXGAMEZhanShiView::onDialogClosed(int tag) {
    if (tag != 1) return;
    if (eng::Node* photo = findUI(kPhotoButton)) {
        photo->setVisible(true);
        ParManager::getInstance()->addChuXianParticle(photo);
    }
    // This is the call that starts the strip's own ready delay, so no thumbnail can be chosen
    // before dialogue 1 is closed.
    if (toolView_) toolView_->showUI();
}

void QXGAMEZhanShiView::changeSceneWithTag(int tag) {
    if (tag == bgTag) return;
    eng::Node* bg = getUIBgNode();
    eng::Node* next = bg ? bg->getChildByTag(tag) : nullptr;
    eng::Node* front = bg ? bg->getChildByTag(bgTag) : nullptr;
    // Both backgrounds are looked up before anything is moved, so a failure leaves the stage and
    // bgTag as they were.
    if (!next || !front) {
        eng::log("show stage: no background with tag %d or %d; the stage stays", tag, bgTag);
        return;
    }
    front->setLocalZOrder(1);
    next->setLocalZOrder(2);
    // Setting both positions and stopping running actions lets a new choice interrupt a slide:
    // each background starts from its proper place instead of where the last slide had brought it.
    front->setPosition({kStageX, kStageY});
    next->setPosition({kEnterX, kStageY});
    front->stopAllActions();
    next->stopAllActions();
    // Both travel 1024 units in the same time, 512 to 1536 and -512 to 512, so the distance
    // between them stays constant during the slide.
    front->runAction(eng::MoveTo::create(kSlideSeconds, {kLeaveX, kStageY}));
    next->runAction(eng::MoveTo::create(kSlideSeconds, {kStageX, kStageY}));
    bgTag = tag;
}
