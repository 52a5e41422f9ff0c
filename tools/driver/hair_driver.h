// Driving the hair scene (level 4): its dialogue, the style pop-up, the tool panel's twelve steps
// and the scene's two stages, for its tests and the play-through.
//
// Each play* step starts with the panel ready for it (or, for the stages, with the stage
// running), plays it by touch with the tool's own tip factors (QXGAMETouFaToolView::kRows),
// checks the step it leads to and leaves the panel ready for the next.
//
//   HairDriver h(driver);
//   h.enter();           // boot as a returning player, map, level 4
//   h.playUntil(8);      // dialogue, style 1, every step before the curlers
//   h.playToFinale();    // or: from the first dialogue to the finale
#pragma once

#include <string>

#include "games/cooking_hair/qxgame_tou_fa_tool_view.h"
#include "games/cooking_hair/qxgame_tou_fa_xuan_ze_view.h"
#include "games/cooking_hair/qxgame_zhi_zuo_tou_fa_view.h"
#include "tools/driver/driver.h"

namespace drive {

class HairDriver : public Driver {
public:
    // A point on no tool, target or style.
    static constexpr eng::Vec2 kEmptySpot{950.f, 350.f};

    HairDriver() = default;
    explicit HairDriver(const Driver& on) : Driver(on) {}

    // On the map: taps level 4 and waits for the hair view (builtAt).
    void openFromMap() override;

    static QXGAMEZhiZuoTouFaView* view() { return showing<QXGAMEZhiZuoTouFaView>(); }
    static QXGAMETouFaToolView* bar() {
        QXGAMEZhiZuoTouFaView* v = view();
        return v ? v->getToolView() : nullptr;
    }
    // A node of the scene's layout by name path (children steps), of the panel's, or a tool.
    static eng::Node* ui(const std::string& path) { return view() ? view()->findUI(path) : nullptr; }
    static eng::Node* tool(const std::string& name) { return bar() ? bar()->getTool(name) : nullptr; }
    // The open style pop-up, or null; a node of its layout.
    static QXGAMETouFaXuanZeView* popup();
    static eng::Node* popupNode(const std::string& path) { return popup() ? popup()->findUI(path) : nullptr; }
    // The current style's curler group and its curler n.
    static eng::Node* curlers() { return view() ? view()->curlerGroup() : nullptr; }
    static eng::Node* curler(int n);
    static eng::Node* finale() { return view() ? view()->getChildByName("qiaolin_view") : nullptr; }

    using Driver::pick;
    // Picks the panel's tool `name` (Driver::pick on its centre); false without such a tool.
    bool pick(const std::string& name) { return pick(tool(name)); }
    // One move putting the dragged tool's tip (`name`'s factors) on the node or point.
    void tipOn(const std::string& name, const eng::Node* target);
    void tipOn(const std::string& name, eng::Vec2 target);
    // Throws `what` unless the panel is at `step`.
    static void expectStep(int step, const std::string& what);
    // Waits (2 s at most) until the panel is up and takes picks; throws otherwise.
    void waitForPanel(const std::string& what);

    // Dialogue 1 is open and its text typed out (waits up to 8 s).
    bool waitForTypedOut();

    // ---- the flow, in the order of play
    // Waits for dialogue 1 to type out, taps kEmptySpot and waits for the style pop-up to take
    // touches.
    void closeFirstDialog();
    // Taps style `style` in the pop-up (its first 0.5 s over), then OK, and waits for the panel
    // at step 1.
    void chooseStyle(int style = 1);
    void playScissors();  // 1 -> 2
    void playShampoo();   // 2 -> 4
    void playShower();    // 4 -> 5
    void playDryer();     // 5 -> 6, page 2
    void playComb();      // 6 -> 7
    void playCream();     // 7 -> the smear stage (step 0)
    // The smear stage: each blob of "ren"/"hufasu_node" pressed and rubbed until full; then
    // step 8 and page 3.
    void playSmear();
    void playCurlers();  // 8 -> 10
    void playIron();     // 10 -> 11, page 4
    void playHood();     // 11 -> the curl removal (isUncurling)
    void playUncurl();   // the curl removal -> 12, page 5
    // Step 12 with the finger down: strokes of the dye spray's tip over the three hair sprites
    // (spots under a stroke are sprayed as well).
    void paintHair();
    void playDye();  // 12 -> the finale, 4 s after the seventh spot
    // Closes the dialogue, picks style 1, then plays every step before `step` (1, 2, 4, 5, 6,
    // 7, 0 for the smear stage, 8, 10, 11, -1 for the curl removal, 12, or 13 for the finale).
    void playUntil(int step);
    void playToFinale();

    double builtAt = 0.0;  // when the hair view stood
};

}  // namespace drive
