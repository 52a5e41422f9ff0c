/*
 * Plays the feeding scene through touches: a step polls the view with waitFor until the game
 * allows it, drags a node to its target and reads the view again to see that the game took it,
 * calling fail if not. The drags of picked nodes are checked before release(), while the finger is
 * still down. Apart from builtAt the driver stores no progress; the view's flags and counters,
 * such as doorEventsTaken and fruitsLeft, say where the game stands. The steps therefore depend on
 * the order in which playUpTo calls them.
 */
#include "tools/driver/feeding_driver.h"

#include <algorithm>

#include "shell/core/scene_registry.h"
#include "toolkit/hua_dong.h"
#include "tools/driver/shopping_driver.h"

namespace drive {

namespace {

// Asks for full opacity, not just visibility, so a node that is still fading in does not count as
// ready. A null node gives false, which lets callers pass a lookup that may find nothing.
bool shownAt255(const eng::Node* n) {
    return n && n->isVisible() && n->getOpacity() == 255;
}

}  // namespace

HuaDong* FeedingDriver::guide() {
    QXGAMEWeiShiView* v = view();
    return v ? dynamic_cast<HuaDong*>(v->getChildByName(QXGAMEWeiShiView::kGuideName)) : nullptr;
}

// Gives an empty list when there is no guide or it has no checkpoint node, so callers test for
// empty before using front() or back(). The points are plain copies and stay usable if the guide
// goes away during the trace.
std::vector<eng::Vec2> FeedingDriver::checkpoints(const HuaDong* g) {
    std::vector<eng::Vec2> points;
    eng::Node* bg = g ? g->getCheckpoints() : nullptr;
    if (!bg) return points;
    std::vector<eng::Node*> marks = bg->getChildren();
    // Sorts a local copy of the child list, leaving the node's own order alone. The tag decides
    // the path, because the finger has to pass the marks in sequence.
    std::sort(marks.begin(), marks.end(),
              [](eng::Node* a, eng::Node* b) { return a->getTag() < b->getTag(); });
    for (eng::Node* m : marks) points.push_back(bg->toWorld(m->getPosition()));
    return points;
}

// Looks exactly two levels down, root to group to text, and returns the first node that matches
// both the name and the tag.
eng::Node* FeedingDriver::dialogText(int n) {
    eng::Node* root = ui("dhk_root");
    if (!root) return nullptr;
    for (eng::Node* group : root->getChildren())
        for (eng::Node* text : group->getChildren())
            if (text->getName() == "text" && text->getTag() == n) return text;
    return nullptr;
}

void FeedingDriver::openFromMap() {
    ShoppingDriver(*this).playToNext();
    if (!waitFor([] { return view() != nullptr; }, 2.0))
        fail("the shopping game's Next built no feeding scene");
    // Read between the two waits: the first ends once the view exists, while the second also waits
    // for the screen to settle and would make the time too late.
    builtAt = now();
    waitForScreen<QXGAMEWeiShiView>(SCENE_WEISHI, "the feeding scene", 5.0);
    shot("feeding");
}

void FeedingDriver::openGame() {
    if (!waitFor([] { return view() && view()->isStarted && shownAt255(dialogText(2)); }, 10.0))
        fail("dialogue 2 did not type out");
    shot("feeding_dialogue");
    tap(kEmptySpot);
    if (!waitFor([] { return ingredient(1) && ingredient(1)->isVisible(); }, 1.5))
        fail("the egg did not come");
    say("feeding: dialogue 2 closed");
}

void FeedingDriver::pourIngredient(int n) {
    const std::string what = "ingredient " + std::to_string(n);
    if (!waitFor([n] { return ingredient(n) && ingredient(n)->isVisible(); }, 4.0))
        fail(what + " did not come");
    seconds(0.9);  // its fly-in
    if (!pick(ingredient(n))) fail(what + " was not picked");
    tipTo(ui("jiaoban/dao_area"));
    // The dragged copy still being visible means that the pour did not take. A copy that no longer
    // exists passes as well.
    if (copy() && copy()->isVisible()) fail(what + " did not pour");
    release();
    seconds(2.5);
    say("feeding: " + what + " poured");
}

void FeedingDriver::stir(int moves) {
    if (!waitFor([] { return view() && view()->isStirReady; }, 4.0)) fail("the stick did not get ready");
    eng::Node* stick = ui("jiaoban/wan/qx_jiaobanbang");
    const eng::Vec2 at = centreOf(stick);
    press(at);
    // Swings around the start point so that each call really moves the finger: 3 moves go to x -
    // 3, x + 3, x - 3. Nothing here checks that the stirring was enough; pourBatter notices it
    // when isBowlReady does not come.
    for (int i = 0; i < moves; ++i) moveTo({at.x + (i % 2 ? 3.f : -3.f), at.y});
    release();
    say("feeding: stirred " + std::to_string(moves) + " moves");
}

void FeedingDriver::pourBatter() {
    if (!waitFor([] { return view() && view()->isBowlReady; }, 2.0)) fail("the tray did not come");
    if (!pick(ui("jiaoban/wan"))) fail("the bowl was not picked");
    tipTo(ui("dao/kaopan/panzi"));
    if (copy() && copy()->isVisible()) fail("the batter did not pour");
    release();
    say("feeding: batter on the tray");
}

void FeedingDriver::traceGuide(const std::string& event) {
    // Compares the event as well as the guide's presence, so a guide left from an earlier step is
    // not traced by mistake.
    if (!waitFor([&event] { return guide() && guide()->getShuoMing() == event; }, 3.0))
        fail("no slide guide \"" + event + "\"");
    seconds(0.4);  // the guide takes touches 0.25 s after it was made
    const std::vector<eng::Vec2> points = checkpoints(guide());
    if (points.empty()) fail("the slide guide \"" + event + "\" has no checkpoints");
    // Starts 2 units left of the first checkpoint, so that the first moveTo is a real move onto
    // it.
    press(points.front() + eng::Vec2{-2.f, 0.f});
    for (const eng::Vec2& p : points) moveTo(p);
    release();
}

// `taken` is the count expected after this event, not the one before it. Opening the door for the
// first time passes 1.
void FeedingDriver::doorStep(const std::string& event, int taken) {
    traceGuide(event);
    if (!waitFor([taken] { return view() && view()->doorEventsTaken == taken; }, 0.5))
        fail("the door did not take \"" + event + "\"");
    seconds(1.1);  // the follow-up, 1 s after the event
    say("feeding: door " + event);
}

// The count of events taken is also the index of the next one, and an even count means a closed
// door. With 2 taken this traces kDoorEvents[2] and expects 3 afterwards.
void FeedingDriver::openDoor() {
    const int taken = view() ? view()->doorEventsTaken : 0;
    if (taken != 0 && taken != 2) fail("the door is not closed");
    doorStep(QXGAMEWeiShiView::kDoorEvents[taken], taken + 1);
}

// The odd half of the same sequence: with 1 taken it traces kDoorEvents[1] and expects 2. Without
// a view the count reads 0 and the step fails at once.
void FeedingDriver::closeDoor() {
    const int taken = view() ? view()->doorEventsTaken : 0;
    if (taken != 1 && taken != 3) fail("the door is not open");
    doorStep(QXGAMEWeiShiView::kDoorEvents[taken], taken + 1);
}

void FeedingDriver::trayIn() {
    if (!waitFor([] { return view() && view()->isTrayInReady; }, 2.0))
        fail("the oven is not open for the tray");
    if (!pick(ui("dao/kaopan"))) fail("the raw tray was not picked");
    // The finger itself goes to the oven's place, with no tip factors as in tipTo. The view clears
    // isTrayInReady when it accepts the tray, which is what the next check reads.
    moveTo(worldOf(ui("kao/kaoxiang/kaopan")));
    if (view()->isTrayInReady) fail("the tray did not go into the oven");
    release();
    say("feeding: tray in the oven");
}

void FeedingDriver::bake() {
    if (!waitFor([] { return view() && view()->isSwitchReady; }, 2.0)) fail("the switch is not ready");
    tap(ui("kao/kaoxiang/landeng"));
    // The first tap starts the baking and this flag marks its end; only then does a tap on the
    // second light count.
    if (!waitFor([] { return view()->isLightReady; }, 4.5)) fail("the baking did not end");
    shot("feeding_baked");
    tap(ui("kao/kaoxiang/hongdeng"));
    if (view()->isLightReady) fail("the red light did not go off");
    say("feeding: baked");
}

void FeedingDriver::trayOut() {
    if (!waitFor([] { return view() && view()->isTrayOutReady; }, 2.0)) fail("the baked tray is not ready");
    if (!pick(ui("kao/kaoxiang/kaopan"))) fail("the baked tray was not picked");
    moveTo(worldOf(ui("dao/kaopan")));
    if (view()->isTrayOutReady) fail("the baked tray did not come out");
    release();
    say("feeding: tray out of the oven");
}

void FeedingDriver::pipeCream() {
    eng::Node* bag = ui("dangao/kaopan_da/biaohua");
    // The horizontal scale must be above 0 too, since a visible bag may still be shrunk to
    // nothing.
    if (!waitFor([bag] { return bag && bag->isVisible() && bag->getScaleX() > 0.f; }, 3.0))
        fail("the piping bag did not come");
    seconds(0.9);  // its fly-in
    if (!pick(bag)) fail("the piping bag was not picked");
    tipTo(ui("dangao/kaopan_da/kaohao"), 0.f, QXGAMEWeiShiView::kBagTipY);
    if (copy() && copy()->isVisible()) fail("the cream was not piped");
    release();
    say("feeding: cream piped");
}

// Needs the knife already picked and leaves the finger down, so cutFruit can make both cuts in one
// drag. Success is fruitCuts rising by exactly one; with no guide to follow it returns false
// without moving.
bool FeedingDriver::traceWithKnife() {
    const std::vector<eng::Vec2> points = checkpoints(guide());
    if (points.empty()) return false;
    const int before = view()->fruitCuts;
    for (const eng::Vec2& p : points) tipTo(p, 0.f, QXGAMEWeiShiView::kKnifeTipY);
    // The first move after the last checkpoint completes the guide.
    tipTo(points.back() + eng::Vec2{1.f, 0.f}, 0.f, QXGAMEWeiShiView::kKnifeTipY);
    return view()->fruitCuts == before + 1;
}

void FeedingDriver::cutFruit(int n) {
    const std::string what = "fruit " + std::to_string(n);
    if (!waitFor([n] { return view() && view()->isKnifeReady && view()->fruitIndex == n; }, 6.0))
        fail(what + ": the knife did not get ready");
    if (n == 1) shot("feeding_cutting");
    if (!pick(ui("qieshuiguo/qx_dao"))) fail(what + ": the knife was not picked");
    if (!traceWithKnife()) fail(what + ": the first cut did not take");
    // guide() looks the guide up by name, so the finished one has to be gone or the second trace
    // would follow it again.
    seconds(0.6);  // the first guide fades out and goes
    if (!traceWithKnife()) fail(what + ": the second cut did not take");
    release();
    if (!waitFor([] { return view()->isFruitToPlate; }, 1.5)) fail(what + " cannot go to the plate");
    if (!pick(fruit(n))) fail(what + " was not picked");
    tipTo(ui("qieshuiguo/panzi"));
    if (view()->isFruitToPlate) fail(what + " did not land on the plate");
    release();
    say("feeding: " + what + " cut");
}

void FeedingDriver::decorate(int n) {
    const std::string what = "plate fruit " + std::to_string(n);
    if (!waitFor(
            [n] {
                // fruitsLeft must equal the tag, so the fruits can only be placed from the highest
                // tag down. Fruit 5 needs a count of 5 and leaves 4.
                return view() && view()->isDecorating && view()->fruitsLeft == n && shownAt255(plateFruit(n));
            },
            6.0))
        fail(what + " is not ready");
    if (n == 5) shot("feeding_decorating");
    if (!pick(plateFruit(n))) fail(what + " was not picked");
    tipTo(ui("dangao/kaopan_da"));
    if (copy() && copy()->isVisible()) fail(what + " did not go onto the cake");
    release();
    // The copy disappears on landing but the counter drops later, so it gets its own wait. The
    // next decorate() depends on the new value.
    if (!waitFor([n] { return view()->fruitsLeft == n - 1; }, 2.0)) fail(what + " did not settle");
    say("feeding: " + what + " on the cake");
}

void FeedingDriver::feed() {
    if (!waitFor([] { return shownAt255(dialogText(3)); }, 10.0)) fail("dialogue 3 did not type out");
    shot("feeding_dialogue3");
    tap(kEmptySpot);
    if (!waitFor([] { return view()->isFeedReady; }, 1.5)) fail("the cake cannot be fed");
    if (!pick(ui("dangao/kaopan_da"))) fail("the cake was not picked");
    tipTo(ui("ma/zui"));
    if (view()->isFeedReady) fail("the horse did not eat");
    release();
    if (!waitFor([] { return view()->getChildByName("qiaolin_view") != nullptr; }, 3.0)) fail("no finale");
    say("finale: feeding");
}

// Each return stands just before the first step of its stage. Stage::Baking, for example, stops
// with the raw tray inside and the door closed, two door events taken. Stage::Feeding matches no
// return and runs through to the last decorated fruit.
void FeedingDriver::playUpTo(Stage stage) {
    openGame();
    if (stage == Stage::Ingredients) return;
    for (int n = 1; n <= 5; ++n) pourIngredient(n);
    shot("feeding_poured");
    if (stage == Stage::Stirring) return;
    stirAll();
    if (stage == Stage::Bowl) return;
    pourBatter();
    if (stage == Stage::Oven) return;
    openDoor();
    trayIn();
    closeDoor();
    if (stage == Stage::Baking) return;
    bake();
    openDoor();
    if (stage == Stage::TrayOut) return;
    trayOut();
    closeDoor();
    if (stage == Stage::Piping) return;
    pipeCream();
    if (stage == Stage::Cutting) return;
    for (int n = 1; n <= QXGAMEWeiShiView::kFruitCount; ++n) cutFruit(n);
    if (stage == Stage::Decorating) return;
    for (int n = QXGAMEWeiShiView::kFruitCount; n >= 1; --n) decorate(n);
}

void FeedingDriver::playToFinale() {
    playUpTo(Stage::Feeding);
    feed();
    seconds(1.0);
    shot("feeding_finale");
}

}  // namespace drive
