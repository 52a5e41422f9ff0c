/*
 * Moves a tool bar's strip and panel and looks up the tools on its pages. slide and turn each run
 * a relative move on one axis under their own tag, which lets both run at once.
 */
#include "toolkit/tool_strip.h"

#include "engine/action/actions.h"
#include "engine/scene/node.h"

namespace {

eng::Action* easeOut4(eng::Action* a) {
    return eng::EaseOut::create(a, 4.f);
}

}  // namespace

void ToolStrip::slide(eng::Node* strip, float delay, float seconds, float toY, eng::Action* then) {
    if (!strip) return;
    // The stopped sequence holds its own final action, so a slide replaced midway never runs its
    // `then`.
    strip->stopActionByTag(kSlideTag);
    std::vector<eng::Action*> parts;
    if (delay > 0.f) parts.push_back(eng::Delay::create(delay));
    // The distance is fixed now, before the delay starts: a strip stopped at y = -80 with toY = 0
    // moves by +80.
    parts.push_back(easeOut4(eng::MoveBy::create(seconds, {0.f, toY - strip->getPositionY()})));
    if (then) parts.push_back(then);
    eng::Action* move = eng::Sequence::create(parts);
    move->setTag(kSlideTag);
    strip->runAction(move);
}

void ToolStrip::turn(eng::Node* strip, int page) {
    if (!strip) return;
    strip->stopActionByTag(kPageTurnTag);
    // Pages count from 1. Turning to page 3 from x = -1024 moves by 2 x -1024 + 1024 = -1024.
    eng::Action* move =
        eng::MoveBy::create(kTurnSeconds, {(page - 1) * -kPageWidth - strip->getPositionX(), 0.f});
    move->setTag(kPageTurnTag);
    strip->runAction(move);
}

void ToolStrip::moveBg(eng::Node* bg, float seconds, eng::Vec2 to) {
    if (!bg) return;
    // Ends everything running on the panel, not just an earlier move.
    bg->stopAllActions();
    bg->runAction(easeOut4(eng::MoveTo::create(seconds, to)));
}

std::vector<eng::Node*> ToolStrip::tools(eng::Node* strip) {
    std::vector<eng::Node*> out;
    if (!strip) return out;
    for (eng::Node* page : strip->getChildren())
        for (eng::Node* t : page->getChildren())
            if (t->getName() != kShadowName) out.push_back(t);
    return out;
}

// Searches the list from tools, so asking for the shadow name gives null.
eng::Node* ToolStrip::tool(eng::Node* strip, const std::string& name) {
    for (eng::Node* t : tools(strip))
        if (t->getName() == name) return t;
    return nullptr;
}
