// Navigation: what the layers below the application ask of it: the current scene, a scene
// change, and the top buttons' Next button, visibility, save button and ad timers. The application object
// installs its implementation at launch (the scene switcher and the top buttons stand behind
// it); until then a stand-in answers SCENE_NONE, holds interstitials back and does nothing else.
#pragma once

#include "engine/base/geometry.h"
#include "shell/core/scene_registry.h"

class Navigation {
public:
    virtual ~Navigation() = default;

    // The installed navigation, or the stand-in.
    static Navigation& get();
    // Installs the navigation (not owned; it must outlive its use). Null puts the stand-in back.
    static void install(Navigation* navigation);

    // The scene last switched to; SCENE_NONE before the first switch.
    virtual CURRENTSCENE getCurrentScene() const = 0;
    // Switches to the scene, with or without the loading overlay (ScreenManager::changeScene).
    virtual void changeScene(CURRENTSCENE scene, bool loading) = 0;
    // The top buttons' Next button (ButtonLayer::setNextVisible).
    virtual void setNextVisible(bool visible, bool sparkle) = 0;
    // Whether the Next button is visible now; the stand-in answers false.
    virtual bool getNextVisible() const = 0;
    // The whole top-button layer shown or hidden.
    virtual void setTopButtonsVisible(bool visible) = 0;
    // The interstitial hold-back (ButtonLayer::getCanBeShowFull): true lets one through now.
    virtual bool getCanBeShowFull() = 0;
    // Grants (true) or withdraws the interstitial permission: granted, the next getCanBeShowFull
    // answers true at once, whatever the spacing (ButtonLayer::setCanBeShowFull).
    virtual void setCanBeShowFull(bool allowed) = 0;
    // Starts the banner's re-allow timer (ButtonLayer::setBannerClose).
    virtual void setBannerClose() = 0;
    // Where a won card flies: the world position (window pixels) of the top buttons'
    // picture-less fold-out item, read at the call. The stand-in answers (0, 0).
    virtual eng::Vec2 getCardTarget() const = 0;
    // The save button's action without a sender (ButtonLayer::onSave(nullptr)): opens the
    // screenshot pop-up, which captures the screen within the call.
    virtual void onSave() = 0;
};
