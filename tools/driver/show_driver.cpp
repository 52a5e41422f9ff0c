/*
 * Drives the show stage by touch, from the pop-up that greets the player to a saved photo. The
 * lookups camera(), guess(), strip() and thumb() search the live scene each time and give null
 * when nothing is there, so the steps use them both to see that something opened and to see that
 * it closed. playToPhoto chains the steps, and each one relies on the state the one before it
 * left.
 */
#include "tools/driver/show_driver.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/node_path.h"
#include "services/cai_ni_xi_huan_view.h"
#include "shell/core/scene_registry.h"

namespace drive {

void ShowDriver::openFromMap() {
    openLevel<QXGAMEZhanShiView>(kLevel);
    builtAt = now();
}

// The search goes by type through the stage's direct children only, so photo mode nested any
// deeper would not be found.
ZhaoXiangView* ShowDriver::camera() {
    if (QXGAMEZhanShiView* v = view())
        for (eng::Node* n : v->getChildren())
            if (auto* c = dynamic_cast<ZhaoXiangView*>(n)) return c;
    return nullptr;
}

CaiNiXiHuanView* ShowDriver::guess() {
    return onUiLayer<CaiNiXiHuanView>();
}

eng::Node* ShowDriver::ui(const std::string& path) {
    QXGAMEZhanShiView* v = view();
    return v ? v->findUI(path) : nullptr;
}

eng::Node* ShowDriver::cameraUI(const std::string& path) {
    ZhaoXiangView* c = camera();
    return c ? c->findUI(path) : nullptr;
}

eng::Node* ShowDriver::thumb(int tag) {
    if (QXGAMEZhanShiToolView* s = strip())
        for (eng::Node* t : s->thumbnails())
            if (t->getTag() == tag) return t;
    return nullptr;
}

eng::Vec2 ShowDriver::emptySpot() {
    const eng::Size w = eng::Engine::instance().windowSize();
    // Fractions of the window keep the point in the same relative place at any size: a 1000 by 500
    // window gives (680, 440).
    return {w.width * 0.68f, w.height * 0.88f};
}

float ShowDriver::knobY() {
    eng::Node* knob = cameraUI("panel/jiaoju");
    // A missing knob gives 1e9 instead of a failure, so a caller that compares heights has to rule
    // that value out.
    return knob ? knob->getPositionY() : 1e9f;
}

void ShowDriver::closeGuess() {
    if (!waitFor([] { return guess() != nullptr; }, 2.0)) fail("the guess-you-like pop-up did not open");
    seconds(0.6);  // it slides in for 0.5 s
    waitForScreen<QXGAMEZhanShiView>(SCENE_ZHANSHI, "the show stage", 2.0);
    shot("show_guess");
    eng::Node* close = eng::findNodeByPath(guess()->getUINode(), "bg/btn_close");
    if (!close) fail("the guess-you-like pop-up has no close button");
    say("show: close the guess-you-like pop-up");
    tap(close);
    if (!waitFor([] { return guess() == nullptr; }, 1.5)) fail("the guess-you-like pop-up did not close");
}

void ShowDriver::closeFirstDialog() {
    // The text node is looked up once, without waiting, so a missing dialogue fails at once
    // instead of after 12 seconds.
    if (!ui("dhk1/text") || !waitFor([] { return typedOut(ui("dhk1")); }, 12.0))
        fail("dialogue 1 of the show stage was not typed out");
    shot("show_dialogue");
    tap(emptySpot());
    if (!waitFor([] { return strip() && strip()->isReady; }, 3.0)) fail("the strip did not come in");
    say("show: dialogue 1 closed, the strip ready");
}

void ShowDriver::choose(int tag) {
    eng::Node* t = thumb(tag);
    if (!t) fail("no thumbnail " + std::to_string(tag) + " on the strip");
    say("show: thumbnail " + std::to_string(tag));
    tap(t);
}

void ShowDriver::openCamera() {
    eng::Node* photo = ui(QXGAMEZhanShiView::kPhotoButton);
    if (!photo || !photo->isVisible()) fail("the photo button is not there");
    say("show: photo button");
    tap(photo);
    // There is no wait here: photo mode has to exist by the time the tap returns, and only its
    // growing in takes time.
    if (!camera()) fail("the photo button opened no photo mode");
    seconds(0.6);  // the overlay grows in for 0.5 s
}

void ShowDriver::dragKnob(float dy, int moves) {
    eng::Node* knob = cameraUI("panel/jiaoju");
    if (!knob) fail("photo mode has no zoom knob");
    const eng::Vec2 start = centreOf(knob);
    press(start);
    // Every point is measured from the start, not from the point before it, so rounding does not
    // add up and the last one lands on the full distance. With dy -60 and 10 moves the offsets are
    // -6, -12 and so on to -60. With moves at 0 the knob is only pressed and released.
    for (int i = 1; i <= moves; ++i) moveTo(start + eng::Vec2(0.f, dy * i / moves));
    release();
}

void ShowDriver::shutter() {
    eng::Node* button = cameraUI("zhaoxiang");
    if (!button) fail("photo mode has no shutter");
    say("show: shutter");
    tap(button);
    if (!printScreen()) fail("the shutter opened no screenshot pop-up");
}

void ShowDriver::savePhoto() {
    // The class name is needed: the savePhoto() of this class hides the base one, so an
    // unqualified call with an argument would not compile.
    Driver::savePhoto("show_screenshot");
    say("show: photo saved");
}

void ShowDriver::cancelCamera() {
    eng::Node* button = cameraUI("cancel");
    if (!button) fail("photo mode has no cancel button");
    say("show: cancel");
    tap(button);
    if (!waitFor([] { return camera() == nullptr; }, 0.5)) fail("photo mode did not close");
}

void ShowDriver::playToPhoto() {
    closeGuess();
    closeFirstDialog();
    shot("show_strip");
    choose(3);
    seconds(0.8);
    choose(5);
    seconds(1.0);
    shot("show_effect");
    openCamera();
    dragKnob(-60.f);
    shot("show_zoomed");
    shutter();
    savePhoto();
    cancelCamera();
    seconds(0.3);
    shot("show_end");
}

}  // namespace drive
