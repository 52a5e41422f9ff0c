// TypedBubbles: the grouped dialogue bubbles of a scene's UI layout (U), for views of the toolkit
// that carry the care frame's bubbles (the step-end view). U's "dhk_root" holds bubble groups;
// each group holds text nodes named "text" (engine text widgets) whose tag is the dialogue number;
// the text key is "<tag of dhk_root>_<tag of the text>" (LanguageManager::getInfo). A text's
// opacity is its state: 254 while typing and after the close, 255 once typed out.
//
// This unit stands in for the toolkit's shared dialogue-bubble routine until that routine is in
// the toolkit; it follows the care frame's rules exactly, and the step-end view reaches it only
// through these three calls.
//
//   hideAll(U): every child of "dhk_root" hidden.
//   show(U, n): for every group G and every child T of G in order: a T with another tag is hidden
//     when it is named "text"; a T tagged n shows G, gets its string, G pops in
//     (EffectManager::playBySmallToBig(G, 1, 1)), "Brackenmere/dhk_kai.mp3" plays, T goes to 254
//     and is shown, and DuiHuaHelp::onRun(T, true) types it (a fresh "skip_sprite" on
//     "dhk_root"). Without "dhk_root" nothing happens.
//   close(U, point, step): for every visible group G and every visible child T of G: T at 255 (any
//     touch), or the point on "skip_sprite" (bounding box) while that is at 255 (the typing action
//     DuiHuaHelp::kActionTag on the running scene then stops), closes G: the skip sprite's actions
//     stop, it goes to 254 and shrinks to 0 in 0.25 s; T goes to 254; G shrinks
//     (playByBigToSmall(G, 1, 1)); "Brackenmere/dhk_guan.mp3" plays; 0.5 s later (an action on
//     G) step(T) runs when set. Answers whether it closed a bubble.
#pragma once

#include <functional>

#include "engine/base/geometry.h"

namespace eng {
class Node;
}

namespace TypedBubbles {

using ClosedStep = std::function<void(eng::Node* text)>;

void hideAll(eng::Node* ui);
void show(eng::Node* ui, int n);
bool close(eng::Node* ui, eng::Vec2 point, const ClosedStep& step);

}  // namespace TypedBubbles
