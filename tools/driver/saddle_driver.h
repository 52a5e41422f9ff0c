// Driving the saddle-making scene (level 6) for its tests and the play-through: the first
// dialogue, the cut-out pop-up, the category bar and its lists, the spray gun, the finished
// saddle dragged onto the horse.
//
//   SaddleDriver s(driver);
//   s.enter();            // boot as a returning player, map, level 6
//   s.playToFinale();     // or step by step: closeFirstDialog(), cutOut(), choose(...), ...
//
// Every step starts from the state the one before it left and throws drive::Broken with a
// sentence when what it waits for does not come. The tip factors are the scene's own: the
// knife's blade (QXGAMEZhiZuoMaAnTCView::kTipX/Y), the gun's nozzle and the saddle's drop point
// (QXGAMEZhiZuoMaAnView::kGunTipX/Y, kSaddleTipX/Y).
#pragma once

#include <string>

#include "games/dressup/qxgame_zhi_zuo_ma_an_list_view.h"
#include "games/dressup/qxgame_zhi_zuo_ma_an_tc_view.h"
#include "games/dressup/qxgame_zhi_zuo_ma_an_tool_view.h"
#include "games/dressup/qxgame_zhi_zuo_ma_an_view.h"
#include "tools/driver/driver.h"

namespace drive {

class SaddleDriver : public Driver {
  public:
    // A spot of the scene that no bubble, tool, list or saddle covers (window pixels).
    static constexpr eng::Vec2 kEmptySpot{120.f, 620.f};

    SaddleDriver() = default;
    explicit SaddleDriver(const Driver& on) : Driver(on) {}

    // On the map: taps level 6 and waits for the saddle view (builtAt).
    void openFromMap() override;

    static QXGAMEZhiZuoMaAnView* view() { return showing<QXGAMEZhiZuoMaAnView>(); }
    static QXGAMEZhiZuoMaAnToolView* bar();
    static QXGAMEZhiZuoMaAnListView* list();
    static QXGAMEZhiZuoMaAnTCView* popup();
    // A node of the scene's / the pop-up's / the bar's layout by name path, or null.
    static eng::Node* ui(const std::string& path);
    static eng::Node* popupUI(const std::string& path);
    static eng::Node* barUI(const std::string& path);
    // Entry n (1 based) of the list as it stands, or null.
    static ListIconView* entry(int n);
    // The list stands still on screen, slid in and swept back.
    static bool listShown();

    // Waits for dialogue 1 to be typed out, taps kEmptySpot and waits for the pop-up to open.
    void closeFirstDialog();
    // Waits for the knife to be ready, then cuts with as many drags as it takes (each of at most
    // `movesPerDrag` moves over the board), and waits for the pop-up to close and the bar to have
    // slid in.
    void cutOut(int movesPerDrag = 300);
    // Taps category button k (1..4) and waits for its list to stand.
    void openCategory(int k);
    // Taps entry n of the list that stands.
    void tapEntry(int n);
    // openCategory(k), then tapEntry(n).
    void choose(int k, int n);
    // Picks the gun, sprays its nozzle over `strokes` rows across the saddle and releases.
    void spray(int strokes = 4);
    // Every category used (colour sprayed); waits for "btn_ok" to stand at full opacity.
    void decorate();
    // Taps "btn_ok" and waits for the ghost saddle on the horse (isCanDropMaAn).
    void finishSaddle();
    // Drags the saddle onto the horse and waits for the finale.
    void placeSaddle();
    // From the first dialogue to the finale.
    void playToFinale();

    // The finale layout on the scene, or null.
    static eng::Node* finale();

    double builtAt = 0.0;
};

}  // namespace drive
