/*
 * Covers the screen with a fading picture and later dissolves it, removing itself when the
 * dissolve ends. Entering the scene starts the first half; onClear() must be called for the
 * second.
 */
#include "shell/app/loading_view.h"
#include "shell/core/touch_binding.h"

#include "engine/action/actions.h"
#include "engine/fx/tiles_fade_out.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "shell/app/screen_manager.h"

void LoadingView::onEnter() {
    rebindSceneTouches(listener_, this);
    eng::GridNode::onEnter();

    const eng::Size win = eng::Engine::instance().windowSize();
    eng::Sprite* picture = eng::Sprite::create("loader/loading.png");
    picture->setName("loading");
    picture->setPosition(win.width / 2, win.height / 2);
    picture->setScale(ScreenManager::getScreenBigScale(1024, 680));
    picture->setOpacity(0);
    addChild(picture);
    picture->runAction(eng::FadeTo::create(0.3f, 255));
}

void LoadingView::onClear() {
    runAction(eng::TilesFadeOut::create(1.5f, 8, 8));
    // Runs beside the tile effect, so both durations must stay equal: a shorter delay would cut
    // the dissolve off.
    runAction(eng::Sequence::create(eng::Delay::create(1.5f), eng::RemoveSelf::create()));
}
