/*
 * Runs the spa scene: loads the stage, starts the step tool bar and handles taps on the stage
 * itself. The bar gets its first step when dialog 1 closes; after that, named events and delayed
 * actions set its step, page or visibility. Stage taps count fruit slices and butterflies, and
 * each count triggers its follow-up at one exact value. Opacity doubles as state: 255 means ready
 * to be tapped, 254 means already taken.
 */
#include "games/care/qxgame_spa_view.h"

#include "engine/action/actions.h"
#include "engine/scene/node_path.h"
#include "games/care/qxgame_spa_tool_view.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/head_manager.h"
#include "toolkit/par_manager.h"

namespace {

// Indexed by butterfly number, so the empty entry merely fills slot 0. Butterfly 4 flies with the
// same file as 1.
constexpr const char* kFlyingFiles[] = {"", "qx_csb/2_hudie_fei_anim1.csb", "qx_csb/2_hudie_fei_anim2.csb",
                                        "qx_csb/2_hudie_fei_anim3.csb", "qx_csb/2_hudie_fei_anim1.csb",
                                        "qx_csb/2_hudie_fei_anim5.csb"};

std::string layoutName(int n) {
    return "2_hudie_" + std::to_string(n);
}

// A node's position carried into `space`.
eng::Vec2 positionIn(eng::Node* node, eng::Node* space) {
    // getPosition() is relative to the parent, so the parent does the conversion to world space; a
    // node with no parent is taken to be in world space already.
    const eng::Vec2 world = node->getParent() ? node->getParent()->toWorld(node->getPosition()) : node->getPosition();
    return space->toNode(world);
}

}  // namespace

// The layouts load first because the findUI calls below search them. The bar is created here but
// gets step 1 only in onDialogClosed.
void QXGAMESpaView::onRun() {
    loadCareLayouts(kBackground, kLayout);
    for (int n = 1; n <= kButterflies; ++n) {
        eng::Node* layout = ReaderManager::getNodeFromStudio("qx_csb/" + layoutName(n) + ".csb", ALIGN_BOTTOM_CENTER,
                                                             SCALE_FIT, 1024, 680);
        layout->setName(layoutName(n));
        addChild(layout);
        layout->setVisible(false);
    }
    hideDialogs();
    toolView_ = QXGAMESpaToolView::create();
    addToolBar(toolView_);
    if (eng::Node* sy = findUI("sy")) {
        // Hides the direct children of "sy", then shows the two groups again with their own
        // children hidden at opacity 0. A slice therefore needs both visibility and opacity
        // restored before it can be seen, and tapSlices ignores it below 255.
        for (eng::Node* child : sy->getChildren()) child->setVisible(false);
        for (const char* name : {"shuiguo", "moshagao"}) {
            eng::Node* group = sy->getChildByName(name);
            if (!group) continue;
            group->setVisible(true);
            for (eng::Node* child : group->getChildren()) {
                child->setOpacity(0);
                child->setVisible(false);
            }
        }
    }
    for (const char* path : {"jdt", "ma/hualizi"})
        if (eng::Node* n = findUI(path)) n->setVisible(false);
    callback("zayan");
    scheduleDialog(1, 1.2f);
}

eng::Node* QXGAMESpaView::getButterflyLayout(int n) const {
    return getChildByName(layoutName(n));
}

void QXGAMESpaView::onDialogClosed(int tag) {
    if (tag != 1 || !toolView_) return;
    toolView_->setUIVisible(true);
    toolView_->step = 1;
    toolView_->touchEnabled = true;
}

// Both bar events set canShow before calling showUI; keep that order.
void QXGAMESpaView::callback(const std::string& event) {
    if (event == kSprayOver) {
        if (!toolView_) return;
        toolView_->canShow = true;
        toolView_->showUI();
        toolView_->sprayerFilled = true;
        if (eng::Node* filled = toolView_->findBar("tool/tool4/penwu/se")) filled->setVisible(true);
    } else if (event == "zayan") {
        startEyeBlink();
    } else if (event == kMaskOver) {
        if (!toolView_) return;
        if (eng::Node* paste = toolView_->findBar("tool/tool1/wan/mianmoni")) {
            paste->setVisible(true);
            ParManager::getInstance()->addWanChengXiaoParticle(paste, true);
        }
        toolView_->step = 6;
        toolView_->canShow = true;
        toolView_->showUI();
    }
}

// Returns true only when the touch closed a dialog. Taps on slices or butterflies still return
// false, so the touch is not claimed here.
bool QXGAMESpaView::onTouchBegan(eng::Touch* touch) {
    if (closeDialog(touch)) return true;
    if (!stageTapsOn) return false;
    const eng::Vec2 at = touch->getLocation();
    if (fruitTapsOn) tapSlices(at);
    tapButterflies(at);
    if (butterfliesSent == kButterflies) {
        // Moving the count one past the total keeps later touches from scheduling the finale
        // again. The 0.75 s delay equals the flight time in flyToSpot, so the last butterfly lands
        // first.
        butterfliesSent = kButterflies + 1;
        runAction(eng::Sequence::create(eng::Delay::create(0.75f), eng::Call::create([this] {
                                            if (toolView_) toolView_->setUIVisible(false);
                                            playFinale();
                                        })));
    }
    return false;
}

void QXGAMESpaView::tapSlices(eng::Vec2 at) {
    eng::Node* places = findUI("sy/shuiguo");
    if (!places) return;
    for (eng::Node* slice : places->getChildren()) {
        // Skips slices not fully opaque: those still at 0 and those already tapped.
        if (slice->getOpacity() != 255 || !BaseView::getIsClickNode(slice, at)) continue;
        SoundManager::getInstance()->playClickTool();
        HeadManager::getInstance()->removeClickHead();
        ++slicesRemoved;
        // Marks the slice as taken at once; a second tap during the fade would otherwise count it
        // twice.
        slice->setOpacity(254);
        slice->runAction(eng::Spawn::create(eng::FadeTo::create(0.5f, 0),
                                            eng::EaseIn::create(eng::MoveBy::create(0.5f, {0.f, -300.f}), 4.f)));
        // Only the second slice starts the sequence. Counted from that tap: particles at 0.5 s,
        // bar back at 1.5 s, page 3 and step 10 at 2 s. Step 0 in between matches none of the tool
        // steps.
        if (slicesRemoved != 2) continue;
        runAction(eng::Sequence::create(
            {eng::Delay::create(0.5f), eng::Call::create([this] {
                 if (eng::Node* mask = findUI("ma/mianmo")) ParManager::getInstance()->addWanChengXiaoParticle(mask, true);
             }),
             eng::Delay::create(1.f), eng::Call::create([this] {
                 if (!toolView_) return;
                 toolView_->showUI();
                 toolView_->step = 0;
                 toolView_->busy = false;
             }),
             eng::Delay::create(0.5f), eng::Call::create([this] {
                 if (!toolView_) return;
                 toolView_->pageTo(3);
                 toolView_->step = 10;
             })}));
    }
}

// The target is computed in the UI node's space, so the butterfly must be a direct child of that
// node. If no spot has tag n it stays put but still gets the particles.
void QXGAMESpaView::flyToSpot(eng::Node* butterfly, int n) {
    eng::Node* spots = findUI("sy/hudie");
    eng::Node* spot = spots ? spots->getChildByTag(n) : nullptr;
    if (spot)
        butterfly->runAction(eng::EaseInOut::create(eng::MoveTo::create(0.75f, positionIn(spot, getUINode())), 5.f));
    ParManager::getInstance()->addNodeParticle(kFollowParticle, butterfly, 0.5f, 0.5f);
}

// Butterfly 1 is already a child of the UI node and flies itself; the others are swapped for a
// flying copy.
void QXGAMESpaView::tapButterflies(eng::Vec2 at) {
    eng::Node* ui = getUINode();
    if (!ui) return;
    if (eng::Node* first = ui->getChildByName(kClickAnim);
        first && BaseView::getIsClickNodeCircle(first, at, 100.f) && first->getOpacity() == 255) {
        SoundManager::getInstance()->playClickTool();
        first->setOpacity(254);
        HeadManager::getInstance()->removeClickHead();
        ++butterfliesSent;
        flyToSpot(first, 1);
    }
    for (int n = 2; n <= kButterflies; ++n) {
        eng::Node* layout = getButterflyLayout(n);
        eng::Node* rest = layout ? eng::findNodeByPath(layout, "sy/hudie/st") : nullptr;
        if (!rest || !BaseView::getIsClickNodeCircle(rest, at, 100.f)) continue;
        SoundManager::getInstance()->playClickTool();
        ++butterfliesSent;
        layout->setVisible(false);
        eng::Node* flying = ReaderManager::getActionNodeFromStudio(kFlyingFiles[n], ALIGN_NONE, SCALE_NONE, true, 1024, 680);
        ui->addChild(flying);
        // Starts the copy exactly where the resting butterfly stood, so the swap shows no jump.
        flying->setPosition(positionIn(rest, ui));
        flyToSpot(flying, n);
    }
}
