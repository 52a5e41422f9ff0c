// CareSceneView: the frame shared by the care scenes' screen views (treatment QXGAMEJiuZhiView,
// spa, shopping). A care scene is one DropView created by the scene switcher; it never changes
// scenes itself (the Next button leads on) and stores nothing.
//
// Scene set-up, the pieces a scene's onRun() calls in this order:
//   1. loadCareLayouts(background, ui): the background layout at ALIGN_BOTTOM_CENTER /
//      SCALE_COVER, 1024 x 680, kept as the UI background node and added at local z -2; the UI
//      layout at ALIGN_BOTTOM_CENTER / SCALE_FIT, 1024 x 680, kept as the UI node, added at z 0.
//   2. addToolBar(bar): the tool bar (a CareToolBarView, may be null: nothing happens) is kept as
//      a non-owning pointer, added as a child after the UI layout (drawn above it, asked for
//      touches before it) and hidden.
//   3. hideDialogs(): every child of the UI node's "dhk_root" is hidden.
//   4. the scene hides its own working nodes;
//   5. callback("zayan") to itself (the scenes with an eye blink call startEyeBlink() for it);
//   6. scheduleDialog(1, 1.2): an action on the view waits 1.2 s, then calls showDialog(1).
//
// Dialogue bubbles: the grouped form of DialogBubble (toolkit/dialog_bubble.h) under the UI
// node's "dhk_root": each group's "text" nodes carry their dialogue number as tag; the text key is
// "<tag of dhk_root>_<tag of the text>".
//   showDialog(tag): DialogBubble::showDialog: the group holding the text tagged `tag` pops in and
//     the text is typed (action tag 1234 on the running scene; "skip_sprite" under "dhk_root").
//   closeDialog(touch): DialogBubble::closeOnTouch: while a text types only a tap on the skip
//     sprite closes its group (and stops the typing); once typed out any tap does; 0.5 s later
//     onDialogClosed(the text's tag) runs. Answers true when it closed a bubble.
//
// Touches: onTouchBegan = closeDialog (true only when a bubble closed, so other touches go on to
// the views below); onTouchMoved forwards to DropView::onDropMove while the view has a drop node
// and a visible dragged copy; onTouchEnded to DropView::onDropEnd while it has a drop node (the
// care scenes' own drags: shopping; the treatment and spa drag from their tool bars).
//
// Eye blink (startEyeBlink): "ma"/"st"/"yanjing" of the UI node is shown, then forever: wait 2 s,
// hide, wait 0.2 s, show. Missing node: nothing.
//
// Finale (playFinale): ReaderManager::getActionNodeFromStudio("qx_csb/qiaolin_view.csb",
// ALIGN_BOTTOM_CENTER, SCALE_FULL_WIDTH, played once, 1024, 680) added to the view at local z -1
// (above the background, below the UI layout); ParManager::addTongGuanPar(1.0, true) (the
// level-clear burst with its sound). Answers the finale node.
//
// Events: callback(event) (the text overload) ignores every event here; a scene overrides it for
// its pop-ups' "<class name>_over" events and "zayan", and ignores the rest (the typewriter's
// "game_duihua_over" among them).
#pragma once

#include <string>

#include "toolkit/dialog_bubble.h"
#include "toolkit/drop_view.h"

class CareToolBarView;

class CareSceneView : public DropView {
public:
    static constexpr const char* kFinaleLayout = "qx_csb/qiaolin_view.csb";

    CareSceneView();

    void showDialog(int tag);
    bool closeDialog(eng::Touch* touch);

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void callback(const std::string& event) override {}
    using BaseView::callback;

    CareToolBarView* getToolBar() const { return toolBar_; }
    // The node at a "/"-separated name path below the UI node, or null.
    eng::Node* findUI(const std::string& path) const;

protected:
    void loadCareLayouts(const std::string& background, const std::string& ui);
    void addToolBar(CareToolBarView* bar);
    void hideDialogs();
    void scheduleDialog(int tag, float delay);
    void startEyeBlink();
    eng::Node* playFinale();

    // The scene's follow-up, 0.5 s after the bubble of dialogue `tag` closed.
    virtual void onDialogClosed(int tag) {}

private:
    CareToolBarView* toolBar_ = nullptr;  // a child of the view
    DialogBubble bubble_{DialogBubble::Form::Grouped};
};
