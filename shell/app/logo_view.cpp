/*
 * Shows a centred picture and asks for the splash shortly afterwards through a timed action on the
 * view. The view itself decides nothing about what follows.
 */
#include "shell/app/logo_view.h"

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "shell/app/screen_manager.h"
#include "shell/core/sdk_manager.h"

void LogoView::onRun() {
    const eng::Size win = eng::Engine::instance().windowSize();
    eng::Sprite* logo = eng::Sprite::create("loader/logo.png");
    logo->setName("logo");
    // The larger scale covers the window, so edges may be cropped.
    logo->setScale(ScreenManager::getScreenBigScale(1024, 680));
    logo->setPosition(win.width / 2, win.height / 2);
    addChild(logo);
    runAction(eng::Sequence::create(eng::Delay::create(0.3f),
                                    eng::Call::create([] { SDKManager::getInstance()->showSplash(); })));
}
