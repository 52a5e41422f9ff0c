// The hair game from the map: its build, its dialogue and the style pop-up, the whole chain of
// tools to the finale, and Next back to the map.
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/picture_item.h"
#include "engine/ui/text.h"
#include "shell/app/button_layer.h"
#include "shell/core/language_manager.h"
#include "shell/core/reward_video_manager.h"
#include "tests/games/cooking_hair/hair_session.h"

namespace {

using HairTest = HairSession;

// Gives an empty string for a node that is null, is no sprite or has no texture, so a picture
// check fails with a message instead of crashing.
std::string textureFile(eng::Node* node) {
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->filePath() : "";
}

// The length test must come first: with a shorter s the unsigned subtraction would wrap round to a
// huge position. An empty s against "ran2.png" therefore gives false.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Checks the state that the tools rely on before any of them is used. Nodes are hidden or nearly
// transparent at the build, and the tools later use that same opacity of 1 as the mark of an
// untouched target.
TEST_F(HairTest, LevelFourAsksForBannerAndSplashAndBuildsTheSceneWithItsWorkingNodesHidden) {
    bootReturning();
    reachMap();
    // The calls are counted on the map first, because earlier screens may have made some too.
    // Opening the game must add at least one banner call and exactly one splash call.
    const int banners = javaCalls("showBanner");
    const int splashes = javaCalls("showSplash");
    openFromMap();
    EXPECT_GT(javaCalls("showBanner"), banners);
    EXPECT_EQ(javaCalls("showSplash"), splashes + 1);

    for (eng::Node* c : ui("sy")->getChildren()) EXPECT_FALSE(c->isVisible()) << c->getName();
    for (eng::Node* bar : ui("sy/hufasu_jdt")->getChildren()) EXPECT_EQ(bar->getOpacity(), 0);
    for (const char* group : {"ren/hufasu_node", "ren/hufasu_2_node"})
        for (eng::Node* blob : ui(group)->getChildren()) {
            EXPECT_FALSE(blob->isVisible());
            EXPECT_EQ(blob->getOpacity(), 1);
        }
    for (const char* group :
         {"ren/jiandao_tishi1", "ren/juan_wei", "ren/juan_fa", "ren/juan_liuhai", "juanfa"})
        for (eng::Node* c : ui(group)->getChildren()) EXPECT_FALSE(c->isVisible()) << group;
    EXPECT_FALSE(ui("jdt")->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(bar()->step, 0);
    EXPECT_FALSE(bar()->isCanTouch);

    // Dialogue "4_1" 1.2 s after the build; no tool takes a touch before the style is chosen.
    EXPECT_FALSE(ui("dhk1")->isVisible());
    // The wait allows 1.5 s, but the next check narrows the delay to within 0.05 s of 1.2 s,
    // measured from builtAt.
    ASSERT_TRUE(waitFor([] { return ui("dhk1")->isVisible(); }, 1.5));
    EXPECT_NEAR(now() - builtAt, 1.2, 0.05);
    ASSERT_TRUE(waitFor([] { return ui("dhk1/text")->getOpacity() == 255; }, 8.0));
    EXPECT_EQ(dynamic_cast<eng::Text*>(ui("dhk1/text"))->getString(),
              LanguageManager::getInstance()->getInfo("4_1"));
    // Without this check a missing entry would let an empty label match an empty text and pass.
    EXPECT_FALSE(LanguageManager::getInstance()->getInfo("4_1").empty());
    tap(kEmptySpot);
    // The two waits bracket the delay: nothing at 0.45 s, the pop-up at 0.55 s. Its opening sound
    // is then at most about 0.05 s old, well inside the 0.2 s window checked below.
    seconds(0.45);
    EXPECT_EQ(popup(), nullptr) << "the pop-up waits 0.5 s after the close";
    seconds(0.1);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(playedSince(QXGAMETouFaXuanZeView::kOpenSound, now() - 0.2), 1);
    EXPECT_NE(popup()->getChildByName("grayLayer"), nullptr);
    EXPECT_FALSE(popupNode("btn_ok")->isVisible());
}

// The helpers must run in this order, since each one starts from the step that the previous tool
// reached. Style 2 is chosen once and its number is followed through the picture names: "luan2" at
// first, "tang2" after the hood and "ran2" after the dye.
TEST_F(HairTest, PlaysFromTheDialogueToTheFinaleAndNextLeadsToTheMap) {
    enter();
    closeFirstDialog();
    chooseStyle(2);
    for (int part = 0; part < 3; ++part)
        EXPECT_TRUE(
            endsWith(textureFile(ui(std::string("ren/") + QXGAMEZhiZuoTouFaView::kHairNodes[part])),
                     std::string("qx_4/qx_ma/qx_") + QXGAMEZhiZuoTouFaView::kHairStems[part] + "luan2.png"))
            << "the messy hair of style 2";
    playScissors();
    playShampoo();
    playShower();
    playDryer();
    // The page is checked between tools because the next helper picks its tool from the page now
    // showing. It is 2 before the comb, 3 before the curlers and 5 before the dye.
    EXPECT_EQ(bar()->page(), 2);
    playComb();
    playCream();
    playSmear();
    EXPECT_EQ(bar()->page(), 3);
    playCurlers();
    for (const char* group : QXGAMEZhiZuoTouFaView::kCurledGroups)
        EXPECT_TRUE(ui(std::string("ren/") + group)->getChildByTag(2)->isVisible()) << group;
    playIron();
    playHood();
    // Only the picture files are compared here. They have already changed after the hood, while
    // the hair's full opacity is checked only once the curlers are out.
    for (int part = 0; part < 3; ++part)
        EXPECT_TRUE(endsWith(textureFile(ui(std::string("ren/") + QXGAMEZhiZuoTouFaView::kHairNodes[part])),
                             "tang2.png"));
    playUncurl();
    EXPECT_EQ(ui("ren/qx_toufa")->getOpacity(), 255) << "the permed hair is back";
    EXPECT_EQ(bar()->page(), 5);
    playDye();
    for (int part = 0; part < 3; ++part)
        EXPECT_TRUE(endsWith(textureFile(ui(std::string("ren/") + QXGAMEZhiZuoTouFaView::kHairNodes[part])),
                             "ran2.png"))
            << "the finale shows the dyed pictures in full";
    // The finale is tested together with what must be gone by then: the mist node, the looping dye
    // sound and the bar. The bar also stays busy while hidden.
    ASSERT_NE(finale(), nullptr);
    EXPECT_EQ(finale()->getLocalZOrder(), -1);
    EXPECT_EQ(view()->getChildByName(QXGAMETouFaToolView::kDyeMist), nullptr);
    EXPECT_FALSE(loopPlaying(QXGAMETouFaToolView::kDyeEndLoop));
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_TRUE(bar()->isBusy);
    // The style chosen at the start must still be stored for both mane and tail, unchanged by the
    // tools in between.
    EXPECT_EQ(DataManager::getInstance()->getZhuangBanTouFaQXGAME(), 2);
    EXPECT_EQ(DataManager::getInstance()->getZhuangBanWeiBaQXGAME(), 2);

    ButtonLayer* buttons = ButtonLayer::getInstance();
    EXPECT_TRUE(buttons->getNextButton()->isVisible()) << "Next stays visible in the hair game";
    tap(buttons->getNextButton());
    waitForScreen<MapView>(SCENE_MAP, "the map");
}

}  // namespace
