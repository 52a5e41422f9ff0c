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
//      - c is SCENE_HUAZHUANG: 0.2 s later, on MainLayer's current view, the makeup face
//        snapshot (SaveFaceView::onSaveFaceYDQXGAME) when that view is still there and is a
//        QXGAMEHuaZhuangView; so it happens only behind the overlay.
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
// button's tint back to white; SDKManager::showBanner except on the logo; the scene's own ads
// (interstitial on 5, 6, 7, 10, 11, 12; splash on 9; on the first title visit
// SDKManager::onAllInit then the privacy-text request) and its view, handed to
// MainLayer::addUINode. A value outside 1..13 builds nothing.
//
// Fitting: the window size is Engine::instance().windowSize(), read on every call.
//
// Life: created by the first getInstance() (currentScene 0); never destroyed. A registered game
// reset (shell/game_reset.h) puts currentScene back to 0.
#pragma once

namespace eng {
class Node;
}

enum CURRENTSCENE : int {
    SCENE_NONE = 0,  // before the first switch
    SCENE_LOGO = 1,
    SCENE_HOME = 2,
    SCENE_MAP = 3,
    SCENE_TROPHY = 4,
    SCENE_JIUZHI = 5,
    SCENE_SPA = 6,
    SCENE_CAIGOU = 7,
    SCENE_WEISHI = 8,
    SCENE_TOUFA = 9,
    SCENE_HUAZHUANG = 10,
    SCENE_ZHUANGBAN = 11,
    SCENE_MAAN = 12,
    SCENE_ZHANSHI = 13,
};

class ScreenManager {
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

    // ---- fitting (W x H = the window size)
    // max(W / w, H / h): the cover factor.
    static float getScreenBigScale(float w, float h);
    // min(W / w, H / h): the fit factor.
    static float getScreenSmallScale(float w, float h);
    static float getScreenFullScaleX(float w);  // W / w
    static float getScreenFullScaleY(float h);  // H / h
    // Product of the horizontal (vertical) scales of the node and all its ancestors; 1 for null.
    static float getScreenNodeScaleX(const eng::Node* node);
    static float getScreenNodeScaleY(const eng::Node* node);
    // True when every ancestor of the node (parent up to the root) is visible; the node's own
    // visibility is not looked at. False for null.
    static bool getScreenNodeVisible(const eng::Node* node);

private:
    ScreenManager() = default;
    void clearForLoading();
};
