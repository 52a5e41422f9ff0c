// The spa's face-mask pop-up: the honey bottle slides in and is reachable only after 1.2 s, the
// honey and then the oil are each poured once into the bowl (2 s of pouring without picks), the
// grinder flies in only after both, and the pop-up closes once, 3 s after the grinder reached the
// bowl, without a closing sound, reporting "QXGAMESpaMianMoView_over" after the spin-out. A tool
// dropped off the bowl flies back; the pop-up closing under a held grinder strands nothing.
//
//   ReportSceneView (MainLayer's view, stands for the spa scene)
//    └─ QXGAMESpaMianMoView
//        ├─ "grayLayer"
//        └─ UI node └─ "root": bowl, "fengmi_ping", "jingyou_ping", "damo", "anim_node",
//                               "fengmi", "fengyou", "mianmoni"
#include <string>

#include "engine/ui/menu.h"
#include "games/care/qxgame_spa_mian_mo_view.h"
#include "popup_session.h"
#include "shell/app/button_layer.h"

namespace {

constexpr const char* kOver = "QXGAMESpaMianMoView_over";
constexpr const char* kSpinSound = "Brackenmere/haibaoxuanzhuan.mp3";
constexpr const char* kDrip = "Brackenmere/diyaoshui.mp3";
constexpr const char* kGrind = "Brackenmere/damoji.mp3";

class FaceMaskPopupTest : public PopupSession {
protected:
    QXGAMESpaMianMoView* openReady() {
        QXGAMESpaMianMoView* mask = open<QXGAMESpaMianMoView>();
        seconds(1.2);
        EXPECT_TRUE(mask->getReady());
        return mask;
    }
    static eng::Node* n(QXGAMESpaMianMoView* mask, const char* name) { return mask->findRoot(name); }
    static eng::Vec2 bowl(QXGAMESpaMianMoView* mask) { return worldOf(n(mask, "anim_node")); }
    // Picks the tool and brings the copy's tip onto the bowl; the finger stays down.
    void dragToBowl(QXGAMESpaMianMoView* mask, const char* tool) {
        grab(n(mask, tool));
        ASSERT_NE(dragged(), nullptr) << tool << " was not picked";
        tipTo(bowl(mask), -0.3f, 0.3f);
    }
    // Pours the honey and the oil and waits until the grinder has flown in.
    void pourBoth(QXGAMESpaMianMoView* mask) {
        dragToBowl(mask, "fengmi_ping");
        release();
        seconds(3.05);
        dragToBowl(mask, "jingyou_ping");
        release();
        seconds(2.55 + 0.85);
        ASSERT_TRUE(n(mask, "damo")->isVisible());
    }
};

TEST_F(FaceMaskPopupTest, OpensWithTheHoneyBottleSlidingInAndSwallowsTouchesForOnePointTwoSeconds) {
    QXGAMESpaMianMoView* mask = open<QXGAMESpaMianMoView>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getParent(), sceneView());
    EXPECT_NE(mask->getChildByName("grayLayer"), nullptr);
    for (const char* name : {"fengmi_ping", "jingyou_ping", "mianmoni", "fengmi", "fengyou", "damo"})
        EXPECT_FALSE(n(mask, name)->isVisible()) << name;
    const eng::Vec2 honeyHome = n(mask, "fengmi_ping")->getPosition();
    const eng::Vec2 oilHome = n(mask, "jingyou_ping")->getPosition();
    const unsigned spinId = mask->getOpenSoundId();
    ASSERT_NE(spinId, 0u);

    seconds(0.6);
    EXPECT_TRUE(stopped(spinId));
    EXPECT_TRUE(n(mask, "fengmi_ping")->isVisible());
    EXPECT_LT(n(mask, "fengmi_ping")->getPosition().x, honeyHome.x);
    EXPECT_EQ(n(mask, "jingyou_ping")->getOpacity(), 0);
    EXPECT_NEAR(n(mask, "jingyou_ping")->getPosition().x, oilHome.x + 1024.f, 1e-3f) << "the oil waits off screen";

    // The honey bottle is back in its place at 1.1 s, but picks wait until 1.2 s.
    seconds(0.5);
    EXPECT_EQ(n(mask, "fengmi_ping")->getPosition(), honeyHome);
    EXPECT_EQ(n(mask, "fengmi_ping")->getOpacity(), 255);
    EXPECT_FALSE(mask->getReady());
    press(worldOf(n(mask, "fengmi_ping")));
    EXPECT_EQ(dragged(), nullptr);
    release();
    EXPECT_EQ(effectCount("click_heads"), 0);

    seconds(0.1);
    EXPECT_TRUE(mask->getReady());
    EXPECT_EQ(effectCount("click_heads"), 1);
    // The oil bottle, invisible off screen, cannot be picked.
    press(worldOf(n(mask, "jingyou_ping")));
    EXPECT_EQ(dragged(), nullptr);
    release();
    EXPECT_EQ(log.touches, 0) << "the pop-up takes every touch";
}

TEST_F(FaceMaskPopupTest, HoneyThenOilThenGrinderEachOnceThenClosesThreeSecondsAfterTheGrind) {
    QXGAMESpaMianMoView* mask = openReady();
    eng::Node* honey = n(mask, "fengmi_ping");
    eng::Node* oil = n(mask, "jingyou_ping");
    eng::Node* grinder = n(mask, "damo");
    eng::Node* anim = n(mask, "anim_node");

    // Honey: the picture is dragged, the bottle stays in its place.
    grab(honey);
    ASSERT_NE(dragged(), nullptr);
    EXPECT_TRUE(honey->isVisible());
    EXPECT_EQ(effectCount("click_heads"), 0);
    EXPECT_EQ(effectCount("particle_guide"), 1);
    // A tip exactly 90 from the bowl's point is not in the bowl (diameter 180, strict).
    tipTo(bowl(mask) + eng::Vec2(90.f, 0.f), -0.3f, 0.3f);
    EXPECT_TRUE(dragged()->isVisible());
    EXPECT_TRUE(anim->getChildren().empty());
    tipTo(bowl(mask), -0.3f, 0.3f);
    const double honeyHit = now();
    EXPECT_FALSE(dragged()->isVisible());
    EXPECT_FALSE(mask->getReady());
    EXPECT_EQ(anim->getChildren().size(), 1u) << "the pouring plays on the bowl";
    EXPECT_EQ(effectCount("particle_guide"), 0);
    release();
    seconds(1.9);
    const std::vector<double> drips = playTimes(kDrip);
    ASSERT_EQ(drips.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(drips[i] - honeyHit, 0.25 + 0.5 * i, kFrameSlack);
    // During the pour no pick: the bottle is not taken again.
    press(worldOf(honey));
    EXPECT_EQ(dragged(), nullptr);
    release();
    seconds(0.1);
    EXPECT_TRUE(mask->getHoneyDone());
    EXPECT_TRUE(mask->getReady());
    EXPECT_TRUE(n(mask, "fengmi")->isVisible());
    EXPECT_TRUE(anim->getChildren().empty());
    seconds(0.5);
    EXPECT_FALSE(mask->getReady()) << "no picks while the oil bottle slides in";
    EXPECT_FALSE(grinder->isVisible()) << "the grinder waits for both";
    EXPECT_EQ(honey->getOpacity(), 0);
    seconds(0.5);
    EXPECT_TRUE(mask->getReady());
    EXPECT_EQ(oil->getOpacity(), 255);
    EXPECT_EQ(effectCount("click_heads"), 1);
    // The poured honey bottle is not picked again.
    press(worldOf(honey));
    EXPECT_EQ(dragged(), nullptr);
    release();

    // Oil: the bottle hides while dragged and stays invisible after its pour.
    dragToBowl(mask, "jingyou_ping");
    EXPECT_EQ(effectCount("click_heads"), 0);
    EXPECT_FALSE(dragged()->isVisible());
    release();
    seconds(0.4);
    EXPECT_EQ(dragged(), nullptr);
    EXPECT_TRUE(oil->isVisible());
    EXPECT_EQ(oil->getOpacity(), 0);
    seconds(1.6);
    EXPECT_TRUE(mask->getOilDone());
    EXPECT_TRUE(n(mask, "fengyou")->isVisible());
    EXPECT_FALSE(grinder->isVisible());
    const eng::Vec2 grinderHome = grinder->getPosition();
    seconds(0.5);
    EXPECT_TRUE(grinder->isVisible()) << "0.5 s after the oil's pour the grinder flies in";
    EXPECT_GT(grinder->getPosition().x, grinderHome.x + 100.f) << "from the right, its nearer side";
    seconds(0.85);

    // Grinder: the paste, then the close 3 s after the hit.
    dragToBowl(mask, "damo");
    const double grindHit = now();
    EXPECT_FLOAT_EQ(grinder->getScaleX(), 0.f);
    ASSERT_EQ(playTimes(kGrind).size(), 1u);
    unsigned grindId = 0;
    for (const eng::AudioCall& c : audio().calls())
        if (c.kind == eng::AudioCall::Kind::PlayEffect && c.file == kGrind) grindId = c.id;
    release();
    seconds(2.05);
    EXPECT_TRUE(stopped(grindId));
    EXPECT_TRUE(n(mask, "mianmoni")->isVisible());
    EXPECT_FALSE(n(mask, "fengmi")->isVisible());
    EXPECT_FALSE(n(mask, "fengyou")->isVisible());
    EXPECT_TRUE(anim->getChildren().empty());
    // The used grinder is out of reach.
    press(worldOf(grinder));
    EXPECT_EQ(dragged(), nullptr);
    release();
    seconds(2.0);

    ASSERT_EQ(log.count(kOver), 1);
    EXPECT_EQ(log.reports.size(), 1u);
    EXPECT_NEAR(log.reports[0].time - grindHit, 3.0 + 0.5, 2 * kFrameSlack);
    EXPECT_EQ(playTimes(kSpinSound).size(), 1u) << "no closing sound";
    EXPECT_TRUE(sceneView()->getChildren().empty());
    EXPECT_EQ(log.touches, 0);
    for (const char* what : {"missing picture", "missing layout", "missing particle", "bad layout"})
        EXPECT_FALSE(host().logged(what)) << what;
}

TEST_F(FaceMaskPopupTest, BottleDroppedOffTheBowlFliesBackAndCanBePickedAgain) {
    QXGAMESpaMianMoView* mask = openReady();
    eng::Node* honey = n(mask, "fengmi_ping");
    const eng::Vec2 home = honey->getPosition();
    grab(honey);
    tipTo(bowl(mask) + eng::Vec2(0.f, 120.f), -0.3f, 0.3f);
    release();
    seconds(0.35);
    EXPECT_EQ(dragged(), nullptr);
    EXPECT_EQ(honey->getPosition(), home);
    EXPECT_FALSE(mask->getHoneyDone());
    EXPECT_EQ(effectCount("particle_guide"), 1) << "the sparkle waits for a tool in the bowl";
    EXPECT_TRUE(playTimes(kDrip).empty());

    dragToBowl(mask, "fengmi_ping");
    EXPECT_FALSE(dragged()->isVisible());
    release();
    seconds(2.05);
    EXPECT_TRUE(mask->getHoneyDone());
}

// A close that comes on a timer while the finger may still hold the grinder's drag.
struct HeldCase {
    const char* name;
    double releaseAfterHit;  // the finger lifts this long after the grinder reached the bowl
};

class FaceMaskHeldTest : public FaceMaskPopupTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(FaceMaskHeldTest, ClosingUnderAHeldGrinderStrandsNothing) {
    QXGAMESpaMianMoView* mask = openReady();
    pourBoth(mask);
    dragToBowl(mask, "damo");
    // The pop-up goes 3.5 s after the hit (3 s, then its 0.5 s spin-out).
    expectTimedCloseStrandsNothing(bowl(mask) - DropView::tipOffset(copy(), -0.3f, 0.3f), GetParam().releaseAfterHit, 3.5, kOver);
    EXPECT_EQ(log.touches, 1) << "the pop-up took every earlier touch";
}

INSTANTIATE_TEST_SUITE_P(F010, FaceMaskHeldTest,
                         ::testing::Values(HeldCase{"HeldPastTheRemoval", 4.0}, HeldCase{"LiftedDuringTheSpinOut", 3.3}),
                         [](const ::testing::TestParamInfo<HeldCase>& info) { return info.param.name; });

}  // namespace
