// HomeView: the title screen (scene 2), built by the scene switcher with the usual view
// creation and handed to MainLayer. The top buttons are hidden on it.
//
// onRun():
//   1. background "qx_csb/kaichang_bj.csb" (bottom centre, cover, 1024 x 680) as the UI
//      background node, z -2; the title layout "qx_csb/kaichang.csb" (bottom centre, fit) as the
//      UI node, z 0.
//   2. the widgets, in this order: MoreGamesView (moved right by the safe area's left inset,
//      truncated), KeFuBtnView, RateUsView, YinSiZhengCeHengPingView and LanguagePaoPaoView,
//      the last two placed where KeFuBtnView stands.
//   3. ParManager::addParticle("particle_ditu.plist") at the window centre (on EffectLayer).
//   4. the start button "kaishi" hidden at opacity 254 (not ready); the title bar "biaoti" (a
//      loading bar) at 0 %, with the picture kZhTitlePicture in language 1; "ren1" pulsing by
//      1.02 (1.1 s each way) and "ren2" by 1.01 (1.2 s), both hidden; "shan" hidden.
//   5. 1 s later addAnimate(): the layout "qx_csb/qiaolin_view.csb" (bottom centre, full width,
//      played once) at z -1 and an empty node "node_par" added to the title layout; 2.5 s after
//      that the per-frame update starts, "biaoti.mp3" plays and the particle
//      "particle/kaichang/particle_bt.plist", named "par", is put into "node_par" at (0, 0).
//
// The per-frame update (the only one of the game) reveals the title one percent a frame:
// with p the bar's percentage, while p + 1 is not 100 the bar goes to p + 1 and "node_par"
// rides on its edge (unrotated bar: (x + width x p / 100, y); a bar whose rotation skew x is
// not 0: that rotation, (x, y - height x p / 100); x, y the bar's position, width, height its
// unscaled size); on the frame where p + 1 is 100, finish():
//   "kaishi" is lifted by H / s (window height over the fit factor), shown and dropped back in
//   1 s (back-out), then gets opacity 255 (ready) and pulses between scale 1 and 1.04 (0.75 s
//   each way) from the start; "ren1" / "ren2" are set W / s off to the left / right, shown, and
//   after 0.5 s / 0.75 s play SoundManager::playAddTool and slide back in 0.75 s (ease-out,
//   rate 4); "shan" blinks three times a second, forever; "anniutanru.mp3" and "chuxian.mp3"
//   play; the bar goes to 100 %; "par" stops emitting and removes itself once its particles are
//   gone; ParManager::addNodeParticle("particle/kaichang/particle_timu.plist") on the bar at
//   (0.5, 0.5), unrotated, scale (1, 1.5); the bar pulses forever (to 1.02 in 0.3 s, to 0.98 in
//   0.3 s, a 1.5 s pause).
// The update keeps running afterwards without further effect (the bar stays full).
//
// Touch: a touch is claimed only when it begins on "kaishi" while its opacity is 255; its end
// calls onStart(): the view's touches go off, "kaishi.mp3", the particle
// "particle/kaichang/particle_kaishi.plist" on the start button, the squash effect on it, and
// 1.5 s later (an action on the start button) ScreenManager::changeScene(SCENE_MAP, true).
//
// Missing layout nodes are logged once at building ("title: no node NAME") and the steps that
// need them are skipped.
#pragma once

#include "shell/core/base_view.h"

class HomeView : public BaseView {
public:
    static constexpr const char* kZhTitlePicture = "qx_kaichang/qx_biaoti_zh.png";

    HomeView() = default;

    void onRun() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    void addAnimate();
    void onStart();

private:
    void finish();
    eng::Node* part(const char* name) const;
};
