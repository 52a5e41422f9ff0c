// MoreGamesView: the title screen's more-games button (a BaseView with the default scene-graph
// listener); HomeView adds it and moves it right by the safe area's left inset.
//
// onRun(): loads "moregames/moregames.csb" (bottom left, scaled to the full window height, design
// 1024 x 680) as the UI node, adds it, then addAction(). Its sprite "moregames" is the button.
//
// addAction():
//   - "moregames" shows "moregames/mainbtn_more_zh.png"; a sprite "icon" (tag 0, local z -1,
//     scale 1.85) at its centre shows "moregames/1.png", and every 0.75 s the picture step
//     advances the process-wide iconNumber (1 .. 7, then 1 again) and shows
//     "moregames/<iconNumber>.png": all buttons alive share the number, so each skips pictures;
//   - the particle "moregames/anniu_gen.plist" runs round the border of "moregames" for ever
//     (to (w, 0), (w, h), (0, h), (0, 0), 1 s per side, w x h its content size);
//   - on this class only (withCarousel()): the carousel AddMoreView "addMoreView" at local z -10
//     in the centre of "moregames"; "moregames" hides, and after 1 s shows again, slides in from
//     the left of the window back to its place in 0.5 s and starts the carousel's animation.
//     While hidden it takes no touch.
//
// Touches: a touch that begins on "moregames" (BaseView::getIsClickNode) is claimed; when it
// ends, a new more-apps page (AppView) goes onto the running scene. No sound. Other touches go
// on to the views below. The carousel's listener comes before the button's (it lies under it in
// the scene graph): a touch on an app's circle opens that app instead.
#pragma once

#include "shell/core/base_view.h"

class MoreGamesView : public BaseView {
public:
    static constexpr float kPictureStep = 0.75f;  // seconds between pictures
    static constexpr int kPictures = 7;

    MoreGamesView() = default;

    void onRun() override;
    void addAction();
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch*) override { setClickNode(nullptr); }

    // The sprite "moregames" of the UI node, or null.
    eng::Node* button() const;
    // The shared picture number (1 at start; a game reset sets it back).
    static int iconNumber();

protected:
    virtual bool withCarousel() const { return true; }

private:
    void pictureStep();
};
