// Driving the spa scene (level 2) and its two pop-ups, for its tests and the play-through.
//
// As in treatment_driver.h, each play* step starts with the bar ready for it, plays its tool
// (the tip factors are the spa bar's own), checks the step it leads to and leaves the bar ready
// for the next; a step whose tool opens a pop-up ends as `how` says (care_driver.h's Popup).
//
//   SpaDriver s(driver);
//   s.enter();          // boot as a returning player, map, level 2
//   s.playUntil(11);    // every step before 11, pop-ups reported
//   s.playToFinale();   // or: from the first dialogue to the finale, pop-ups played
#pragma once

#include "games/care/qxgame_spa_tool_view.h"
#include "games/care/qxgame_spa_view.h"
#include "tools/driver/care_driver.h"

namespace drive {

class SpaDriver : public CareDriver<QXGAMESpaView, QXGAMESpaToolView> {
  public:
    static constexpr eng::Vec2 kEmptySpot{900.f, 150.f};

    SpaDriver() = default;
    explicit SpaDriver(const Driver& on) : CareDriver(on) {}

    // On the map: taps level 2 and waits for the spa view (builtAt).
    void openFromMap() override;

    static eng::Node* slice(const std::string& name) { return ui("sy/shuiguo/" + name); }
    // Where butterfly n (2 .. 5) rests in its own layout.
    static eng::Node* butterflyRest(int n);
    static eng::Node* clickAnim();
    static eng::Node* finale() { return view() ? view()->getChildByName("qiaolin_view") : nullptr; }

    // Waits for the first bubble to type out, taps kEmptySpot, and 1.1 s later expects the bar
    // in at step 1.
    void closeFirstDialog();

    // ---- the steps, in the order of play
    void playClip();                              // 1 -> 2
    void openMask(Popup how = Popup::Report);     // 2 -> 6 (the face-mask pop-up)
    void loadBrush();                             // 6: the brush's tip into the bar's bowl, released
    void paintMask(bool andRelease = true);       // 6: the loaded brush stroked over the face
    void playMask(Popup how = Popup::Report);     // 2 -> 7: openMask, loadBrush, paintMask
    void playFruits();                            // 7 -> 10
    void playTube();                              // 10 -> 11
    void scrubAll();                              // 11: every paste spot scrubbed (52 moves at most)
    void playScrub();                             // 11 -> 12
    void fillSprayer(Popup how = Popup::Report);  // 12: the empty sprayer and the flower spray
    void playSprayer(Popup how = Popup::Report);  // 12 -> 21
    void tapButterflyTools();                     // 21: the five butterfly tools
    void sendButterflies();                       // 21: the five butterflies tapped -> the finale
    // Closes the first dialogue, then plays every step before `step` (1, 2, 7, 10, 11, 12, 21,
    // or 22 for the finale).
    void playUntil(int step, Popup how = Popup::Report);
    // From the first dialogue to the finale, both pop-ups played.
    void playToFinale();

    // ---- the pop-ups, played by touch from the moment they open; each returns after its last
    // touch (the pop-up closes by itself afterwards). Throws when one does not react.
    // Face mask: honey, oil and grinder dropped into the bowl, each once it is ready.
    void playMaskPopup();
    // Flower spray: three flowers into the mortar, the pestle tapped (the bar stays up under
    // the pop-up and the tap opens nothing more), the lid tapped, the spoon into the mortar.
    void playSprayPopup();

    double builtAt = 0.0;  // when the spa view stood
};

}  // namespace drive
