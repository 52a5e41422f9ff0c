/*
 * Builds the exit dialog and fills its app slots one after another, with a loading picture in
 * place of each slot not yet filled. onRun either starts filling at once or polls getHttp until
 * the exit list has arrived; both ways lead to startFilling, which starts the picker and takes the
 * first slot. The two addIcon overloads then call each other: one has a slot and an app picked,
 * the other shows the icon or retries itself until it is there. The click node carries the choice
 * of a touch from began to ended.
 */
#include "services/tui_chu_view.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "services/app_manager.h"
#include "services/app_view.h"
#include "services/promotion_views.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sdk_manager.h"

eng::Node* TuiChuView::slots() const {
    eng::Node* ui = getUINode();
    return ui ? ui->getChildByName("gengduo") : nullptr;
}

void TuiChuView::onRun() {
    addGrayLayer();
    eng::Node* ui = ReaderManager::getNodeFromStudio("apps/tuichu_heng.csb", ALIGN_CENTER, SCALE_FIT, 1024, 680);
    setUINode(ui);
    addChild(ui);

    // A slot list found here means the UI node exists too, so ui needs no test of its own in this
    // block.
    if (eng::Node* gengduo = slots()) {
        eng::Node* loadingNode = eng::make<eng::Node>();
        loadingNode->setName("loading_node");
        // Same position and scale as the slots' parent, and the same parent node, so a picture
        // placed at a slot's coordinates lands on that slot.
        loadingNode->setPosition(gengduo->getPosition());
        loadingNode->setScale(gengduo->getScaleX());
        ui->addChild(loadingNode);
        for (eng::Node* slot : gengduo->getChildren()) {
            slot->setVisible(false);
            // The shared tag is the link by which addIcon later removes the loading picture of the
            // right slot.
            promotion::addLoadingOn(loadingNode, slot, 255)->setTag(slot->getTag());
        }
    }

    if (AppManager::getInstance()->tuichuReceived) {
        eng::log("http tuichu_app name : !!!DataManager::getInstance()->getISAPPQUEST");
        startFilling();
    } else {
        eng::log("http tuichu_app name : DataManager::getInstance()->getISAPPQUEST");
        promotion::startPolling(this, promotion::kPollTuiChuView, [this] { getHttp(); });
    }
    promotion::slideIn(this);
}

void TuiChuView::getHttp() {
    if (!AppManager::getInstance()->tuichuReceived) return;
    eng::log("http tuichu_app name AppManager::getInstance()->getIsTuiChu()");
    // Polling ends before filling begins, so no further tick can start the picker a second time.
    stopActionByTag(promotion::kPollTuiChuView);
    startFilling();
}

void TuiChuView::startFilling() {
    picker.start(AppManager::getInstance()->tuichuApps.size());
    addIcon();
}

void TuiChuView::addIcon() {
    picker.takeNext(slots(), AppManager::getInstance()->tuichuApps.size(),
                    [this](eng::Node* slot, int index) { addIcon(slot, index); });
}

void TuiChuView::addIcon(eng::Node* slot, int index) {
    AppManager* apps = AppManager::getInstance();
    // Looked up by index at each try, so an icon that arrived since the last one is seen.
    const APP_TYPE& app = apps->tuichuApps[static_cast<size_t>(index)];
    if (app.image) {
        slot->setVisible(true);
        promotion::nameSlot(slot, app.app_name);
        promotion::addSlotIcon(slot, app.image.get());
        if (eng::Node* loadingNode = getUINode()->getChildByName("loading_node"))
            loadingNode->removeChildByTag(slot->getTag(), true);
        // Counts 1 and 2 lead on to another slot, 3 ends the chain, so this recursion stays
        // shallow.
        if (picker.filledCount() < kMaxFilled) addIcon();
        return;
    }
    apps->addPngHttp2(index);
    // The slot belongs to this dialog, whose actions end with it.
    runAction(eng::Sequence::create(eng::Delay::create(0.1f),
                                    eng::Call::create([this, slot, index] { addIcon(slot, index); })));
}

void TuiChuView::onEnter() {
    addFixedListener(kPriority);
    setName("tuichu_view");
    SDKManager::getInstance()->hideBanner();
    eng::Node::onEnter();
}

void TuiChuView::onExit() {
    // Renamed before the test below, which looks for "tuichu_view" under the parent and would
    // otherwise take this closing dialog for an open one.
    setName("removed_tuichu_view");
    if (!promotion::promotionViewUp(getParent(), true, true)) SDKManager::getInstance()->showBanner();
    removeFixedListener();
    eng::Node::onExit();
}

bool TuiChuView::onTouchBegan(eng::Touch* touch) {
    if (!touchEnabled) return false;
    setClickNode(nullptr);
    const eng::Vec2 at = touch->getLocation();
    if (eng::Node* gengduo = slots()) {
        for (eng::Node* slot : gengduo->getChildren()) {
            if (getIsClickNode(slot, at) || getIsClickNode(slot->getChildByName("wan"), at)) {
                setClickNode(slot);
                return true;
            }
        }
    }
    eng::Node* ui = getUINode();
    for (const char* name : {"close", "tuichu", "more_apps"}) {
        eng::Node* button = ui ? ui->getChildByName(name) : nullptr;
        if (getIsClickNode(button, at)) {
            setClickNode(button);
            break;
        }
    }
    // Without a hit the click node is still null, and onTouchEnded then does nothing.
    return true;
}

void TuiChuView::onTouchEnded(eng::Touch*) {
    eng::Node* clicked = getClickNode();
    if (!clicked) return;
    // The parent decides before any name is compared: a slot is named after its app, and such a
    // name must not be mistaken for a button's.
    if (clicked->getParent() && clicked->getParent() == slots()) {
        if (const APP_TYPE* app = promotion::findByName(AppManager::getInstance()->tuichuApps, clicked->getName()))
            SDKManager::getInstance()->onApp(app->app_link);
        return;
    }
    const std::string& name = clicked->getName();
    if (name == "close") {
        // Turned off for the length of the slide, so a second tap cannot start another closing
        // sequence.
        touchEnabled = false;
        const eng::Size win = eng::Engine::instance().windowSize();
        runAction(eng::Sequence::create(eng::EaseBackIn::create(eng::MoveTo::create(0.5f, eng::Vec2(win.width, 0.f))),
                                        eng::RemoveSelf::create()));
    } else if (name == "tuichu") {
        SDKManager::getInstance()->onExit();
    } else if (name == "more_apps") {
        AppView::open();
    }
}
