/*
 * Turns taps on the category buttons into list requests to the parent scene, and keeps a record of
 * finished categories that decides when the confirm button appears. The record is filled from
 * outside: markListDone sets one entry and onDecodeEnd then tests them together, so the mark has
 * to come first. The scene is looked up through the parent at each use, so the bar stores no
 * pointer to it.
 */
#include "games/dressup/qxgame_zhi_zuo_ma_an_tool_view.h"

#include "engine/action/actions.h"
#include "games/dressup/qxgame_zhi_zuo_ma_an_view.h"
#include "shell/core/reader_manager.h"
#include "toolkit/par_manager.h"

namespace {

constexpr float kPulse = 1.05f;
constexpr float kPulseSeconds = 0.75f;
constexpr float kPageSeconds = 1.f;

}  // namespace

QXGAMEZhiZuoMaAnToolView* QXGAMEZhiZuoMaAnToolView::create() {
    return BaseView::createView<QXGAMEZhiZuoMaAnToolView>();
}

void QXGAMEZhiZuoMaAnToolView::onRun() {
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_BOTTOM_RIGHT, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    setMaxPage(0);
    initPage(false, true);
    pagingOn = false;
    isListDone.assign(kCategories, false);
    if (eng::Node* ok = uiChild("btn_ok")) ok->setVisible(false);
}

QXGAMEZhiZuoMaAnView* QXGAMEZhiZuoMaAnToolView::scene() const {
    return dynamic_cast<QXGAMEZhiZuoMaAnView*>(getParent());
}

void QXGAMEZhiZuoMaAnToolView::onToolClick(eng::Touch*) {
    initTool();
    onToolClickJump();
    eng::Node* clicked = getClickNode();
    QXGAMEZhiZuoMaAnView* view = scene();
    if (!clicked || !view) return;
    const std::string& name = clicked->getName();
    QXGAMEZhiZuoMaAn_LIST type = MAAN_LIST_NONE;
    if (name == "ui1")
        type = MAAN_LIST_YANSE;
    else if (name == "ui2")
        type = MAAN_LIST_HUAWEN;
    else if (name == "ui3")
        type = MAAN_LIST_BAOSHI;
    else if (name == "ui4")
        type = MAAN_LIST_ZHUANGSHI;
    else
        return;
    view->addList(type);
    // Hiding a gun that is not out moves nothing and plays no sound, so this needs no check of its
    // own.
    if (type != MAAN_LIST_YANSE) view->showPenQi(false);
}

void QXGAMEZhiZuoMaAnToolView::decodePage() {
    if (QXGAMEZhiZuoMaAnView* view = scene()) view->addList(MAAN_LIST_NONE);
}

void QXGAMEZhiZuoMaAnToolView::markListDone(int category) {
    // Categories start at 2, so colour lands in slot 0 and decoration (5 - 2) in slot 3.
    // MAAN_LIST_NONE gives -1 and fails the range check.
    const int k = category - MAAN_LIST_YANSE;
    if (k >= 0 && k < static_cast<int>(isListDone.size())) isListDone[k] = true;
}

void QXGAMEZhiZuoMaAnToolView::onDecodeEnd() {
    // An empty record would pass the loop below as if everything were done, hence the separate
    // test.
    if (isShowOk || isListDone.empty()) return;
    for (bool done : isListDone)
        if (!done) return;
    isShowOk = true;
    eng::Node* ok = uiChild("btn_ok");
    ParManager::getInstance()->addChuXianParticle(ok);
    if (!ok || ok->isVisible()) return;
    ok->setVisible(true);
    ParManager::getInstance()->addChuXianParticle(ok);
    // ScaleBy multiplies, so 1.05 followed by 1 / 1.05 ends at the starting scale and the endless
    // pulse does not drift.
    ok->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::ScaleBy::create(kPulseSeconds, kPulse), eng::ScaleBy::create(kPulseSeconds, 1.f / kPulse))));
}

void QXGAMEZhiZuoMaAnToolView::pageTo(int n) {
    if (eng::Node* strip = getStrip())
        strip->runAction(eng::MoveTo::create(kPageSeconds, {-(n - 1) * kPageWidth, 0.f}));
}
