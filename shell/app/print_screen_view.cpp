/*
 * Shows the captured game window in a framed pop-up where it can be mailed, saved or closed. onRun
 * builds the picture and buttons once, while onEnter and onExit pair the touch listener with the
 * time in the scene. A touch passes through the click node: began stores the button that was hit,
 * ended takes it out and acts on it. close() plays an exit on the UI node, and the last step of
 * that exit removes the pop-up and informs the view underneath. EffectLayer is shared with the
 * rest of the game, so the hiding started in onRun is undone in onExit.
 */
#include "shell/app/print_screen_view.h"

#include "engine/action/actions.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "shell/core/print_screen_manager.h"
#include "shell/core/reader_manager.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"
#include "shell/core/ui_layer.h"
#include "toolkit/effect_manager.h"

namespace {
// The order counts for touches, as onTouchBegan stops at the first name that is hit. onRun uses
// the same list to correct the button scales, so a name added here gets both, but still needs its
// own branch in onTouchEnded.
constexpr const char* kButtons[] = {"close", "email", "photo"};
}

void PrintScreenView::onRun() {
    EffectManager::getInstance()->addPrintScreen();
    // The wait lets the flash just started on EffectLayer be seen before the layer is hidden.
    runAction(eng::Sequence::create(eng::Delay::create(kHideEffectsDelay),
                                    eng::Call::create([] { EffectLayer::getInstance()->setVisible(false); })));
    SoundManager::getInstance()->playEffect("printscreen/xiangji.mp3");

    const eng::Size window = eng::Engine::instance().windowSize();
    eng::Sprite* backdrop = eng::Sprite::create("printscreen/printscreen_alpha_bg.png");
    backdrop->setName(kBackdropName);
    backdrop->setScale(ScreenFit::getScreenBigScale(680, 1024));
    backdrop->setPosition(window.width / 2.f, window.height / 2.f);
    addChild(backdrop);

    eng::Node* ui =
        ReaderManager::getNodeFromStudio("printscreen/printscreen.csb", ALIGN_CENTER, SCALE_STRETCH, 680, 1024);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
    placeCapture(ui);

    const float sx = ui->getScaleX();
    const float sy = ui->getScaleY();
    for (const char* name : kButtons) {
        eng::Node* button = ui->getChildByName(name);
        if (!button) continue;
        // Example: with sx 1.0 and sy 1.25 the button gets a vertical scale of 0.8, and 1.25 x 0.8
        // = 1.0 equals the horizontal scale on screen. The value replaces the button's own scale
        // on that axis rather than multiplying it, so it suits buttons laid out at scale 1.
        if (sx <= sy) button->setScaleY(sx / sy);
        else button->setScaleX(sy / sx);
    }
}

void PrintScreenView::placeCapture(eng::Node* ui) {
    eng::RenderTexture* capture = PrintScreenManager::getInstance()->printScreen();
    eng::Node* png = ui->getChildByName("png");
    eng::Node* core = ui->getChildByName("core");
    if (!capture || !png || !core) return;
    // The capture outlives its pop-up; a pop-up still holding it gives it up.
    eng::RefPtr<eng::RenderTexture> keep(capture);
    // Detaching drops the old parent's hold on the capture, so the reference above has to exist
    // first. Passing false leaves out the cleanup, because the node is used again at once.
    if (capture->getParent()) capture->removeFromParent(false);
    png->addChild(capture);
    const eng::Size frame = png->getContentSize();
    capture->setPosition(frame.width / 2.f, frame.height / 2.f);
    const eng::Size window = eng::Engine::instance().windowSize();
    const eng::Size inner = core->getContentSize();
    // Example: a core 500 wide at scale 1 in a window 1000 wide gives 0.5. The two axes are worked
    // out separately, so the picture is distorted when core and window differ in shape.
    capture->setScaleX(inner.width * core->getScaleX() / window.width);
    capture->setScaleY(inner.height * core->getScaleY() / window.height);
}

void PrintScreenView::onEnter() {
    eng::TouchDispatcher& dispatcher = eng::TouchDispatcher::get();
    // A listener left registered from an earlier entry is taken out before its pointer is
    // overwritten; otherwise it would stay in the dispatcher with nothing here able to remove it.
    if (printListener_ && printListener_->isRegistered()) dispatcher.removeListener(printListener_.get());
    printListener_ = eng::TouchListener::create();
    bindTouchHandlers(printListener_.get());
    dispatcher.addListener(printListener_.get(), kPriority);
    // Node's version is named directly, so a BaseView override of onEnter would not run for this
    // view; onExit does the same.
    eng::Node::onEnter();
}

void PrintScreenView::onExit() {
    EffectLayer::getInstance()->setVisible(true);
    if (printListener_ && printListener_->isRegistered())
        eng::TouchDispatcher::get().removeListener(printListener_.get());
    eng::Node::onExit();
}

bool PrintScreenView::onTouchBegan(eng::Touch* touch) {
    // Forgets the button of an earlier touch, so a touch that misses every button ends without an
    // action.
    setClickNode(nullptr);
    eng::Node* ui = getUINode();
    if (!ui) return true;
    for (const char* name : kButtons) {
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
    // Cleared before the action runs, so one press acts once and close() does not leave a stale
    // click node behind.
    setClickNode(nullptr);
    if (!click) return;
    const std::string& name = click->getName();
    if (name == "email") PrintScreenManager::getInstance()->sendEmailPrintScreen();
    else if (name == "photo") PrintScreenManager::getInstance()->savePrintScreen();
    else if (name == "close") close();
}

void PrintScreenView::close() {
    eng::Node* ui = getUINode();
    if (!ui || ui->getRotation() != 0.f) return;
    if (eng::Node* backdrop = getChildByName(kBackdropName)) backdrop->runAction(eng::FadeOut::create(0.15f));

    const float width = eng::Engine::instance().windowSize().width;
    auto addTool = [] { SoundManager::getInstance()->playAddTool(); };
    auto closing = [this] {
        // Removing the pop-up can release the last reference to the view while this step is still
        // running; self keeps it alive until the lambda returns.
        eng::RefPtr<PrintScreenView> self(this);
        UiLayer::getInstance()->removeHideBannerUI(this);
        // The cast gives null both for an empty MainLayer and for a view that is not a BaseView,
        // and the callback is then skipped.
        if (auto* view = dynamic_cast<BaseView*>(MainLayer::getInstance()->getUINode()))
            view->callback("game_system_jietu");
    };
    if (eng::Random::get().next() % 2 == 1) {
        ui->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::EaseOut::create(eng::RotateBy::create(0.25f, -15.f), 3.f),
                               eng::EaseOut::create(eng::ScaleBy::create(0.25f, 0.8f), 3.f)),
            eng::Delay::create(0.1f), eng::Call::create(addTool), eng::MoveBy::create(1.f, {width, 0.f}),
            eng::Call::create(closing)));
    } else {
        // The back-in easing first pulls the layout a little to the left, then sends it out to the
        // right.
        ui->runAction(eng::Sequence::create(eng::Call::create(addTool),
                                            eng::EaseBackIn::create(eng::MoveBy::create(1.f, {width, 0.f})),
                                            eng::Call::create(closing)));
    }
}
