// MoreGamesBtnView: the top buttons' more-games button (a MoreGamesView without the carousel).
//
// onRun() loads "moregames/moregames_btn.csb" with its timeline looping (left at (0, 0), fit,
// design 680 x 1024) as the UI node and adds it, then multiplies the view's own scale by 0.4 and
// by 1 + |1024 / 680 - 0.6640625| / 2 (about 0.568 in all). The layout's sprite "moregames"
// sits at the layout's origin, so the view's position is the button's centre: ButtonLayer
// moves the view to place the button.
//
// changeLanguage(): does nothing (the language picker calls it after a choice).
//
// In this build the button claims no touch yet; what a tap opens comes with the
// cross-promotion services.
#pragma once

#include "services/more_games_view.h"

class MoreGamesBtnView : public MoreGamesView {
public:
    // The factor onRun() multiplies the view's scale by.
    static float sizeFactor();

    MoreGamesBtnView() = default;

    void onRun() override;
    void changeLanguage() {}
};
