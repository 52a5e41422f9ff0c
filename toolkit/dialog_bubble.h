// DialogBubble: the numbered speech bubbles that lie ready in a scene's UI layout, opened by
// dialogue number, typed by the typewriter (DuiHuaHelp) and closed by the first step of the
// scene's touch handling. One object per scene view, a plain member: it keeps no node, the scene
// passes its UI node to every call.
//
// Forms (where the bubbles lie under the UI node U, and how the text key is made):
//   Grouped  U's "dhk_root" holds bubble groups; each group holds text nodes named "text" whose
//            tag is the dialogue number. Key: "<tag of dhk_root>_<tag of the text>". The skip
//            button goes on "dhk_root". (The care scenes and the feeding scene.)
//   Single   U's "dhk1" is the bubble; all its children are texts, tag = dialogue number. Key:
//            the scene's prefix and the tag ("4_1"). The skip button goes on U.
//   Double   as Single, plus U's "dhk2", the short-remark bubble built the same way; remarks use
//            the same prefix.
// Texts are engine text widgets; their opacity is the state mark: 254 while typing and after the
// close, 255 once typed out (the typewriter sets it). The skip button "skip_sprite" is at 255
// while usable and at 254 from the moment its bubble closes.
//
// showDialog(U, n): opens the typed bubble holding a text tagged n (openTypedText below):
//   Grouped: for every group and every child c of it, in child order: c with another tag is
//            hidden when it is named "text"; c tagged n shows its group and opens in it. Groups
//            without a text n are left as they are.
//   Single / Double: for every child c of "dhk1": another tag hides c; tag n opens in "dhk1".
//   Double, then, in the same call, "dhk2": another tag hides c; tag n opens a short remark:
//            the dialogue-free flag false; "dhk2" shown; c's string the text of the key; "dhk2"
//            pops in (EffectManager::playBySmallToBig(dhk2, 1, 1)); "Brackenmere/dhk_kai.mp3";
//            c shown with its whole text (no typing, no skip button, opacity untouched); then, as
//            an action on "dhk2" (tag kRemarkTag): 1 s; playByBigToSmall(dhk2, 1, 1) and
//            "Brackenmere/dhk_guan.mp3"; 0.5 s; the flag true. A remark opened while an earlier
//            one is still up restarts that timing (the earlier one's steps are dropped).
//   A missing container: nothing. No text tagged n: the other texts are hidden, nothing opens.
//
// closeOnTouch(U, point): the closing rule, the first step of the scene's onTouchBegan; true when
//   it closed a bubble (the scene then takes the touch and does nothing else). The container is
//   "dhk1" (Single, Double), or each visible group of "dhk_root" in child order (Grouped); the
//   rule is closeTypedBubble below. The remark bubble "dhk2" is never closed by a touch.
//
// hideAll(U): the scene's start: every child of "dhk_root" hidden (Grouped); "dhk1" (and "dhk2")
//   hidden.
//
// The shared routines, for any view that types a numbered text into a bubble:
//   openTypedText(bubble, text, key): text's string := LanguageManager::getInfo(key) (a missing
//     entry gives an empty text, which counts as typed out after two ticks); the bubble pops in
//     (playBySmallToBig(bubble, 1, 1)); "Brackenmere/dhk_kai.mp3"; text opacity 254, shown;
//     DuiHuaHelp::onRun(text, true) types it and puts a fresh skip button on the bubble's parent.
//     The caller shows the bubble first.
//   closeTypedBubble(bubble, point, step): nothing (false) for a missing or hidden bubble. Else
//     its visible children in child order: the first one t at opacity 255 (typed out: any touch
//     closes it), or, while t is still typing, when the point hits "skip_sprite" of the bubble's
//     parent (BaseView::getIsClickNode) at opacity 255, closes the bubble, in this order:
//       1. on the skip button: the typing action (tag DuiHuaHelp::kActionTag) on the running
//          scene stops; the text stays as far as it was typed;
//       2. the skip button (when there is one): its actions stop, opacity 254, scale to 0 in
//          0.25 s;
//       3. t's opacity 254 (so the same bubble cannot close twice);
//       4. playByBigToSmall(bubble, 1, 1); "Brackenmere/dhk_guan.mp3";
//       5. an action on the bubble: 0.5 s, then step(t) (when set);
//     and answers true. Otherwise false (the touch is the scene's).
//   After a close the bubble stays visible at scale 0, the text at 254 and the skip button at 254
//   and scale 0, so later touches pass the rule by until the next opening.
//
// Delays are actions on the bubbles, so they end with the scene's nodes. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/base/geometry.h"

namespace eng {
class Node;
}

class DialogBubble {
public:
    enum class Form { Grouped, Single, Double };

    static constexpr const char* kGroupRoot = "dhk_root";
    static constexpr const char* kBubble = "dhk1";
    static constexpr const char* kRemarkBubble = "dhk2";
    static constexpr const char* kGroupText = "text";
    static constexpr const char* kOpenSound = "Brackenmere/dhk_kai.mp3";
    static constexpr const char* kCloseSound = "Brackenmere/dhk_guan.mp3";
    // Tag of the remark's timing action on "dhk2".
    static constexpr int kRemarkTag = 1235;
    static constexpr float kFollowUpDelay = 0.5f;
    static constexpr float kRemarkShown = 1.f;

    // The scene's closing step, 0.5 s after a close, with the closed text node.
    using ClosedStep = std::function<void(eng::Node* text)>;

    // `keyPrefix` for the Single and Double forms ("4_", "5_", ...); unused by Grouped.
    explicit DialogBubble(Form form, std::string keyPrefix = "");

    Form form() const { return form_; }
    void setClosedStep(ClosedStep step) { closedStep_ = std::move(step); }
    // Double form: the scene's dialogue-free flag, false while a remark is up (not owned; must
    // live as long as the scene's nodes).
    void setDialogFreeFlag(bool* flag) { dialogFree_ = flag; }

    void hideAll(eng::Node* ui) const;
    void showDialog(eng::Node* ui, int n) const;
    bool closeOnTouch(eng::Node* ui, eng::Vec2 point) const;

    // The shared routines (see above).
    static void openTypedText(eng::Node* bubble, eng::Node* text, const std::string& key);
    static bool closeTypedBubble(eng::Node* bubble, eng::Vec2 point, const ClosedStep& step);

private:
    void openRemark(eng::Node* bubble, eng::Node* text, const std::string& key) const;
    std::string keyOf(const eng::Node* text) const;

    Form form_;
    std::string prefix_;
    ClosedStep closedStep_;
    bool* dialogFree_ = nullptr;
};
