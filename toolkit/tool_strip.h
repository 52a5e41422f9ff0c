// ToolStrip: the moves of a step tool bar's strip and panel, shared by the bars built directly
// on DropView (the care games' bars, the hair panel).
//
// The strip ("tool") holds pages side by side, kPageWidth design units apart; a page's children
// are its tools and their shadows "yingzi". Its position has two movers whose moves add up (the
// engine's position actions are additive): page turns own its x, slides its y, and each stops
// only the running move of its own kind, so a slide during a turn neither stops the turn nor
// shifts the page, and the strip always comes to rest on a page.
//
//   slide(strip, delay, seconds, toY, then): the running slide stopped; after `delay` the strip
//     moves to y = toY (the distance taken from where it is now) in `seconds` with ease-out rate
//     4, then `then` runs (may be null).
//   turn(strip, page): the running turn stopped; the strip moves to x = (page - 1) x -kPageWidth
//     in kTurnSeconds, without easing.
//   moveBg(bg, seconds, to): the panel's actions stopped; it moves to `to` in `seconds` with
//     ease-out rate 4. A null node: nothing (also for slide and turn).
//   tools(strip): every page's children in page and child order, shadows left out; none for a
//     null strip. tool(strip, name): the first of them with that name, or null.
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace eng {
class Action;
class Node;
}  // namespace eng

class ToolStrip {
public:
    static constexpr float kPageWidth = 1024.f;
    // The strip's y while its bar is slid out of the window (0 while it is up).
    static constexpr float kDownY = -200.f;
    static constexpr float kTurnSeconds = 1.f;
    static constexpr const char* kShadowName = "yingzi";
    // Tags of the two movers' actions on the strip.
    static constexpr int kPageTurnTag = 0x7061;
    static constexpr int kSlideTag = 0x736c;

    static void slide(eng::Node* strip, float delay, float seconds, float toY, eng::Action* then);
    static void turn(eng::Node* strip, int page);
    static void moveBg(eng::Node* bg, float seconds, eng::Vec2 to);
    static std::vector<eng::Node*> tools(eng::Node* strip);
    static eng::Node* tool(eng::Node* strip, const std::string& name);
};
