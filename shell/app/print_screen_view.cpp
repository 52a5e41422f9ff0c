#include "shell/app/print_screen_view.h"

#include "engine/input/touch_dispatcher.h"
#include "shell/core/main_layer.h"
#include "shell/core/reader_manager.h"
#include "shell/core/ui_layer.h"

void PrintScreenView::onRun() {
    eng::Node* ui =
        ReaderManager::getNodeFromStudio("printscreen/printscreen.csb", ALIGN_CENTER, SCALE_STRETCH, 680, 1024);
    setUINode(ui);
    addChild(ui);
}

void PrintScreenView::onEnter() {
    eng::TouchDispatcher& dispatcher = eng::TouchDispatcher::get();
    if (printListener_ && printListener_->isRegistered()) dispatcher.removeListener(printListener_.get());
    printListener_ = eng::TouchListener::create();
    bindTouchHandlers(printListener_.get());
    dispatcher.addListener(printListener_.get(), kPriority);
    eng::Node::onEnter();
}

void PrintScreenView::onExit() {
    if (printListener_ && printListener_->isRegistered())
        eng::TouchDispatcher::get().removeListener(printListener_.get());
    eng::Node::onExit();
}

bool PrintScreenView::onTouchBegan(eng::Touch* touch) {
    setClickNode(nullptr);
    eng::Node* ui = getUINode();
    if (!ui) return true;
    for (const char* name : {"close", "email", "photo"}) {
        eng::Node* button = ui->getChildByName(name);
        if (getIsClickNode(button, touch->getLocation())) {
            setClickNode(button);
            break;
        }
    }
    return true;
}

void PrintScreenView::onTouchEnded(eng::Touch*) {
    eng::Node* click = getClickNode();
    setClickNode(nullptr);
    if (!click || click->getName() != "close") return;
    eng::RefPtr<PrintScreenView> self(this);
    UiLayer::getInstance()->removeHideBannerUI(this);
    if (auto* view = dynamic_cast<BaseView*>(MainLayer::getInstance()->getUINode())) view->callback("game_system_jietu");
}
