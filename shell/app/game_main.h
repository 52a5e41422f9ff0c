// GameMain: builds the single scene of the game, once, at launch.
//
// onRun(), in this order: seeds the random source (eng::Random) with the clock's seconds
// (eng::Clock); appends the search paths "common", "sound" and "particle"; creates a scene and
// runs it as the engine's first scene; loads the saved settings (LocalManager::readLocal); adds
// MainLayer, ButtonLayer, EffectLayer and UiLayer to the scene (z 0, so this is their drawing
// order from bottom to top); then the two hidden banner backdrop sprites, children of the scene
// above every layer:
//   "banner_bg": "hei.png", anchor (0.5, 0) at (W / 2, 0), scale (W x 0.1, banner height x 0.1);
//   "__ads":     "ads.png", anchor (0.5, 1) at (W / 2, banner height);
// with W the window width and the banner height SDKManager::getBannerHeight().
#pragma once

class GameMain {
public:
    void onRun();
};
