/*
 * Prepares the process for the game and picks its first screen. The constructor resets the game
 * singletons, and launch then sets up the Java natives, the view and the frame rate before
 * GameMain runs and a view is put up. The background and foreground handlers stop and restart the
 * engine loop.
 */
#include "shell/game_application.h"

#include "engine/base/log.h"
#include "engine/platform/kv_store.h"
#include "engine/scene/engine.h"
#include "services/yin_si_view.h"
#include "shell/game_main.h"
#include "shell/game_reset.h"
#include "shell/main_layer.h"
#include "shell/screen_manager.h"
#include "shell/sdk_natives.h"

GameApplication::GameApplication() { resetGameSingletons(); }

void GameApplication::initContextAttributes() {
    eng::ContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    attributes.multisampling = false;
    setContextAttributes(attributes);
}

bool GameApplication::launch() {
    registerJavaNatives();
    eng::Engine& engine = eng::Engine::instance();
    // A view that already exists is kept, so launching again does not create a second one.
    if (!engine.view().exists) engine.createView("My Game");
    engine.setFrameStatsShown(false);
    engine.setFrameInterval(1.f / 60.f);

    GameMain().onRun();

    // A missing key reads as false, so YinSiView is shown until true has been stored. That branch
    // bypasses changeScene and leaves currentScene as it was.
    if (eng::KeyValueStore::get().getBool("yinsi_agree", false)) {
        ScreenManager::getInstance()->changeScene(SCENE_LOGO, false);
    } else {
        MainLayer::getInstance()->addUINode(BaseView::createView<YinSiView>());
    }
    return true;
}

void GameApplication::enterBackground() { eng::Engine::instance().stopLoop(); }

void GameApplication::enterForeground() { eng::Engine::instance().startLoop(); }

std::unique_ptr<eng::Application> createGameApplication() {
    eng::logWrite(eng::LogLevel::Debug, "main", "creating the application");
    return std::make_unique<GameApplication>();
}
