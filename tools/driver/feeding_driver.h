// Driving the feeding game (scene 8, reached by the shopping game's Next), for its tests and the
// play-through.
//
// The steps follow the game's chain; each waits (within a few seconds of game time) for its step
// to be possible, plays it by touch as a player would and checks that it took, throwing
// drive::Broken otherwise:
//
//   FeedingDriver f(driver);
//   f.enter();             // returning player, map, the shopping game played, Next
//   f.openGame();          // dialogue 2 typed out and closed: the egg comes in
//   f.pourIngredient(1);   // ... to 5
//   f.stirAll();
//   f.pourBatter(); f.openDoor(); f.trayIn(); f.closeDoor(); f.bake(); f.openDoor();
//   f.trayOut(); f.closeDoor(); f.pipeCream();
//   f.cutFruit(1);         // ... to 5: two cuts, then onto the plate
//   f.decorate(5);         // ... to 1: the plate fruit tagged n onto the cake
//   f.feed();              // dialogue 3 closed, the cake to the mouth, the finale
//
// Slide guides: traceGuide() waits for the view's guide "jiantou_line" with the given event to
// take touches and traces its checkpoints with the finger (its own touch handling);
// traceWithKnife() moves the held knife so that its tip (factors 0, 0.2) passes the checkpoints
// of the guide the view drives.
#pragma once

#include <string>

#include "games/cooking_hair/qxgame_wei_shi_view.h"
#include "tools/driver/driver.h"

class HuaDong;

namespace drive {

class FeedingDriver : public Driver {
  public:
    // A point that hits none of the game's nodes at the moments the driver taps it.
    static constexpr eng::Vec2 kEmptySpot{512.f, 470.f};

    FeedingDriver() = default;
    explicit FeedingDriver(const Driver& on) : Driver(on) {}

    static QXGAMEWeiShiView* view() { return showing<QXGAMEWeiShiView>(); }
    // A node of the feeding layout by name path (children steps); null when missing.
    static eng::Node* ui(const std::string& path) { return view() ? view()->findUI(path) : nullptr; }
    // The ingredient tagged n, the current fruit on the board, the plate fruit / cake place n.
    static eng::Node* ingredient(int n) { return ui("shiwu") ? ui("shiwu")->getChildByTag(n) : nullptr; }
    static eng::Node* fruit(int n) { return ui("qieshuiguo") ? ui("qieshuiguo")->getChildByTag(n) : nullptr; }
    static eng::Node* plateFruit(int n) {
        return ui("qieshuiguo/panzi") ? ui("qieshuiguo/panzi")->getChildByTag(n) : nullptr;
    }
    static eng::Node* cakePlace(int n) {
        return ui("dangao/kaopan_da") ? ui("dangao/kaopan_da")->getChildByTag(n) : nullptr;
    }
    // The view's first slide guide (null when none stands).
    static HuaDong* guide();
    // The world points of the guide's checkpoints, in tag order.
    static std::vector<eng::Vec2> checkpoints(const HuaDong* guide);
    // The dialogue text tagged n ("dhk_root"'s group holding it).
    static eng::Node* dialogText(int n);

    // The shopping game played from the map, then its Next (ShoppingDriver::playToNext); waits
    // for the feeding scene with no overlay left. builtAt: the end of the frame that built the
    // feeding view.
    void openFromMap() override;
    // Waits for dialogue 2 typed out, taps kEmptySpot and waits for the egg to be shown.
    void openGame();
    // Waits for ingredient n to have flown in, drags it over the bowl until it pours, lets go
    // and waits for the pour to end (the next ingredient, or the stick, is on its way).
    void pourIngredient(int n);
    // Waits for the stick to take touches and stirs it with `moves` small moves (all 255 by
    // default), then lifts the finger.
    void stir(int moves = QXGAMEWeiShiView::kStirMoves);
    void stirAll() { stir(); }
    // The bowl over the tray (waits for the tray first); lets go once it poured.
    void pourBatter();
    // Traces the next door guide ("kaimen", "guanmen", "kaimen2", "guanmen2" in turn) and waits
    // for its follow-up 1 s later.
    void openDoor();
    void closeDoor();
    // The raw tray onto the oven's place (finger point), lifted.
    void trayIn();
    // Taps the switch, waits for the red light to be ready (the bar full) and taps it.
    void bake();
    // The baked tray from the oven onto the table tray's place, lifted.
    void trayOut();
    // Waits for the piping bag, drags its nozzle onto the cake, lifts; waits for the cutting
    // corner's knife to be ready.
    void pipeCream();
    // Fruit n (the current one): the knife's two cuts in one drag, lifted, then the fruit onto
    // the plate; waits for the next fruit (or the end of cutting).
    void cutFruit(int n);
    // Traces the view's current knife guide with the held knife's tip; true when it completed.
    bool traceWithKnife();
    // Waits for plate fruit n to be pickable, drags it onto the cake, lifts; waits for the count.
    void decorate(int n);
    // Dialogue 3 closed, the cake dragged to the mouth; waits for the finale layout.
    void feed();
    // The game's stages in the order of play, each named by its first step.
    enum class Stage {
        Ingredients,  // pourIngredient(1..5)
        Stirring,     // stirAll()
        Bowl,         // pourBatter()
        Oven,         // openDoor(), trayIn(), closeDoor()
        Baking,       // bake(), openDoor()
        TrayOut,      // trayOut(), closeDoor()
        Piping,       // pipeCream()
        Cutting,      // cutFruit(1..5)
        Decorating,   // decorate(5..1)
        Feeding       // feed()
    };
    // From the feeding scene's opening: openGame(), then every stage before `stage` (not
    // including it).
    void playUpTo(Stage stage);
    // From the shopping game's Next to the finale (with screenshots): playUpTo(Stage::Feeding),
    // feed().
    void playToFinale();

    // Traces the guide with `event` by its own touches (press, a move through each checkpoint,
    // release). Throws when none comes within 3 s.
    void traceGuide(const std::string& event);

    double builtAt = 0.0;

  private:
    void doorStep(const std::string& event, int taken);
};

}  // namespace drive
