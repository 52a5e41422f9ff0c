// QXGAMEJiuZhiToolView: the treatment's step tool bar (a CareToolBarView, child of the treatment
// scene view QXGAMEJiuZhiView). Twelve tools on five pages of "qx_csb/1_ui.csb" (bottom centre,
// full width, 1024 x 680); a tool's name picks its row below, its tag is its step. Treatment
// slides: "bg" rests at (512, 21) and hides at (512, -179); showUI moves in after 0.2 s; check
// marks with the extra pairs (7, 5), (11, 9), (15, 13).
//
// Drag pictures live under "qx_1/qx_shiyong/"; scene paths are from the scene's UI node. Every
// pick first slides the bar out (HideUI), then drags a copy (keepVisible false, scale 1 unless
// given). "Tip (kx, ky)" is CareToolBarView::getTipPoint; box = BaseView::getIsClickNode, circle d
// = BaseView::getIsClickNodeCircle with diameter d.
//
//  step tool        picture / tip         targets and work
//  1   "jiandao"    qx_jiandao1 x1.2,     pick: hint (0.75) on every visible thorn of
//                   (-0.44, 0.45)         "zhuangtai/jinji". Move: the first visible thorn under the
//                                         tip (box; one per move): hint off, busy, copy and thorn
//                                         hidden, "qx_csb/1_jianjingji<tag>_anim.csb" (no align, no
//                                         scale, once) at the thorn's place in its parent,
//                                         "Brackenmere/cajingtou.mp3" + "Brackenmere/jianzi_jian.mp3";
//                                         1.5 s later (on the bar): animation removed, small burst
//                                         with sound on the thorn, busy off, thornsCut + 1; finger
//                                         up (canShow): showUI 1 s later and step 2 now at 5 cuts;
//                                         finger down: the copy shows again. Release: every thorn
//                                         hint off; step 2 at 5 cuts.
//  2   "bchao"      qx_bchao4, (-0.3,0.3) pick: "qx_1/qx_shiyong/115x90.png" as "__tu" in the copy
//                                         at (96.27, 49.73); loop "Brackenmere/wengweng.mp3". Move:
//                                         "__tu" shows the 115 x 90 cut-out of
//                                         "qx_1/qx_shiyong/qx_gugehuai.png" lying under it (copy
//                                         points (38.77, 94.73), (153.77, 4.73) into the space of
//                                         "shiyong/Bchao/qx_gugehuai"); "shiyong/Bchao/area" shows.
//                                         Tip on "area" (box): loop off, 0.1 s later
//                                         "Brackenmere/jingbao.mp3", moveEnabled off, "__tu" blinks
//                                         3 times in 0.5 s, busy; 0.5 s later moveEnabled on, the
//                                         copy hides when the finger is down, and the bone pop-up
//                                         QXGAMEJiuZhiGuTouView opens. Release: loop off.
//  3   "bengdai"    qx_dierye1            pick: "shiyong/Bchao/baozha" blinks (playShanShuo), hint
//                                         (1). Hit (box): hint off, copy hidden, blinking stops at
//                                         255, burst with sound, step 4. Release at step 4: page 2
//                                         1.5 s later.
//  4   "dierjing"   qx_mianqian,          pick: every hidden ear marker ("shiyong/erman") shows at
//                   (-0.75, 0.75)         0 and pulses (to 255, to 0, 0.75 s each). Hit (box): busy,
//                                         copy hidden, marker stopped at scale 0, the
//                                         "zhuangtai/erman" child with its tag fades to 0 in 1 s,
//                                         ear1Done (tag 1) or otherEarDone, ear pop-up
//                                         QXGAMEJiuZhiErDuoView opens.
//  5   "niezi"      qx_jiazi2,            pick: hint (0.5) on every visible burr of
//                   (-0.8, 0.69)          "zhuangtai/zacao". No burr held: a visible burr within
//                                         circle 80: click sound, hint off, burr hidden,
//                                         "qx_1/qx_zhuangtai/qx_zacao1.png" "__sprite" with its
//                                         tag in the copy at (0.12 w, 0.91 h); a hidden tray
//                                         "shiyong/pan" rises by 300 while fading in (0.5 s).
//                                         Held and tip on the tray (box): the tray's child with the
//                                         tag shows 200 up, falls 200 in 0.75 s, click, hops 60 up
//                                         and down (0.5 s each), click; small burst with sound;
//                                         "__sprite" removed; burrsOnTray + 1. Third: 2 s later the
//                                         tray sinks 300 while fading out (0.5 s); step 7; busy;
//                                         1.75 s later busy off and, finger up, showUI + page 3.
//                                         Release: a held burr shows again on the horse; at step 7
//                                         page 3 1.5 s later.
//  7   "piyangao"   qx_piyangao,          pick: hint (0.5) on each sore ("zhuangtai/fayan") with a
//                   (-0.8, -0.2)          tag other than 0. Hit (box, tag != 0): "shua.mp3", hint
//                                         off, soresSalved + 1, tag 0, step 8 at the third; fades to
//                                         0 in 1 s, then a small burst with sound.
//  8   "shengfaji"  qx_shengfaji,         pick: "Brackenmere/penshui.plist" in the copy at (0.11,
//                   (-0.75, 0.75)         0.83) turned 50; loop "Brackenmere/penwu.mp3"; hints (0.5)
//                                         on cracks ("zhuangtai/liekou") with tag != 0. Hit: as
//                                         the sores (cracksSprayed, step 9). Release: loop off; at
//                                         step 9 page 4 1.5 s later.
//  9   "muyuye"     qx_haimian, the tool  pick: every hidden foam node ("shiyong/parpao_node")
//                   stays visible         shows at opacity 1, scale 0. Foam not at 255 within
//                                         circle 150: click, 255, pulses (to 1.05, to 0.95, 0.75 s
//                                         each); "huazhuang/particle_paopao.plist" "par" at (0.5,
//                                         0.5) of "shiyong/paopao_par" when it has no child. All
//                                         foam at 255: burst with sound on paopao_par, step 11.
//  11  "huasa"      qx_huasa, (-0.8, 0.3) pick: "Brackenmere/particle_huasa.plist" in the copy at
//                                         (0.23, 0.79) z -1; loop "Brackenmere/sashui.mp3"; hidden
//                                         drops ("shiyong/shuidi_node") show at 1. A drop not at
//                                         255 within circle 200: "zhuangtai/zangwu" hidden, 255,
//                                         drips forever (every 2 s "qx_4/qx_shiyong/qx_shuidi.png"
//                                         at its origin falls 500 while fading out in 0.75 s, then
//                                         goes). Foam at 255 within circle 150: pulse stops, 254,
//                                         fades out in 0.5 s. No foam at 255 left: every UI child
//                                         "zaoze_par" and paopao_par's "par" stop emitting and go
//                                         when empty; burst with sound on paopao_par; step 12.
//                                         Release: loop off.
//  12  "chuifeng"   qx_chuifengji,        pick: "Brackenmere/particle_chuifengj.plist" in the copy
//                   (-0.94, -0.2)         at (-0.08, 0.08) turned -19.93; loop
//                                         "Brackenmere/chuifengji.mp3"; hidden hair
//                                         ("shiyong/zamao") shows at 1. Hair at 1 under the tip
//                                         (box): 2, fades to 255 in 0.5 s. A drop at 255 within
//                                         circle 250: dripping stops, 254, fades out in 0.5 s. No
//                                         drop at 255 left: burst with sound, step 13. Release:
//                                         loop off.
//  13  "shuzi"      qx_shuzi, (-0.5, 0.5) hair at 255 under the tip (box): "Brackenmere/shutoufa.mp3",
//                                         254, falls 500 while fading out in 0.75 s. No hair at 255
//                                         left: step 15, 0.5 s later a burst with sound on
//                                         paopao_par. Release at step 15: page 5 1.5 s later.
//  15  "banshou"    qx_banshou, flipped   pick: every hidden hoof marker ("shiyong/mati") shows at
//                   in x and y,           0 and pulses. Hit (box): busy, copy hidden, marker
//                   (-0.5, 0.5)           stopped at scale 0; hoovesTreated 0 opens
//                                         QXGAMEJiuZhiMaTiView, 1 to 3 QXGAMEJiuZhiMaTiJianView
//                                         with setInitJian(hoovesTreated).
// Each step's finish is checked only under the hit that completes it, so it runs once even while
// the tool keeps moving. Release order: canShow, showUI unless busy, then the tool's row above,
// then the fly-back. The counters only grow while the scene lives.
#pragma once

#include <string>

#include "games/care/care_tool_bar_view.h"

class QXGAMEJiuZhiToolView : public CareToolBarView {
public:
    static constexpr const char* kLayout = "qx_csb/1_ui.csb";
    static constexpr const char* kPictures = "qx_1/qx_shiyong/";

    // The usual view creation: null when allocation or initialisation fails.
    static QXGAMEJiuZhiToolView* create();

    QXGAMEJiuZhiToolView();

    void onRun() override;

    // ---- counters and flags (0 / false at creation)
    int thornsCut = 0;
    int burrsOnTray = 0;
    int soresSalved = 0;
    int cracksSprayed = 0;
    int hoovesTreated = 0;
    bool ear1Done = false;
    bool otherEarDone = false;

protected:
    bool onToolPicked(eng::Touch* touch, eng::Node* tool) override;
    void onToolMoved(eng::Touch* touch) override;
    void onToolReleased(eng::Touch* touch) override;

private:
    void moveScissors(eng::Touch* touch);
    void moveProbe(eng::Touch* touch);
    void moveBandage(eng::Touch* touch);
    void moveEarScope(eng::Touch* touch);
    void moveTweezers(eng::Touch* touch);
    // Ointment and spray: a hit on a child with a tag other than 0 under the tip.
    void moveSalve(eng::Touch* touch, const char* targets, int& counter, int nextStep, float kx, float ky,
                   bool sound);
    void moveSponge(eng::Touch* touch);
    void moveShower(eng::Touch* touch);
    void moveDryer(eng::Touch* touch);
    void moveComb(eng::Touch* touch);
    void moveWrench(eng::Touch* touch);

    // Shows the hidden children of a scene node at `opacity` (and scale 0 when `zeroScale`).
    void armHidden(const char* path, uint8_t opacity, bool zeroScale);
    // Shows the hidden markers at 0 and lets them pulse forever.
    void pulseHiddenMarkers(const char* path);
    void pageLater(int page, float delay);
    void startLoop(const char* sound);
};
