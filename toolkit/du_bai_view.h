// DuBaiView: a monologue. A dimmed overlay on a game view (its parent, a BaseView) that shows a
// numbered run of localized texts one after another in the middle of the screen, each typed by the
// typewriter (DuiHuaHelp) and advanced by a tap, and that sends "game_dubai" to the parent once
// the run is over. No screen of this build creates one.
//
// onRun(prefix, first, count), called by the creator after adding the view: dims the screen
// (addGrayLayer), current := first, end := first + count, and after 0.5 s shows the text id
// prefix + current (the number in decimal, GameHelper::IntToString). A count of 0 or less has no
// text: the run ends at once (the ending below, without the closing sound).
// showByName(id): a text widget "dubai_text" (size not from its content, font size 28, the fit
// factor ScreenFit::getScreenSmallScale(1024, 680) as its scale, left / centre aligned, area
// W x 0.75 / scale x by H x 0.5 / scale y, at the window's centre) with LanguageManager::getInfo(id);
// "Brackenmere/dhk_kai.mp3"; opacity 254; typed by DuiHuaHelp::onRun(text, true), whose skip
// button lands on the parent.
// Touches: every touch is taken. Before the first text (the first 0.5 s) and while a text is
// typing (opacity not 255) a tap does nothing. A tap on a typed-out text: current + 1; the view's
// touches go off (clearEvent(true)); the skip button of this text is removed; the text fades to 0
// in 0.35 s and is removed. Then, when current reached end: "Brackenmere/dhk_guan.mp3" plays, the
// "grayLayer" fades to 0 in 0.5 s, and the parent, 0.5 s later (an action on the parent), gets
// "game_dubai" and removes the monologue; otherwise after 0.35 s the touches come back on and the
// next text shows. A monologue leaving its parent early takes its skip button with it, so no
// "skip_sprite" of a monologue outlives it.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "shell/core/base_view.h"

class DuBaiView : public BaseView {
public:
    static constexpr const char* kTextName = "dubai_text";
    static constexpr const char* kEvent = "game_dubai";

    using BaseView::onRun;
    virtual void onRun(const std::string& prefix, int first, int count);
    void showByName(const std::string& id);
    bool onTouchBegan(eng::Touch* touch) override;
    void onExit() override;

    int getEnd() const { return end_; }
    int getCurrent() const { return current_; }
    const std::string& getPrefix() const { return prefix_; }

private:
    void finish(bool withSound);
    void dropSkipButton();

    int end_ = 0;
    int current_ = 0;
    std::string prefix_;
    eng::RefPtr<eng::Node> skip_;  // the skip button typed with the current text, on the parent
};
