// GameLoadingBarView and GameLoadingBarTCView: counted progress bars of a mini-game, named
// "game_loading" ("remove_loading" once they leave). The bottom-right bar loads
// "qx_csb/game_jdt_rb.csb" (bottom right, fit), the top-centre bar "qx_csb/game_jdt_tc.csb" (top
// centre, fit). The layout's "jdt" (the frame) holds "loading" (a loading bar, set to 0 % at the
// build) and the decoration "zhuangshi".
//
// The counting mode is the creator's: 0 counts up to the total, 1 counts down to zero (the
// creator sets the starting count). setTotalCount(n) sets the total.
// addCount(d): count += d (saturating at the int range). Mode 0 with count >= total: count :=
//   total, the parent gets "loading_full", removeLoadingBar() runs and the bar shows 100 %. Mode 1
//   with count == 0 exactly: the parent gets "loading_null", removeLoadingBar() runs, 0 %.
//   Otherwise the bar shows count x 100 / total percent (the widget clamps to 0..100) and, on the
//   bottom-right bar only, "zhuangshi" climbs with the fill: y = the height of "jdt" x percent /
//   100. Once a bar has reported full or empty, further counts do nothing (it reports once); with
//   a total of 0 (or less) there is nothing to count and addCount does nothing.
// removeLoadingBar(): the view renames itself "remove_loading", the tool sound plays, "jdt" moves
//   by (200, 0) (bottom right) or (0, 400) (top centre) while fading to 0, both in 0.3 s, then the
//   view removes itself.
// setZhuangShiTextureWithTag(k), the decoration's picture:
//   bottom right: y set to 0 first; 0 hidden; 1 "wkj_mao2/wkj_xingjdt1.png"; 2
//     "wkj_mao2/wkj_yujdt1.png" and "jdt" x set to 825; other values unchanged.
//   top centre: 1 "wkj_mao2/wkj_xingjdt1.png"; 2 "wkj_mao2/wkj_yujdt1.png"; 3
//     "wkj_gou2/1/wkj_jdt1.png"; other values (0 among them) unchanged.
#pragma once

#include "engine/base/geometry.h"
#include "toolkit/game_frame_widget.h"

namespace eng {
class LoadingBar;
}

class GameLoadingBarView : public GameFrameWidget {
public:
    static constexpr const char* kLayout = "qx_csb/game_jdt_rb.csb";
    static constexpr const char* kName = "game_loading";
    static constexpr const char* kLeavingName = "remove_loading";
    static constexpr const char* kFull = "loading_full";
    static constexpr const char* kEmpty = "loading_null";

    void onRun() override;
    virtual void setTotalCount(int total) { total_ = total; }
    virtual void addCount(int delta);
    virtual void setZhuangShiTextureWithTag(int tag);
    virtual void removeLoadingBar();

    int getCountMode() const { return countMode_; }
    void setCountMode(int mode) { countMode_ = mode; }
    int getTotalCount() const { return total_; }
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }
    // The loading bar inside "jdt", or null.
    eng::LoadingBar* getBar() const;

protected:
    // The shared build on the given layout and placement.
    void build(const char* layout, ALIGNTYPE align);
    // Where "jdt" slides when the bar leaves.
    virtual eng::Vec2 leaveBy() const { return {200, 0}; }
    // The bar shows `percent`; the bottom-right bar's decoration climbs with it.
    virtual void showPercent(float percent);

private:
    int countMode_ = 0;
    int total_ = 0;
    int count_ = 0;
    bool reported_ = false;
};

class GameLoadingBarTCView : public GameLoadingBarView {
public:
    static constexpr const char* kLayout = "qx_csb/game_jdt_tc.csb";

    void onRun() override;
    void setZhuangShiTextureWithTag(int tag) override;

protected:
    eng::Vec2 leaveBy() const override { return {0, 400}; }
    void showPercent(float percent) override;
};
