// The perm iron's hints, the perm hood and the curl removal by touch: every perm spot carries
// its own hint until it is pressed, the hood sticks only under the finger itself, its bar grows
// 1 % every 0.1 s to the permed pictures, and the curlers come off only during the removal, the
// highest number first.
#include <cmath>

#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/loading_bar.h"
#include "tests/games/cooking_hair/hair_session.h"

namespace {

using HairStagesTest = HairSession;

// The hint sparkles ("particle/particle_q.plist") standing on the effect layer over `node`.
int hintsOver(const eng::Node* node) {
    const eng::Vec2 at = drive::Driver::worldOf(node);
    int hints = 0;
    for (eng::Node* c : EffectLayer::getInstance()->getChildren())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(c))
            hints += p->getFile() == "particle/particle_q.plist" &&
                     std::abs(c->getPositionX() - at.x) < 1.f && std::abs(c->getPositionY() - at.y) < 1.f;
    return hints;
}

TEST_F(HairStagesTest, EveryPermSpotCarriesItsOwnHintUntilItIsPressed) {
    enter();
    playUntil(10);
    ASSERT_TRUE(pick("tangfa"));
    const std::vector<eng::Node*> spots = ui("sy/tangfa_node")->getChildren();
    ASSERT_EQ(spots.size(), 3u);
    for (eng::Node* spot : spots) EXPECT_EQ(hintsOver(spot), 1) << "each perm spot shows a hint";
    tipOn("tangfa", spots[0]);
    EXPECT_EQ(hintsOver(spots[0]), 0) << "the pressed spot's hint goes";
    EXPECT_EQ(hintsOver(spots[1]), 1);
    EXPECT_EQ(hintsOver(spots[2]), 1);
    release();
}

TEST_F(HairStagesTest, TheHoodSticksUnderTheFingerAndItsBarPermsTheHairInTenSeconds) {
    enter();
    playUntil(11);
    ASSERT_TRUE(pick("toukui"));
    eng::Node* hood = ui("sy/qx_toukui");
    ASSERT_TRUE(hood->isVisible());
    seconds(0.2);
    ASSERT_GT(hood->getOpacity(), 0) << "the ghost blinks";
    // The copy's corner over the ghost with the finger beside it: nothing.
    const eng::Vec2 at = worldOf(hood);
    moveTo({at.x + hood->getContentSize().width, at.y});
    EXPECT_NE(hood->getOpacity(), 255);
    EXPECT_TRUE(copy()->isVisible());
    tipOn("toukui", hood);
    EXPECT_EQ(hood->getOpacity(), 255);
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_TRUE(bar()->isBusy);
    const double stuck = now();
    release();
    auto* percent = dynamic_cast<eng::LoadingBar*>(ui("jdt/loading"));
    EXPECT_TRUE(ui("jdt")->isVisible());
    seconds(0.5);
    EXPECT_TRUE(loopPlaying(QXGAMETouFaToolView::kHoodLoop));
    EXPECT_EQ(hood->getChildren().size(), 2u) << "two steam particles";
    seconds(1.05);
    EXPECT_NEAR(percent->getPercent(), 10.f, 1.f) << "1 % every 0.1 s";
    ASSERT_TRUE(waitFor([percent] { return percent->getPercent() >= 100.f; }, 9.5));
    EXPECT_NEAR(now() - stuck, 10.5, 0.1);
    EXPECT_FALSE(loopPlaying(QXGAMETouFaToolView::kHoodLoop));
    auto* mane = dynamic_cast<eng::Sprite*>(ui("ren/qx_toufa"));
    EXPECT_NE(mane->getTexture()->filePath().find(QXGAMEZhiZuoTouFaView::hairPicture(0, "tang")),
              std::string::npos);
    EXPECT_FALSE(view()->isUncurling);
    ASSERT_TRUE(waitFor([] { return view()->isUncurling; }, 3.0));
    EXPECT_FALSE(ui("jdt")->isVisible());
    EXPECT_EQ(hood->getOpacity(), 0) << "the hood flew off";
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_TRUE(bar()->isBusy);
}

TEST_F(HairStagesTest, CurlersComeOffOnlyDuringTheRemovalTheHighestNumberFirst) {
    enter();
    playUntil(11);
    // A curler tapped before the removal stays in.
    tap(worldOf(curler(1)));
    EXPECT_EQ(curler(1)->getOpacity(), 255);

    ASSERT_TRUE(pick("toukui"));
    tipOn("toukui", ui("sy/qx_toukui"));
    release();
    ASSERT_TRUE(waitFor([] { return view()->isUncurling; }, 13.0));
    curler(2)->setPosition(curler(1)->getPosition());  // overlapping curlers
    tap(worldOf(curler(1)));
    EXPECT_LT(curler(2)->getOpacity(), 255) << "the higher number comes off first";
    EXPECT_EQ(curlers()->getChildByName("toufa2")->getOpacity(), 0);
    EXPECT_EQ(curler(1)->getOpacity(), 255);
    tap(worldOf(curler(1)));
    EXPECT_LT(curler(1)->getOpacity(), 255);
    EXPECT_TRUE(view()->isUncurling) << "curler 3 is still in";
    tap(worldOf(curler(3)));
    EXPECT_FALSE(view()->isUncurling);
    seconds(0.5);
    EXPECT_EQ(ui("ren/qx_toufa")->getOpacity(), 255);
    EXPECT_EQ(curlers()->getOpacity(), 0);
    seconds(0.1);
    EXPECT_EQ(bar()->step, 12);
    EXPECT_TRUE(bar()->isVisible());
}

}  // namespace
