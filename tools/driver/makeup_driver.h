// Driving the makeup game (map level 5, scene 10), for its tests and the play-through.
//
// The scene opens dialogue 1 after 1.2 s; a tap once it is typed out closes it and the tool bar
// slides in while the horse grows. Brushes are pulled up out of the bar (the copy appears once
// the finger has moved 60 design pixels up), then their tip (the brush's own factors) is moved
// over the part's face sprite; a tap on a tool opens its item list, whose items are tapped by
// number (0 the clear item) once the list has slid in and swept back to its start.
//
//   MakeupDriver m(driver);
//   m.enter();                   // boot as a returning player, map, level 5
//   m.closeFirstDialog();        // the bar is in, the horse at 0.85
//   m.tapTool("jiemao");         // the eyelashes' list
//   m.tapItem(1);                // eyelashes 1
//   m.paint("jiemao");           // strokes across the eyelashes' sprite, then release
//   m.nextToDressup();           // Next, the finale, the dress-up scene
#pragma once

#include <string>

#include "games/dressup/qxgame_hua_zhuang_list_view.h"
#include "games/dressup/qxgame_hua_zhuang_tool_view.h"
#include "games/dressup/qxgame_hua_zhuang_view.h"
#include "tools/driver/driver.h"

namespace eng {
class Sprite;
}

namespace drive {

class MakeupDriver : public Driver {
public:
    static constexpr int kLevel = 5;
    // A point on the scene away from the bar, the list and the horse's face.
    static constexpr eng::Vec2 kEmptySpot{120.f, 600.f};
    // How far a pull moves the finger up (window pixels), in steps of kPullStep.
    static constexpr float kPullHeight = 90.f;
    static constexpr float kPullStep = 15.f;

    MakeupDriver() = default;
    explicit MakeupDriver(const Driver& on) : Driver(on) {}

    static QXGAMEHuaZhuangView* view() { return showing<QXGAMEHuaZhuangView>(); }
    static QXGAMEHuaZhuangToolView* bar() { return view() ? view()->getToolView() : nullptr; }
    static QXGAMEHuaZhuangListView* list() { return view() ? view()->getListView() : nullptr; }
    // A node of the scene's layout by name path (children steps).
    static eng::Node* ui(const std::string& path) { return view() ? view()->findUI(path) : nullptr; }
    static eng::Node* tool(const std::string& name) { return bar() ? bar()->getTool(name) : nullptr; }
    // The face sprite "ren"/"face"/<name>.
    static eng::Sprite* face(const std::string& name) {
        return view() ? view()->getFaceSprite(name) : nullptr;
    }
    // The list's entry with item number n (0 the clear item), or null.
    static ListIconView* item(int n);
    // The painting factors of a brush tool ("meibi", ...); throws for another name.
    static eng::Vec2 tipFactors(const std::string& brush);

    // On the map: taps level 5 and waits for the makeup view (builtAt).
    void openFromMap() override;
    // Waits for dialogue 1 typed out, taps kEmptySpot and waits for the bar to have slid in.
    void closeFirstDialog();
    // Taps the bar's tool; throws without it.
    void tapTool(const std::string& name);
    // Presses on the tool and pulls the finger up kPullHeight; when a copy appeared, holds until
    // it has grown and answers true (the finger stays down); false otherwise (finger still down).
    bool pull(const std::string& name);
    // Waits for the list to stand still at its place, then taps entry n; throws without it.
    void tapItem(int n);
    // Pulls the brush of the part's face sprite ("meimao" -> "meibi", ...), sweeps the tip across
    // the sprite from its left to its right edge in `moves` moves, and releases.
    void paint(const std::string& part, int moves = 12);
    // From the map (taking taps) to the finale: the first dialogue, each brush with item 2 of its
    // list painted, pupils 2, until the six parts are done; screenshots on the way.
    void playToFinale();
    // Taps Next and waits for the dress-up scene.
    void nextToDressup();

    double builtAt = 0.0;  // when the makeup view stood
};

}  // namespace drive
