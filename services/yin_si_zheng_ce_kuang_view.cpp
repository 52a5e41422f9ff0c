/*
 * Builds the policy panel in two stages: onRun puts up the background, the close bar and, if
 * needed, a loading picture, and addNeiRong adds the scrolled text once the manager has it. While
 * the text is empty addNeiRong schedules itself again, so the manager is polled and needs no
 * pointer to the panel. Touches go either to the close button or to the scroll view, and a set
 * click node marks which of the two owns the touch.
 */
#include "services/yin_si_zheng_ce_kuang_view.h"

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "services/promotion_views.h"
#include "services/yin_si_zheng_ce_manager.h"
#include "shell/core/navigation.h"
#include "shell/core/reader_manager.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sdk_manager.h"

eng::Node* YinSiZhengCeKuangView::loadContent() {
    return ReaderManager::getNodeFromStudio("yinsizhengcekuang/yinsizhengcekuang_heng.csb", ALIGN_TOP_CENTER,
                                            SCALE_FIT, 1024, 680);
}

// Found by name at each call; the result is null until addNeiRong has had a text to show, so
// callers must test it.
eng::ScrollView* YinSiZhengCeKuangView::getScrollView() const {
    return dynamic_cast<eng::ScrollView*>(getChildByName("scroll_view"));
}

void YinSiZhengCeKuangView::onRun() {
    eng::Node* bg = ReaderManager::getNodeFromStudio("yinsizhengcekuang/yinsizhengcekuang_heng_bj.csb",
                                                     ALIGN_CENTER, SCALE_COVER, 1024, 680);
    setUIBgNode(bg);
    // This layout is not added to the panel, so the reference in content_ is what keeps it alive.
    // addNeiRong later replaces it with a fresh one.
    setUINode(loadContent());
    closeNode = ReaderManager::getNodeFromStudio("yinsizhengcekuang/yinsizhengcekuang_heng_close.csb",
                                                 ALIGN_TOP_CENTER, SCALE_FULL_WIDTH, 1024, 680);
    if (bg) addChild(bg);
    if (closeNode) {
        // Above the scroll view added later: the text scrolls under the bar.
        closeNode->setLocalZOrder(1);
        addChild(closeNode);
    }

    if (YinSiZhengCeManager::getInstance()->getYinSiNeiRong().empty()) {
        const eng::Size win = eng::Engine::instance().windowSize();
        eng::Sprite* loading = promotion::createLoading();
        loading->setScale(ScreenFit::getScreenSmallScale(1024, 680));
        loading->setPosition(win.width / 2, win.height / 2);
        loading->setName("video_loading");
        loading->setLocalZOrder(1);
        addChild(loading);
    }
    addBuJu();
    addNeiRong();
}

void YinSiZhengCeKuangView::addBuJu() {
    const eng::Size win = eng::Engine::instance().windowSize();
    // Whole units only: an inset of 44.7 counts as 44, for the bar's shift and the strip's width
    // alike.
    const float inset = static_cast<float>(static_cast<int>(eng::Engine::instance().safeAreaOriginX()));
    if (closeNode) closeNode->setPositionX(closeNode->getPositionX() + inset);
    eng::Sprite* strip = eng::Sprite::create("hei.png");
    const eng::Size size = strip->getContentSize();
    strip->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    strip->setPosition(0.f, win.height / 2);
    // Scales the picture to the wanted size: an inset of 44 over a picture 10 wide gives 4.4. A
    // picture without size gets scale 0, which avoids a division by zero.
    strip->setScale(size.width > 0 ? inset / size.width : 0.f,
                    size.height > 0 ? win.height / size.height : 0.f);
    // Raised above the scroll view, which is added later at the default order and spans the full
    // window width, inset included.
    strip->setLocalZOrder(1);
    addChild(strip);
}

void YinSiZhengCeKuangView::addNeiRong() {
    YinSiZhengCeManager* manager = YinSiZhengCeManager::getInstance();
    const std::string text = manager->getYinSiNeiRong();
    if (text.empty()) {
        // Called again at each check: it does nothing while a request is in flight, and sends a
        // new one after a failure, so this loop is also the retry.
        manager->addYinSiHttp();
        runAction(eng::Sequence::create(eng::Delay::create(kRetryInterval),
                                        eng::Call::create([this] { addNeiRong(); })));
        return;
    }
    removeChildByName("video_loading");
    setUINode(loadContent());
    eng::Node* content = getUINode();
    const eng::Size win = eng::Engine::instance().windowSize();

    float h = 0.f;
    if (auto* info = dynamic_cast<eng::Text*>(content->getChildByName("info"))) {
        // The wrap width is set before the text, so that renderedHeight measures the wrapped
        // lines; the final area follows from it, a height of 2000 giving 2050.
        info->setTextAreaSize(eng::Size(kTextWidth, 0.f));
        info->setIgnoreContentAdapt(false);
        info->setString(text);
        h = info->renderedHeight();
        info->setTextAreaSize(eng::Size(kTextWidth, h + 50.f));
    }
    eng::Node* tiao = closeNode ? closeNode->getChildByName("tiao") : nullptr;
    // The bar's height is scaled because closeNode is fitted to the window: 80 at scale 1.25 takes
    // 100 off the scroll view.
    const float bar =
        tiao ? static_cast<float>(static_cast<int>(tiao->getContentSize().height * closeNode->getScaleY()))
             : 0.f;

    eng::ScrollView* scroll = eng::ScrollView::create(eng::Size(win.width, win.height - bar));
    scroll->setDirection(eng::ScrollView::Direction::Vertical);
    scroll->setName("scroll_view");
    scroll->setAnchorPoint(eng::Vec2(0.f, 0.f));
    addChild(scroll);
    scroll->setPosition(toNode(eng::Vec2(0.f, 0.f)));
    scroll->getContainer()->addChild(content);

    // With h = 2000, scale 1 and a window 680 high, this is 2050 + 170 = 2220. The content was
    // aligned to the top of the window, so it moves up by 2220 - 680 = 1540 to keep its place at
    // the top of the taller container.
    const eng::Size size(win.width, (h + 50.f) * content->getScaleX() + win.height / 4);
    scroll->setContentSize(size);
    content->setPositionY(content->getPositionY() + size.height - win.height);
    scroll->setContentOffset(scroll->minContainerOffset(), false);
}

bool YinSiZhengCeKuangView::bannerRuleApplies() const {
    const CURRENTSCENE scene = Navigation::get().getCurrentScene();
    return scene != SCENE_NONE && scene != SCENE_LOGO;
}

void YinSiZhengCeKuangView::onEnter() {
    if (bannerRuleApplies()) SDKManager::getInstance()->hideBanner();
    SUIView::onEnter();
}

void YinSiZhengCeKuangView::onExit() {
    if (bannerRuleApplies()) SDKManager::getInstance()->showBanner();
    SUIView::onExit();
}

bool YinSiZhengCeKuangView::onTouchBegan(eng::Touch* touch) {
    setClickNode(nullptr);
    eng::Node* close = closeNode ? closeNode->getChildByName("close") : nullptr;
    if (getIsClickNode(close, touch->getLocation()))
        setClickNode(close);
    else if (eng::ScrollView* scroll = getScrollView())
        scroll->onTouchBegan(*touch);
    return true;
}

void YinSiZhengCeKuangView::onTouchMoved(eng::Touch* touch) {
    // The scroll view was not told of a touch that began on the close button, so its moves are
    // held back too.
    if (getClickNode()) return;
    if (eng::ScrollView* scroll = getScrollView()) scroll->onTouchMoved(*touch);
}

void YinSiZhengCeKuangView::onTouchEnded(eng::Touch* touch) {
    if (getClickNode()) {
        setClickNode(nullptr);
        // Removal may release the last reference to the panel, so it comes last and no member is
        // used after it.
        removeFromParent();
        return;
    }
    if (eng::ScrollView* scroll = getScrollView()) scroll->onTouchEnded(*touch);
}

void YinSiZhengCeKuangView::onTouchCancelled(eng::Touch* touch) {
    setClickNode(nullptr);
    if (eng::ScrollView* scroll = getScrollView()) scroll->onTouchCancelled(*touch);
}
