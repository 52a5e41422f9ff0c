// The treatment scene played through its tool steps: counters, ends, sounds, page turns, the
// pop-ups it opens and their reports, the finale and the way back to the map.
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "tests/games/care/treatment_session.h"

namespace {

using TreatmentTest = TreatmentSession;

int visibleChildren(eng::Node* n) {
    int k = 0;
    for (eng::Node* c : n->getChildren()) k += c->isVisible();
    return k;
}

eng::Node* child(const std::string& path, int tag) {
    return TreatmentSession::ui(path)->getChildByTag(tag);
}

float stripX() { return TreatmentSession::bar()->findBar("tool")->getPositionX(); }

TEST_F(TreatmentTest, PlaysEveryStepToTheFinaleAndNextLeadsToTheMap) {
    enter();
    playUntil(15);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FLOAT_EQ(stripX(), -4096.f);  // page 5
    for (int hoof = 1; hoof <= 3; ++hoof) {
        playHoof(hoof);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(bar()->isVisible());
        EXPECT_FALSE(bar()->busy);
    }
    // The fourth hoof report brings the finale, once; the bar stays out.
    playHoof(4, drive::Popup::Leave);
    ASSERT_TRUE(popup<QXGAMEJiuZhiMaTiJianView>());
    const double t = now();
    ASSERT_TRUE(reportPopup<QXGAMEJiuZhiMaTiJianView>("QXGAMEJiuZhiMaTiView_over"));
    EXPECT_EQ(bar()->hoovesTreated, 4);
    eng::Node* finale = nullptr;
    for (eng::Node* c : view()->getChildren())
        if (c->getName() == "qiaolin_view") finale = c;
    ASSERT_NE(finale, nullptr);
    EXPECT_EQ(finale->getLocalZOrder(), -1);
    EXPECT_NE(finale->getActionByTag(1101), nullptr);  // its timeline plays
    bool burst = false;
    for (eng::Node* c : EffectLayer::getInstance()->getChildren())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(c)) burst = burst || p->getFile() == "wancheng/tongguan.plist";
    EXPECT_TRUE(burst);
    EXPECT_EQ(playedSince("zhizuowancheng.mp3", t), 1);
    view()->callback("QXGAMEJiuZhiMaTiView_over");  // a stray report changes nothing
    host().advance(1.f);
    int finales = 0;
    for (eng::Node* c : view()->getChildren()) finales += c->getName() == "qiaolin_view";
    EXPECT_EQ(finales, 1);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_TRUE(bar()->busy);

    // The Next button leads back to the map.
    eng::PictureItem* next = ButtonLayer::getInstance()->getNextButton();
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->isVisible());
    host().tap(eng::Host::centreOf(next));
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_MAP);
    EXPECT_TRUE(waitFor([] { return showing<MapView>() != nullptr; }, 3.f));
}

// The same route with the real pop-ups: each reports "<class name>_over" itself when its work is
// done, and the fourth hoof's report brings the finale.
TEST_F(TreatmentTest, ThePopupsReportThemselvesUpToTheFinale) {
    enter();
    playToFinale();
    EXPECT_EQ(bar()->hoovesTreated, 4);
    EXPECT_TRUE(bar()->ear1Done && bar()->otherEarDone);
    int finales = 0;
    for (eng::Node* c : view()->getChildren()) finales += c->getName() == "qiaolin_view";
    EXPECT_EQ(finales, 1);
    EXPECT_FALSE(bar()->isVisible());
}

// Leaving by Next while a step runs by itself (a thorn's cut animation, 1.5 s): the pending step
// ends with the scene; nothing of it runs later and no tool sound keeps looping.
TEST_F(TreatmentTest, LeavingMidStepDropsThePendingSteps) {
    enter();
    closeFirstDialog();
    ASSERT_TRUE(pick("jiandao"));
    tipTo(child("zhuangtai/jinji", 1), -0.44f, 0.45f);
    ASSERT_TRUE(bar()->busy);
    release();
    host().advance(0.35f);  // the copy has flown back
    const double leftAt = now();
    host().tap(eng::Host::centreOf(ButtonLayer::getInstance()->getNextButton()));
    EXPECT_EQ(ScreenManager::getInstance()->currentScene, SCENE_MAP);
    ASSERT_TRUE(waitFor([] { return showing<MapView>() != nullptr; }, 3.f));
    host().advance(2.f);
    EXPECT_EQ(playedSince("xiaochenggong.mp3", leftAt), 0);  // the cut's end never came
    EXPECT_TRUE(audio().loopsRunning().empty());
    EXPECT_EQ(EffectLayer::getInstance()->getChildByName("drop_view"), nullptr);
}

// One thorn per move event; the copy hides while the cut plays and shows again when the finger is
// still down; with the finger lifted the bar slides in 1 s after the cut animation.
TEST_F(TreatmentTest, ScissorsCutOneThornPerMoveAndFinishAtTheFifth) {
    enter();
    closeFirstDialog();
    eng::Node* t1 = child("zhuangtai/jinji", 1);
    eng::Node* t2 = child("zhuangtai/jinji", 2);
    t2->setPosition(t1->getPosition());  // two thorns under the tip
    ASSERT_TRUE(pick("jiandao"));
    int hints = 0;
    for (eng::Node* c : EffectLayer::getInstance()->getChildren()) hints += c->getName().rfind("jinji", 0) == 0;
    EXPECT_EQ(hints, 5);
    const double cutAt = now();
    tipTo(t1, -0.44f, 0.45f);
    EXPECT_FALSE(t1->isVisible());
    EXPECT_TRUE(t2->isVisible());
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_TRUE(bar()->busy);
    EXPECT_TRUE(audio().effectPlayedSince("Brackenmere/cajingtou.mp3", cutAt));
    EXPECT_TRUE(audio().effectPlayedSince("Brackenmere/jianzi_jian.mp3", cutAt));
    EXPECT_NE(t1->getParent()->getChildByName("1_jianjingji1_anim"), nullptr);
    tipTo(child("zhuangtai/jinji", 3), -0.44f, 0.45f);  // nothing while the cut plays
    EXPECT_TRUE(child("zhuangtai/jinji", 3)->isVisible());
    host().advance(1.55f);
    EXPECT_EQ(bar()->thornsCut, 1);
    EXPECT_FALSE(bar()->busy);
    EXPECT_TRUE(copy()->isVisible());
    EXPECT_EQ(t1->getParent()->getChildByName("1_jianjingji1_anim"), nullptr);
    tipTo(t1, -0.44f, 0.45f);
    EXPECT_FALSE(t2->isVisible());
    host().advance(1.6f);
    for (int tag : {3, 4}) {
        tipTo(child("zhuangtai/jinji", tag), -0.44f, 0.45f);
        host().advance(1.6f);
    }
    EXPECT_EQ(bar()->thornsCut, 4);
    // The fifth cut, with the finger lifted during its animation.
    tipTo(child("zhuangtai/jinji", 5), -0.44f, 0.45f);
    const double fifthAt = now();
    host().advance(0.2f);
    release();
    EXPECT_EQ(bar()->step, 1);
    EXPECT_FALSE(bar()->isVisible());  // busy: the release does not bring the bar back
    ASSERT_TRUE(waitFor([&] { return bar()->step == 2; }, 2.f));
    EXPECT_NEAR(now() - fifthAt, 1.5, 0.04);
    EXPECT_FALSE(bar()->isVisible());
    ASSERT_TRUE(waitFor([&] { return bar()->isVisible(); }, 2.f));
    EXPECT_NEAR(now() - fifthAt, 2.5, 0.04);
    for (eng::Node* c : EffectLayer::getInstance()->getChildren()) EXPECT_NE(c->getName().rfind("jinji", 0), 0u);
}

TEST_F(TreatmentTest, ScissorsHeldToTheEndFinishStepOneAtTheRelease) {
    enter();
    closeFirstDialog();
    ASSERT_TRUE(pick("jiandao"));
    each("zhuangtai/jinji", [&](eng::Node* thorn) {
        tipTo(thorn, -0.44f, 0.45f);
        host().advance(1.6f);
    });
    EXPECT_EQ(bar()->thornsCut, 5);
    EXPECT_EQ(bar()->step, 1);
    release();
    EXPECT_EQ(bar()->step, 2);
    EXPECT_TRUE(bar()->isVisible());
}

TEST_F(TreatmentTest, TheProbeShowsTheBoneUnderItsWindowAndOpensTheBonePopupOnce) {
    enter();
    playUntil(2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pick("bchao"));
    auto* window = dynamic_cast<eng::Sprite*>(copy()->getChildByName("__tu"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(audio().isLoopRunning("Brackenmere/wengweng.mp3"));
    eng::Node* area = ui("shiyong/Bchao/area");
    tipTo(worldOf(area) + eng::Vec2{200.f, 150.f}, -0.3f, 0.3f);  // near, not on it
    EXPECT_TRUE(area->isVisible());
    EXPECT_NEAR(window->getContentSize().width * window->getScaleX(), 115.f, 0.01f);
    EXPECT_NEAR(window->getContentSize().height * window->getScaleY(), 90.f, 0.01f);
    EXPECT_EQ(window->fileName(), "qx_1/qx_shiyong/qx_gugehuai.png");
    EXPECT_EQ(popup<QXGAMEJiuZhiGuTouView>(), nullptr);

    const double hitAt = now();
    tipTo(area, -0.3f, 0.3f);
    EXPECT_FALSE(audio().isLoopRunning("Brackenmere/wengweng.mp3"));
    EXPECT_FALSE(bar()->moveEnabled);
    EXPECT_TRUE(bar()->busy);
    tipTo(area, -0.3f, 0.3f);  // moves are off while the window blinks
    ASSERT_TRUE(waitFor([&] { return audio().effectPlayedSince("Brackenmere/jingbao.mp3", hitAt); }, 1.f));
    EXPECT_NEAR(now() - hitAt, 0.1, 0.04);
    ASSERT_TRUE(waitFor([&] { return popup<QXGAMEJiuZhiGuTouView>() != nullptr; }, 1.f));
    EXPECT_NEAR(now() - hitAt, 0.5, 0.04);
    EXPECT_FALSE(copy()->isVisible());  // the finger is still down
    tipTo(area, -0.3f, 0.3f);
    release();
    host().advance(1.f);
    int popups = 0;
    for (eng::Node* c : view()->getChildren()) popups += dynamic_cast<QXGAMEJiuZhiGuTouView*>(c) != nullptr;
    EXPECT_EQ(popups, 1);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_TRUE(bar()->busy);
    // The report brings the bar back with the bandage's step.
    ASSERT_TRUE(reportPopup<QXGAMEJiuZhiGuTouView>("QXGAMEJiuZhiGuTouView_over"));
    EXPECT_FALSE(bar()->busy);
    EXPECT_EQ(bar()->step, 3);
    EXPECT_TRUE(bar()->isVisible());
}

// Every looping tool sound stops at the release, finished or not.
struct LoopRow {
    int step;
    const char* tool;
    const char* loop;
};
class LoopSoundTest : public TreatmentSession, public ::testing::WithParamInterface<LoopRow> {};

TEST_P(LoopSoundTest, StopsAtTheRelease) {
    const LoopRow& row = GetParam();
    enter();
    playUntil(row.step);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pick(row.tool));
    EXPECT_TRUE(audio().isLoopRunning(row.loop));
    tipTo(kEmptySpot, -0.3f, 0.3f);
    release();
    EXPECT_FALSE(audio().isLoopRunning(row.loop));
    EXPECT_EQ(bar()->step, row.step);
}

INSTANTIATE_TEST_SUITE_P(Tools, LoopSoundTest,
                         ::testing::Values(LoopRow{2, "bchao", "Brackenmere/wengweng.mp3"},
                                           LoopRow{8, "shengfaji", "Brackenmere/penwu.mp3"},
                                           LoopRow{11, "huasa", "Brackenmere/sashui.mp3"},
                                           LoopRow{12, "chuifeng", "Brackenmere/chuifengji.mp3"}),
                         [](const ::testing::TestParamInfo<LoopRow>& info) { return std::string(info.param.tool); });

TEST_F(TreatmentTest, TheBandageSealsTheBoneAndThePageTurnsAfterTheRelease) {
    enter();
    playUntil(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pick("bengdai"));
    eng::Node* seal = ui("shiyong/Bchao/baozha");
    EXPECT_TRUE(seal->isVisible());
    EXPECT_LT(seal->getOpacity(), 255);  // blinking
    tipTo(seal, -0.3f, 0.3f);
    EXPECT_EQ(seal->getOpacity(), 255);
    EXPECT_EQ(bar()->step, 4);
    EXPECT_FALSE(copy()->isVisible());
    host().advance(0.5f);
    EXPECT_EQ(seal->getOpacity(), 255);  // the blinking stopped
    release();
    host().advance(1.45f);
    EXPECT_FLOAT_EQ(stripX(), 0.f);
    host().advance(1.1f);
    EXPECT_FLOAT_EQ(stripX(), -1024.f);
}

TEST_F(TreatmentTest, EachEarOpensTheEarPopupOnceAndBothEarsFinishStepFour) {
    enter();
    playUntil(4);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pick("dierjing"));
    eng::Node* m1 = child("shiyong/erman", 1);
    EXPECT_TRUE(m1->isVisible());
    tipTo(m1, -0.75f, 0.75f);
    EXPECT_TRUE(bar()->ear1Done);
    EXPECT_FALSE(bar()->otherEarDone);
    EXPECT_FLOAT_EQ(m1->getScale(), 0.f);
    ASSERT_NE(popup<QXGAMEJiuZhiErDuoView>(), nullptr);
    release();
    host().advance(1.f);
    EXPECT_EQ(child("zhuangtai/erman", 1)->getOpacity(), 0);
    EXPECT_EQ(child("zhuangtai/erman", 2)->getOpacity(), 255);
    ASSERT_TRUE(reportPopup<QXGAMEJiuZhiErDuoView>("QXGAMEJiuZhiErDuoView_over"));
    EXPECT_EQ(bar()->step, 4);  // the other ear is still to do
    EXPECT_TRUE(bar()->isVisible());
    settle();
    // The handled ear cannot be opened again.
    ASSERT_TRUE(pick("dierjing"));
    EXPECT_FLOAT_EQ(m1->getScale(), 0.f);
    tipTo(m1, -0.75f, 0.75f);
    EXPECT_EQ(popup<QXGAMEJiuZhiErDuoView>(), nullptr);
    tipTo(child("shiyong/erman", 2), -0.75f, 0.75f);
    EXPECT_TRUE(bar()->otherEarDone);
    release();
    ASSERT_TRUE(reportPopup<QXGAMEJiuZhiErDuoView>("QXGAMEJiuZhiErDuoView_over"));
    EXPECT_EQ(bar()->step, 5);
}

TEST_F(TreatmentTest, TweezersCarryBurrsToTheTrayOneAtATime) {
    enter();
    playUntil(5);
    ASSERT_FALSE(HasFatalFailure());
    eng::Node* tray = ui("shiyong/pan");
    const float trayY = tray->getPositionY();
    ASSERT_TRUE(pick("niezi"));
    eng::Node* b1 = child("zhuangtai/zacao", 1);
    tipTo(b1, -0.8f, 0.69f);
    EXPECT_FALSE(b1->isVisible());
    ASSERT_NE(copy()->getChildByName("__sprite"), nullptr);
    EXPECT_EQ(copy()->getChildByName("__sprite")->getTag(), 1);
    EXPECT_TRUE(tray->isVisible());
    EXPECT_LT(tray->getPositionY(), trayY);  // rising
    tipTo(child("zhuangtai/zacao", 2), -0.8f, 0.69f);  // one burr at a time
    EXPECT_TRUE(child("zhuangtai/zacao", 2)->isVisible());
    host().advance(0.6f);
    EXPECT_FLOAT_EQ(tray->getPositionY(), trayY);
    // Released with the burr held: it goes back on the horse and can be taken again.
    release();
    EXPECT_TRUE(b1->isVisible());
    EXPECT_EQ(bar()->burrsOnTray, 0);
    settle();
    ASSERT_TRUE(pick("niezi"));
    each("zhuangtai/zacao", [&](eng::Node* burr) {
        tipTo(burr, -0.8f, 0.69f);
        EXPECT_FLOAT_EQ(tray->getPositionY(), trayY);  // the tray rose only once
        tipTo(tray, -0.8f, 0.69f);
        EXPECT_TRUE(tray->getChildByTag(burr->getTag())->isVisible());
        EXPECT_EQ(copy()->getChildByName("__sprite"), nullptr);
    });
    EXPECT_EQ(bar()->burrsOnTray, 3);
    EXPECT_EQ(bar()->step, 7);
    EXPECT_TRUE(bar()->busy);
    // Held past 1.75 s: the bar comes back at the release, the page turns 1.5 s after it; the tray
    // sinks 2 s after the third drop.
    host().advance(1.9f);
    EXPECT_FALSE(bar()->busy);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_FLOAT_EQ(tray->getPositionY(), trayY);
    host().advance(0.7f);
    EXPECT_EQ(tray->getOpacity(), 0);
    release();
    EXPECT_TRUE(bar()->isVisible());
    host().advance(1.45f);
    EXPECT_FLOAT_EQ(stripX(), -1024.f);
    host().advance(1.1f);
    EXPECT_FLOAT_EQ(stripX(), -2048.f);
}

// Lifted within 1.75 s of the third burr, page 3 is turned twice: when the bar comes back (1.75 s
// after the drop) and 1.5 s after the release. Picks stay refused until the later turn has
// ended, and the strip rests on page 3 whatever the player does.
TEST_F(TreatmentTest, OverlappingPageTurnsBlockPicksUntilTheLastEndsAndTheStripRestsOnAPage) {
    enter();
    playUntil(5);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pick("niezi"));
    each("zhuangtai/zacao", [&](eng::Node* burr) {
        tipTo(burr, -0.8f, 0.69f);
        host().advance(0.6f);  // the tray rises with the first burr
        tipTo(ui("shiyong/pan"), -0.8f, 0.69f);
    });
    ASSERT_EQ(bar()->step, 7);
    host().advance(0.5f);
    release();                    // turns at 1.75 s and at 2.0 s after the drop, 1 s each
    host().advance(2.8f - 0.5f);  // 2.8 s: the first turn is over, the second still runs
    EXPECT_FALSE(pick("piyangao"));
    release();
    host().advance(0.25f);  // 3.05 s: both turns are over
    EXPECT_FLOAT_EQ(stripX(), -2048.f);
    ASSERT_TRUE(pick("piyangao"));
    release();
    host().advance(1.f);
    EXPECT_FLOAT_EQ(stripX(), -2048.f);
    EXPECT_TRUE(bar()->isVisible());
}

TEST_F(TreatmentTest, OintmentAndSprayTreatEachSoreAndCrackOnce) {
    enter();
    playUntil(7);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pick("piyangao"));
    eng::Node* s1 = child("zhuangtai/fayan", 1);
    tipTo(s1, -0.8f, -0.2f);
    EXPECT_EQ(bar()->soresSalved, 1);
    EXPECT_EQ(s1->getTag(), 0);
    tipTo(worldOf(s1), -0.8f, -0.2f);  // handled: counts no more
    EXPECT_EQ(bar()->soresSalved, 1);
    tipTo(child("zhuangtai/fayan", 2), -0.8f, -0.2f);
    tipTo(child("zhuangtai/fayan", 3), -0.8f, -0.2f);
    EXPECT_EQ(bar()->soresSalved, 3);
    EXPECT_EQ(bar()->step, 8);
    release();
    host().advance(1.f);
    EXPECT_EQ(s1->getOpacity(), 0);
    playSpray();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bar()->cracksSprayed, 3);
    EXPECT_FLOAT_EQ(stripX(), -3072.f);
}

// After the finishing hit the tool may keep moving over its targets: the finish runs once.
TEST_F(TreatmentTest, EachWashingStepFinishesOnceWhileTheToolKeepsMoving) {
    enter();
    playUntil(9);
    ASSERT_FALSE(HasFatalFailure());
    struct Row {
        const char* tool;
        float kx, ky;
        std::vector<const char*> targets;
        int nextStep;
    };
    const Row rows[] = {{"muyuye", -0.3f, 0.3f, {"shiyong/parpao_node"}, 11},
                        {"huasa", -0.8f, 0.3f, {"shiyong/shuidi_node", "shiyong/parpao_node"}, 12},
                        {"chuifeng", -0.94f, -0.2f, {"shiyong/zamao", "shiyong/shuidi_node"}, 13},
                        {"shuzi", -0.5f, 0.5f, {"shiyong/zamao"}, 15}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tool);
        ASSERT_TRUE(pick(row.tool));
        const double t0 = now();
        for (const char* path : row.targets) each(path, [&](eng::Node* n) { tipTo(n, row.kx, row.ky); });
        ASSERT_EQ(bar()->step, row.nextStep);
        for (int round = 0; round < 3; ++round)
            for (const char* path : row.targets) each(path, [&](eng::Node* n) { tipTo(n, row.kx, row.ky); });
        host().advance(0.6f);
        EXPECT_EQ(playedSince("xiaochenggong.mp3", t0), 1);
        EXPECT_EQ(bar()->step, row.nextStep);
        release();
        host().advance(row.nextStep == 15 ? 2.6f : 0.7f);
    }
    EXPECT_FLOAT_EQ(stripX(), -4096.f);
}

TEST_F(TreatmentTest, SpongeFoamShowerDripsAndDryerFollowEachOther) {
    enter();
    playUntil(9);
    ASSERT_FALSE(HasFatalFailure());
    // The sponge stays on the bar while its copy is dragged; foam is armed invisible.
    ASSERT_TRUE(pick("muyuye"));
    EXPECT_TRUE(tool("muyuye")->isVisible());
    eng::Node* foam1 = child("shiyong/parpao_node", 1);
    EXPECT_TRUE(foam1->isVisible());
    EXPECT_EQ(foam1->getOpacity(), 1);
    tipTo(foam1, -0.3f, 0.3f);
    EXPECT_EQ(foam1->getOpacity(), 255);
    ASSERT_NE(ui("shiyong/paopao_par/par"), nullptr);
    release();
    EXPECT_EQ(bar()->step, 9);
    settle();
    playSponge();
    eng::RefPtr<eng::ParticleSystem> dirt(dynamic_cast<eng::ParticleSystem*>(ui("zaoze_par")));
    ASSERT_TRUE(dirt);
    EXPECT_TRUE(dirt->isActive());
    playShower();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(ui("zhuangtai/zangwu")->isVisible());
    EXPECT_EQ(visibleChildren(ui("shiyong/parpao_node")), 4);  // faded, not hidden
    for (eng::Node* f : ui("shiyong/parpao_node")->getChildren()) EXPECT_EQ(f->getOpacity(), 0);
    EXPECT_FALSE(dirt->isActive());
    host().advance(1.5f);
    EXPECT_EQ(ui("zaoze_par"), nullptr);  // gone once its particles were
    // The drops keep dripping until the dryer takes them away: a drip every 2 s.
    eng::Node* drop = child("shiyong/shuidi_node", 1);
    EXPECT_EQ(drop->getOpacity(), 255);
    int drips = 0;
    waitFor(
        [&] {
            drips = std::max<int>(drips, static_cast<int>(drop->getChildrenCount()));
            return false;
        },
        4.1f);
    EXPECT_GE(drips, 1);
    playDryer();
    ASSERT_FALSE(HasFatalFailure());
    host().advance(3.f);
    EXPECT_EQ(drop->getOpacity(), 0);
    EXPECT_EQ(drop->getChildrenCount(), 0u);  // no new drips, the last ones gone
}

// The dryer shows the hair at 1 and fades it in; the comb takes only hair at full opacity.
TEST_F(TreatmentTest, TheCombTakesOnlyHairAtFullOpacity) {
    enter();
    playUntil(12);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pick("chuifeng"));
    eng::Node* h1 = child("shiyong/zamao", 1);
    eng::Node* h4 = child("shiyong/zamao", 4);
    h4->setPosition(150.f, 600.f);  // out of the dryer's way
    tipTo(h1, -0.94f, -0.2f);
    EXPECT_EQ(h1->getOpacity(), 2);
    host().advance(0.25f);
    EXPECT_GT(h1->getOpacity(), 2);
    EXPECT_LT(h1->getOpacity(), 255);
    for (int tag : {2, 3}) tipTo(child("shiyong/zamao", tag), -0.94f, -0.2f);
    EXPECT_EQ(h4->getOpacity(), 1);  // never reached by the dryer
    each("shiyong/shuidi_node", [&](eng::Node* n) { tipTo(n, -0.94f, -0.2f); });
    EXPECT_EQ(bar()->step, 13);
    release();
    settle();
    child("shiyong/zamao", 3)->stopAllActions();
    child("shiyong/zamao", 3)->setOpacity(200);  // still fading in
    ASSERT_TRUE(pick("shuzi"));
    const float h4y = h4->getPositionY();
    tipTo(h4, -0.5f, 0.5f);
    tipTo(child("shiyong/zamao", 3), -0.5f, 0.5f);
    EXPECT_EQ(h4->getOpacity(), 1);
    EXPECT_FLOAT_EQ(h4->getPositionY(), h4y);
    EXPECT_EQ(child("shiyong/zamao", 3)->getOpacity(), 200);
    const float h1y = h1->getPositionY();
    tipTo(h1, -0.5f, 0.5f);
    EXPECT_EQ(h1->getOpacity(), 254);
    tipTo(child("shiyong/zamao", 2), -0.5f, 0.5f);
    // Hair 3 is below 255, so no hair is at full opacity: the comb step ends.
    EXPECT_EQ(bar()->step, 15);
    release();
    host().advance(1.f);
    EXPECT_EQ(h1->getOpacity(), 0);
    EXPECT_NEAR(h1->getPositionY(), h1y - 500.f, 0.5f);
}

TEST_F(TreatmentTest, TheWrenchOpensTheFirstHoofThenTheFurtherHoofWithItsNumber) {
    enter();
    playUntil(15);
    ASSERT_FALSE(HasFatalFailure());
    playHoof(2, drive::Popup::Leave);
    ASSERT_NE(popup<QXGAMEJiuZhiMaTiView>(), nullptr);
    EXPECT_EQ(popup<QXGAMEJiuZhiMaTiJianView>(), nullptr);
    EXPECT_FLOAT_EQ(child("shiyong/mati", 2)->getScale(), 0.f);
    EXPECT_FALSE(bar()->isVisible());
    ASSERT_TRUE(reportPopup<QXGAMEJiuZhiMaTiView>("QXGAMEJiuZhiMaTiView_over"));
    EXPECT_EQ(bar()->hoovesTreated, 1);
    settle();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const int marker[] = {0, 1, 3, 4};
        playHoof(marker[n], drive::Popup::Leave);
        auto* further = popup<QXGAMEJiuZhiMaTiJianView>();
        ASSERT_NE(further, nullptr);
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(further->findUI("root/shitou/shitou" + std::to_string(s))->isVisible(), s == n) << s;
        ASSERT_TRUE(reportPopup<QXGAMEJiuZhiMaTiJianView>("QXGAMEJiuZhiMaTiView_over"));
        settle();
    }
    EXPECT_EQ(bar()->hoovesTreated, 4);
}

}  // namespace
