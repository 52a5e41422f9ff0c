// QXGAMEZhiZuoMaAnView: the saddle-making game (scene 12). The horse stands in the look stored so
// far; dialogue 1 opens the game; the cut-out pop-up (qxgame_zhi_zuo_ma_an_tc_view.h) has the
// player cut the blank saddle out of a board; the work table rises with the saddle and the
// category bar slides in (qxgame_zhi_zuo_ma_an_tool_view.h, its list in
// qxgame_zhi_zuo_ma_an_list_view.h); a colour brings the spray gun in, which paints the saddle;
// pattern, gem and decoration go on through the look operations of SaveFaceView; once all four
// were used, "btn_ok" finishes the saddle: it is frozen into its snapshot, shown as a pulsing
// ghost on the horse's back with the dragging hand, and dragging the saddle onto the horse ends
// the game with the finale. The scene never changes scenes and never touches the Next button.
//
// Layouts: background "qx_csb/6_bj.csb" (centred, cover) at z -2; UI "qx_csb/6.csb" (centred,
// fit) with "ren" (the horse; "ren"/"maan" the saddle place), "di" (the work table; "di"/"maan"
// the saddle with its colour layer "yanse" and colour border "ransebian", both sprites showing
// the painter's working copies of kSaddlePicture and kBorderPicture), "penqi" (the spray gun) and
// the single-form dialogue bubble "dhk1" (text keys "6_<n>").
//
// Start (onRun): layouts, list and bar (both hidden), the stored look on the horse, "ren"/"maan",
// "dhk1", "penqi" and "di" hidden, and dialogue 1 after 1.2 s.
//
// Touch-down (always claimed), the first rule that applies:
//   1. the dialogue bubble closes (toolkit/dialog_bubble.h); 0.5 s after dialogue 1 closed the
//      cut-out pop-up opens (scale pop);
//   2. with the gun out, a hit on "penqi": the gun's drag (its picture of the stored colour,
//      scale 1) with the spray mist "Brackenmere/penqi.plist" on the copy at (0.11, 0.975) of
//      its size, turned to -44 degrees; the painter's stroke starts at the finger;
//   3. with isCanDropMaAn, a hit on "di"/"maan": the finished saddle's drag (a copy of the node);
//   4. otherwise the list slides out.
// Moves (only with a drag whose copy is shown):
//   the saddle: the point finger + tipOffset(copy, -0.3, 0.3) inside "ren"/"maan" drops it: hand
//     removed, saddle and its shadow at scale 0, copy hidden, the ghost at full opacity,
//     "wancheng.mp3", "Brackenmere/huanmaan.plist" on the place, the table sinks by 0.75 of the
//     design-unit window height while fading out (0.75 s), the tool sound; 1 s later the finale
//     ("qx_csb/qiaolin_view.csb" bottom-centred, full width, once, at z -1, and the level-clear
//     burst).
//   the gun: the nozzle finger + tipOffset(copy, -1.15, 0.64) over "di"/"maan" plays
//     "Brackenmere/penwu.mp3" through the timed slot (0.3 s); on or off the saddle, the painter
//     then paints two cover strokes (radius 20, line filling) at the nozzle, first "yanse" towards
//     "qx_6/qx_maan/qx_ranse<n>.png", then "ransebian" towards "qx_6/qx_maan/qx_ransebian<n>.png"
//     (n the stored colour). The second starts where the first ended, so it paints a disc.
//   then the copy follows the finger.
// Release: a drag ends with DropView::onDropEnd (the copy flies back; a saddle that missed the
// horse is back on the table and can be dragged again).
//
// showPenQi(show), W' the window width in design units: show sets the gun's picture to the stored
// colour; a gun not yet out stops, stands upright, (when hidden) appears at (680 + W' / 2, 385),
// glides to (680, 385) in 0.5 s and then rocks between 15 and -15 degrees (0.5 s each way), with
// the tool sound. Hide, only while out: to (680 + W', 385) in 0.5 s, visible, with the tool sound.
// isShowPenQi takes the value given.
//
// Events (text callback): "tool_show" (the pop-up closed): the table rises 500 design units while
// fading in (0.5 s), tool sound, the bar comes from the bottom. "tool_ok" (the bar's "btn_ok"):
// "Brackenmere/duihao.mp3", gun out, list out; the finishing burst on the saddle after 0.5 s;
// every open decoration handle closes at once and every child of the saddle drops its children
// 0.9 s later; the snapshot (onSaveFaceBYQXGAME) at 1 s, put on the horse 0.2 s after that
// (addSaveFaceBYQXGAME) as a ghost (opacity 1, then 150 and 80, 0.75 s each, forever) with the
// dragging hand from the saddle to its place, and isCanDropMaAn. Other events are ignored.
// callback(100) switches the bar's and the list's touches off and hides the list; other numbers do
// nothing.
//
// Leaving (onExit): the painter's working copies of both saddle pictures are reset, so the next
// visit paints on fresh ones.
#pragma once

#include <string>

#include "games/dressup/qxgame_zhi_zuo_ma_an_tool_view.h"
#include "games/dressup/save_face_view.h"
#include "toolkit/dialog_bubble.h"

class QXGAMEZhiZuoMaAnListView;

class QXGAMEZhiZuoMaAnView : public SaveFaceView {
  public:
    static constexpr const char* kBackground = "qx_csb/6_bj.csb";
    static constexpr const char* kLayout = "qx_csb/6.csb";
    static constexpr const char* kFinaleLayout = "qx_csb/qiaolin_view.csb";
    static constexpr const char* kSaddlePicture = "qx_6/qx_maan/qx_maan0.png";
    static constexpr const char* kBorderPicture = "qx_6/qx_maan/qx_maanbian0.png";
    static constexpr const char* kPaintStem = "qx_6/qx_maan/qx_ranse";
    static constexpr const char* kBorderPaintStem = "qx_6/qx_maan/qx_ransebian";
    static constexpr const char* kGunStem = "qx_6/qx_shiyong/qx_penqi";
    static constexpr const char* kMist = "Brackenmere/penqi.plist";
    static constexpr const char* kSpraySound = "Brackenmere/penwu.mp3";
    static constexpr const char* kDropParticle = "Brackenmere/huanmaan.plist";
    static constexpr const char* kDoneSound = "Brackenmere/duihao.mp3";
    static constexpr float kGunTipX = -1.15f;
    static constexpr float kGunTipY = 0.64f;
    static constexpr float kSaddleTipX = -0.3f;
    static constexpr float kSaddleTipY = 0.3f;
    static constexpr int kBrushRadius = 20;
    static constexpr float kGunX = 680.f;
    static constexpr float kGunY = 385.f;

    QXGAMEZhiZuoMaAnView();

    void onRun() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void callback(int value) override;
    void callback(const std::string& event) override;

    void showPenQi(bool show);
    void showDialog(int n);
    void addList(QXGAMEZhiZuoMaAn_LIST type);

    QXGAMEZhiZuoMaAnToolView* getToolView() const { return toolView_; }
    QXGAMEZhiZuoMaAnListView* getListView() const { return listView_; }
    // A picture of the stored colour: stem + number + ".png".
    static std::string colourPicture(const char* stem);

    bool isShowPenQi = false;
    bool isCanDropMaAn = false;

  private:
    void openCutOut();
    void moveSaddle(eng::Touch* touch);
    void moveGun(eng::Touch* touch);
    void dropSaddle(eng::Node* place);
    void freezeSaddle();
    // The stored snapshot on the horse as the pulsing ghost, with the dragging hand.
    void showGhost();
    void playFinale();

    QXGAMEZhiZuoMaAnToolView* toolView_ = nullptr;  // a child of the view
    QXGAMEZhiZuoMaAnListView* listView_ = nullptr;  // a child of the view
    DialogBubble bubble_{DialogBubble::Form::Single, "6_"};
};
