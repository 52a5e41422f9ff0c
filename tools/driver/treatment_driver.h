// Driving the treatment scene (level 1) and its pop-ups, for its tests and the play-through.
//
// Each play* step starts with the bar in and its page turned for it, plays its tool as a player
// does (pick, the tip onto each target, release), checks the step it leads to (throws when the
// bar is not there) and lets the bar come back for the next step. The tool's tip factors are the
// bar's own for that tool (QXGAMEJiuZhiToolView). A step whose tool opens a pop-up ends as
// `how` says (care_driver.h's Popup).
//
//   TreatmentDriver t(driver);   // or a fixture that is one
//   t.enter();                   // boot as a returning player, map, level 1
//   t.playUntil(7);              // every step before 7, pop-ups reported
//   t.playToFinale();            // or: from the first dialogue to the finale, pop-ups played
#pragma once

#include "games/care/qxgame_jiu_zhi_tool_view.h"
#include "games/care/qxgame_jiu_zhi_view.h"
#include "tools/driver/care_driver.h"

namespace drive {

class TreatmentDriver : public CareDriver<QXGAMEJiuZhiView, QXGAMEJiuZhiToolView> {
  public:
    // A spot of the scene that no tool or bubble covers (a tap there closes a typed-out bubble).
    static constexpr eng::Vec2 kEmptySpot{900.f, 560.f};

    TreatmentDriver() = default;
    explicit TreatmentDriver(const Driver& on) : CareDriver(on) {}

    // On the map: taps level 1 (mapTappedAt) and waits for the treatment view (builtAt); the
    // loading overlay may still stand.
    void openFromMap() override;
    static eng::Node* skipSprite() { return ui("dhk_root/skip_sprite"); }

    // Waits for the first bubble to type out, taps kEmptySpot, and 1.1 s later expects the bar
    // in at step 1.
    void closeFirstDialog();
    void settle(double s = 0.7) { seconds(s); }

    // ---- the steps, in the order of play
    void playScissors();                                // 1 -> 2
    void playProbe(Popup how = Popup::Report);          // 2 -> 3 (the bone pop-up)
    void playBandage();                                 // 3 -> 4
    void playEar(int tag, Popup how = Popup::Report);   // 4, ear `tag` (1, 2) -> 5 after both
    void playTweezers();                                // 5 -> 7
    void playOintment();                                // 7 -> 8
    void playSpray();                                   // 8 -> 9
    void playSponge();                                  // 9 -> 11
    void playShower();                                  // 11 -> 12
    void playDryer();                                   // 12 -> 13
    void playComb();                                    // 13 -> 15
    void playHoof(int tag, Popup how = Popup::Report);  // 15, hoof marker `tag` (1 .. 4)
    // Picks `tool`, puts its tip (fx, fy) on every child of `targets` in turn, releases.
    void playRows(const char* tool, const char* targets, float fx, float fy);
    // Closes the first dialogue, then plays every step before `step` (1 .. 15).
    void playUntil(int step, Popup how = Popup::Report);
    // From the first dialogue to the finale ("qiaolin_view" in the scene), every pop-up played.
    void playToFinale();

    // ---- the pop-ups, played by touch from the moment they open; each returns after its last
    // touch (the pop-up closes by itself afterwards). Throws when one does not react.
    // Bone: each of the five pieces picked (0.6 s), its tip onto its place, released at once,
    // 1.05 s for the fly-back; expects every piece placed.
    void playBonePopup();
    // Ear: the swab rubbed over every dirt spot, then the bottle's tip into the ear, held 3.2 s.
    void playEarPopup();
    // Hoof: the wrench over the stones, the cotton over the blood, the scraper (when the dirt
    // stays), the sprayer over the mud and the sandpaper over the rust, each once it has flown
    // in; expects the rust gone.
    void playHoofPopup();

    double mapTappedAt = 0.0;  // when openFromMap tapped level 1
    double builtAt = 0.0;      // when the treatment view stood
};

}  // namespace drive
