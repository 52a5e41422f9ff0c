// QXGAMEZhuangBanView: the screen view of the dress-up game (scene 11), built by the scene
// switcher with the usual view creation and handed to MainLayer; the makeup game's Next leads
// here. The horse "ren" stands in the middle in the look stored so far; the paged tool bar
// (QXGAMEZhuangBanToolView) slides in from below 1.2 s after the start; a category button opens
// its item list (QXGAMEZhuangBanListView) and zooms the horse; an item dresses the horse at once;
// the bar's "btn_ok", offered once every category has been chosen, ends the game. The scene
// never changes scenes itself: Next (the top buttons) leads to the map after the finale.
//
// Layouts: background "qx_csb/5_bj.csb" (centre, cover, z -2); UI "qx_csb/5.csb" (centre, fit;
// shared with the makeup game): "ren" with the look's nodes (save_face_view.h), the dialogue
// bubbles "dhk1" and "dhk2" (the double form of toolkit/dialog_bubble.h, text keys "5_" + tag).
//
// onRun, in this order: the two layouts; the list created, added (at z kListZ) and hidden; the tool bar
// created, added and hidden; collar, head ornament, leg wraps, garment and tail ornament set to 0
// in DataManager (the mane and the tail keep what the hair game or an earlier visit stored); the
// stored look drawn without particles (the face snapshot, head ornament, leg wraps, collar, tail
// ornament, mane, garment, tail); "dhk1" and "dhk2" hidden; "particle_ditu.plist" at the window's
// centre; "ren" at scale 0.45; 1.2 s later (an action on the view) the bar slides in from below
// (TOOL_COME_FROM_BOTTOM).
//
// scaleBig(big): "ren" scales in 0.5 s to 0.85 (big) or 0.45, replacing a zoom under way.
// callback("game_listview_btn_ok") (from the list's and the bar's confirm buttons): the bar
// slides out (TOOL_EXIT_TO_BOTTOM) and scaleBig(false); every other event is ignored.
// onTouchBegan: a touch that closes a typed bubble ("dhk1") is taken; any other slides the list
// out and is not taken. The list (fixed priority) and the bar (drawn above) see touches first.
//
// showDialog(n) (nothing opens a dialogue here; kept with the bubble's double form): the bubble
// opens; 0.5 s after a typed one closed, dialogue 3, 4 or 6 clears the bar's isOkShown, gives the
// list's "btn_ok" opacity 255 and slides the bar in from below; dialogue 5 plays the level-clear
// particles and sparkles the Next button.
#pragma once

#include "games/dressup/save_face_view.h"
#include "games/dressup/zhuang_ban_category.h"
#include "toolkit/dialog_bubble.h"

class QXGAMEZhuangBanListView;
class QXGAMEZhuangBanToolView;

class QXGAMEZhuangBanView : public SaveFaceView {
  public:
    static constexpr const char* kBackground = "qx_csb/5_bj.csb";
    static constexpr const char* kLayout = "qx_csb/5.csb";
    static constexpr const char* kParticle = "particle_ditu.plist";
    static constexpr float kSmallScale = 0.45f;
    static constexpr float kBigScale = 0.85f;
    static constexpr float kZoomSeconds = 0.5f;
    static constexpr float kToolBarDelay = 1.2f;
    static constexpr int kZoomTag = 1501;
    // The list is drawn above the tool bar, whose strip runs under the list's lower end and its
    // confirm button.
    static constexpr int kListZ = 1;

    QXGAMEZhuangBanView();

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch*) override {}
    void onTouchEnded(eng::Touch*) override {}
    void onRun() override;
    void callback(const std::string& event) override;
    using SaveFaceView::callback;

    void showDialog(int n);
    void scaleBig(bool big);
    // Forwards to the list's addList.
    void addList(QXGAMEZhuangBan_LIST value);

    QXGAMEZhuangBanToolView* getToolView() const { return toolView_; }
    QXGAMEZhuangBanListView* getListView() const { return listView_; }
    bool isDialogFree = true;

  private:
    void onDialogClosed(eng::Node* text);

    QXGAMEZhuangBanToolView* toolView_ = nullptr;  // children of the view
    QXGAMEZhuangBanListView* listView_ = nullptr;
    DialogBubble bubble_;
};
