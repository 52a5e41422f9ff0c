/*
 * Plays the cutting step in a pop-up: dragging the knife over the board fades the board out while
 * the saddle and its shadow fade in. The board's own opacity is the progress counter, read by
 * cutAt to advance and by onTouchEnded to decide whether to close. The base view's drop functions
 * carry the knife copy between touch begin, move and end. Once the cut is complete, releasing the
 * knife closes the pop-up and sends the parent an event.
 */
#include "games/dressup/qxgame_zhi_zuo_ma_an_tc_view.h"

#include "engine/action/actions.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/node_path.h"
#include "engine/ui/loading_bar.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/par_manager.h"

namespace {

constexpr float kSoundSpacing = 0.3f;
constexpr float kBarFadeSeconds = 0.5f;

}  // namespace

eng::Node* QXGAMEZhiZuoMaAnTCView::findUI(const std::string& path) const {
    return eng::findNodeByPath(getUINode(), path);
}

void QXGAMEZhiZuoMaAnTCView::onRun() {
    addGrayLayer();
    SoundManager::getInstance()->playEffect(kOpenSound);
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    // Zero opacity here matches a fully opaque board: cutAt keeps the opacity of the board and
    // that of these two adding up to 255.
    for (const char* path : {"bg/maan", "bg/yingzi"})
        if (eng::Node* n = findUI(path)) n->setOpacity(0);
    if (eng::Node* bar = findUI("jdt")) bar->setVisible(false);
    if (auto* loading = dynamic_cast<eng::LoadingBar*>(findUI("jdt/loading"))) loading->setPercent(0.f);
    eng::Node* knife = findUI("bg/dao");
    if (knife) knife->setVisible(false);
    runAction(eng::Sequence::create(eng::Delay::create(kReadySeconds), eng::Call::create([this] {
                                        // The flag and the knife's effect come together, so the
                                        // knife cannot be picked up before it is presented.
                                        isCanTouch = true;
                                        EffectManager::getInstance()->addToolEffect(findUI("bg/dao"));
                                    })));
}

bool QXGAMEZhiZuoMaAnTCView::onTouchBegan(eng::Touch* touch) {
    eng::Node* knife = findUI("bg/dao");
    // Touches that miss the knife, or come too early, are still claimed by the pop-up, but no drag
    // starts.
    if (!isCanTouch || !knife || !getIsClickNode(knife, touch->getLocation())) return true;
    setDropNode(knife);
    onDropBegin(touch, "", false, 0.f, kKnifeScale, false);
    // Only the first pick-up fades the bar in; later ones find it visible and leave it alone.
    if (eng::Node* bar = findUI("jdt"); bar && !bar->isVisible()) {
        bar->setVisible(true);
        bar->setOpacity(0);
        bar->runAction(eng::FadeTo::create(kBarFadeSeconds, 255));
    }
    return true;
}

void QXGAMEZhiZuoMaAnTCView::onTouchMoved(eng::Touch* touch) {
    eng::Node* dropped = getDropNode();
    eng::Sprite* copy = getDropingView();
    // A cut needs a drag in progress and a visible copy of the knife, so a plain finger movement
    // over the board does nothing.
    if (!dropped || !copy || !copy->isVisible()) return;
    if (dropped->getName() == "dao") cutAt(getTipPoint(touch, kTipX, kTipY));
    onDropMove(touch);
}

void QXGAMEZhiZuoMaAnTCView::cutAt(eng::Vec2 tip) {
    eng::Node* board = findUI("bg/muban");
    if (!board || !getIsClickNode(board, tip)) return;
    // One move event with the tip on the board takes one step, whatever the distance covered. From
    // an opacity of 255, 51 such events leave 204, give the saddle 51 and put the bar at 20
    // percent.
    const int left = board->getOpacity() - 1;
    board->setOpacity(static_cast<uint8_t>(left));
    const int cut = 255 - left;
    for (const char* path : {"bg/maan", "bg/yingzi"})
        if (eng::Node* n = findUI(path)) n->setOpacity(static_cast<uint8_t>(cut));
    if (auto* loading = dynamic_cast<eng::LoadingBar*>(findUI("jdt/loading")))
        loading->setPercent(cut / 255.f * 100.f);
    // Cuts can follow each other with every move event, so the sound call is given a spacing.
    SoundManager::getInstance()->playTimeEffect(kCutSound, kSoundSpacing);
    if (left % kChipEvery == 0) {
        if (eng::ParticleSystem* chips = ParManager::getInstance()->addParticle(kChips, tip)) {
            chips->setDuration(kChipSeconds);
            chips->setAutoRemoveOnFinish(true);
        }
    }
    if (left == 0) {
        ParManager::getInstance()->addWanChengParticle(board, true);
        if (eng::Node* knife = findUI("bg/dao")) {
            // Actions are stopped before the scale is set, since one still running could change
            // the scale again.
            knife->stopAllActions();
            knife->setScale(0.f);
        }
    }
}

void QXGAMEZhiZuoMaAnTCView::onTouchEnded(eng::Touch* touch) {
    // A release counts only if it ends a knife drag, so a tap elsewhere cannot trigger the
    // closing.
    if (!getDropNode()) return;
    eng::Node* board = findUI("bg/muban");
    // closing_ keeps a second release during the delay from scheduling another removal and another
    // event.
    if (board && board->getOpacity() == 0 && !closing_) {
        closing_ = true;
        runAction(eng::Sequence::create(eng::Delay::create(kCloseDelay), eng::Call::create([this] {
                                            BaseView::removeSUINode(this, ADD_UI_SCALE, [this] {
                                                if (auto* scene = dynamic_cast<BaseView*>(getParent()))
                                                    scene->callback(kShowEvent);
                                            });
                                        })));
    }
    // Runs whether or not the pop-up is about to close, so the drag is ended in both cases.
    onDropEnd(touch);
}
