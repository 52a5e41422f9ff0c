/*
 * Fills the window with one centred backdrop, scaled by the larger window-to-image ratio for a
 * picture of 1024 by 680.
 */
#include "shell/home_view.h"

#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "shell/screen_manager.h"

void HomeView::onRun() {
    const eng::Size win = eng::Engine::instance().windowSize();
    eng::Sprite* bg = eng::Sprite::create("home/home_bg.png");
    bg->setName("bg");
    bg->setPosition(win.width / 2, win.height / 2);
    bg->setScale(ScreenManager::getScreenBigScale(1024, 680));
    addChild(bg);
}
