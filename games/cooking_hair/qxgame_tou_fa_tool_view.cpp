/*
 * Runs the drag cycle of the hair tools from a table: a touch picks a row, the row's member
 * pointers do the tool's work on the pick and on each move, and the release brings the panel back.
 * An effect that outlasts a move hides the copy and sets isBusy; when it ends, isCanShow decides
 * whether the panel or the copy returns, so release and effect end may come in either order.
 * Delayed work runs as actions on the panel itself. Nodes are looked up by path when needed, and a
 * lookup may give null.
 */
#include "games/cooking_hair/qxgame_tou_fa_tool_view.h"

#include "engine/action/actions.h"
#include "engine/scene/node_path.h"
#include "games/cooking_hair/qxgame_zhi_zuo_tou_fa_view.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/effect_manager.h"
#include "toolkit/tool_strip.h"

namespace {

const eng::Vec2 kBgDown{502.f, -217.6f};
const eng::Vec2 kBgUp{502.f, -17.6f};

}  // namespace

using Bar = QXGAMETouFaToolView;

// clang-format off
const Bar::Row Bar::kRows[11] = {
    // name        drag picture                        stays  tip              touch  pick               move
    {"ranfa",      "qx_4/qx_shiyong/qx_ranfa.png",     false, {-1.08f, 0.48f}, false, &Bar::pickDye,      &Bar::moveDye},
    {"toukui",     "qx_4/qx_shiyong/qx_toukui.png",    false, {0.f, 0.f},      true,  &Bar::pickHood,     &Bar::moveHood},
    {"tangfa",     "",                                 false, {-0.3f, 0.3f},   false, &Bar::pickIron,     &Bar::moveIron},
    {"juanfaqi1",  "",                                 true,  {-0.3f, 0.3f},   false, &Bar::pickCurler,   &Bar::moveCurler},
    {"juanfaqi2",  "",                                 true,  {-0.3f, 0.3f},   false, &Bar::pickCurler,   &Bar::moveCurler},
    {"hufasu",     "qx_4/qx_shiyong/qx_hufasu1.png",   false, {-0.8f, 0.66f},  false, &Bar::pickCream,    &Bar::moveCream},
    {"shuzi",      "qx_4/qx_shiyong/qx_shuzi.png",     false, {-0.5f, 0.5f},   false, nullptr,            &Bar::moveComb},
    {"chuifengji", "qx_4/qx_shiyong/qx_chuifeng.png",  false, {-0.94f, 0.f},   false, &Bar::pickDryer,    &Bar::moveDryer},
    {"huasa",      "qx_4/qx_shiyong/qx_huasa.png",     false, {-0.8f, 0.3f},   false, &Bar::pickShower,   &Bar::moveShower},
    {"xifalu",     "qx_4/qx_ui/qx_qipaowang1.png",     true,  {-0.3f, 0.3f},   false, &Bar::pickShampoo,  &Bar::moveShampoo},
    {"jiandao",    "qx_4/qx_shiyong/qx_jiandao1.png",  false, {-0.47f, 0.47f}, false, &Bar::pickScissors, &Bar::moveScissors},
};
// clang-format on

const Bar::Row* QXGAMETouFaToolView::rowOf(const std::string& name) {
    for (const Row& row : kRows)
        if (name == row.name) return &row;
    return nullptr;
}

QXGAMETouFaToolView* QXGAMETouFaToolView::create() {
    return BaseView::createView<QXGAMETouFaToolView>();
}

void QXGAMETouFaToolView::onRun() {
    eng::Node* ui =
        ReaderManager::getNodeFromStudio(kLayout, ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH, 1024, 680);
    setUINode(ui);
    addChild(ui);
}

QXGAMEZhiZuoTouFaView* QXGAMETouFaToolView::scene() const {
    // The cast gives null both without a parent and under a parent of another class; findScene
    // passes that null on, so step code has one pointer to test.
    return dynamic_cast<QXGAMEZhiZuoTouFaView*>(getParent());
}

eng::Node* QXGAMETouFaToolView::findScene(const std::string& path) const {
    QXGAMEZhiZuoTouFaView* view = scene();
    return view ? view->findUI(path) : nullptr;
}

eng::Node* QXGAMETouFaToolView::findBar(const std::string& path) const {
    return eng::findNodeByPath(getUINode(), path);
}

std::vector<eng::Node*> QXGAMETouFaToolView::getTools() const {
    return ToolStrip::tools(findBar("tool"));
}

eng::Node* QXGAMETouFaToolView::getTool(const std::string& name) const {
    return ToolStrip::tool(findBar("tool"), name);
}

bool QXGAMETouFaToolView::admits(int tag) const {
    if (step == 8 || step == 9) return tag == 8 || tag == 9;
    return tag == step;
}

void QXGAMETouFaToolView::later(float delay, const std::function<void()>& fn) {
    // Every call is an action of its own, so several delays can run side by side; none carries a
    // tag to stop it by.
    runAction(eng::Sequence::create(eng::Delay::create(delay), eng::Call::create(fn)));
}

void QXGAMETouFaToolView::hideCopy() {
    if (eng::Sprite* copy = getDropingView()) copy->setVisible(false);
}

void QXGAMETouFaToolView::effectEnded() {
    isBusy = false;
    // Example: the iron meets a spot at 1 s and the finger lifts at 2 s. The release sets
    // isCanShow but finds isBusy and leaves the panel out; at 3.5 s this branch shows it. Without
    // the release isCanShow is still false and the copy returns.
    if (isCanShow) {
        showUI();
    } else if (eng::Sprite* copy = getDropingView()) {
        copy->setVisible(true);
    }
}

// ---------------------------------------------------------------- touches

bool QXGAMETouFaToolView::onTouchBegan(eng::Touch* touch) {
    if (!isCanTouch || isBusy) return false;
    const eng::Vec2 at = touch->getLocation();
    // All tools are checked against the step before any is picked, so where two overlap, one that
    // is not admitted refuses the touch even if the other would fit.
    for (eng::Node* tool : getTools()) {
        if (BaseView::getIsClickNode(tool, at) && !admits(tool->getTag())) {
            EffectManager::getInstance()->shakeNode(tool);
            return false;
        }
    }
    for (const Row& row : kRows) {
        eng::Node* tool = getTool(row.name);
        if (!tool || !BaseView::getIsClickNode(tool, at)) continue;
        // Clears isCanShow before the drag starts, so an effect that ends with the finger still
        // down brings back the copy and not the panel.
        HideUI();
        startDrag(touch, tool, row.picture, row.stays, 1.f);
        if (row.pick) (this->*row.pick)(touch);
        return true;
    }
    return false;
}

void QXGAMETouFaToolView::onTouchMoved(eng::Touch* touch) {
    eng::Sprite* copy = getDropingView();
    if (!getDropNode() || !copy || !copy->isVisible()) return;
    if (const Row* row = rowOf(getDropNode()->getName())) {
        const eng::Vec2 tip =
            row->tipIsTouch ? touch->getLocation() : getTipPoint(touch, row->tip.x, row->tip.y);
        (this->*row->move)(touch, tip);
    }
    onDropMove(touch);
}

void QXGAMETouFaToolView::onTouchEnded(eng::Touch* touch) {
    eng::Node* tool = getDropNode();
    if (!tool) return;
    // showUI does nothing while this is false. With an effect still running, effectEnded reads it
    // later and shows the panel then.
    isCanShow = true;
    if (!isBusy) showUI();
    const std::string& name = tool->getName();
    // The slide-in takes 0.3 s, so the turn begins about 0.2 s after the strip has arrived.
    if (name == "chuifengji" && step == 6) later(0.5f, [this] { pageTo(2); });
    if (name == "tangfa" && step == 11)
        later(0.5f, [this] {
            // Tested when the delay ends, not at release, because ironDone may have asked for the
            // same turn.
            if (page_ < 4) pageTo(4);
        });
    if (name == "jiandao" && allDotsCut()) step = 2;
    SoundManager* sound = SoundManager::getInstance();
    if (name == "huasa") sound->stopLoopEffect(kShowerLoop);
    if (name == "chuifengji") sound->stopLoopEffect(kDryerLoop);
    if (name == "ranfa") sound->stopLoopEffect(kSprayLoop);
    onDropEnd(touch);
}

// ---------------------------------------------------------------- slides and pages

void QXGAMETouFaToolView::showUI() {
    if (!isCanShow) return;
    setVisible(true);
    SoundManager::getInstance()->playAddTool();
    // The strip may be anywhere between the two heights if HideUI was still sliding it, so each
    // entrance starts from below.
    if (eng::Node* strip = findBar("tool")) strip->setPositionY(ToolStrip::kDownY);
    ToolStrip::slide(findBar("tool"), 0.f, 0.3f, 0.f, nullptr);
    if (eng::Node* bg = findBar("bg")) bg->setPosition(kBgDown);
    ToolStrip::moveBg(findBar("bg"), 0.3f, kBgUp);
}

void QXGAMETouFaToolView::HideUI() {
    isCanShow = false;
    isBusy = false;
    SoundManager::getInstance()->playAddTool();
    ToolStrip::slide(findBar("tool"), 0.f, 0.3f, ToolStrip::kDownY,
                     eng::Call::create([this] { setVisible(false); }));
    ToolStrip::moveBg(findBar("bg"), 0.3f, kBgDown);
}

void QXGAMETouFaToolView::pageTo(int page) {
    page_ = page;
    ToolStrip::turn(findBar("tool"), page);
    isCanTouch = false;
    // Overlapping turns are counted. Turns begun at 0 s and 0.5 s make 2; at 1 s the count falls
    // to 1 and touches stay off, at 1.5 s it reaches 0 and they are taken again.
    ++turnsRunning_;
    later(ToolStrip::kTurnSeconds, [this] {
        if (--turnsRunning_ == 0) isCanTouch = true;
    });
}

void QXGAMETouFaToolView::setUIVisible(bool show) {
    if (show == isVisible()) return;
    eng::Node* strip = findBar("tool");
    clearEvent(true);
    SoundManager::getInstance()->playAddTool();
    if (show) {
        setVisible(true);
        if (strip) strip->setPositionY(ToolStrip::kDownY);
        if (eng::Node* bg = findBar("bg")) bg->setPosition(kBgDown);
        ToolStrip::moveBg(findBar("bg"), 0.3f, kBgUp);
    } else {
        ToolStrip::moveBg(findBar("bg"), 0.3f, kBgDown);
    }
    if (!strip) {
        // No strip means no slide whose end could finish the job, so the final state is set at
        // once.
        show ? clearEvent(false) : setVisible(false);
        return;
    }
    ToolStrip::slide(strip, 0.f, 0.5f, show ? 0.f : ToolStrip::kDownY,
                     eng::Call::create([this, show] { show ? clearEvent(false) : setVisible(false); }));
}
