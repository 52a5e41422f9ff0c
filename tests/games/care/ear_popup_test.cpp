// The ear pop-up: the swab flies in after 0.5 s (touches before are swallowed), each dirt spot
// takes 50 swab moves with a dirt puff every 50 opacity and the rubbing sound at most every
// 0.3 s, the bottle comes when the dirt is gone, a bottle dropped beside the ear flies back, and
// drops in the ear close the pop-up once, 3 s later or at the release, whichever is later,
// reporting "QXGAMEJiuZhiErDuoView_over".
//
//   ReportSceneView
//    └─ QXGAMEJiuZhiErDuoView
//        └─ UI node: "bg", "root" ("erman", "ni": ni1 and ni2 side by side, ni3 apart),
//                    "mianqian" (swab), "dierye" (bottle)
#include <string>

#include "engine/scene/engine.h"
#include "games/care/qxgame_jiu_zhi_er_duo_view.h"
#include "popup_session.h"

namespace {

constexpr const char* kOver = "QXGAMEJiuZhiErDuoView_over";
constexpr float kSwabKx = -0.75f, kSwabKy = 0.75f;
constexpr float kBottleKx = -0.8f, kBottleKy = -0.2f;

class EarPopupTest : public PopupSession {
protected:
    QXGAMEJiuZhiErDuoView* openReady() {
        QXGAMEJiuZhiErDuoView* ear = open<QXGAMEJiuZhiErDuoView>();
        seconds(1.4);  // the swab's 0.8 s fly-in is over
        EXPECT_TRUE(ear->getTouchEnabled());
        return ear;
    }
    eng::Node* spot(QXGAMEJiuZhiErDuoView* ear, int tag) { return ear->findUI("root/ni")->getChildByTag(tag); }
    static int puffs(eng::Node* spot) {
        int n = 0;
        for (eng::Node* c : spot->childrenInOrder()) n += c->getName() == "par_wugou";
        return n;
    }
    // Rubs every spot away with the swab; the finger stays down.
    void rubAllDirt(QXGAMEJiuZhiErDuoView* ear) {
        grab(ear->findUI("mianqian"));
        const eng::Vec2 pair = (worldOf(spot(ear, 1)) + worldOf(spot(ear, 2))) * 0.5f;
        rub(pair, kSwabKx, kSwabKy, 51);
        rub(worldOf(spot(ear, 3)), kSwabKx, kSwabKy, 51);
    }
};

TEST_F(EarPopupTest, OpensWithTheSwabFlyingInAfterHalfASecond) {
    const double t0 = now();
    QXGAMEJiuZhiErDuoView* ear = open<QXGAMEJiuZhiErDuoView>();
    ASSERT_NE(ear, nullptr);
    EXPECT_NE(ear->getChildByName("grayLayer"), nullptr);
    EXPECT_FALSE(ear->findUI("mianqian")->isVisible());
    EXPECT_FALSE(ear->findUI("dierye")->isVisible());
    const eng::Vec2 swabHome = ear->findUI("mianqian")->getPosition();

    // Taken and ignored during the first 0.5 s.
    seconds(0.3);
    press(worldOf(ear->findUI("mianqian")));
    EXPECT_EQ(dragged(), nullptr);
    release();

    seconds(0.25);
    EXPECT_TRUE(ear->getTouchEnabled());
    EXPECT_TRUE(stopped(ear->getOpenSoundId()));
    EXPECT_TRUE(ear->findUI("mianqian")->isVisible());
    const std::vector<double> flyIn = playTimes("daojuchuxian.mp3");
    ASSERT_EQ(flyIn.size(), 1u);
    EXPECT_NEAR(flyIn[0] - t0, 0.5, kFrameSlack);
    seconds(0.9);
    EXPECT_NEAR(ear->findUI("mianqian")->getPositionX(), swabHome.x, 1e-2f);
    EXPECT_EQ(log.touches, 0);
}

TEST_F(EarPopupTest, ASpotTakesFiftyMovesWithAPuffEveryFiftyAndTheSoundAtMostEveryThirdOfASecond) {
    QXGAMEJiuZhiErDuoView* ear = openReady();
    grab(ear->findUI("mianqian"));
    for (int tag = 1; tag <= 3; ++tag) EXPECT_EQ(effectCount("ni" + std::to_string(tag)), 1) << "hint on spot " << tag;

    eng::Node* ni3 = spot(ear, 3);
    const double start = now();
    rub(worldOf(ni3), kSwabKx, kSwabKy, 40);
    EXPECT_EQ(ni3->getOpacity(), 55);
    EXPECT_EQ(puffs(ni3), 4);  // at 250, 200, 150 and 100
    rub(worldOf(ni3), kSwabKx, kSwabKy, 1);
    EXPECT_EQ(puffs(ni3), 5);  // and at 50
    rub(worldOf(ni3), kSwabKx, kSwabKy, 9);
    EXPECT_EQ(ni3->getOpacity(), 5);
    EXPECT_EQ(puffs(ni3), 5);
    EXPECT_TRUE(ni3->isVisible());
    const size_t bursts = playTimes("xiaochenggong.mp3").size();
    rub(worldOf(ni3), kSwabKx, kSwabKy, 1);
    EXPECT_FALSE(ni3->isVisible());
    EXPECT_EQ(playTimes("xiaochenggong.mp3").size(), bursts + 1);
    EXPECT_EQ(effectCount("ni3"), 0);
    // The other spots are untouched and keep their hints.
    EXPECT_EQ(spot(ear, 1)->getOpacity(), 255);
    EXPECT_EQ(effectCount("ni1"), 1);

    std::vector<double> rubs;
    for (double t : playTimes("shua.mp3"))
        if (t >= start) rubs.push_back(t);
    ASSERT_GE(rubs.size(), 2u);
    for (size_t i = 1; i < rubs.size(); ++i) EXPECT_GE(rubs[i] - rubs[i - 1], 0.3 - 1e-6);

    // Each puff emits for a second and then removes itself.
    seconds(2.5);
    EXPECT_EQ(puffs(ni3), 0);
}

TEST_F(EarPopupTest, OneMoveRubsEverySpotNearTheTipAndASpotAtZeroIsLeftAlone) {
    QXGAMEJiuZhiErDuoView* ear = openReady();
    spot(ear, 3)->setOpacity(0);
    grab(ear->findUI("mianqian"));
    EXPECT_EQ(effectCount("ni3"), 0) << "a spot at 0 gets no hint";
    const eng::Vec2 pair = (worldOf(spot(ear, 1)) + worldOf(spot(ear, 2))) * 0.5f;
    rub(pair, kSwabKx, kSwabKy, 3);
    EXPECT_EQ(spot(ear, 1)->getOpacity(), 240);
    EXPECT_EQ(spot(ear, 2)->getOpacity(), 240);
    rub(worldOf(spot(ear, 3)), kSwabKx, kSwabKy, 5);
    EXPECT_EQ(spot(ear, 3)->getOpacity(), 0);
    EXPECT_TRUE(spot(ear, 3)->isVisible());
}

TEST_F(EarPopupTest, CleanEarBringsTheBottleWhichFliesBackWhenDroppedBesideTheEar) {
    QXGAMEJiuZhiErDuoView* ear = openReady();
    eng::Node* swab = ear->findUI("mianqian");
    eng::Node* bottle = ear->findUI("dierye");
    const float swabX = swab->getPositionX();
    rubAllDirt(ear);
    EXPECT_FLOAT_EQ(swab->getScaleX(), 0.f);
    EXPECT_NEAR(swab->getPositionX(), swabX + 1024.f, 1e-3f);  // one window width (1024 at fit 1)
    EXPECT_TRUE(bottle->isVisible());
    release();
    seconds(1.0);

    const eng::Vec2 bottleHome = bottle->getPosition();
    grab(bottle);
    EXPECT_EQ(effectCount("particle_guide"), 1);
    tipTo(worldOf(ear->findUI("root/erman")) + eng::Vec2(0, 200), kBottleKx, kBottleKy);
    release();
    seconds(0.4);
    EXPECT_EQ(dragged(), nullptr);
    EXPECT_TRUE(bottle->isVisible());
    EXPECT_NEAR(bottle->getPositionX(), bottleHome.x, 1e-3f);
    EXPECT_FALSE(ear->getDone());

    grab(bottle);
    ASSERT_NE(dragged(), nullptr);
    EXPECT_TRUE(ear->findUI("root/erman")->isVisible());
}

// Drops in the ear: three drop sounds, the drip animation for 2 s, then "done" a second later;
// the pop-up closes then with the finger up, or at the release.
struct DropCase {
    const char* name;
    double releaseAfterHit;
    double reportAfterHit;
};

class EarDropTest : public EarPopupTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(EarDropTest, DropsInTheEarCloseThePopupOnce) {
    QXGAMEJiuZhiErDuoView* ear = openReady();
    rubAllDirt(ear);
    release();
    seconds(1.0);
    eng::Node* hole = ear->findUI("root/erman");
    grab(ear->findUI("dierye"));
    tipTo(worldOf(hole), kBottleKx, kBottleKy);
    const double hit = now();
    EXPECT_FALSE(hole->isVisible());
    EXPECT_FLOAT_EQ(ear->findUI("dierye")->getScaleX(), 0.f);
    ASSERT_NE(dragged(), nullptr);
    EXPECT_FALSE(dragged()->isVisible());
    EXPECT_EQ(effectCount("particle_guide"), 0);
    EXPECT_NE(ear->findUI("root/dierjing_anim"), nullptr);

    const double releaseAt = GetParam().releaseAfterHit;
    bool released = false;
    for (double t = 0; t < 5.0; t += 1.0 / 60.0) {
        if (!released && t >= releaseAt) {
            release();
            released = true;
        } else {
            frames(1);
        }
    }
    const std::vector<double> drops = playTimes("Brackenmere/diyaoshui.mp3");
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_NEAR(drops[0] - hit, 1.0 / 3.0, kFrameSlack);
    EXPECT_NEAR(drops[1] - hit, 1.0 / 3.0 + 0.5, kFrameSlack);
    EXPECT_NEAR(drops[2] - hit, 1.0 / 3.0 + 1.0, kFrameSlack);

    ASSERT_EQ(log.count(kOver), 1);
    EXPECT_EQ(log.reports.size(), 1u);
    EXPECT_NEAR(log.reports[0].time - hit, GetParam().reportAfterHit, 2 * kFrameSlack);
    EXPECT_TRUE(sceneView()->getChildren().empty());
    EXPECT_EQ(playTimes("Brackenmere/haibaoxuanzhuan.mp3").size(), 1u) << "the ear closes silently";
}

INSTANTIATE_TEST_SUITE_P(FingerTiming, EarDropTest,
                         ::testing::Values(DropCase{"LiftedBeforeDone", 0.5, 3.0 + 0.5},
                                           DropCase{"HeldPastDone", 3.6, 3.6 + 0.5}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

TEST_F(EarPopupTest, AnimationAndSparkleComeTwoSecondsAfterTheHit) {
    QXGAMEJiuZhiErDuoView* ear = openReady();
    rubAllDirt(ear);
    release();
    seconds(1.0);
    grab(ear->findUI("dierye"));
    tipTo(worldOf(ear->findUI("root/erman")), kBottleKx, kBottleKy);
    release();
    const size_t bursts = playTimes("xiaochenggong.mp3").size();
    seconds(1.9);
    EXPECT_NE(ear->findUI("root/dierjing_anim"), nullptr);
    seconds(0.2);
    EXPECT_EQ(ear->findUI("root/dierjing_anim"), nullptr);
    EXPECT_EQ(playTimes("xiaochenggong.mp3").size(), bursts + 1);
    EXPECT_FALSE(ear->getDone());
    // A finger that comes down before "done" and stays does not keep the pop-up open.
    press(eng::Vec2(100, 100));
    seconds(1.6);
    EXPECT_EQ(log.count(kOver), 1);
    release();
    seconds(0.5);
    EXPECT_EQ(log.count(kOver), 1);
}

}  // namespace
