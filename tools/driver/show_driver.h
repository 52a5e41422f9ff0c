// Driving the show stage (level 7, the map's last) for its tests and the play-through: the
// guess-you-like pop-up closed, dialogue 1, the strip's thumbnails, the photo mode with its zoom
// slider, shutter and cancel.
//
//   ShowDriver s(driver);
//   s.enter();            // boot as a returning player, map, level 7
//   s.playToPhoto();      // or step by step: closeGuess(), closeFirstDialog(), choose(...), ...
//
// Every step starts from the state the one before it left and throws drive::Broken with a
// sentence when what it waits for does not come.
#pragma once

#include <string>

#include "games/dressup/qxgame_zhan_shi_tool_view.h"
#include "games/dressup/qxgame_zhan_shi_view.h"
#include "games/dressup/zhao_xiang_view.h"
#include "tools/driver/driver.h"

class CaiNiXiHuanView;

namespace drive {

class ShowDriver : public Driver {
  public:
    static constexpr int kLevel = 7;

    ShowDriver() = default;
    explicit ShowDriver(const Driver& on) : Driver(on) {}

    // On the map: taps level 7 and waits for the stage to be built (builtAt); the loading
    // overlay may still stand.
    void openFromMap() override;

    static QXGAMEZhanShiView* view() { return showing<QXGAMEZhanShiView>(); }
    static QXGAMEZhanShiToolView* strip() { return view() ? view()->getToolView() : nullptr; }
    // The open photo mode on the stage, or null.
    static ZhaoXiangView* camera();
    // The guess-you-like pop-up on UiLayer, or null.
    static CaiNiXiHuanView* guess();
    // Nodes by name path from the stage's UI node, the photo mode's UI node; null when missing.
    static eng::Node* ui(const std::string& path);
    static eng::Node* cameraUI(const std::string& path);
    // The strip's thumbnail with that tag, or null.
    static eng::Node* thumb(int tag);
    // A point of the stage that no control covers (window pixels, any window).
    static eng::Vec2 emptySpot();

    // Waits for the guess-you-like pop-up to have slid in and the loading overlay to be gone,
    // taps the pop-up's close button and waits for it to be gone.
    void closeGuess();
    // Waits for dialogue 1 to be typed out, taps emptySpot() and waits for the strip to take
    // touches.
    void closeFirstDialog();
    // Taps the thumbnail with that tag.
    void choose(int tag);
    // Taps the photo button and waits for photo mode to have grown in.
    void openCamera();
    // Presses on the knob, drags it by dy window pixels in `moves` steps and lifts the finger.
    void dragKnob(float dy, int moves = 10);
    // Taps the shutter and waits for the screenshot pop-up.
    void shutter();
    // On the screenshot pop-up: Driver::savePhoto with the show's screenshot name.
    void savePhoto();
    // Taps cancel and waits for photo mode to be gone.
    void cancelCamera();
    // From the stage's opening: the pop-up closed, dialogue 1, a background and an effect
    // chosen, photo mode opened, zoomed, a photo taken and saved, photo mode cancelled.
    void playToPhoto();

    // The knob's y in its panel.
    static float knobY();

    double builtAt = 0.0;
};

}  // namespace drive
