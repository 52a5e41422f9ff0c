/*
 * Runs the saddle game as a chain of stages, each started by the end of the one before: the closed
 * bubble opens the pop-up, "tool_show" raises the table and the bar, "tool_ok" freezes the saddle,
 * and the ghost unlocks the last drag. isShowPenQi and isCanDropMaAn decide which node a touch may
 * pick up; during the drag the node's name selects the gun or the saddle handling. Nodes are
 * looked up by path at each use. Delayed steps run as actions on the view, apart from the clean-up
 * of the saddle's parts, which runs on the parts themselves.
 */
#include "games/dressup/qxgame_zhi_zuo_ma_an_view.h"

#include "engine/action/actions.h"
#include "engine/fx/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "games/dressup/func.h"
#include "games/dressup/qxgame_zhi_zuo_ma_an_list_view.h"
#include "games/dressup/qxgame_zhi_zuo_ma_an_tc_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"
#include "toolkit/draw_manager.h"
#include "toolkit/head_manager.h"
#include "toolkit/par_manager.h"

namespace {

constexpr float kDialogDelay = 1.2f;
constexpr float kGunSlideSeconds = 0.5f;
constexpr float kGunRock = 15.f;
constexpr float kGunRockSeconds = 0.5f;
constexpr float kMistAngle = -44.f;
constexpr float kMistX = 0.11f;
constexpr float kMistY = 0.975f;
constexpr float kSpraySpacing = 0.3f;
constexpr float kTableRise = 500.f;
constexpr float kTableRiseSeconds = 0.5f;
constexpr float kSinkShare = 0.75f;
constexpr float kSinkSeconds = 0.75f;
constexpr float kFinaleDelay = 1.f;
constexpr float kSparkleDelay = 0.5f;
// Must stay below kSnapshotDelay, so that the children of the saddle's parts are gone when the
// snapshot is taken.
constexpr float kHandlesGone = 0.9f;
constexpr float kSnapshotDelay = 1.f;
// Counted from the snapshot, not from "tool_ok": the ghost appears 1 + 0.2 = 1.2 s after the
// button.
constexpr float kGhostDelay = 0.2f;
constexpr float kGhostSeconds = 0.75f;
constexpr uint8_t kGhostHigh = 150;
constexpr uint8_t kGhostLow = 80;

// The window in design units (the UI layout is fitted to 1024 x 680).
eng::Size designWindow() {
    // Dividing by the fit scale turns the window size into layout units: at a scale of 2, a window
    // 2732 wide counts as 1366.
    const eng::Size win = eng::Engine::instance().windowSize();
    const float f = ScreenFit::getScreenSmallScale(1024, 680);
    return {win.width / f, win.height / f};
}

// The display sprite of the saddle snapshot on the horse, or null.
eng::Sprite* ghostOf(eng::Node* place) {
    // A missing "render" child and one of another type both end as null, so callers need only one
    // check.
    auto* render = place ? dynamic_cast<eng::RenderTexture*>(place->getChildByName("render")) : nullptr;
    return render ? render->getSprite() : nullptr;
}

}  // namespace

QXGAMEZhiZuoMaAnView::QXGAMEZhiZuoMaAnView() {
    // The tag of the closed text tells which dialogue it was; a tag other than 1 closes without a
    // follow-up here.
    bubble_.setClosedStep([this](eng::Node* text) {
        if (text->getTag() == 1) openCutOut();
    });
}

std::string QXGAMEZhiZuoMaAnView::colourPicture(const char* stem) {
    return std::string(stem) + std::to_string(DataManager::getInstance()->getZhuangShiYanSeQXGAME()) + ".png";
}

void QXGAMEZhiZuoMaAnView::onRun() {
    // Has to run first, because the findUI calls below search the loaded layout.
    loadSceneLayouts(kBackground, kLayout);
    listView_ = QXGAMEZhiZuoMaAnListView::create();
    if (listView_) {
        addChild(listView_);
        listView_->setVisible(false);
    }
    toolView_ = QXGAMEZhiZuoMaAnToolView::create();
    if (toolView_) {
        addChild(toolView_);
        toolView_->setVisible(false);
    }
    drawStoredLook();
    // Hidden after drawStoredLook, so the saddle place starts hidden whatever drawing the look did
    // to it.
    for (const char* path : {"ren/maan", "dhk1", "penqi", "di"})
        if (eng::Node* n = findUI(path)) n->setVisible(false);
    runAction(eng::Sequence::create(eng::Delay::create(kDialogDelay),
                                    eng::Call::create([this] { showDialog(1); })));
}

void QXGAMEZhiZuoMaAnView::onExit() {
    // The painter is a singleton and its copies outlive this view. The two names must match the
    // ones moveGun paints under.
    DrawManager::getInstance()->clearDrawImage(kBorderPicture);
    DrawManager::getInstance()->clearDrawImage(kSaddlePicture);
    SaveFaceView::onExit();
}

void QXGAMEZhiZuoMaAnView::showDialog(int n) {
    bubble_.showDialog(getUINode(), n);
}

void QXGAMEZhiZuoMaAnView::addList(QXGAMEZhiZuoMaAn_LIST type) {
    if (listView_) listView_->addList(type);
}

void QXGAMEZhiZuoMaAnView::openCutOut() {
    auto* popup = BaseView::createView<QXGAMEZhiZuoMaAnTCView>();
    if (popup) addSUINode(popup, ADD_UI_SCALE);
}

bool QXGAMEZhiZuoMaAnView::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 at = touch->getLocation();
    // Tested before the drags, so a touch that closes the bubble cannot also pick up a node
    // beneath it.
    if (bubble_.closeOnTouch(getUINode(), at)) {
        callback(-4);
        return true;
    }
    eng::Node* gun = findUI("penqi");
    eng::Node* saddle = findUI("di/maan");
    if (isShowPenQi && gun && getIsClickNode(gun, at)) {
        // The node set here is what onTouchMoved reads back to choose between moveGun and
        // moveSaddle, and what onTouchEnded checks before ending a drag.
        setDropNode(gun);
        onDropBegin(touch, colourPicture(kGunStem), false, 0.f, 1.f, false);
        if (eng::Sprite* copy = getDropingView())
            if (eng::Node* mist = ParManager::getInstance()->addNodeParticle(kMist, copy, kMistX, kMistY))
                mist->setRotation(kMistAngle);
        DrawManager::getInstance()->onDrawBegan(at);
    } else if (isCanDropMaAn && saddle && getIsClickNode(saddle, at)) {
        setDropNode(saddle);
        onDropBegin(touch, "", false, 0.f, 1.f, false);
    } else if (listView_) {
        listView_->setListVisible(false);
    }
    return true;
}

void QXGAMEZhiZuoMaAnView::onTouchMoved(eng::Touch* touch) {
    eng::Node* dropped = getDropNode();
    eng::Sprite* copy = getDropingView();
    // dropSaddle hides the copy while the finger is still down; this test keeps later moves of the
    // same touch from dropping the saddle a second time.
    if (!dropped || !copy || !copy->isVisible()) return;
    if (dropped->getName() == "maan")
        moveSaddle(touch);
    else if (dropped->getName() == "penqi")
        moveGun(touch);
    onDropMove(touch);
}

void QXGAMEZhiZuoMaAnView::moveSaddle(eng::Touch* touch) {
    eng::Node* place = findUI("ren/maan");
    // The test point is the tip, not the finger, and it is checked on each move, so the saddle
    // drops as soon as the tip enters the place, without waiting for the release.
    if (place && getIsClickNode(place, getTipPoint(touch, kSaddleTipX, kSaddleTipY))) dropSaddle(place);
}

void QXGAMEZhiZuoMaAnView::dropSaddle(eng::Node* place) {
    HeadManager::getInstance()->removeMoveHead();
    eng::Node* saddle = getDropNode();
    // The saddle is shrunk rather than removed because it is still the drop node, and the coming
    // release passes through onDropEnd.
    saddle->setScale(0.f);
    if (eng::Node* shadow = getYingZi(saddle)) shadow->setScale(0.f);
    getDropingView()->setVisible(false);
    if (eng::Sprite* ghost = ghostOf(place)) {
        // The endless pulse has to stop before the opacity is set, or its next step would fade the
        // ghost again.
        ghost->stopAllActions();
        ghost->setOpacity(255);
    }
    SoundManager::getInstance()->playEffect("wancheng.mp3");
    ParManager::getInstance()->addParticle(kDropParticle, place);
    if (eng::Node* table = findUI("di")) {
        // In a window 680 design units high the table sinks 0.75 x 680 = 510 units.
        const float sink = kSinkShare * designWindow().height;
        table->runAction(eng::Spawn::create(eng::MoveBy::create(kSinkSeconds, {0.f, -sink}),
                                            eng::FadeTo::create(kSinkSeconds, 0)));
    }
    SoundManager::getInstance()->playAddTool();
    runAction(
        eng::Sequence::create(eng::Delay::create(kFinaleDelay), eng::Call::create([this] { playFinale(); })));
}

void QXGAMEZhiZuoMaAnView::playFinale() {
    ParManager::getInstance()->addTongGuanPar(1.f, true);
    eng::Node* finale = ReaderManager::getActionNodeFromStudio(kFinaleLayout, ALIGN_BOTTOM_CENTER,
                                                               SCALE_FULL_WIDTH, false, 1024, 680);
    // The background lies at z -2, so -1 puts the finale in front of it and behind the nodes added
    // at the default depth.
    addChild(finale, -1);
}

void QXGAMEZhiZuoMaAnView::moveGun(eng::Touch* touch) {
    const eng::Vec2 nozzle = getTipPoint(touch, kGunTipX, kGunTipY);
    eng::Node* saddle = findUI("di/maan");
    if (saddle && getIsClickNode(saddle, nozzle))
        SoundManager::getInstance()->playTimeEffect(kSpraySound, kSpraySpacing);
    // With colour 3 stored, the paint comes from "qx_ranse3.png" and "qx_ransebian3.png". The
    // order of the two calls matters, because each stroke continues from where the painter last
    // stopped.
    DrawManager* painter = DrawManager::getInstance();
    painter->drawImage(dynamic_cast<eng::Sprite*>(findUI("di/maan/yanse")), nozzle, kSaddlePicture,
                       colourPicture(kPaintStem), DRAWTYPE_COVER, kBrushRadius, true);
    painter->drawImage(dynamic_cast<eng::Sprite*>(findUI("di/maan/ransebian")), nozzle, kBorderPicture,
                       colourPicture(kBorderPaintStem), DRAWTYPE_COVER, kBrushRadius, true);
}

void QXGAMEZhiZuoMaAnView::onTouchEnded(eng::Touch* touch) {
    // Every touch-down is claimed, so releases also arrive for touches that only closed the bubble
    // or the list; without a drop node there is nothing to end.
    if (getDropNode()) onDropEnd(touch);
}

void QXGAMEZhiZuoMaAnView::showPenQi(bool show) {
    eng::Sprite* gun = dynamic_cast<eng::Sprite*>(findUI("penqi"));
    const float width = designWindow().width;
    if (gun && show) {
        // Done even when the gun is already out, so choosing another colour swaps the picture
        // without a second entrance.
        gun->setTexture(colourPicture(kGunStem));
        if (!isShowPenQi) {
            // Also cancels an exit still under way. The gun stays visible after leaving, so a
            // later entrance starts from wherever it is; only the first one uses the start
            // position below. For a width of 1024 that is 680 + 512 = 1192, while an exit ends at
            // 1704.
            gun->stopAllActions();
            gun->setRotation(0.f);
            if (!gun->isVisible()) {
                gun->setVisible(true);
                gun->setPosition(kGunX + 0.5f * width, kGunY);
            }
            gun->runAction(eng::Sequence::create(eng::MoveTo::create(kGunSlideSeconds, {kGunX, kGunY}),
                                                 eng::RepeatForever::create(eng::Sequence::create(
                                                     eng::RotateTo::create(kGunRockSeconds, kGunRock),
                                                     eng::RotateTo::create(kGunRockSeconds, -kGunRock)))));
            SoundManager::getInstance()->playAddTool();
        }
    } else if (gun && isShowPenQi) {
        // Stops the rocking at whatever angle it has reached, which is why the entrance resets the
        // rotation to 0.
        gun->stopAllActions();
        gun->runAction(eng::MoveTo::create(kGunSlideSeconds, {kGunX + width, kGunY}));
        SoundManager::getInstance()->playAddTool();
    }
    // Assigned last, because the branches above compare the request with the old state.
    isShowPenQi = show;
}

void QXGAMEZhiZuoMaAnView::callback(int value) {
    if (value != 100) return;
    if (toolView_) toolView_->clearEvent(true);
    if (listView_) {
        listView_->clearEvent(true);
        listView_->setListVisible(false);
    }
}

void QXGAMEZhiZuoMaAnView::callback(const std::string& event) {
    if (event == QXGAMEZhiZuoMaAnTCView::kShowEvent) {
        if (eng::Node* table = findUI("di")) {
            table->setVisible(true);
            table->setOpacity(0);
            // The shift down and the MoveBy up use the same distance, so the table ends where the
            // layout put it: from y 340 it drops to -160 and rises back to 340.
            table->setPosition(table->getPosition() - eng::Vec2(0.f, kTableRise));
            table->runAction(eng::Spawn::create(eng::MoveBy::create(kTableRiseSeconds, {0.f, kTableRise}),
                                                eng::FadeTo::create(kTableRiseSeconds, 255)));
        }
        SoundManager::getInstance()->playAddTool();
        if (toolView_) toolView_->addComeAction(TOOL_COME_FROM_BOTTOM);
    } else if (event == "tool_ok") {
        freezeSaddle();
    }
}

void QXGAMEZhiZuoMaAnView::freezeSaddle() {
    SoundManager::getInstance()->playEffect(kDoneSound);
    showPenQi(false);
    if (listView_) listView_->setListVisible(false);
    eng::Node* saddle = findUI("di/maan");
    // Without a saddle the chain ends here: no snapshot is taken and isCanDropMaAn is not set.
    if (!saddle) return;
    runAction(eng::Sequence::create(eng::Delay::create(kSparkleDelay), eng::Call::create([this] {
                                        ParManager::getInstance()->addWanChengParticle(findUI("di/maan"),
                                                                                       true);
                                    })));
    for (eng::Node* part : saddle->getChildren()) {
        if (auto* handle = dynamic_cast<func*>(part->getChildByName(func::kNodeName));
            handle && handle->isFuncOpen)
            handle->end_anim();
        // The action belongs to the part it clears, so the captured pointer is used only while
        // that part exists.
        eng::Node* keep = part;
        part->runAction(eng::Sequence::create(eng::Delay::create(kHandlesGone),
                                              eng::Call::create([keep] { keep->removeAllChildren(true); })));
    }
    runAction(eng::Sequence::create(
        eng::Delay::create(kSnapshotDelay), eng::Call::create([this] { onSaveFaceBYQXGAME(); }),
        eng::Delay::create(kGhostDelay), eng::Call::create([this] { showGhost(); })));
}

void QXGAMEZhiZuoMaAnView::showGhost() {
    // Comes before the ghostOf lookup, which needs the snapshot already hanging under the saddle
    // place.
    addSaveFaceBYQXGAME();
    eng::Node* place = findUI("ren/maan");
    if (!place) return;
    place->setVisible(true);
    if (eng::Sprite* ghost = ghostOf(place)) {
        ghost->setOpacity(1);
        ghost->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::FadeTo::create(kGhostSeconds, kGhostHigh), eng::FadeTo::create(kGhostSeconds, kGhostLow))));
    }
    HeadManager::getInstance()->addMoveHead(findUI("di/maan"), place);
    // Set last, and skipped by the early return above, so the saddle cannot be dragged before
    // there is a visible place to drop it.
    isCanDropMaAn = true;
}
