/*
 * Turns touches into page turns and folding of the strip. Touch-down stores a click node, moves
 * shift the strip while that node stays set, and release picks the page and hands over to
 * initPage, which places the strip and redraws the dots. The page setters only record numbers, so
 * a change shows once initPage runs. Paging drives the strip's x and folding its y, but both stop
 * the strip's running actions.
 */
#include "toolkit/move_tool_view.h"

#include <string>

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"

namespace {

constexpr float kPageGlideSeconds = 0.2f;
constexpr float kSetUpSecondsPerPage = 0.4f;
constexpr float kFoldSeconds = 1.f;
constexpr float kFoldDepth = 300.f;
constexpr float kArrowSeconds = 0.2f;

}  // namespace

void MoveToolView::onEnter() {
    ToolView::onEnter();
    setDropType(TOOL_DROP_ON_PULL);
}

// Page names count from 1, so page 2 is looked up as "tool2".
eng::Node* MoveToolView::currentPageNode() const {
    eng::Node* strip = getStrip();
    return strip ? strip->getChildByName("tool" + std::to_string(getCurrentPage())) : nullptr;
}

bool MoveToolView::onTouchBegan(eng::Touch* touch) {
    // The base goes first so that a touch it claims, such as one on a tool, is not taken as a
    // swipe on the "bg" behind it.
    if (ToolView::onTouchBegan(touch)) return true;
    const eng::Vec2 at = touch->getLocation();
    if (eng::Node* up = uiChild("up"); up && getIsClickNode(up, at)) {
        setClickNode(up);
        // Makes onTouchMoved leave the strip alone, so a finger sliding off the arrow does not
        // swipe pages.
        arrowTouched_ = true;
        return true;
    }
    if (eng::Node* bg = uiChild("bg"); bg && getIsClickNode(bg, at)) {
        setClickNode(bg);
        return true;
    }
    return false;
}

void MoveToolView::onTouchMoved(eng::Touch* touch) {
    if (!pagingOn || arrowTouched_) {
        ToolView::onTouchMoved(touch);
        return;
    }
    // The base move may clear the click node. Comparing before and after catches the one move
    // where that happens, so the glide back starts once instead of restarting on every later move.
    eng::Node* before = getClickNode();
    ToolView::onTouchMoved(touch);
    if (getClickNode()) {
        eng::Node* strip = getStrip();
        eng::Node* page = currentPageNode();
        if (!strip || !page) {
            eng::log("MoveToolView: no node for page %d; the strip stays", getCurrentPage());
            return;
        }
        const float dx = touch->getLocation().x - getTouchStart().x;
        // Dividing by the UI scale turns window pixels into the strip's units. On page 2 (x 1024),
        // a 100 pixel pull to the left at scale 0.5 gives -200 - 1024 = -1224.
        strip->setPositionX(dx / getUINode()->getScaleX() - page->getPositionX());
    } else if (before) {
        initPage(true, true);
    }
}

void MoveToolView::onTouchEnded(eng::Touch* touch) {
    ToolView::onTouchEnded(touch);
    eng::Node* click = getClickNode();
    if (!click) return;
    if (click->getName() == "up") {
        setToolEnable(!toolShown_, false);
        arrowTouched_ = false;
        return;
    }
    // A window 1400 wide needs a swipe of more than 200 pixels; exactly 200 keeps the page. The
    // page limits in the conditions below keep the number between 1 and the maximum.
    const float seventh = eng::Engine::instance().windowSize().width / 7.f;
    const float dx = touch->getLocation().x - getTouchStart().x;
    if (getCurrentPage() >= 2 && dx > seventh) {
        setCurrentPage(getCurrentPage() - 1);
    } else if (getCurrentPage() < getMaxPage() && -dx > seventh) {
        setCurrentPage(getCurrentPage() + 1);
    }
    initPage(true, true);
}

void MoveToolView::initPage(bool quick, bool animated) {
    if (!pagingOn) return;
    eng::Node* ui = getUINode();
    eng::Node* strip = getStrip();
    if (!ui || !strip) {
        eng::log("MoveToolView: initPage without a strip \"tool\"");
        return;
    }
    const int page = getCurrentPage();
    const int pages = getMaxPage();
    const eng::Vec2 target((1 - page) * kPageWidth, 0.f);
    if (!animated) {
        strip->setPosition(target);
    } else if (quick) {
        strip->stopAllActions();
        strip->runAction(eng::MoveTo::create(kPageGlideSeconds, target));
    } else {
        // The set-up sweep starts at the last page and runs back to the current one: with 3 pages
        // and page 1 current, from -2048 to 0 in 1.2 s.
        strip->setPositionX((1 - pages) * kPageWidth);
        strip->stopAllActions();
        const float seconds = static_cast<float>(pages) * kSetUpSecondsPerPage;
        if (seconds > 0.f)
            strip->runAction(eng::MoveTo::create(seconds, target));
        else
            strip->setPosition(target);
    }

    if (!pageNode_) {
        pageNode_ = eng::Node::create();
        ui->addChild(pageNode_);
        pageNode_->setName("_pageNode");
    }
    // The holder is kept between calls but its dots are rebuilt, so their count and the
    // highlighted one follow the present page numbers.
    pageNode_->removeAllChildren();
    for (int i = 1; i <= pages; ++i) {
        eng::Sprite* dot = eng::Sprite::create(i == page ? "common/page_c.png" : "common/page_n.png");
        dot->setName("__sp");
        pageNode_->addChild(dot);
        const eng::Size size = dot->getContentSize();
        const float d = 1.5f * size.width;
        // Centres the row on the page width. Three dots 20 wide give d = 30 and a left margin of
        // (1024 - 90) / 2 = 467, so they stand at x 482, 512 and 542.
        dot->setPosition(d * static_cast<float>(i - 1) + (kPageWidth - d * static_cast<float>(pages)) / 2 + d / 2,
                         size.height / 2);
    }

    if (getLastPage() != page) {
        // Recorded before the hook runs, so a decodePage that calls initPage for the same page
        // does not trigger itself again.
        setLastPage(page);
        decodePage();
    }
}

void MoveToolView::setToolEnable(bool enable, bool force) {
    if (enable == toolShown_ && !force) return;
    toolShown_ = enable;
    eng::Node* strip = getStrip();
    eng::Node* up = uiChild("up");
    if (!strip || !up) {
        eng::log("MoveToolView: folding needs the strip \"tool\" and the arrow \"up\"");
        return;
    }
    // Stopping both first lets a second tap reverse a fold halfway, without two moves pulling at
    // the same node.
    strip->stopAllActions();
    up->stopAllActions();
    strip->runAction(eng::MoveTo::create(kFoldSeconds, {strip->getPositionX(), enable ? 0.f : -kFoldDepth}));
    up->runAction(eng::RotateTo::create(kArrowSeconds, enable ? 180.f : 0.f));
}
