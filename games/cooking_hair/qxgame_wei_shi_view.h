// QXGAMEWeiShiView: the screen view of the feeding game (scene 8), reached by the shopping game's
// Next button. The player bakes a cake and feeds it to the horse in a fixed chain of steps:
// five ingredients poured into a bowl, stirring, the batter onto a tray, the oven (door open,
// tray in, door closed, switch, red light, door open, tray out, door closed), cream piped on the
// cake, five fruits cut on a board and laid on a plate, the cake decorated with them, the cake
// fed to the horse, the finale. The Next button (shell) stays available and leads to the map.
// Nothing is stored: the whole game state lives in the view's members for the time of the scene.
//
// The view's code is split by stage: qxgame_wei_shi_view.cpp (building, opening, dialogues,
// touch dispatch, tool arrivals, oven-door events), qxgame_wei_shi_batter.cpp (ingredients and
// stirring), qxgame_wei_shi_oven.cpp (bowl to tray, oven, piping), qxgame_wei_shi_fruit.cpp
// (cutting, decorating, feeding, finale).
//
// Layouts: background "qx_csb/3_bj.csb" (bottom centre, cover, z -2; "qx_3" shown, "qx_3chaoshi"
// hidden), UI "qx_csb/3_weishi.csb" (bottom centre, fit, z 0) with the door timelines
// "kaoxiang_kaimen" and "kaoxiang_guanmen". UI nodes by path: "ma" (horse; "zui" mouth, "chi"
// chewing), "zhuozi" (table), "jiaoban" ("dao_area" pouring target, "wan" bowl with "jiaoban0"
// (pieces tagged 1-5), "jiaoban1".."jiaoban3", the stick "qx_jiaobanbang" and the rim "qian"),
// "shiwu" (ingredients tagged 1 egg "jidan", 2 flour "mianfen", 3 milk "niunai", 4 sugar "tang",
// 5 olive oil "ganlanyou"), "jdt"/"loading" (stirring bar), "dao"/"kaopan" (baking tray,
// "panzi"/"mianhu" raw, "panzi"/"kaohao" baked), "kao" ("kaoxiang" oven with its "kaopan",
// "landeng" switch, "hongdeng" red light, "node"/"kai" and "node"/"guan" guide places;
// "jdt"/"loading" baking bar), "dangao"/"kaopan_da" (cake tray: "kaohao", "naiyou", "biaohua"
// piping bag, fruit places tagged 1-5 "putao", "mihoutao", "juzi", "huluobo", "fanqie"),
// "qieshuiguo" ("zhenban" board, "panzi" plate with cut fruits tagged 1-5, "qx_dao" knife, the
// fruits tagged 1-5 "pt", "mht", "cz", "hlb", "fq", each with parts "1".."3", "qie1", "qie2" and
// "node" holding the cut places tagged 1 and 2), "dhk_root" (dialogue bubbles, grouped form of
// DialogBubble: text key "<tag of dhk_root>_<text tag>"). A shadow is a node's sibling "yingzi"
// with its tag (BaseView::getYingZi).
//
// W x H: the window size in design units (window pixels / ScreenFit::getScreenSmallScale(1024,
// 680)), read at each use. Positions below are in the moved node's parent's units, durations in
// seconds; every delay is an action on the view or on one of its nodes, so nothing of the game
// runs after the view has gone.
//
// Flow:
//   onRun: layouts; bubbles hidden; init_scene (every UI child hidden; "dhk_root" and "shiwu"
//     shown with their children hidden; bowl, shadow, "jiaoban1".."3", stick and "chi" hidden;
//     "qian" at z 10); strat_anim after 1.2.
//   strat_anim: "ma" from +W/2, "zhuozi" from -W (after 0.75), the bowl from -H/2 (after 1.5,
//     then its shadow fades in), each 0.5 with ease-out 4 and SoundManager::playAddTool; after
//     2.5 isStarted and dialogue 2. Closing dialogue 2 brings the egg 0.5 later; closing
//     dialogue 3 puts a dragging hand from the cake tray to the mouth and sets isFeedReady.
//   Touch began: the bubble's closing rule first (a close takes the touch); before isStarted
//     nothing is taken; else the click node is cleared and the steps are tried in this order,
//     the first that applies handling the touch: 1 an ingredient hit; 2 isStirReady and the
//     stick; 3 isBowlReady and the bowl; 4 isTrayInReady and "dao"/"kaopan"; 5 isSwitchReady
//     and "landeng" (not taken); 6 isLightReady and "hongdeng" (not taken); 7 isTrayOutReady and
//     the oven's "kaopan"; 8 "biaohua"; 9 isKnifeReady and the knife; 10 isFruitToPlate and the
//     current fruit; 11 isDecorating and the plate fruit tagged fruitsLeft; 12 isFeedReady and
//     the cake tray. A pick starts its drag (DropView::startDrag).
//   Touch moved: the stick first (stirring while it is the click node); then, with a drop node
//     and a visible copy, the drop test of that node (default tip: getTipPoint), then
//     DropView::onDropMove. A drop hides the copy and makes its node unseen for good.
//   Touch ended: with a drop node: after a knife drag every slide guide "jiantou_line" of the
//     view is removed; then DropView::onDropEnd (a missed drag flies back, members unchanged).
//   showDaoJuWithTag: 1-5 the ingredient flies in (EffectManager::addToolEffect); 6 the tray from
//     -W (then isBowlReady, a hand from the bowl to the tray, the tray's shadow fades in); 7 the
//     oven from +W (then the "kaimen" guide); 8 the piping bag flies in; 9 board, plate and knife
//     from +W, 0.5 apart (shadows fade in on arrival; the knife's arrival brings the first fruit);
//     other tags nothing.
//   Door events (callback): "kaimen", "guanmen", "kaimen2", "guanmen2" are taken once each and
//     only in this order (a repeated or early event is ignored, so a second completion of a guide
//     cannot repeat a follow-up); each plays the door timeline on the UI root with
//     "Brackenmere/bingxiangmen.mp3" and runs its follow-up 1 s later. Every other event is
//     ignored.
//
// Missing layout nodes are a content error: the step that needs one does nothing (the game then
// waits there; the Next button still leaves).
#pragma once

#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "toolkit/dialog_bubble.h"
#include "toolkit/drop_view.h"

class HuaDong;

class QXGAMEWeiShiView : public DropView {
  public:
    static constexpr const char* kBackground = "qx_csb/3_bj.csb";
    static constexpr const char* kLayout = "qx_csb/3_weishi.csb";
    static constexpr const char* kFinaleLayout = "qx_csb/qiaolin_view.csb";
    static constexpr const char* kGuideName = "jiantou_line";
    static constexpr const char* kDoorEvents[] = {"kaimen", "guanmen", "kaimen2", "guanmen2"};
    static constexpr const char* kIngredients[] = {"jidan", "mianfen", "niunai", "tang", "ganlanyou"};
    static constexpr const char* kFruits[] = {"pt", "mht", "cz", "hlb", "fq"};
    static constexpr const char* kPlateFruits[] = {"putao", "mihoutao", "juzi", "huluobo", "fanqie"};
    static constexpr const char* kKnifePicture = "qx_3weishi/qx_guocheng/qieshuiguo/qx_dao3.png";
    static constexpr int kStirMoves = 255;
    static constexpr int kFruitCount = 5;
    // Circle sizes (diameters, layout units) of the drop targets.
    static constexpr float kPourSize = 130.f;
    static constexpr float kBatterSize = 400.f;
    static constexpr float kMouthSize = 300.f;
    // The stick's rectangle in the bowl's space.
    static constexpr float kStickMinX = 140.f, kStickMaxX = 270.f, kStickMinY = 140.f, kStickMaxY = 205.f;
    // Tip factors of the piping bag (the nozzle below the finger) and of the knife (the blade
    // above it); the other drags use DropView's defaults.
    static constexpr float kBagTipY = -0.75f;
    static constexpr float kKnifeTipY = 0.2f;

    static QXGAMEWeiShiView* create();
    QXGAMEWeiShiView();

    void onRun() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void callback(const std::string& event) override;
    using BaseView::callback;

    void init_scene();
    void strat_anim();
    void showDialog(int n);
    void showDaoJuWithTag(int tag);
    void addShuiGuo();
    void qie_end();
    void show_end();
    void chi_anim();

    // The node at a "/"-separated name path below the UI node, or null.
    eng::Node* findUI(const std::string& path) const;

    // ---- the game's state (the view's whole state; nothing outlives the scene)
    eng::Vec2 cakeHome{0.f, 0.f};  // where the cake tray was picked for feeding
    int fruitsLeft = kFruitCount;  // fruits still to go on the cake; the tag of the next one
    bool isFeedReady = false;
    bool isKnifeReady = false;
    bool isFruitToPlate = false;
    bool isDecorating = false;
    int fruitCuts = 0;   // cuts of the current fruit, 0 to 2
    int fruitIndex = 0;  // the current fruit's tag, 1 to 5 while cutting, 6 afterwards
    bool isStarted = false;
    bool isStirReady = false;
    int stirCount = 0;  // 0 to 255
    bool isBowlReady = false;
    bool isSwitchReady = false;
    bool isLightReady = false;
    bool isTrayOutReady = false;
    bool isTrayInReady = false;
    int doorEventsTaken = 0;  // door events accepted so far, 0 to 4

  private:
    // W and H (see above).
    static float designWidth();
    static float designHeight();
    static float smallScale();
    // Shown at opacity 0, fading in to 255 over 0.5 s; null: nothing.
    static void fadeInFromZero(eng::Node* n);

    void onDialogClosed(int tag);
    // One door event's follow-up (index into kDoorEvents).
    void doorFollowUp(int index);
    // A slide guide of kind 1 over `place` with scale `s`, then its scale times `factor`.
    HuaDong* addGuide(eng::Node* place, float s, float factor, const std::string& event);
    // The guide that traces door event `index` (kDoorEvents): over "kao/kaoxiang/node/kai" for an
    // opening, "node/guan" for a closing, at the fit factor times 0.7.
    void addDoorGuide(int index);
    // Loads a pour animation (neither placed nor scaled, played once) into `at`'s parent at its
    // position; null without `at`.
    static eng::Node* addAnimAt(const std::string& file, eng::Node* at);
    // The pieces of `group` drop in one after another (0.1 apart): raised by 200, opacity 255,
    // down in 0.5 (ease-in 4), one hop of 80 in 0.5. Answers the seconds until the last landed
    // plus 1 (n x 0.1 + 1).
    static float dropPieces(eng::Node* group);

    // Branches of onTouchBegan, true when the branch applied (it then takes the touch, except
    // the switch and the light).
    bool pickIngredient(eng::Touch* touch);
    bool takeStick(eng::Touch* touch);
    bool pickBowl(eng::Touch* touch);
    bool pickRawTray(eng::Touch* touch);
    bool tapSwitch(eng::Touch* touch);
    bool tapLight(eng::Touch* touch);
    bool pickBakedTray(eng::Touch* touch);
    bool pickBag(eng::Touch* touch);
    bool pickKnife(eng::Touch* touch);
    bool pickCutFruit(eng::Touch* touch);
    bool pickPlateFruit(eng::Touch* touch);
    bool pickCake(eng::Touch* touch);

    // Drop tests of onTouchMoved, each for its own drop node.
    void stir(eng::Touch* touch);
    void dropTests(eng::Touch* touch, eng::Node* drop);
    void pour(eng::Node* ingredient);
    void afterPour(int tag);
    void stirHint();
    void stirDone();
    void pourBatter();
    void trayIn();
    void bakeStep();
    void trayOut();
    void pipe();
    void cut(eng::Touch* touch);
    void fruitToPlate(eng::Node* fruit);
    void decorate(eng::Node* plateFruit);
    // A dragged fruit put down: the hand and the copy go, `fruit` stays unseen, `laid` (may be
    // null) shows and its pieces drop in (dropPieces) with the drop sound, which stops once they
    // have settled; then `then`.
    void layDown(eng::Node* fruit, eng::Node* laid, const std::function<void()>& then);

    eng::Node* currentFruit() const;

    DialogBubble bubble_{DialogBubble::Form::Grouped};
};
