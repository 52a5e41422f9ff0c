// PingFenView: the rating prompt (an SUIView), opened by PingFenManager::check_add_pingfen.
//
// onRun() adds the dim backdrop and "pingfen_res/PingFen_node.csb" as the UI node, scaled by the
// fit factor of the 1024 x 680 design and centred on the window. Unless the current language is
// 1, the texts under "bg" ("biaoti", "neirong", "queren", "quxiao") take the English pictures
// "pingfen_res/w_yingwen_1.png" to "_4.png".
//
// It claims every touch (fixed priority -4). A tap on "queren", "quxiao" or "close" under "bg"
// (tested in that order) plays the click sound and the button's squash; "queren" also asks the
// Java side for its rating action and stores "has_pingfen" true. Any of the three then closes the
// prompt with the pop-up layer's scale-out.
#pragma once

#include "shell/core/sui_view.h"

class PingFenView : public SUIView {
  public:
    PingFenView() = default;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

  private:
    eng::Node* bg() const;
    bool closing_ = false;
};
