// ButtonLayer: the second layer of the scene, the top buttons above every game scene.
//
// In this build the layer is still empty: it holds no button yet, and the operations the other
// parts of the game call on it are in place with no effect, except as noted:
//   - changeScene(): adapts the buttons to the scene just built: the layer is visible on every
//     scene but the logo and the title.
//   - setNextVisible(visible, sparkle): shows or hides the Next button (nothing yet).
//   - setNextColor / getNextColor: the Next button's tint (white, or grey during a finale);
//     remembered.
//   - onDropStartAction / onDropEndAction: the buttons slide aside while something is dragged
//     and back afterwards (nothing yet).
//   - getCanBeShowFull(): the interstitial spacing; answers true (no spacing yet).
//   - setBannerClose(): the 120 s pause after the player closed the banner (nothing yet).
//
// Life: as MainLayer's (shell/layer_singleton.h): created by the first getInstance(), kept
// until a game reset.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/scene.h"

class ButtonLayer : public eng::Layer {
public:
    static ButtonLayer* getInstance();

    ButtonLayer() = default;

    // Builds the buttons (none yet); answers true.
    virtual bool init();

    void changeScene();
    void setNextVisible(bool visible, bool sparkle);
    void setNextColor(eng::Color3B color) { nextColor_ = color; }
    eng::Color3B getNextColor() const { return nextColor_; }
    void onDropStartAction();
    void onDropEndAction();
    bool getCanBeShowFull();
    void setBannerClose();

private:
    eng::Color3B nextColor_ = eng::Color3B::white();
};
