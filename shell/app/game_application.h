// GameApplication: the game's application object, the entry the engine (or the headless host)
// launches.
//
// A new application object stands for a new process: its constructor runs
// resetGameSingletons() (shell/core/game_reset.h).
//
//   initContextAttributes(): RGBA 8/8/8/8, depth 24, stencil 8, no multisampling.
//   launch(): registers the natives the Java side calls (registerJavaNatives, one engine run's
//     registry); installs the Navigation of the layers below (the scene switcher and the top
//     buttons); creates the core's owners of saved settings (registerCoreSettings), so that
//     their groups are read first; fills the SceneRegistry (the application's scenes and each
//     game folder's) and the PanelRegistry (the services' panels); creates the window's view titled "My Game" when there is none; frame
//     statistics off, frame interval 1/60 s; GameMain::onRun; then, with the stored flag
//     "yinsi_agree" (default false) true, ScreenManager::changeScene(SCENE_LOGO, false), else the
//     consent view YinSiView as MainLayer's UI node. Answers true.
//   enterBackground() / enterForeground(): stop / start the engine's frame loop, nothing else
//     (music and sound effects are left alone).
//
// createGameApplication() is the platform entry's step: it writes one debug line (tag "main")
// and answers a new application object for the launcher to hold (the host's application
// factory); the launcher destroys an application it held before.
#pragma once

#include <memory>

#include "engine/scene/application.h"

class GameApplication : public eng::Application {
public:
    GameApplication();
    ~GameApplication() override = default;

    void initContextAttributes() override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

std::unique_ptr<eng::Application> createGameApplication();
