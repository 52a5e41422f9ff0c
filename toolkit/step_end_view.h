// StepEndView: a bare scene view with the care frame's dialogue bubbles and drag forwarding and no
// steps of its own. No screen of this build creates one; a step-end scene built on it brings its
// layout and its steps.
//
// onRun: the layout "qx_csb/.csb" (the name has an empty stem) is loaded twice for the
// 1024 x 680 design: centred and covering as the background root, centred and fitted as the UI
// root; the background is added first, the UI above it. Every child of the UI root's "dhk_root"
// is hidden. No bubble opens by itself: the owner opens them with showDialog.
// showDialog(tag): opens the bubble of that dialogue number (the grouped form of DialogBubble,
// toolkit/dialog_bubble.h; no closing step).
// Touches: began closes a bubble by the bubble rule and takes the touch only when it did (0.5 s
// later nothing further happens); moved goes to DropView::onDropMove while the view has a drop
// node whose dragged copy exists and is visible; ended goes to DropView::onDropEnd while it has a
// drop node. callback(event) ignores every event.
#pragma once

#include <string>

#include "toolkit/dialog_bubble.h"
#include "toolkit/drop_view.h"

class StepEndView : public DropView {
public:
    static constexpr const char* kLayout = "qx_csb/.csb";

    void onRun() override;
    void showDialog(int tag);
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void callback(const std::string& event) override {}
    using BaseView::callback;

private:
    DialogBubble bubble_{DialogBubble::Form::Grouped};
};
