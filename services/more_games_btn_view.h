// MoreGamesBtnView: the top buttons' more-games button (a MoreGamesView without the carousel).
//
// onRun() loads "moregames/moregames_btn.csb" with its timeline looping (left at (0, 0), fit,
// design 680 x 1024) as the UI node and adds it, then multiplies the view's own scale by 0.4 and
// by 1 + |1024 / 680 - 0.6640625| / 2 (about 0.568 in all). The layout's sprite "moregames"
// sits at the layout's origin, so the view's position is the button's centre: ButtonLayer
// moves the view to place the button. Then addAction() without the carousel: the changing
// pictures (advancing the number shared with the title's button) and the border particle; a tap
// on "moregames" opens the more-apps page (MoreGamesView).
//
// changeLanguage(): does nothing (the language picker calls it after a choice).
#pragma once

#include "services/more_games_view.h"

class MoreGamesBtnView : public MoreGamesView {
public:
    // The factor onRun() multiplies the view's scale by.
    static float sizeFactor();

    MoreGamesBtnView() = default;

    void onRun() override;
    void changeLanguage() {}

protected:
    bool withCarousel() const override { return false; }
};
