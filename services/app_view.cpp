/*
 * Builds the page and then fills its slots one at a time through calls that start each other.
 * onRun leads to polling; getHttp sizes the scroll content once the hot list is there and starts
 * the filling when both lists are. addXin and addGengDuoIcon each pick a slot for addIcon, which
 * retries until the icon exists and then calls the picker again. xinOver tells the shared steps
 * which list they work on. Taps find their app again by the slot's name.
 */
#include "services/app_view.h"

#include <cmath>

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "services/app_manager.h"
#include "services/promotion_views.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sdk_manager.h"
#include "shell/core/sound_manager.h"

// Holds zero-based slot positions: row 0 marks positions 1, 4, 6 and 11, so the second slot gets a
// badge and the first does not. Positions beyond the filled slots mark nothing.
const int AppView::kXinBadgeTable[6][4] = {{1, 4, 6, 11}, {2, 5, 8, 12}, {3, 6, 8, 11},
                                           {1, 3, 5, 10}, {2, 4, 10, 12}, {3, 5, 7, 10}};

AppView* AppView::create() { return createView<AppView>(); }

AppView* AppView::open() {
    eng::Scene* scene = eng::Engine::instance().runningScene();
    if (!scene) return nullptr;
    AppView* page = create();
    if (page) scene->addChild(page);
    return page;
}

eng::Node* AppView::gundong() const {
    eng::Node* ui = getUINode();
    return ui ? ui->getChildByName("gundong") : nullptr;
}

eng::Node* AppView::xinSlots() const {
    eng::Node* g = gundong();
    return g ? g->getChildByName("xin") : nullptr;
}

eng::Node* AppView::rowsParent() const {
    eng::Node* g = gundong();
    return g ? g->getChildByName("gengduo") : nullptr;
}

void AppView::later(float seconds, std::function<void()> fn) {
    runAction(eng::Sequence::create(eng::Delay::create(seconds), eng::Call::create(std::move(fn))));
}

void AppView::onRun() {
    const eng::Size win = eng::Engine::instance().windowSize();
    eng::Node* bg = ReaderManager::getNodeFromStudio("apps/apps_bj_heng.csb", ALIGN_CENTER, SCALE_COVER, 1024, 680);
    eng::Node* main = ReaderManager::getNodeFromStudio("apps/apps_heng.csb", ALIGN_TOP_CENTER, SCALE_FIT, 1024, 680);
    closeNode = ReaderManager::getNodeFromStudio("apps/apps_heng_close.csb", ALIGN_TOP_LEFT, SCALE_FIT, 1024, 680);
    setUIBgNode(bg);
    setUINode(main);
    addChild(bg);

    scrollView_ = eng::ScrollView::create(win);
    scrollView_->setDirection(eng::ScrollView::Direction::Vertical);
    scrollView_->setName("scroll_view");
    scrollView_->setAnchorPoint(eng::Vec2(0.f, 0.f));
    scrollView_->setPosition(0.f, 0.f);
    // The container keeps the window's size until the hot rows set the content's height.
    scrollView_->setContentSize(win);
    addChild(scrollView_);
    scrollView_->getContainer()->addChild(main);
    scrollView_->setContentOffset(scrollView_->minContainerOffset(), false);

    addChild(closeNode);
    closeNode->setPositionX(closeNode->getPositionX() +
                            static_cast<float>(SDKManager::getInstance()->getStatusBarHeight()));

    for (eng::Node* child : main->getChildren())
        if (child->getName() == "close") child->setVisible(false);
    eng::Node* xin = xinSlots();
    if (xin)
        for (eng::Node* slot : xin->getChildren()) slot->setVisible(false);

    const bool anySlot = xin && !xin->getChildren().empty();
    loading_ = promotion::addLoadingOn(main, anySlot ? xin->getChildren().front() : nullptr, 155);

    if (AppManager::getInstance()->getisFirst()) {
        loading_->setVisible(false);
        later(0.5f, [this] {
            showLoading(true);
            startPolling();
        });
    } else {
        startPolling();
    }
    promotion::slideIn(this);
}

void AppView::showLoading(bool shown) {
    if (loading_) loading_->setVisible(shown);
}

void AppView::moveLoadingTo(eng::Node* slot) {
    if (loading_ && loading_->getParent()) loading_->setPosition(promotion::placeIn(loading_->getParent(), slot));
}

void AppView::startPolling() {
    AppManager* apps = AppManager::getInstance();
    if (apps->xinReceived && apps->huobaoReceived)
        getHttp();
    else
        promotion::startPolling(this, promotion::kPollAppView, [this] { getHttp(); });
}

void AppView::getHttp() {
    AppManager* apps = AppManager::getInstance();
    eng::Node* main = getUINode();
    eng::Node* end = main ? main->getChildByName("end") : nullptr;
    eng::Node* rows = rowsParent();
    eng::Node* xin = xinSlots();
    // The layout runs once, because it shifts the main node from its current place and a second
    // pass would add the shift again. If the hot list comes first, later polls only wait for the
    // new apps.
    if (needLayout && apps->huobaoReceived && end && rows && xin) {
        needLayout = false;
        const eng::Size win = eng::Engine::instance().windowSize();
        // Rounds up to whole rows: 13 apps give (13 + 5) / 6 = 3, 12 give 2 and an empty list
        // gives 0.
        cengCount = static_cast<int>((apps->huobaoApps.size() + kRowSlots - 1) / kRowSlots);
        end->setPositionY(rows->getPositionY() - kRowSpacing * xin->getScaleX() * static_cast<float>(cengCount));
        if (end->getPositionY() < 0.f) canScroll = true;
        // Measured before the main node moves. Y grows upwards, so the content reaches from the
        // window's top down to the marker, plus 20: with a window height of 680 and endY at -300
        // it is 680 + 300 + 20 = 1000, and the main node rises by 320 to keep its distance from
        // the content's top.
        const float endY = promotion::placeIn(this, end).y;
        const eng::Size content(win.width, win.height - endY + 20.f);
        scrollView_->setContentSize(content);
        main->setPositionY(main->getPositionY() + (content.height - win.height));
        scrollView_->setContentOffset(scrollView_->minContainerOffset(), false);
    }
    if (!xinOver && apps->xinReceived && apps->huobaoReceived) {
        // xinOver stays false until the row is finished, so a poll left running would call addXin
        // again and start a second chain.
        stopActionByTag(promotion::kPollAppView);
        addXin();
    }
}

// Takes the next slot, or ends the row when slots or apps run out: with 12 slots and 5 apps the
// sixth call finds i = 5 and ends. A missing row makes c 0, so the null `xin` is not used further
// down.
void AppView::addXin() {
    AppManager* apps = AppManager::getInstance();
    eng::Node* xin = xinSlots();
    const int i = xinCount;
    const int c = xin ? static_cast<int>(xin->getChildren().size()) : 0;
    if (i >= c || i >= static_cast<int>(apps->xinApps.size())) {
        xinOver = true;
        later(apps->getisFirst() ? 0.f : 0.33f, [this] {
            cengIndex = 0;
            addGengDuoCeng(0);
        });
        return;
    }
    // Counted before addIcon, which works out its index as xinCount - 1 and may call addXin again
    // before it returns. The record's address is kept through the retries, so the list must keep
    // its storage meanwhile.
    ++xinCount;
    addIcon(xin->childrenInOrder()[static_cast<size_t>(i)], &apps->xinApps[static_cast<size_t>(i)], true);
}

void AppView::addGengDuo() {
    cengIndex = 0;
    addGengDuoCeng(0);
}

void AppView::addGengDuoCeng(int row) {
    if (row == cengCount) return;
    eng::Node* rows = rowsParent();
    if (!rows) return;
    eng::Node* rowNode = ReaderManager::getNodeFromStudio("apps/apps_1ceng_heng.csb", ALIGN_NONE, SCALE_NONE, 1024, 680);
    rows->addChild(rowNode);
    eng::Node* slots = rowNode->getChildByName("gengduo");
    if (slots)
        for (eng::Node* slot : slots->getChildren()) slot->setVisible(false);
    // addGengDuoIcon finds the row by this tag, so `row` has to equal cengIndex. At scale 1, row 2
    // stands at y = -440.
    rowNode->setTag(row);
    rowNode->setPosition(0.f, (slots ? slots->getScaleY() : 1.f) * -kRowSpacing * static_cast<float>(row));
    gengduoCount = 0;
    addGengDuoIcon();
}

void AppView::addGengDuoIcon() {
    AppManager* apps = AppManager::getInstance();
    eng::Node* rows = rowsParent();
    eng::Node* rowNode = rows ? rows->getChildByTag(cengIndex) : nullptr;
    eng::Node* slots = rowNode ? rowNode->getChildByName("gengduo") : nullptr;
    const int col = gengduoCount;
    const int c = slots ? static_cast<int>(slots->getChildren().size()) : 0;
    // Row 2, column 3 is app 2 * 6 + 3 = 15. With 14 apps the last row stops at column 2, where k
    // = 14, and its other slots stay hidden.
    const int k = cengIndex * kRowSlots + col;
    if (col < c && k < static_cast<int>(apps->huobaoApps.size())) {
        ++gengduoCount;
        addIcon(slots->childrenInOrder()[static_cast<size_t>(col)], &apps->huobaoApps[static_cast<size_t>(k)], true);
        return;
    }
    later(0.08f, [this] {
        ++cengIndex;
        addGengDuoCeng(cengIndex);
    });
}

void AppView::addIcon(eng::Node* slot, const APP_TYPE* app, bool animate) {
    AppManager* apps = AppManager::getInstance();
    const bool first = apps->getisFirst();
    promotion::nameSlot(slot, app->app_name);
    // The caller has already advanced its counter, hence the minus 1: cengIndex 1 with
    // gengduoCount 3 gives 6 + 3 - 1 = 8. Retries get the same index, as no other slot is taken up
    // meanwhile.
    const int index = xinOver ? cengIndex * kRowSlots + gengduoCount - 1 : xinCount - 1;
    // Without the icon the call ends before the badge and the next slot, so retries add neither
    // twice. They pass false for `animate`, which makes a late icon fade in on later showings too.
    if (!app->image) {
        showLoading(true);
        moveLoadingTo(slot);
        if (xinOver)
            apps->addPngHttp3(index);
        else
            apps->addPngHttp(index);
        // The slot belongs to this page, whose actions end with it.
        later(0.01f, [this, slot, app] { addIcon(slot, app, false); });
        return;
    }
    eng::Sprite* icon = promotion::addSlotIcon(slot, app->image.get());
    slot->setVisible(true);
    showLoading(false);
    if (first || !animate) {
        icon->setOpacity(0);
        icon->runAction(eng::FadeTo::create(0.5f, 255));
        if (eng::Node* name = slot->getChildByName("name")) {
            name->setOpacity(0);
            name->runAction(eng::FadeTo::create(0.5f, 255));
        }
    }
    addBadge(slot, index);
    std::function<void()> next = [this] {
        if (xinOver)
            addGengDuoIcon();
        else
            addXin();
    };
    // On later showings the next slot is handled inside this call, so nothing that reads the
    // counters may follow it.
    if (first)
        later(0.01f, next);
    else
        next();
}

// `index` is a position in the list that xinOver selects. A badge row outside 0 to 5 marks no new
// app, and a number repeated in Bottom_New still gives one badge.
void AppView::addBadge(eng::Node* slot, int index) {
    AppManager* apps = AppManager::getInstance();
    bool marked = false;
    if (xinOver) {
        for (int v : apps->Bottom_New) marked = marked || v == index;
    } else {
        const int row = apps->xinBadgeRow;
        if (row >= 0 && row < 6)
            for (int v : kXinBadgeTable[row]) marked = marked || v == index;
    }
    if (!marked) return;
    eng::Sprite* badge = eng::Sprite::create("apps/more_new.png");
    const eng::Size box = slot->getContentSize();
    badge->setPosition(box.width * 0.95f, box.height * 0.95f);
    slot->addChild(badge);
}

// The parent is searched before setName below, so the lookup cannot return this page itself.
void AppView::onEnter() {
    eng::Node* parent = getParent();
    // A page already closing (sliding out, touches passing through) does not count: a page opened
    // over it stays below an exit dialog opened later.
    auto* livePage = dynamic_cast<AppView*>(parent ? parent->getChildByName("app_view") : nullptr);
    const bool overDialog =
        parent && ((livePage && livePage->getTouchEnabled()) || parent->getChildByName("tuichu_view"));
    addFixedListener(overDialog ? kPriorityOverDialog : kPriority);
    setName("app_view");
    SDKManager::getInstance()->hideBanner();
    eng::Node::onEnter();
}

void AppView::onExit() {
    AppManager::getInstance()->setisFirst(false);
    // Renamed before the check below, so that the leaving page does not count as one still up and
    // keep the banner hidden.
    setName("removed_app_view");
    if (!promotion::promotionViewUp(getParent(), true, true)) SDKManager::getInstance()->showBanner();
    removeFixedListener();
    eng::Node::onExit();
}

bool AppView::onTouchBegan(eng::Touch* touch) {
    if (!touchEnabled) return false;
    const eng::Vec2 at = touch->getLocation();
    eng::Node* close = closeNode ? closeNode->getChildByName("close") : nullptr;
    if (getIsClickNode(close, at)) {
        setClickNode(close);
    } else {
        scrollView_->onTouchBegan(*touch);
        setClickNode(this);
        touchBegin = at;
    }
    return true;
}

void AppView::onTouchMoved(eng::Touch* touch) {
    if (getClickNode() == this && canScroll) scrollView_->onTouchMoved(*touch);
}

void AppView::onTouchEnded(eng::Touch* touch) {
    eng::Node* clicked = getClickNode();
    if (!clicked) return;
    if (clicked == this) {
        scrollView_->onTouchEnded(*touch);
        const eng::Vec2 at = touch->getLocation();
        // Each axis is checked by itself: a shift of (15, 18) is a tap, (0, 21) is not. A drag
        // that returns to its start also counts as a tap.
        if (std::fabs(at.x - touchBegin.x) <= kTapSlop && std::fabs(at.y - touchBegin.y) <= kTapSlop) openAppAt(at);
        return;
    }
    if (clicked->getName() != "close") return;
    const float sx = clicked->getScaleX(), sy = clicked->getScaleY();
    clicked->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, sx * 1.1f, sy * 0.7f),
                                             eng::ScaleTo::create(0.1f, sx * 0.9f, sy * 1.1f),
                                             eng::ScaleTo::create(0.1f, sx, sy)));
    SoundManager::getInstance()->playEffect("apps/click_btn.mp3");
    // Also tells onEnter of a page opened meanwhile that this one is closing.
    touchEnabled = false;
    const eng::Size win = eng::Engine::instance().windowSize();
    // The 0.3 s wait covers the button's three steps of 0.1 s, so the squash is seen in full
    // before the page leaves.
    runAction(eng::Sequence::create(eng::Delay::create(0.3f),
                                    eng::EaseBackIn::create(eng::MoveTo::create(0.5f, eng::Vec2(-win.width, 0.f))),
                                    eng::RemoveSelf::create()));
}

void AppView::openAppAt(eng::Vec2 at) {
    AppManager* apps = AppManager::getInstance();
    // Here `open` is this lambda, which hides the static method of that name. A name not found in
    // the list opens nothing.
    auto open = [](const std::vector<APP_TYPE>& list, const std::string& name) {
        if (const APP_TYPE* app = promotion::findByName(list, name)) SDKManager::getInstance()->onApp(app->app_link);
    };
    if (eng::Node* xin = xinSlots()) {
        for (eng::Node* slot : xin->getChildren()) {
            if (!getIsClickNode(slot, at)) continue;
            open(apps->xinApps, slot->getName());
            return;
        }
    }
    eng::Node* rows = rowsParent();
    if (!rows) return;
    for (eng::Node* rowNode : rows->getChildren()) {
        eng::Node* slots = rowNode->getChildByName("gengduo");
        if (!slots) continue;
        for (eng::Node* slot : slots->getChildren()) {
            if (!getIsClickNode(slot, at)) continue;
            open(apps->huobaoApps, slot->getName());
            return;
        }
    }
}
