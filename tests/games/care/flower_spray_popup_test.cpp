// The spa's flower-spray pop-up: three flowers grow in and are put into the mortar in any order,
// each once; the pestle comes after the third and its tap is not taken by the pop-up (the same
// touch reaches the views below); the pounding leaves the paste, the sprayer slides in, its lid
// is tappable only from 4.75 s after the pestle tap, the spoon only after the lid's two moves; the
// spoon scoops the paste, the filtering plays and the pop-up closes once, 3.5833333 s after the
// filtering started, reporting "QXGAMESpaMoShaView_over" after the closing sound was stopped. A
// pop-up closing under a held spoon strands nothing.
//
//   ReportSceneView (MainLayer's view, stands for the spa scene)
//    └─ QXGAMESpaMoShaView
//        ├─ "grayLayer"
//        └─ UI node: "bg", "root" (hua1..3, daoyao with qian, huaban1..3, huabanni, chuizi;
//                    penwu with penwu_gai and huaye; shaozini), "jdt"/"loading"
#include <string>

#include "engine/ui/loading_bar.h"
#include "engine/ui/menu.h"
#include "games/care/qxgame_spa_mo_sha_view.h"
#include "popup_session.h"
#include "shell/app/button_layer.h"

namespace {

constexpr const char* kOver = "QXGAMESpaMoShaView_over";
constexpr const char* kSpinSound = "Brackenmere/haibaoxuanzhuan.mp3";
constexpr const char* kPound = "Brackenmere/daohuaban.mp3";

class FlowerSprayPopupTest : public PopupSession {
protected:
    // Opens the pop-up as the spa bar does (create, then the spin-in on the scene view).
    QXGAMESpaMoShaView* openSpray() {
        QXGAMESpaMoShaView* spray = QXGAMESpaMoShaView::create();
        EXPECT_NE(spray, nullptr);
        sceneView()->addSUINode(spray, ADD_UI_ROTATE);
        frames(1);
        return spray;
    }
    QXGAMESpaMoShaView* openReady() {
        QXGAMESpaMoShaView* spray = openSpray();
        seconds(2.0);
        EXPECT_TRUE(spray->getReady());
        return spray;
    }
    static eng::Node* n(QXGAMESpaMoShaView* spray, const char* path) { return spray->findUI(path); }
    static eng::Vec2 mortar(QXGAMESpaMoShaView* spray) { return worldOf(n(spray, "root/daoyao")); }
    void dragToMortar(QXGAMESpaMoShaView* spray, const char* path) {
        grab(n(spray, path));
        ASSERT_NE(dragged(), nullptr) << path << " was not picked";
        tipTo(mortar(spray), -0.3f, 0.3f);
    }
    // Puts the three flowers in and waits until the pestle may be tapped.
    void flowersIn(QXGAMESpaMoShaView* spray) {
        for (const char* f : {"root/hua1", "root/hua2", "root/hua3"}) {
            dragToMortar(spray, f);
            release();
            seconds(0.4);
        }
        seconds(0.8);
        ASSERT_TRUE(spray->getPestleReady());
    }
    // From the pestle tap to the spoon flown in and ready.
    void poundAndOpen(QXGAMESpaMoShaView* spray) {
        press(worldOf(n(spray, "root/daoyao/chuizi")));
        release();
        seconds(4.8);
        ASSERT_TRUE(spray->getLidReady());
        press(worldOf(n(spray, "root/penwu/penwu_gai")));
        release();
        seconds(0.75 + 0.85);
        ASSERT_TRUE(spray->getSpoonReady());
    }
};

TEST_F(FlowerSprayPopupTest, OpensWithTheFlowersGrowingInTurnAndSwallowsTouchesForTwoSeconds) {
    const double t0 = now();
    QXGAMESpaMoShaView* spray = openSpray();
    EXPECT_NE(spray->getChildByName("grayLayer"), nullptr);
    for (const char* p : {"root/hua1", "root/hua2", "root/hua3", "root/penwu", "root/shaozini", "root/daoyao/huaban1",
                          "root/daoyao/huabanni", "root/daoyao/chuizi", "root/penwu/huaye", "jdt"})
        EXPECT_FALSE(n(spray, p)->isVisible()) << p;
    EXPECT_TRUE(n(spray, "root/daoyao")->isVisible());
    EXPECT_TRUE(n(spray, "root/daoyao/qian")->isVisible());
    EXPECT_TRUE(n(spray, "root/penwu/penwu_gai")->isVisible()) << "shown, though its sprayer is hidden";
    EXPECT_EQ(n(spray, "root/daoyao")->getPosition(), eng::Vec2(275, 190));
    EXPECT_FLOAT_EQ(n(spray, "root/daoyao")->getScaleX(), 1.3f);
    EXPECT_EQ(spray->getMortarHome(), eng::Vec2(430, 300)) << "the layout's place";

    seconds(0.5);
    EXPECT_TRUE(stopped(spray->getOpenSoundId()));
    seconds(1.3);
    const std::vector<double> clicks = playTimes("doudou.mp3");
    ASSERT_EQ(clicks.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(clicks[k] - t0, 0.5 + 0.5 * k, kFrameSlack) << "flower " << k + 1;
    // 1.8 s: a touch on a grown flower is taken and does nothing.
    EXPECT_NEAR(n(spray, "root/hua1")->getScaleX(), 1.3f, 1e-3f);
    press(worldOf(n(spray, "root/hua1")));
    EXPECT_EQ(dragged(), nullptr);
    release();
    EXPECT_EQ(effectCount("move_head"), 0);
    seconds(0.2);
    EXPECT_TRUE(spray->getReady());
    EXPECT_EQ(effectCount("move_head"), 1);
    EXPECT_EQ(log.touches, 0);
}

TEST_F(FlowerSprayPopupTest, FlowersGoInInAnyOrderOnceEachAndThePestleComesAfterTheThird) {
    QXGAMESpaMoShaView* spray = openReady();
    eng::Node* pestle = n(spray, "root/daoyao/chuizi");
    // A flower whose tip stops just outside the circle (75 from the mortar) is not taken.
    grab(n(spray, "root/hua3"));
    tipTo(mortar(spray) + eng::Vec2(0.f, 75.5f), -0.3f, 0.3f);
    EXPECT_TRUE(dragged()->isVisible());
    release();
    seconds(0.35);
    EXPECT_EQ(dragged(), nullptr);
    EXPECT_EQ(spray->getFlowersDone(), 0);
    EXPECT_TRUE(n(spray, "root/hua3")->isVisible());
    EXPECT_EQ(effectCount("move_head"), 1);

    const char* order[] = {"hua3", "hua1", "hua2"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(order[i]);
        const std::string path = std::string("root/") + order[i];
        eng::Node* flower = n(spray, path.c_str());
        dragToMortar(spray, path.c_str());
        EXPECT_EQ(spray->getFlowersDone(), i + 1);
        EXPECT_FALSE(dragged()->isVisible());
        EXPECT_FLOAT_EQ(flower->getScaleX(), 0.f);
        EXPECT_EQ(effectCount("move_head"), 0);
        EXPECT_TRUE(n(spray, "root/daoyao")->getChildByTag(flower->getTag())->isVisible()) << "its heap";
        // More moves of the hidden copy change nothing.
        tipTo(mortar(spray), -0.3f, 0.3f);
        EXPECT_EQ(spray->getFlowersDone(), i + 1);
        release();
        seconds(0.4);
        // The used flower is out of reach.
        press(worldOf(flower));
        EXPECT_EQ(dragged(), nullptr);
        release();
        EXPECT_EQ(pestle->isVisible(), i == 2);
    }
    EXPECT_TRUE(n(spray, "root/daoyao/huabanni")->isVisible());
    EXPECT_EQ(n(spray, "root/daoyao/huabanni")->getOpacity(), 0);
    EXPECT_FALSE(spray->getPestleReady());
    seconds(0.75);
    EXPECT_TRUE(spray->getPestleReady()) << "after its slide (0.75 s) and drop (0.35 s)";
    EXPECT_EQ(pestle->getOpacity(), 255);
}

TEST_F(FlowerSprayPopupTest, PestleTapFallsThroughThenPasteSprayerLidSpoonFilteringAndOneReport) {
    QXGAMESpaMoShaView* spray = openReady();
    flowersIn(spray);
    eng::Node* lid = n(spray, "root/penwu/penwu_gai");
    const eng::Vec2 lidHome = lid->getPosition();

    // The pestle tap is not taken: the same touch reaches the scene below.
    press(worldOf(n(spray, "root/daoyao/chuizi")));
    const double tap = now();
    EXPECT_EQ(log.touches, 1);
    EXPECT_FALSE(n(spray, "root/daoyao")->isVisible());
    release();
    seconds(3.45);
    const std::vector<double> pounds = playTimes(kPound);
    ASSERT_EQ(pounds.size(), 8u) << "four strikes, each sound twice at once";
    const double at[] = {0.5, 0.8333333, 1.4166667, 2.0833333};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(pounds[2 * i] - tap, at[i], kFrameSlack);
        EXPECT_DOUBLE_EQ(pounds[2 * i + 1], pounds[2 * i]);
    }
    seconds(0.1);
    EXPECT_TRUE(n(spray, "root/daoyao")->isVisible());
    EXPECT_EQ(n(spray, "root/daoyao/huabanni")->getOpacity(), 255);
    EXPECT_FALSE(n(spray, "root/daoyao/huaban1")->isVisible());
    seconds(0.5);
    EXPECT_EQ(n(spray, "root/daoyao")->getPosition(), spray->getMortarHome());
    EXPECT_FLOAT_EQ(n(spray, "root/daoyao")->getScaleX(), 1.f);
    EXPECT_TRUE(n(spray, "root/penwu")->isVisible()) << "the sprayer slides in at 4 s";
    // 4.5 s: the lid is not tappable yet.
    seconds(0.5);
    press(worldOf(lid));
    release();
    EXPECT_EQ(lid->getPosition(), lidHome);
    EXPECT_EQ(effectCount("click_head"), 0);
    seconds(0.3);
    EXPECT_TRUE(spray->getLidReady());
    EXPECT_EQ(effectCount("click_head"), 1);

    press(worldOf(lid));
    release();
    EXPECT_FALSE(spray->getLidReady());
    EXPECT_EQ(effectCount("click_head"), 0);
    seconds(0.5);
    // Within the lid's 0.7 s the spoon is not there to be dragged.
    press(worldOf(n(spray, "root/shaozini")));
    EXPECT_EQ(dragged(), nullptr);
    release();
    seconds(0.25);
    EXPECT_TRUE(spray->getSpoonReady());
    EXPECT_EQ(lid->getPosition(), lidHome + eng::Vec2(100, 30));
    seconds(0.85);

    dragToMortar(spray, "root/shaozini");
    const double scoop = now();
    EXPECT_FLOAT_EQ(n(spray, "root/shaozini")->getScaleX(), 0.f);
    EXPECT_FALSE(n(spray, "root/daoyao")->isVisible());
    release();
    seconds(1.05);
    const double filter = scoop + 1.0;
    EXPECT_FALSE(n(spray, "root")->isVisible());
    EXPECT_TRUE(n(spray, "root/penwu/huaye")->isVisible());
    seconds(2.1);
    EXPECT_TRUE(n(spray, "root")->isVisible());
    seconds(0.5);
    EXPECT_NEAR(lid->getPosition().x, 33.5f, 1e-3f);
    EXPECT_NEAR(lid->getPosition().y, 120.7f, 1e-3f);
    seconds(1.6);

    ASSERT_EQ(log.count(kOver), 1);
    EXPECT_EQ(log.reports.size(), 1u);
    EXPECT_NEAR(log.reports[0].time - filter, 3.5833333 + 0.5, 2 * kFrameSlack);
    // The closing sound plays 0.5 s before the report and is stopped before it.
    const std::vector<double> spins = playTimes(kSpinSound);
    ASSERT_EQ(spins.size(), 2u);
    EXPECT_NEAR(log.reports[0].time - spins[1], 0.5, kFrameSlack);
    unsigned closeId = 0;
    for (const eng::AudioCall& c : audio().calls())
        if (c.kind == eng::AudioCall::Kind::PlayEffect && c.file == kSpinSound) closeId = c.id;
    bool stoppedByReport = false;
    for (const eng::AudioCall& c : audio().calls())
        if (c.kind == eng::AudioCall::Kind::StopEffect && c.id == closeId) stoppedByReport = c.time <= log.reports[0].time;
    EXPECT_TRUE(stoppedByReport);
    EXPECT_TRUE(sceneView()->getChildren().empty());
    EXPECT_EQ(log.touches, 1) << "only the pestle tap went through";
    for (const char* what : {"missing picture", "missing layout", "missing particle", "bad layout"})
        EXPECT_FALSE(host().logged(what)) << what;
}

TEST_F(FlowerSprayPopupTest, ASpoonHeldThroughTheScoopIsNotUsedTwice) {
    QXGAMESpaMoShaView* spray = openReady();
    flowersIn(spray);
    poundAndOpen(spray);
    dragToMortar(spray, "root/shaozini");
    seconds(1.2);
    release();
    seconds(2.2);
    // The fly-back showed the spoon again in its place, but it is not picked.
    eng::Node* spoon = n(spray, "root/shaozini");
    ASSERT_TRUE(n(spray, "root")->isVisible());
    press(worldOf(spoon));
    EXPECT_EQ(dragged(), nullptr);
    release();
    seconds(2.0);
    EXPECT_EQ(log.count(kOver), 1);
}

TEST_F(FlowerSprayPopupTest, PestleDraggedAsTheTouchedNodePoundsToTheFullCount) {
    // No pick makes the pestle the touched node; set here to check the drag's counting.
    QXGAMESpaMoShaView* spray = openReady();
    flowersIn(spray);
    eng::Node* pestle = n(spray, "root/daoyao/chuizi");
    eng::Node* heap = n(spray, "root/daoyao/huaban1");
    eng::Node* paste = n(spray, "root/daoyao/huabanni");
    spray->setClickNode(pestle);
    eng::Touch touch(1, worldOf(n(spray, "root/daoyao")) + eng::Vec2(400, 400));
    spray->onTouchMoved(&touch);
    EXPECT_EQ(spray->getPoundCount(), 1);
    EXPECT_EQ(pestle->getPosition(), eng::Vec2(120, 70)) << "clamped into the mortar";
    EXPECT_EQ(heap->getOpacity(), 99);
    EXPECT_EQ(paste->getOpacity(), 0);
    for (int i = 1; i < 254; ++i) spray->onTouchMoved(&touch);
    EXPECT_EQ(spray->getPoundCount(), 254);
    EXPECT_EQ(paste->getOpacity(), 101);
    spray->onTouchMoved(&touch);
    EXPECT_EQ(spray->getPoundCount(), 255);
    EXPECT_FALSE(heap->isVisible());
    EXPECT_EQ(paste->getOpacity(), 255);
    EXPECT_EQ(spray->getClickNode(), nullptr);
    EXPECT_FALSE(spray->getPestleReady());
    seconds(1.3);
    EXPECT_TRUE(spray->getLidReady()) << "the sprayer and the lid follow as after the tap";
}

// A close that comes on a timer while the finger may still hold the spoon's drag.
struct HeldCase {
    const char* name;
    double releaseAfterHit;  // the spoon reached the mortar this long before the finger lifts
};

class FlowerSprayHeldTest : public FlowerSprayPopupTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(FlowerSprayHeldTest, ClosingUnderAHeldSpoonStrandsNothing) {
    QXGAMESpaMoShaView* spray = openReady();
    flowersIn(spray);
    poundAndOpen(spray);
    dragToMortar(spray, "root/shaozini");
    expectTimedCloseStrandsNothing(mortar(spray) - DropView::tipOffset(copy(), -0.3f, 0.3f), GetParam().releaseAfterHit,
                                   5.0833333, kOver);
}

INSTANTIATE_TEST_SUITE_P(F010, FlowerSprayHeldTest,
                         ::testing::Values(HeldCase{"HeldPastTheRemoval", 5.6}, HeldCase{"LiftedDuringTheSpinOut", 4.9}),
                         [](const ::testing::TestParamInfo<HeldCase>& info) { return info.param.name; });

}  // namespace
