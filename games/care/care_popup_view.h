// CarePopupView: the base of the care scenes' pop-up sub-scenes (the treatment's bone, ear and hoof
// close-ups, the spa's face-mask and flower-spray pop-ups). A pop-up is a DropView that lives as
// the last child of its care scene view (a CareSceneView) while it is open; its scene-graph touch
// listener (BaseView, swallowing) is then asked before the scene's tool bar and the scene view,
// so a pop-up whose onTouchBegan answers true takes every touch while it is open.
//
// How a pop-up is created and added (done by the scene's tool bar, see CareToolBarView):
//   T* popup = CarePopupView::open<T>(sceneView);
//   - BaseView::createView<T>(): allocation without throwing with the fields at their in-class
//     defaults (the pop-up's own "touch enabled" false, "move" true, counters 0), init() runs
//     onRun(); a failed allocation or init answers null (the half-made pop-up is deleted) and
//     nothing is added;
//   - sceneView->addSUINode(popup, ADD_UI_ROTATE) (3: its UI node grows from 0 while turning
//     once). open() answers the pop-up (owned by the scene graph from then on), or null.
//   A further-hoof pop-up is given its hoof after open(): open<...>(scene)->setInitJian(n).
//
// What a pop-up's onRun() does first (the shared opening), with openPopup(layout):
//   - BaseView::addGrayLayer() (the screen behind dims in 0.5 s);
//   - "Brackenmere/haibaoxuanzhuan.mp3" plays; its id is kept (getOpenSoundId());
//   - the layout is loaded with ReaderManager::getNodeFromStudio(layout, ALIGN_CENTER, SCALE_FIT,
//     1024, 680), set as the UI node and added as a child (default z); it is answered.
//   The pop-up then hides its working nodes and schedules its own tool entry; stopOpenSound()
//   stops the opening sound by its id (as a rule 0.5 s after onRun).
//
// How a pop-up reports back (closing), with closePopup(event, sound):
//   - only the first call acts (isClosing() true afterwards); later calls do nothing, so a
//     pop-up never closes twice;
//   - with sound != CloseSound::None "Brackenmere/haibaoxuanzhuan.mp3" plays again;
//   - BaseView::removeSUINode(this, ADD_UI_ROTATE, then) (the UI node shrinks while turning back
//     in 0.5 s, the gray layer fades); `then` runs when the spin-out has ended, just before the
//     pop-up is removed from the scene view with clean-up: it calls the scene view's
//     callback(event) (the BaseView text overload, e.g. "QXGAMEJiuZhiGuTouView_over"), and stops
//     the closing sound by its id after it (CloseSound::StopAfterReport) or before it
//     (CloseSound::StopBeforeReport);
//   - the scene view is the pop-up's parent at the moment closePopup() is called; a pop-up
//     without a BaseView parent logs "care pop-up: no scene view to report EVENT to" and is only
//     removed (no report).
//   The scene view's callback then clears its tool bar's `busy`, sets the next step and slides the
//   bar back in (QXGAMEJiuZhiView::callback).
//   Tests and tools that need the report without a pop-up may call the scene view's
//   callback(event) directly with the same string.
//
// Life: a pop-up's pending actions run on itself or its nodes and end with it; leaving the scene
// with a drag under way ends the drag (DropView).
#pragma once

#include <string>

#include "shell/core/base_view.h"
#include "toolkit/drop_view.h"

class CarePopupView : public DropView {
public:
    static constexpr const char* kOpenSound = "Brackenmere/haibaoxuanzhuan.mp3";

    enum class CloseSound {
        None,              // the pop-up closes silently (ear, face mask)
        StopAfterReport,   // sound; `then` reports, then stops it (bone, hooves)
        StopBeforeReport,  // sound; `then` stops it, then reports (flower spray)
    };

    // Creates the pop-up with the usual view creation and adds it to `sceneView` with the spin-in
    // (see above). Null (and nothing added) when creation fails or `sceneView` is null.
    template <class T>
    static T* open(BaseView* sceneView) {
        if (!sceneView) return nullptr;
        T* popup = BaseView::createView<T>();
        if (!popup) return nullptr;
        sceneView->addSUINode(popup, ADD_UI_ROTATE);
        return popup;
    }

    CarePopupView() = default;

    // The pop-up's parent as a BaseView (its care scene view), or null.
    BaseView* getSceneView() const;

    bool isClosing() const { return closing_; }
    unsigned int getOpenSoundId() const { return openSoundId_; }

protected:
    // The shared opening (see above); answers the loaded UI node (never null: a missing layout
    // gives an empty node of the design size, logged by the reader).
    eng::Node* openPopup(const std::string& layout);
    // Stops the opening sound by its id (nothing when it is 0).
    void stopOpenSound();
    // The shared closing (see above).
    void closePopup(const std::string& event, CloseSound sound);

private:
    unsigned int openSoundId_ = 0;
    bool closing_ = false;
};
