/*
 * Turns a mini-game's counts into a fill percentage and ends the bar once it is full or empty.
 * addCount does the work: it updates the count, then either redraws through showPercent or reports
 * to the parent and starts removeLoadingBar. The top-centre class shares that logic and replaces
 * the layout, the way out and the drawing through virtual methods. Layout parts are looked up by
 * name at each use, and a missing one skips its step.
 */
#include "toolkit/game_loading_bar_view.h"

#include <climits>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/loading_bar.h"
#include "shell/core/sound_manager.h"

namespace {

eng::Node* frameChild(eng::Node* ui, const char* name) {
    eng::Node* frame = ui ? ui->getChildByName("jdt") : nullptr;
    return frame ? frame->getChildByName(name) : nullptr;
}

void setPicture(eng::Node* node, const char* picture) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) sprite->setTexture(picture);
}

}  // namespace

void GameLoadingBarView::onRun() { build(kLayout, ALIGN_BOTTOM_RIGHT); }

void GameLoadingBarView::build(const char* layout, ALIGNTYPE align) {
    loadUI(layout, align, SCALE_FIT);
    if (ui("jdt") && !getBar()) eng::log("game bar: \"jdt\" holds no loading bar \"loading\"");
    if (eng::LoadingBar* bar = getBar()) bar->setPercent(0.f);
    setName(kName);
}

eng::LoadingBar* GameLoadingBarView::getBar() const {
    return dynamic_cast<eng::LoadingBar*>(frameChild(getUINode(), "loading"));
}

void GameLoadingBarView::addCount(int delta) {
    if (reported_ || total_ <= 0) return;
    // The sum is formed in a wider type so that INT_MAX + 1 saturates to INT_MAX instead of
    // overflowing.
    const long long sum = static_cast<long long>(count_) + delta;
    count_ = static_cast<int>(sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : sum));
    if (countMode_ == 0 && count_ >= total_) {
        count_ = total_;
        // Set before the parent is told, so an addCount made from inside its handler returns at
        // the top.
        reported_ = true;
        tellParent(kFull);
        removeLoadingBar();
        showPercent(100.f);
        return;
    }
    if (countMode_ == 1 && count_ == 0) {
        reported_ = true;
        tellParent(kEmpty);
        removeLoadingBar();
        showPercent(0.f);
        return;
    }
    // total_ is above 0 here thanks to the first check; a count of 2 out of 8 gives 2 x 100 / 8 =
    // 25 percent.
    showPercent(static_cast<float>(static_cast<double>(count_) * 100.0 / total_));
}

void GameLoadingBarView::showPercent(float percent) {
    if (eng::LoadingBar* bar = getBar()) bar->setPercent(percent);
    eng::Node* decoration = frameChild(getUINode(), "zhuangshi");
    if (decoration && decoration->getParent())
        decoration->setPositionY(decoration->getParent()->getContentSize().height * percent * 0.01f);
}

void GameLoadingBarTCView::showPercent(float percent) {
    if (eng::LoadingBar* bar = getBar()) bar->setPercent(percent);
}

void GameLoadingBarView::removeLoadingBar() {
    // Renamed at once, so a search for "game_loading" no longer finds this bar while it slides
    // away.
    setName(kLeavingName);
    SoundManager::getInstance()->playAddTool();
    eng::Node* frame = getUINode() ? getUINode()->getChildByName("jdt") : nullptr;
    auto leave = eng::Call::create([this] { removeFromParent(); });
    if (!frame) {
        runAction(leave);
        return;
    }
    frame->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(0.3f, leaveBy()), eng::FadeTo::create(0.3f, 0)), leave));
}

void GameLoadingBarView::setZhuangShiTextureWithTag(int tag) {
    eng::Node* decoration = frameChild(getUINode(), "zhuangshi");
    if (!decoration) return;
    decoration->setPositionY(0.f);
    switch (tag) {
        case 0: decoration->setVisible(false); break;
        case 1: setPicture(decoration, "wkj_mao2/wkj_xingjdt1.png"); break;
        case 2:
            setPicture(decoration, "wkj_mao2/wkj_yujdt1.png");
            if (eng::Node* frame = getUINode()->getChildByName("jdt")) frame->setPositionX(825.f);
            break;
        default: break;
    }
}

// kLayout is a static constant, not virtual, so the inherited onRun would load the bottom-right
// layout; in this override the name resolves to this class's own.
void GameLoadingBarTCView::onRun() { build(kLayout, ALIGN_TOP_CENTER); }

void GameLoadingBarTCView::setZhuangShiTextureWithTag(int tag) {
    eng::Node* decoration = frameChild(getUINode(), "zhuangshi");
    if (!decoration) return;
    switch (tag) {
        case 1: setPicture(decoration, "wkj_mao2/wkj_xingjdt1.png"); break;
        case 2: setPicture(decoration, "wkj_mao2/wkj_yujdt1.png"); break;
        case 3: setPicture(decoration, "wkj_gou2/1/wkj_jdt1.png"); break;
        default: break;
    }
}
