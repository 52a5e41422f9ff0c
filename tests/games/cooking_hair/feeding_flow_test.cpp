// The feeding game as a whole, by touch from the shopping game's Next: the opening, the chain of
// steps to the finale, the Next button back to the map.
#include "engine/ui/picture_item.h"
#include "shell/app/button_layer.h"
#include "shell/app/map_view.h"
#include "tests/games/cooking_hair/feeding_session.h"

namespace {

class FeedingFlowTest : public FeedingSession {};

TEST_F(FeedingFlowTest, PlaysFromTheShoppingNextToTheFinaleAndBackToTheMap) {
    enter();
    playToFinale();
    QXGAMEWeiShiView* v = view();
    EXPECT_EQ(v->fruitsLeft, 0);
    EXPECT_EQ(v->fruitIndex, 6);
    EXPECT_EQ(v->stirCount, 255);
    EXPECT_EQ(v->doorEventsTaken, 4);
    tap(ButtonLayer::getInstance()->getNextButton());
    waitForScreen<MapView>(SCENE_MAP, "the map", 5.0);
}

}  // namespace
