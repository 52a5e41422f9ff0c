// QXGAMEZhiZuoTouFaView: the screen view of the hair game (scene 9, map level 4), built by the
// scene switcher with the usual view creation and handed to MainLayer. It never changes scenes
// itself: the Next button leads back to the map.
//
// Build (onRun): the background "qx_csb/4_bj.csb" (bottom centre, cover, z -2) and the UI layout
// "qx_csb/4.csb" (bottom centre, fit); the working nodes hidden as the game starts them (cutting
// dots, cream blobs at opacity 1, curled overlays and curler groups per style, every child of
// "sy", the small bars at opacity 0, "jdt", the bubble "dhk1"); the tool panel
// (QXGAMETouFaToolView) added above the layout and hidden; 1.2 s later dialogue 1.
//
// The style number T is never kept here: every use reads DataManager::getZhuangBanTouFaQXGAME,
// which the style pop-up (QXGAMETouFaXuanZeView) sets together with the tail style.
//
// Flow: dialogue 1 ("4_1", the single bubble form) closed -> 0.5 s -> the style pop-up -> its OK
// -> "select_over": the messy pictures of T, the panel at step 1 slides in. The panel's tools do
// steps 1 to 12 (qxgame_tou_fa_tool_view.h); two stages run on this view's own touches:
//   smear (isSmearing, after the third cream spot): a touch down picks the first blob of
//     "ren"/"hufasu_node", then of "ren"/"hufasu_2_node", within circle size 180 and below 255;
//     every move adds 2 to its tag's count (capped at 255; blobs of both groups with one tag share
//     it): blob opacity = count, the cream spot of that tag 255 - count and scale 1 + count / 255,
//     its small bar count / 255 x 100 %. At 255 the spot hides with a burst and its bar fades out;
//     all three at 255: the panel back at step 8, the blobs fade out, page 3 0.5 s later.
//   uncurl (isUncurling, after the perm hood): a touch down takes off the highest-numbered curler
//     of T's group that it hits at opacity 255 (never claimed); the last one off brings the
//     permed hair back to 255, then 0.5 s later step 12 and the panel, 0.5 s later page 5.
// The finale (playFinale, 4 s after the seventh dye spot): the dyed pictures in full, the level
// clear burst and "qx_csb/qiaolin_view.csb" at z -1.
//
// Leaving the scene (onExit) reloads the painter's working copies of T's three permed pictures,
// so that a later visit with that style paints on clean hair again.
#pragma once

#include <functional>
#include <string>

#include "toolkit/dialog_bubble.h"
#include "toolkit/drop_view.h"

class QXGAMETouFaToolView;

class QXGAMEZhiZuoTouFaView : public DropView {
public:
    static constexpr const char* kBackground = "qx_csb/4_bj.csb";
    static constexpr const char* kLayout = "qx_csb/4.csb";
    static constexpr const char* kFinaleLayout = "qx_csb/qiaolin_view.csb";
    static constexpr const char* kSelectOver = "select_over";
    static constexpr const char* kSmearHint = "tishi_anim";
    static constexpr float kDialogDelay = 1.2f;
    static constexpr float kBlobPickSize = 180.f;
    static constexpr int kSmearStep = 2;

    // The three hair sprites under "ren", in the order back hair, tail, forelock, and the stems
    // of their pictures ("qx_4/qx_ma/qx_" + stem + stage + T + ".png").
    static constexpr const char* kHairNodes[3] = {"qx_toufa", "qx_weiba", "qx_liuhai"};
    static constexpr const char* kHairStems[3] = {"toufa", "weiba", "liuhai"};
    // "ren"'s groups of curled overlays, one child per style tagged with it.
    static constexpr const char* kCurledGroups[3] = {"juan_wei", "juan_fa", "juan_liuhai"};

    // The picture of hair part `part` (0 .. 2, kHairStems) at `stage` ("luan" messy, "tang"
    // permed, "ran" dyed) for the current style.
    static std::string hairPicture(int part, const std::string& stage);
    static int currentStyle();

    QXGAMEZhiZuoTouFaView();

    void onRun() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override {}
    void callback(const std::string& event) override;
    using BaseView::callback;

    void showDialog(int n);
    // The finale (see above); answers its layout node.
    eng::Node* playFinale();

    // A node at a "/"-separated name path below the UI node, or null.
    eng::Node* findUI(const std::string& path) const;
    // The current style's curler group: the child of "juanfa" tagged T, or null.
    eng::Node* curlerGroup() const;
    QXGAMETouFaToolView* getToolView() const { return toolView; }

    // ---- members (zero at creation)
    QXGAMETouFaToolView* toolView = nullptr;  // a child of the view
    int smearCount[3] = {0, 0, 0};            // by blob tag 1 .. 3
    bool isSmearing = false;
    bool isUncurling = false;

private:
    void presetNodes();
    void onDialogClosed(eng::Node* text);
    void onStyleChosen();
    bool pickBlob(eng::Vec2 at);
    void smear(eng::Node* blob);
    void smearDone();
    void uncurl(eng::Vec2 at);
    void uncurlDone(eng::Node* group);

    DialogBubble bubble_{DialogBubble::Form::Single, "4_"};
};
