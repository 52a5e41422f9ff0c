// ScreenManager: the scene switcher and the screen-fitting factors.
//
// The engine runs one scene for the whole life of the game; a game "scene" is the screen view in
// MainLayer. changeScene() is the only way to switch: it records the target in currentScene,
// empties the layers, optionally covers the change with the loading overlay (LoadingView), then
// loadingCallBack() builds the new scene's view, restarts the music, adapts the top buttons and
// asks for the scene's ads.
//
// changeScene(scene, loading):
//   1. SDKManager::hideBanner and SelectOperateManager::removeSelectOperate, always.
//   2. When the current scene c is not SCENE_HOME:
//      - target not SCENE_TROPHY and c not SCENE_LOGO: TrophyManager::getIsNewOpenTrophy(); true
//        stops the switch here (the scene does not change).
//      - with MainLayer showing a view, the current scene's registered `leaving` hook runs 0.2 s
//        later on MainLayer's current view of that moment (the makeup scene's face snapshot),
//        so it happens only behind the overlay.
//   3. currentScene := scene.  4. The Next button hides.  5. EffectLayer is emptied.
//   6. Without the overlay: the typewriter action (tag kTypewriterTag on the running scene)
//      stops, MainLayer is emptied and loadingCallBack() runs at once.
//   7. With it: a LoadingView is added to EffectLayer (z 200) and runs, counted from the call:
//      0.3 s clear (typewriter stopped, MainLayer and UiLayer emptied, every sound effect stopped,
//      the click and move guide hands removed), 0.8 s the engine's cache purge, 1.3 s
//      loadingCallBack(), 1.5 s the overlay starts to dissolve, 3.0 s it is gone. Touches that
//      reach the overlay meanwhile are swallowed. A later changeScene removes a running overlay
//      with the rest of EffectLayer, and its pending steps never run.
//
// loadingCallBack(): music (none on the logo; on the first title visit played without stopping
// first; otherwise stopped and restarted) "sound/bg.mp3"; ButtonLayer::changeScene and the Next
// button's tint back to white; SDKManager::showBanner except on the logo; on the first title
// visit SDKManager::onAllInit then the privacy-text request; then, from the scene's entry in the
// SceneRegistry (shell/core/scene_registry.h), its ad (interstitial on 5, 6, 7, 10, 11, 12;
// splash on 9) and its view, handed to MainLayer::addUINode. A scene without an entry (a value
// outside 1..13) builds nothing.
//
// Fitting: the factors of ScreenFit (shell/core/screen_fit.h), inherited.
//
// Life: created by the first getInstance() (currentScene 0); never destroyed. A registered game
// reset (shell/core/game_reset.h) puts currentScene back to 0.
#pragma once

#include "shell/core/scene_registry.h"
#include "shell/core/screen_fit.h"

class ScreenManager : public ScreenFit {
public:
    // Action tag of the typewriter's action on the running scene.
    static constexpr int kTypewriterTag = 1234;
    // z order of the loading overlay on EffectLayer.
    static constexpr int kLoadingZ = 200;

    static ScreenManager* getInstance();

    // The CURRENTSCENE last switched to; 0 until the first switch. Written only by changeScene.
    CURRENTSCENE currentScene = SCENE_NONE;

    void changeScene(CURRENTSCENE scene, bool loading);
    // Builds the scene recorded in currentScene (called by changeScene only).
    void loadingCallBack();

private:
    ScreenManager() = default;
    void clearForLoading();
};
