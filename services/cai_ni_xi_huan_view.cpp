/*
 * Fills the pop-up's slots with random apps and handles its taps. Once the hot list is there, the
 * picker hands the parameterless addIcon a slot with a list position; the other addIcon either
 * shows the picture and asks for the next pair, or keeps trying the same pair until the picture
 * exists. The view underneath is paused in onRun and resumed by the close sequence, so a new way
 * of closing must include that resume.
 */
#include "services/cai_ni_xi_huan_view.h"

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "services/app_manager.h"
#include "services/app_view.h"
#include "services/promotion_views.h"
#include "shell/core/main_layer.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sdk_manager.h"

eng::Node* CaiNiXiHuanView::button(const char* name) const {
    eng::Node* ui = getUINode();
    eng::Node* bg = ui ? ui->getChildByName("bg") : nullptr;
    return bg ? bg->getChildByName(name) : nullptr;
}

eng::Node* CaiNiXiHuanView::slots() const { return button("kuang_root"); }

void CaiNiXiHuanView::onRun() {
    game_pause(MainLayer::getInstance()->getUINode());
    addGrayLayer();
    eng::Node* ui = ReaderManager::getNodeFromStudio("apps/app_zhanshi_heng.csb", ALIGN_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);

    eng::Node* kuang = slots();
    const bool anySlot = kuang && !kuang->getChildren().empty();
    loading_ = promotion::addLoadingOn(ui, anySlot ? kuang->getChildren().front() : nullptr, 155);
    if (kuang)
        for (eng::Node* slot : kuang->getChildren()) slot->setVisible(false);

    if (AppManager::getInstance()->huobaoReceived)
        startFilling();
    else
        promotion::startPolling(this, promotion::kPollCaiView, [this] { getHttp(); });
    promotion::slideIn(this);
}

void CaiNiXiHuanView::getHttp() {
    if (!AppManager::getInstance()->huobaoReceived) return;
    // Stopped before filling, since the next poll would restart the picker while slots are already
    // taken.
    stopActionByTag(promotion::kPollCaiView);
    startFilling();
}

void CaiNiXiHuanView::startFilling() {
    picker.start(AppManager::getInstance()->huobaoApps.size());
    addIcon();
}

void CaiNiXiHuanView::addIcon() {
    picker.takeNext(slots(), AppManager::getInstance()->huobaoApps.size(),
                    [this](eng::Node* slot, int index) { addIcon(slot, index); });
}

void CaiNiXiHuanView::addIcon(eng::Node* slot, int index) {
    AppManager* apps = AppManager::getInstance();
    // Looked up by position on every try, so a retry sees the picture as soon as the record holds
    // it.
    const APP_TYPE& app = apps->huobaoApps[static_cast<size_t>(index)];
    slot->setVisible(true);
    promotion::nameSlot(slot, app.app_name);
    if (app.image) {
        if (loading_) loading_->setVisible(false);
        promotion::addSlotIcon(slot, app.image.get());
        // Goes on to the next slot within this call; the chain ends when the picker has no slot or
        // app left.
        addIcon();
        return;
    }
    if (loading_) {
        loading_->setVisible(true);
        loading_->setPosition(promotion::placeIn(loading_->getParent(), slot));
    }
    apps->addPngHttp3(index);
    // The slot belongs to this pop-up, whose actions end with it.
    runAction(eng::Sequence::create(eng::Delay::create(0.01f),
                                    eng::Call::create([this, slot, index] { addIcon(slot, index); })));
}

void CaiNiXiHuanView::onEnter() {
    setName("cai_view");
    SDKManager::getInstance()->hideBanner();
    BaseView::onEnter();
}

void CaiNiXiHuanView::onExit() {
    // This view still bears the name "cai_view" here, so the check is asked to leave that name
    // out.
    if (!promotion::promotionViewUp(getParent(), false, false)) SDKManager::getInstance()->showBanner();
    BaseView::onExit();
}

bool CaiNiXiHuanView::onTouchBegan(eng::Touch* touch) {
    if (!touchEnabled) return false;
    // Cleared for each touch, so one that hits nothing is claimed but has no effect when it ends.
    setClickNode(nullptr);
    const eng::Vec2 at = touch->getLocation();
    if (eng::Node* kuang = slots()) {
        for (eng::Node* slot : kuang->getChildren()) {
            if (getIsClickNode(slot, at)) {
                setClickNode(slot);
                return true;
            }
        }
    }
    for (const char* name : {"btn_more", "btn_close"}) {
        eng::Node* b = button(name);
        if (getIsClickNode(b, at)) {
            setClickNode(b);
            break;
        }
    }
    return true;
}

void CaiNiXiHuanView::onTouchEnded(eng::Touch*) {
    eng::Node* clicked = getClickNode();
    if (!clicked) return;
    // Slots are told by their parent, not their name, because they carry app names: an app called
    // "btn_close" must not close the pop-up. The null test keeps a parentless node from matching
    // when the slots are missing.
    if (clicked->getParent() && clicked->getParent() == slots()) {
        if (const APP_TYPE* app = promotion::findByName(AppManager::getInstance()->huobaoApps, clicked->getName()))
            SDKManager::getInstance()->onApp(app->app_link);
        return;
    }
    const std::string& name = clicked->getName();
    if (name == "btn_close") {
        // Refusing new touches keeps a second tap from starting the sequence again. The resume
        // stands before RemoveSelf, while the pop-up still runs its actions.
        touchEnabled = false;
        const eng::Size win = eng::Engine::instance().windowSize();
        runAction(eng::Sequence::create(
            eng::EaseBackIn::create(eng::MoveTo::create(0.5f, eng::Vec2(win.width, 0.f))),
            eng::Call::create([] { game_resume(MainLayer::getInstance()->getUINode()); }), eng::RemoveSelf::create()));
    } else if (name == "btn_more") {
        AppView::open();
    }
}
