// CollectCardView: presents one newly won card, then lets it fly to the top buttons. No screen of
// this build shows it; a screen that awards a card creates it (the usual view creation), adds it
// and calls addCollectCard(id) before 4 s have passed.
//
// Build (onRun), t = 0 at the build: the screen is dimmed (addGrayLayer), "collect/collect.csb"
// (centre, fit, 1024 x 680) becomes the UI node, "hecai.mp3" plays. The UI node's "guang" (a
// light burst) turns forever: to 180 degrees in 1 s, to 360 in 1 s, then back to 0.
//   t = 4 s: "guang" hides; the looping effect "lizilingling.mp3" starts; "core" (the card) stops
//     its actions, then spins forever (to 180 in 0.25 s, to 360 in 0.25 s, back to 0) while it
//     moves in 1 s to Navigation::getCardTarget() (the top buttons' picture-less item) taken
//     into its parent's space and scales to 0.1; "particle", when there is one, makes the same
//     move and scale.
//   t = 5 s: "lizilingling.mp3" stops and the view removes itself from its parent.
//
// addCollectCard(id): "core" loses its children and gets a sprite "collect/card_<id>.png"; it
// pulses forever between 1.1 and 0.9 times its scale at the call (0.5 s each way); a particle
// system "collect/gensui.plist" named "particle" is added to the parent of "core" at its
// position. Without "core" nothing happens.
#pragma once

#include "shell/core/base_view.h"

class CollectCardView : public BaseView {
public:
    static constexpr const char* kLayout = "collect/collect.csb";
    static constexpr const char* kLoopSound = "lizilingling.mp3";

    void onRun() override;
    void addCollectCard(int id);

private:
    void flyAway();
};
