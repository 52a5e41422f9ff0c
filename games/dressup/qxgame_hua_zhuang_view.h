// QXGAMEHuaZhuangView: the screen view of the makeup game (scene 10), built by the scene switcher
// with the usual view creation and handed to MainLayer. The player paints five parts of the
// horse's face with brushes pulled from the tool bar (QXGAMEHuaZhuangToolView), picks pupils and
// the brushes' pictures in the item list (QXGAMEHuaZhuangListView); when all six parts are done
// the bar plays the level-clear particles. The Next button (top buttons) leads on to dress-up;
// leaving the scene with the loading overlay takes the face snapshot (onSaveFaceYDQXGAME).
//
// onRun(), in this order:
//   1. background "qx_csb/5_bj.csb" (centre, cover, z -2); UI "qx_csb/5.csb" (centre, fit);
//   2. the tool bar, then the item list, each created, added and hidden;
//   3. the stored mane and tail drawn, without particles;
//   4. the makeup numbers of DataManager back to their defaults (eyebrows 1, eyelashes 0, eye
//      shadow 0, blush 0, pupils 1, lipstick 1);
//   5. "dhk1" and "dhk2" hidden, "ren" at scale 0.45;
//   6. 1.2 s later dialogue 1 in "dhk1".
// Dialogues: the double form of DialogBubble ("dhk1" typed, "dhk2" short remarks, keys "5_" and
// the tag); isDialogFree is false while a remark is up. Closing dialogue 1 leads, 0.5 s later,
// to the tool bar sliding in from below and "ren" growing to 0.85 in 0.5 s; other dialogues lead
// to nothing.
// onTouchBegan: a touch that closes "dhk1" is taken; any other slides the item list out and is
// not taken (the bar and the list, above the scene, have had their turn). Moves and releases on
// the scene do nothing.
// Face sprites: the children "meimao", "jiemao", "yanying", "saihong", "kouhong" and "tongkong" of
// "ren"/"face" in the UI node.
#pragma once

#include <string>

#include "games/dressup/qxgame_hua_zhuang_list_view.h"
#include "games/dressup/save_face_view.h"
#include "toolkit/dialog_bubble.h"

namespace eng {
class Sprite;
}

class QXGAMEHuaZhuangToolView;

class QXGAMEHuaZhuangView : public SaveFaceView {
public:
    static constexpr const char* kBackground = "qx_csb/5_bj.csb";
    static constexpr const char* kLayout = "qx_csb/5.csb";
    static constexpr float kWaitScale = 0.45f;
    static constexpr float kPlayScale = 0.85f;
    static constexpr float kZoomSeconds = 0.5f;
    static constexpr float kFirstDialogDelay = 1.2f;

    QXGAMEHuaZhuangView();

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch*) override {}
    void onTouchEnded(eng::Touch*) override {}
    void onRun() override;
    virtual eng::Node* getTouchNode() const { return touchNode_; }
    virtual void setTouchNode(eng::Node* node) { touchNode_ = node; }

    void showDialog(int n);
    // Forwards to the item list's addList.
    void addList(QXGAMEHuaZhuang_LIST list);

    QXGAMEHuaZhuangToolView* getToolView() const { return toolView_; }
    QXGAMEHuaZhuangListView* getListView() const { return listView_; }
    // The face sprite "ren"/"face"/<name>, or null.
    eng::Sprite* getFaceSprite(const std::string& name) const;

    bool isDialogFree = true;

private:
    void onDialogClosed(int tag);

    QXGAMEHuaZhuangToolView* toolView_ = nullptr;  // children of the view
    QXGAMEHuaZhuangListView* listView_ = nullptr;
    eng::Node* touchNode_ = nullptr;
    DialogBubble bubble_{DialogBubble::Form::Double, "5_"};
};
