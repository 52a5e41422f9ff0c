/*
 * Runs the hair game by passing control between the tool panel and two touch stages of its own.
 * The panel works until isSmearing or isUncurling is set; this file only clears those flags, and
 * each stage ends by bringing the panel back with a new step and page. Layout nodes are looked up
 * by path at each use, and a missing one mostly just skips its own effect. Timed steps go through
 * later(), so they are actions on this view. The painter's copies of the permed pictures outlive
 * the view, which is why both the finale and the exit clear them.
 */
#include "games/cooking_hair/qxgame_zhi_zuo_tou_fa_view.h"

#include <algorithm>

#include "engine/action/actions.h"
#include "engine/scene/node_path.h"
#include "engine/ui/loading_bar.h"
#include "games/cooking_hair/hair_targets.h"
#include "games/cooking_hair/qxgame_tou_fa_tool_view.h"
#include "games/cooking_hair/qxgame_tou_fa_xuan_ze_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "toolkit/draw_manager.h"
#include "toolkit/head_manager.h"
#include "toolkit/par_manager.h"

namespace {

// The order matters: pickBlob searches the first group completely before the second, so it decides
// which of two overlapping blobs is picked.
constexpr const char* kBlobGroups[2] = {"ren/hufasu_node", "ren/hufasu_2_node"};

void hideChildren(eng::Node* node) {
    if (!node) return;
    for (eng::Node* child : node->getChildren()) child->setVisible(false);
}

void setChildrenOpacity(eng::Node* node, uint8_t opacity) {
    if (!node) return;
    for (eng::Node* child : node->getChildren()) child->setOpacity(opacity);
}

}  // namespace

int QXGAMEZhiZuoTouFaView::currentStyle() {
    return DataManager::getInstance()->getZhuangBanTouFaQXGAME();
}

// Part 1 at stage "ran" with style 2 gives "qx_4/qx_ma/qx_weibaran2.png". The part indexes the
// stem table unchecked, so it must be 0 to 2. The style is read at call time, so clearing a
// painted picture finds the right file only while the style is the one it was painted with.
std::string QXGAMEZhiZuoTouFaView::hairPicture(int part, const std::string& stage) {
    return std::string("qx_4/qx_ma/qx_") + kHairStems[part] + stage + std::to_string(currentStyle()) + ".png";
}

QXGAMEZhiZuoTouFaView::QXGAMEZhiZuoTouFaView() {
    bubble_.setClosedStep([this](eng::Node* text) { onDialogClosed(text); });
}

eng::Node* QXGAMEZhiZuoTouFaView::findUI(const std::string& path) const {
    return eng::findNodeByPath(getUINode(), path);
}

eng::Node* QXGAMEZhiZuoTouFaView::curlerGroup() const {
    eng::Node* curlers = findUI("juanfa");
    return curlers ? curlers->getChildByTag(currentStyle()) : nullptr;
}

void QXGAMEZhiZuoTouFaView::later(float delay, const std::function<void()>& fn) {
    runAction(eng::Sequence::create(eng::Delay::create(delay), eng::Call::create(fn)));
}

void QXGAMEZhiZuoTouFaView::onRun() {
    eng::Node* bg =
        ReaderManager::getNodeFromStudio(kBackground, ALIGN_BOTTOM_CENTER, SCALE_COVER, 1024, 680);
    setUIBgNode(bg);
    // Z -2 leaves -1 free for the finale, which has to appear above the background and below the
    // UI layout at 0.
    addChild(bg, -2);
    eng::Node* ui = ReaderManager::getNodeFromStudio(kLayout, ALIGN_BOTTOM_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);
    presetNodes();
    // Added after the layout at the same z, so the panel draws above it. It stays hidden until a
    // style has been chosen.
    toolView = QXGAMETouFaToolView::create();
    if (toolView) {
        addChild(toolView);
        toolView->setVisible(false);
    }
    for (const char* group : kBlobGroups) setChildrenOpacity(findUI(group), 1);
    later(kDialogDelay, [this] { showDialog(1); });
}

// Mostly the children are hidden and not their group, so a later step can show one child by
// itself, such as the overlay or curler group of the current style.
void QXGAMEZhiZuoTouFaView::presetNodes() {
    for (const char* line : {"ren/jiandao_tishi1", "ren/jiandao_tishi2", "ren/jiandao_tishi3"})
        hideChildren(findUI(line));
    for (const char* group : kBlobGroups) hideChildren(findUI(group));
    for (const char* group : kCurledGroups) hideChildren(findUI(std::string("ren/") + group));
    hideChildren(findUI("juanfa"));
    hideChildren(findUI("sy"));
    setChildrenOpacity(findUI("sy/hufasu_jdt"), 0);
    if (eng::Node* bar = findUI("jdt")) bar->setVisible(false);
    bubble_.hideAll(getUINode());
}

void QXGAMEZhiZuoTouFaView::onExit() {
    // The painter keeps its working copies for the whole run: put the permed pictures back, so
    // that the next visit's dye starts on clean hair.
    for (int part = 0; part < 3; ++part)
        DrawManager::getInstance()->clearDrawImage(hairPicture(part, "tang"));
    DropView::onExit();
}

void QXGAMEZhiZuoTouFaView::showDialog(int n) {
    bubble_.showDialog(getUINode(), n);
}

// Only the text tagged 1 leads on to the style pop-up; closing another dialogue has no follow-up
// here.
void QXGAMEZhiZuoTouFaView::onDialogClosed(eng::Node* text) {
    if (text->getTag() != 1) return;
    if (auto* popup = BaseView::createView<QXGAMETouFaXuanZeView>()) addSUINode(popup, ADD_UI_SCALE);
}

void QXGAMEZhiZuoTouFaView::callback(const std::string& event) {
    if (event == kSelectOver) onStyleChosen();
}

// The pop-up must have stored the style before it sends its event, because hairPicture reads the
// stored number here to choose the three textures.
void QXGAMEZhiZuoTouFaView::onStyleChosen() {
    ParManager::getInstance()->addHuanZhuangParticle2(findUI("ren/qx_st"), true);
    for (int part = 0; part < 3; ++part)
        if (auto* hair = dynamic_cast<eng::Sprite*>(findUI(std::string("ren/") + kHairNodes[part])))
            hair->setTexture(hairPicture(part, "luan"));
    if (!toolView) return;
    toolView->step = 1;
    toolView->isCanTouch = true;
    toolView->showUI();
}

bool QXGAMEZhiZuoTouFaView::onTouchBegan(eng::Touch* touch) {
    // onTouchEnded is empty and never lets go of a blob, so this clearing is what keeps a new
    // touch that picks nothing from brushing the previous one.
    setClickNode(nullptr);
    const eng::Vec2 at = touch->getLocation();
    if (bubble_.closeOnTouch(getUINode(), at)) return true;
    if (isSmearing) return pickBlob(at);
    // The result stays false even when a curler comes off, so the touch is not taken.
    if (isUncurling) uncurl(at);
    return false;
}

void QXGAMEZhiZuoTouFaView::onTouchMoved(eng::Touch*) {
    // Only a blob is ever the click node; a held blob keeps brushing after the stage ends (its
    // count is full, so nothing else changes).
    if (getClickNode()) smear(getClickNode());
}

// ---------------------------------------------------------------- smear stage

bool QXGAMEZhiZuoTouFaView::pickBlob(eng::Vec2 at) {
    for (const char* group : kBlobGroups) {
        eng::Node* blobs = findUI(group);
        if (!blobs) continue;
        for (eng::Node* blob : blobs->getChildren()) {
            // A blob at 255 is finished and is passed over, so an unfinished one overlapping it
            // can still be picked.
            if (blob->getOpacity() == 255 || !BaseView::getIsClickNodeCircle(blob, at, kBlobPickSize))
                continue;
            // Picking any blob ends the hint, though it hangs under the spot tagged 1.
            if (eng::Node* spots = findUI("sy/hufasudi_node"))
                if (eng::Node* first = spots->getChildByTag(1)) first->removeChildByName(kSmearHint);
            setClickNode(blob);
            return true;
        }
    }
    return false;
}

// Each move adds 2, so a tag needs 128 moves: 127 reach 254, and the last is capped from 256 to
// 255. At a count of 100 the blob has opacity 100, the spot 155 at scale 1.39, and the bar shows
// about 39 %. Since the count goes by tag, a blob of the same tag in the other group continues
// from it instead of starting at 0.
void QXGAMEZhiZuoTouFaView::smear(eng::Node* blob) {
    SoundManager::getInstance()->playTimeEffect("shua.mp3", 0.3f);
    const int tag = blob->getTag();
    if (tag < 1 || tag > 3) return;  // a blob the layout did not tag 1 .. 3 has no count
    int& count = smearCount[tag - 1];
    // A full count stops here, so the completion steps below run once per tag and smearDone runs
    // once.
    if (count > 254) return;
    count = std::min(255, count + kSmearStep);
    blob->setOpacity(static_cast<uint8_t>(count));
    eng::Node* spots = findUI("sy/hufasudi_node");
    eng::Node* spot = spots ? spots->getChildByTag(tag) : nullptr;
    if (spot) {
        spot->setOpacity(static_cast<uint8_t>(255 - count));
        spot->setScale(1.f + count / 255.f);
    }
    eng::Node* bars = findUI("sy/hufasu_jdt");
    eng::Node* barGroup = bars ? bars->getChildByTag(tag) : nullptr;
    auto* bar = barGroup ? dynamic_cast<eng::LoadingBar*>(barGroup->getChildByName("loading")) : nullptr;
    if (bar) bar->setPercent(count / 255.f * 100.f);
    if (count < 255) return;
    if (spot) {
        spot->setVisible(false);
        ParManager::getInstance()->addWanChengParticle(spot, true);
    }
    if (bar) bar->setPercent(100.f);
    if (barGroup) barGroup->runAction(eng::FadeTo::create(0.35f, 0));
    // All three counts must be full, so the stage can end only if the layout has blobs tagged 1, 2
    // and 3.
    if (std::all_of(std::begin(smearCount), std::end(smearCount), [](int c) { return c == 255; }))
        smearDone();
}

void QXGAMEZhiZuoTouFaView::smearDone() {
    isSmearing = false;
    for (const char* group : kBlobGroups)
        if (eng::Node* blobs = findUI(group)) blobs->runAction(eng::FadeTo::create(0.5f, 0));
    if (!toolView) return;
    toolView->showUI();
    toolView->step = 8;
    toolView->isBusy = false;
    later(0.5f, [this] { toolView->pageTo(3); });
}

// ---------------------------------------------------------------- curl removal

void QXGAMEZhiZuoTouFaView::uncurl(eng::Vec2 at) {
    eng::Node* group = curlerGroup();
    if (!group) return;
    // The group is expected to hold pairs "juanfa" + n and "toufa" + n. With 6 children the loop
    // tries 3, 2, 1; a number without a curler is skipped.
    const int pairs = static_cast<int>(group->getChildren().size()) / 2;
    for (int n = pairs; n >= 1; --n) {
        eng::Node* curler = group->getChildByName("juanfa" + std::to_string(n));
        if (!curler || curler->getOpacity() != 255 || !BaseView::getIsClickNode(curler, at)) continue;
        if (eng::Node* lock = group->getChildByName("toufa" + std::to_string(n))) {
            lock->setVisible(false);
            // Hiding alone would leave the opacity at 255, the value that the end test below looks
            // for.
            lock->setOpacity(0);
        }
        // The fade needs time to lower the opacity, so 254 marks the curler as taken at once: a
        // second touch cannot take it again, and the end test no longer counts it.
        curler->setOpacity(254);
        curler->runAction(
            eng::Spawn::create(eng::MoveBy::create(0.5f, {0.f, -200.f}), eng::FadeTo::create(0.5f, 0)));
        ParManager::getInstance()->addWanChengXiaoParticle(curler, true);
        HeadManager::getInstance()->removeClickHead();
        if (hair::noneAt(group, 255)) uncurlDone(group);
        return;
    }
}

void QXGAMEZhiZuoTouFaView::uncurlDone(eng::Node* group) {
    ParManager::getInstance()->addWanChengParticle(findUI("ren"), true);
    group->runAction(eng::FadeTo::create(0.5f, 0));
    for (const char* name : kHairNodes)
        if (eng::Node* hair = findUI(std::string("ren/") + name))
            hair->runAction(eng::FadeTo::create(0.5f, 255));
    ParManager::getInstance()->addHuanZhuangParticle2(findUI("ren/qx_st"), true);
    isUncurling = false;
    // The two delays add up: the panel returns after 0.5 s, when the fades are over, and page 5
    // opens at 1 s. The inner step relies on the null check of the outer one.
    later(0.5f, [this] {
        if (!toolView) return;
        toolView->isBusy = false;
        toolView->step = 12;
        toolView->showUI();
        later(0.5f, [this] { toolView->pageTo(5); });
    });
}

// ---------------------------------------------------------------- finale

eng::Node* QXGAMEZhiZuoTouFaView::playFinale() {
    SoundManager::getInstance()->stopLoopEffect(QXGAMETouFaToolView::kDyeEndLoop);
    ParManager::getInstance()->addHuanZhuangParticle2(findUI("ren/qx_st"), true);
    for (int part = 0; part < 3; ++part) {
        // The painter's copy of the permed picture is cleared just before the sprite changes to
        // the dyed one.
        DrawManager::getInstance()->clearDrawImage(hairPicture(part, "tang"));
        if (auto* hair = dynamic_cast<eng::Sprite*>(findUI(std::string("ren/") + kHairNodes[part])))
            hair->setTexture(hairPicture(part, "ran"));
    }
    ParManager::getInstance()->addTongGuanPar(1.f, true);
    removeChildByName(QXGAMETouFaToolView::kDyeMist);
    eng::Node* finale = ReaderManager::getActionNodeFromStudio(kFinaleLayout, ALIGN_BOTTOM_CENTER,
                                                               SCALE_FULL_WIDTH, false, 1024, 680);
    // When the layout fails to load, nothing is added and the caller gets null.
    if (finale) addChild(finale, -1);
    return finale;
}
