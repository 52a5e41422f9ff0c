/*
 * Plays the makeup scene by touch: a brush's tool is tapped, an item is picked from the list that
 * opens, and the brush is then pulled out and swept over a face sprite. One table ties each face
 * part to its brush and tip factors and also sets the painting order of the full run. The scene
 * must be open and its first dialogue closed before tools are used. Pulling leaves the finger
 * down, and painting lifts it after the sweep.
 */
#include "tools/driver/makeup_driver.h"

#include "engine/render/sprite.h"
#include "engine/ui/picture_item.h"
#include "games/dressup/qxgame_zhuang_ban_view.h"
#include "shell/app/button_layer.h"
#include "shell/core/scene_registry.h"

namespace drive {

namespace {

// The part names the face sprite and the brush names the tool in the bar; they can differ, as
// "meimao" and "meibi" do.
struct BrushOf {
    const char* part;
    const char* brush;
    float fx, fy;
};

// The parts' brushes and their tip factors (the game's own).
constexpr BrushOf kBrushes[] = {
    {"meimao", "meibi", -0.8f, 0.71f},   {"jiemao", "jiemao", -0.7f, 0.7f},
    {"yanying", "yanying", -0.7f, 0.7f}, {"saihong", "saihong", -0.45f, 0.45f},
    {"kouhong", "kouhong", -0.7f, 0.7f},
};

const BrushOf* brushOfPart(const std::string& part) {
    for (const BrushOf& b : kBrushes)
        if (part == b.part) return &b;
    return nullptr;
}

}  // namespace

ListIconView* MakeupDriver::item(int n) {
    QXGAMEHuaZhuangListView* l = list();
    if (!l) return nullptr;
    for (const auto& entry : l->getEntries())
        if (entry->getIconNum() == n) return entry.get();
    return nullptr;
}

// Searches by brush, not by part: "meibi" gives (-0.8, 0.71), while "meimao" fails.
eng::Vec2 MakeupDriver::tipFactors(const std::string& brush) {
    for (const BrushOf& b : kBrushes)
        if (brush == b.brush) return {b.fx, b.fy};
    fail("no brush " + brush);
}

void MakeupDriver::openFromMap() {
    openLevel<QXGAMEHuaZhuangView>(kLevel);
    builtAt = now();
    if (!bar() || !list()) fail("no makeup tool bar or list");
}

void MakeupDriver::closeFirstDialog() {
    if (!waitFor([] { return typedOut(ui("dhk1")); }, 8.0)) fail("the first makeup bubble did not type out");
    shot("makeup_dialogue");
    tap(kEmptySpot);
    // Being visible is not enough, as the bar is still sliding until its position is exactly (0,
    // 0).
    if (!waitFor([] { return bar()->isVisible() && bar()->getPosition() == eng::Vec2(0, 0); }, 2.0))
        fail("the makeup tool bar did not come in");
    seconds(0.2);  // the horse's zoom ends
    say("makeup: first bubble closed");
}

void MakeupDriver::tapTool(const std::string& name) {
    eng::Node* t = tool(name);
    if (!t) fail("no makeup tool " + name);
    tap(t);
}

bool MakeupDriver::pull(const std::string& name) {
    eng::Node* t = tool(name);
    if (!t) fail("no makeup tool " + name);
    const eng::Vec2 start = centreOf(t);
    press(start);
    // Moves at 15, 30 and so on up to 90 above the start, six in all, so the drag is seen as a
    // gradual one.
    for (float dy = kPullStep; dy <= kPullHeight; dy += kPullStep) moveTo(start + eng::Vec2(0.f, dy));
    if (!copy()) return false;
    seconds(kGrowSeconds);
    return true;
}

void MakeupDriver::tapItem(int n) {
    // The slide in and the sweep back take 0.5 s each; the list takes touches after its slide.
    seconds(0.7);
    ListIconView* entry = item(n);
    if (!entry) fail("no makeup list item " + std::to_string(n));
    tap(centreOf(entry));
}

void MakeupDriver::paint(const std::string& part, int moves) {
    const BrushOf* b = brushOfPart(part);
    if (!b) fail("no brush for " + part);
    if (!pull(b->brush)) fail("the " + std::string(b->brush) + " brought no copy");
    eng::Sprite* sprite = face(part);
    if (!sprite) fail("no face sprite " + part);
    // The sprite's position is in its parent's space, so the parent converts it. A sprite 200 wide
    // is swept from 80 left to 80 right of its position.
    const eng::Vec2 left = sprite->getParent()->toWorld(
        {sprite->getPosition().x - sprite->getContentSize().width * 0.4f, sprite->getPosition().y});
    const eng::Vec2 right = sprite->getParent()->toWorld(
        {sprite->getPosition().x + sprite->getContentSize().width * 0.4f, sprite->getPosition().y});
    // Both ends are included: 12 moves give 13 tip positions, with t going 0, 1/12, up to 1. With
    // 0 moves the tip goes to the left end alone and nothing is divided by zero.
    for (int i = 0; i <= moves; ++i) {
        const float t = moves > 0 ? static_cast<float>(i) / moves : 0.f;
        tipTo(left + (right - left) * t, b->fx, b->fy);
    }
    release();
    seconds(0.4);  // the copy flies back
}

void MakeupDriver::playToFinale() {
    seconds(1.0);  // the map takes taps 2.7 s after it entered
    openFromMap();
    waitForScreen<QXGAMEHuaZhuangView>(SCENE_HUAZHUANG, "the makeup scene", 4.0);
    shot("makeup");
    closeFirstDialog();
    shot("makeup_tools");
    for (const BrushOf& b : kBrushes) {
        tapTool(b.brush);
        tapItem(2);
        paint(b.part);
        say(std::string("makeup: ") + b.part + " painted");
        if (b.part == std::string("meimao")) shot("makeup_eyebrows");
    }
    // The pupils have no brush in the table: picking the item is enough, with no painting.
    tapTool("tongkong");
    tapItem(2);
    say("makeup: pupils 2");
    // Checked after the last part, because the finale depends on the marks being set.
    for (int mark = 0; mark < QXGAMEHuaZhuangToolView::kMarks; ++mark)
        if (!bar()->finishList[mark]) fail("makeup part " + std::to_string(mark) + " is not done");
    if (!bar()->isFinishShown) fail("the makeup finale particles did not play");
    say("finale: makeup");
    seconds(0.5);
    shot("makeup_finale");
}

void MakeupDriver::nextToDressup() {
    eng::Node* next = ButtonLayer::getInstance()->getNextButton();
    if (!next || !next->isVisible()) fail("no Next button in the makeup game");
    say("tap next");
    tap(next);
    seconds(1.0);
    shot("makeup_next");
    waitForScreen<QXGAMEZhuangBanView>(SCENE_ZHUANGBAN, "the dress-up scene", 6.0);
    shot("dressup");
}

}  // namespace drive
