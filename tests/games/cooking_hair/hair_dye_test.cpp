// The dye spray by touch: real pixels of the permed hair turned into the dyed picture's, seven
// spots ending the step however little was painted, the finale 4 s later, and a visit after
// leaving mid-dye that starts on clean hair again.
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/picture_item.h"
#include "shell/app/button_layer.h"
#include "tests/games/cooking_hair/hair_session.h"
#include "toolkit/draw_manager.h"

namespace {

using HairDyeTest = HairSession;

eng::Sprite* mane() {
    return dynamic_cast<eng::Sprite*>(HairSession::ui("ren/qx_toufa"));
}

// The mane's shown pixel at (x, y) of its picture, y from the bottom.
eng::Color4B shown(int x, int y) {
    eng::Texture* tex = mane()->getTexture();
    return tex->pixel(x, tex->height() - y);
}

eng::Color4B filePixel(const std::string& file, int x, int y) {
    eng::RefPtr<eng::Image> image(eng::Image::create());
    if (!image->initWithImageFile(file)) return {};
    return image->pixel(x, image->height() - y);
}

bool same(eng::Color4B a, eng::Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Three moves of the dye spray's tip inside the mane's pixel (px, py) (from its bottom-left
// corner): enough for the painter to show its working copy.
void dyeAt(drive::HairDriver& d, float px, float py) {
    eng::Sprite* hair = mane();
    const eng::Vec2 corner = hair->getParent()->toWorld(
        hair->getPosition() - eng::Vec2{hair->getContentSize().width * hair->getAnchorPoint().x,
                                        hair->getContentSize().height * hair->getAnchorPoint().y});
    for (float dx : {0.1f, 0.5f, 0.9f}) d.tipOn("ranfa", eng::Vec2{corner.x + px + dx, corner.y + py + 0.5f});
}

TEST_F(HairDyeTest, TheSprayTurnsRealPixelsOfThePermedHairIntoTheDyedPicture) {
    enter();
    playUntil(12);
    const std::string permed = QXGAMEZhiZuoTouFaView::hairPicture(0, "tang");
    const std::string dyed = QXGAMEZhiZuoTouFaView::hairPicture(0, "ran");
    ASSERT_NE(mane()->getTexture()->filePath().find(permed), std::string::npos);
    ASSERT_TRUE(same(shown(40, 60), filePixel(permed, 40, 60)));
    ASSERT_FALSE(same(filePixel(permed, 40, 60), filePixel(dyed, 40, 60)));

    ASSERT_TRUE(pick("ranfa"));
    EXPECT_TRUE(loopPlaying(QXGAMETouFaToolView::kSprayLoop));
    EXPECT_TRUE(ui("jdt")->isVisible());
    EXPECT_TRUE(ui("sy/ranfa_node")->isVisible());
    dyeAt(*this, 40, 60);
    EXPECT_TRUE(same(shown(40, 60), filePixel(dyed, 40, 60))) << "dyed at the tip's centre";
    EXPECT_TRUE(same(shown(40, 120), filePixel(permed, 40, 120))) << "permed outside the disc of 25";
    EXPECT_EQ(bar()->dyeCount, 0);
    release();
    EXPECT_FALSE(loopPlaying(QXGAMETouFaToolView::kSprayLoop));
}

TEST_F(HairDyeTest, SevenSpotsEndTheStepAndTheFinaleFollowsFourSecondsLater) {
    enter();
    playUntil(12);
    ASSERT_TRUE(pick("ranfa"));
    auto* bar = dynamic_cast<eng::LoadingBar*>(ui("jdt/loading"));
    std::vector<eng::Node*> spots = ui("sy/ranfa_node")->getChildren();
    ASSERT_EQ(spots.size(), 7u);
    for (size_t k = 0; k < 6; ++k) tipOn("ranfa", spots[k]);
    EXPECT_EQ(HairSession::bar()->dyeCount, 6);
    EXPECT_NEAR(bar->getPercent(), 600.f / 7.f, 1e-3f);
    EXPECT_FALSE(spots[0]->isVisible());
    tipOn("ranfa", spots[6]);
    const double seventh = now();
    EXPECT_TRUE(HairSession::bar()->isBusy);
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_NE(view()->getChildByName(QXGAMETouFaToolView::kDyeMist), nullptr);
    EXPECT_FALSE(loopPlaying(QXGAMETouFaToolView::kSprayLoop));
    EXPECT_TRUE(loopPlaying(QXGAMETouFaToolView::kDyeEndLoop));
    release();
    EXPECT_FALSE(HairSession::bar()->isVisible()) << "busy for good";
    ASSERT_TRUE(waitFor([] { return finale() != nullptr; }, 4.5));
    EXPECT_NEAR(now() - seventh, 4.0, 0.05);
    EXPECT_NE(mane()->getTexture()->filePath().find(QXGAMEZhiZuoTouFaView::hairPicture(0, "ran")),
              std::string::npos);
    EXPECT_EQ(playedSince("zhizuowancheng.mp3", seventh), 1) << "the level-clear burst";
}

// Leaving by Next in the middle of the dye and playing the game again with the same style: the
// strokes of the first visit are gone.
TEST_F(HairDyeTest, AVisitAfterLeavingMidDyeStartsOnCleanHair) {
    enter();
    playUntil(12);
    const std::string permed = QXGAMEZhiZuoTouFaView::hairPicture(0, "tang");
    ASSERT_TRUE(pick("ranfa"));
    dyeAt(*this, 40, 60);
    ASSERT_FALSE(same(shown(40, 60), filePixel(permed, 40, 60)));
    release();
    seconds(0.5);
    tap(ButtonLayer::getInstance()->getNextButton());
    waitForScreen<MapView>(SCENE_MAP, "the map");
    eng::Image* work = DrawManager::getInstance()->getInitImageIcon(permed);
    EXPECT_TRUE(same(work->pixel(40, work->height() - 60), filePixel(permed, 40, 60)))
        << "the working copy is reloaded when the scene is left";

    seconds(1.0);
    openFromMap();
    waitForScreen<QXGAMEZhiZuoTouFaView>(SCENE_TOUFA, "the hair scene again");
    playUntil(12);
    ASSERT_TRUE(pick("ranfa"));
    dyeAt(*this, 100, 180);  // elsewhere: the working copy is shown again
    EXPECT_FALSE(same(shown(100, 180), filePixel(permed, 100, 180)));
    EXPECT_TRUE(same(shown(40, 60), filePixel(permed, 40, 60))) << "no stroke of the first visit";
    release();
}

}  // namespace
