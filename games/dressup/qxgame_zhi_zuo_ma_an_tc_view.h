// QXGAMEZhiZuoMaAnTCView: the saddle scene's cut-out pop-up. The player drags a knife over a
// template board; each move whose blade tip is over the board fades the board by one step of
// opacity and fades the cut saddle and its shadow in by the same step, with a progress bar. Once
// the board is gone and the finger lifts, the pop-up closes and tells its scene "tool_show".
//
// Layout "qx_csb/6_zhizuo.csb" (centred, fitted to 1024 x 680): "bg" with "muban" (the board;
// its own opacity is the progress, 255 untouched, 0 cut out), "maan" (the cut saddle) and
// "yingzi" (its shadow), both at 255 minus the board's opacity, and "dao" (the knife); "jdt" with
// the loading bar "loading".
//
// Opening (onRun): the dimming backdrop, "Brackenmere/tanchukuang.mp3", the layout; saddle and
// shadow at opacity 0, "jdt" hidden with the bar at 0 %, the knife hidden. 0.5 s later
// isCanTouch becomes true and the knife flies in (EffectManager::addToolEffect).
//
// Touches (every touch-down is claimed, so nothing below the pop-up gets one while it is open):
//   began: with isCanTouch, a hit on the knife starts its drag (a copy of the knife, scale 1.2);
//          the first one also fades "jdt" in (0 to 255 in 0.5 s).
//   moved: with a drag whose copy is shown: the blade tip is the finger plus
//          DropView::tipOffset(copy, kTipX, kTipY); when the board's box holds it (never once
//          the board is at opacity 0), the board loses 1, saddle and shadow take 255 minus it,
//          the bar shows the saddle's opacity in percent, "shua.mp3" plays through the timed
//          slot (0.3 s), wood chips ("Brackenmere/muxie.plist", 0.5 s, removed when done) burst
//          at the tip whenever the new opacity is a multiple of 7, and at 0 the finishing burst
//          plays on the board and the knife stops and shrinks to scale 0. Then the copy follows.
//   ended: with a drag: when the board is cut out, the closing is scheduled once, 0.5 s later
//          (the pop-up shrinks out with BaseView::removeSUINode type 1 and then calls its
//          parent's callback("tool_show")); the copy flies back in every case.
#pragma once

#include "toolkit/drop_view.h"

class QXGAMEZhiZuoMaAnTCView : public DropView {
  public:
    static constexpr const char* kLayout = "qx_csb/6_zhizuo.csb";
    static constexpr const char* kOpenSound = "Brackenmere/tanchukuang.mp3";
    static constexpr const char* kCutSound = "shua.mp3";
    static constexpr const char* kChips = "Brackenmere/muxie.plist";
    static constexpr const char* kShowEvent = "tool_show";
    static constexpr float kTipX = -0.65f;
    static constexpr float kTipY = 0.65f;
    static constexpr float kKnifeScale = 1.2f;
    static constexpr float kReadySeconds = 0.5f;
    static constexpr float kCloseDelay = 0.5f;
    static constexpr float kChipSeconds = 0.5f;
    static constexpr int kChipEvery = 7;

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    // A node of the layout by "/"-separated name path, or null.
    eng::Node* findUI(const std::string& path) const;
    bool isClosingScheduled() const { return closing_; }

    bool isCanTouch = false;

  private:
    void cutAt(eng::Vec2 tip);

    bool closing_ = false;
};
