// CollectionView: the card album, a pop-up (SUIView, priority -4) meant for UiLayer. No screen
// of this build opens it; a screen that awards cards would.
//
// Build (onRun): the screen is dimmed (addGrayLayer) and "collect/collection.csb" (centre, fit,
// 1024 x 680) becomes the UI node. Each direct child of the UI node named "card" (a sprite) is
// the card whose id is its tag: an open card shows "collect/card_<id>.png", a closed one the
// common back "collect/card_0.png". Sparkles ("collect/kapian.plist", a child of the card at its
// centre): one open card sparkles; two open cards both sparkle; with n >= 3 open cards two picks
// of Random::next() % n are made, which may fall on one card (it then gets two).
//
// Touches (every touch is taken):
//   began: while a card is the touched node and "selectView" (the enlarged card) exists, nothing.
//     Otherwise the touched node is cleared, then becomes "close" when it is hit (bounding box),
//     else the first open card hit (with "click_btn.mp3"). Closed cards do not react.
//   ended on a card, nothing enlarged: "hui.png" named "huiceng" is added to the UI node at
//     (340, 512), scaled by (W / its width x the UI node's scale x x 2, H / its height x the UI
//     node's scale y x 2) with W x H the window; the card hides; a sprite of its texture named
//     "selectView" starts at the card's position and scale and moves to (340, 440) while it
//     scales to 2, both in 0.5 s.
//   ended on a card while "selectView" is at opacity 255: it goes to 254 (closing), its actions
//     stop, it moves back to the card's position and scale in 0.5 s; 0.5 s later the card shows,
//     the touched node is cleared and "selectView" and "huiceng" are removed. So while a card is
//     enlarged any tap (also on "close") only closes it, and taps during the return are ignored.
//   ended on "close": removeSUINode(this, ADD_UI_SCALE) without completion call.
#pragma once

#include "shell/core/sui_view.h"

class CollectionView : public SUIView {
public:
    static constexpr const char* kLayout = "collect/collection.csb";
    static constexpr const char* kSparkle = "collect/kapian.plist";
    static constexpr const char* kEnlarged = "selectView";
    static constexpr const char* kShade = "huiceng";

    // "collect/card_<id>.png"; id 0 is the common back.
    static std::string cardPicture(int id);

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

private:
    bool isCard(const eng::Node* node) const;
    void enlarge(eng::Node* card);
    void shrinkBack(eng::Node* card, eng::Node* enlarged);
};
