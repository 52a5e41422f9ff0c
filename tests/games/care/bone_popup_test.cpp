// The bone pop-up: the scan opens with its five pieces popping in one after another, touches are
// swallowed for the first 2 s, each piece is dragged into its place once and never picked again,
// a piece dropped elsewhere flies back, and the pop-up closes once, 1.5 s after the finger is up
// or after the fifth placement's second, whichever is later, reporting
// "QXGAMEJiuZhiGuTouView_over".
//
//   ReportSceneView (MainLayer's view, stands for the treatment scene)
//    └─ QXGAMEJiuZhiGuTouView
//        ├─ "grayLayer"
//        └─ UI node: "bg", "qx_kuang" (places fgh_sui1..5, tags 1..5, and an outline with tag 0),
//                    "qx_bchao" (pieces, tags 1..5)
#include <string>

#include "engine/render/sprite.h"
#include "games/care/qxgame_jiu_zhi_gu_tou_view.h"
#include "popup_session.h"

namespace {

constexpr const char* kOver = "QXGAMEJiuZhiGuTouView_over";
constexpr const char* kSpinSound = "Brackenmere/haibaoxuanzhuan.mp3";

class BonePopupTest : public PopupSession {
protected:
    // Opens the pop-up and waits until its touches are enabled (2 s after opening).
    QXGAMEJiuZhiGuTouView* openReady() {
        QXGAMEJiuZhiGuTouView* bone = open<QXGAMEJiuZhiGuTouView>();
        seconds(2.0);
        EXPECT_TRUE(bone->getTouchEnabled());
        return bone;
    }
    eng::Node* piece(QXGAMEJiuZhiGuTouView* bone, int tag) { return bone->getPieces()->getChildByTag(tag); }
    eng::Node* place(QXGAMEJiuZhiGuTouView* bone, int tag) { return bone->getPlaceOf(piece(bone, tag)); }
    // Grabs the piece and brings the copy's tip onto its place; the finger stays down.
    void dragHome(QXGAMEJiuZhiGuTouView* bone, int tag) {
        grab(piece(bone, tag));
        ASSERT_NE(dragged(), nullptr) << "piece " << tag << " was not picked";
        tipTo(worldOf(place(bone, tag)), -0.3f, 0.3f);
    }
};

TEST_F(BonePopupTest, OpensWithPiecesPoppingInTurnAndSwallowsTouchesForTwoSeconds) {
    const double t0 = now();
    QXGAMEJiuZhiGuTouView* bone = open<QXGAMEJiuZhiGuTouView>();
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->getParent(), sceneView());
    EXPECT_NE(bone->getChildByName("grayLayer"), nullptr);
    ASSERT_EQ(playTimes(kSpinSound).size(), 1u);
    const unsigned spinId = bone->getOpenSoundId();
    EXPECT_NE(spinId, 0u);
    for (int tag = 1; tag <= 5; ++tag) {
        EXPECT_FALSE(place(bone, tag)->isVisible());
        EXPECT_FALSE(piece(bone, tag)->isVisible());
        EXPECT_EQ(piece(bone, tag)->getOpacity(), 0);
    }
    // The frame's outline (tag 0) is not a place and stays as it is.
    EXPECT_TRUE(bone->getFrame()->getChildByName("kuang_line")->isVisible());

    seconds(0.5);
    EXPECT_TRUE(stopped(spinId));
    for (int tag = 1; tag <= 5; ++tag) {
        EXPECT_TRUE(piece(bone, tag)->isVisible());
        EXPECT_EQ(piece(bone, tag)->getOpacity(), 255);
    }
    seconds(1.0);
    const std::vector<double> clicks = playTimes("doudou.mp3");
    ASSERT_EQ(clicks.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(clicks[i] - t0, 0.5 + 0.2 * i, kFrameSlack) << "click " << i;

    // 1.8 s after opening: a touch on piece 1 is taken by the pop-up and does nothing.
    seconds(0.3);
    EXPECT_FALSE(bone->getTouchEnabled());
    press(worldOf(piece(bone, 1)));
    EXPECT_EQ(dragged(), nullptr);
    release();
    EXPECT_EQ(log.touches, 0);

    seconds(0.25);
    EXPECT_TRUE(bone->getTouchEnabled());
    EXPECT_EQ(effectCount("move_head"), 1);
    for (int tag = 1; tag <= 5; ++tag) EXPECT_NEAR(piece(bone, tag)->getScaleX(), 1.f, 1e-3f);
}

TEST_F(BonePopupTest, EachPieceIsPlacedOnceAndNeverPickedAgain) {
    QXGAMEJiuZhiGuTouView* bone = openReady();
    for (int tag = 1; tag <= 5; ++tag) {
        SCOPED_TRACE("piece " + std::to_string(tag));
        dragHome(bone, tag);
        EXPECT_EQ(bone->getPiecesPlaced(), tag);
        EXPECT_FLOAT_EQ(piece(bone, tag)->getScaleX(), 0.f);
        ASSERT_NE(dragged(), nullptr);
        EXPECT_FALSE(dragged()->isVisible());
        EXPECT_EQ(effectCount("move_head"), 0);
        EXPECT_EQ(place(bone, tag)->getOpacity(), 255);
        EXPECT_EQ(place(bone, tag)->getLocalZOrder(), 3);
        EXPECT_FALSE(bone->getTouchEnabled());
        // Further moves while the copy is hidden change nothing.
        tipTo(worldOf(place(bone, tag)), -0.3f, 0.3f);
        EXPECT_EQ(bone->getPiecesPlaced(), tag);
        release();
        const size_t bursts = playTimes("xiaochenggong.mp3").size();
        // During the placement's second a touch on the next piece is taken and does nothing.
        seconds(0.4);
        if (tag < 5) {
            press(worldOf(piece(bone, tag + 1)));
            EXPECT_EQ(dragged(), nullptr);
            release();
        }
        seconds(0.6);
        EXPECT_TRUE(bone->getTouchEnabled());
        EXPECT_EQ(playTimes("xiaochenggong.mp3").size(), bursts + 1);
        // The place has grown and settled back at its size (1.3 s), turned once.
        seconds(0.35);
        EXPECT_NEAR(place(bone, tag)->getScaleX(), 1.f, 1e-3f);

        // The placed piece, at scale 0 on its old spot, is never picked again.
        press(worldOf(piece(bone, tag)));
        EXPECT_EQ(dragged(), nullptr);
        release();
    }
    EXPECT_EQ(bone->getPiecesPlaced(), 5);
    EXPECT_TRUE(bone->getDone());
    EXPECT_EQ(log.touches, 0);
}

TEST_F(BonePopupTest, PieceDroppedAwayFliesBackAndItsPlaceHidesAtTheNextPick) {
    QXGAMEJiuZhiGuTouView* bone = openReady();
    const eng::Vec2 home = piece(bone, 2)->getPosition();
    grab(piece(bone, 2));
    EXPECT_FALSE(piece(bone, 2)->isVisible());
    EXPECT_EQ(piece(bone, 2)->getLocalZOrder(), 2);
    EXPECT_TRUE(place(bone, 2)->isVisible());
    EXPECT_GT(place(bone, 2)->getOpacity(), 0);
    // Onto another piece's place: nothing is placed.
    tipTo(worldOf(place(bone, 4)), -0.3f, 0.3f);
    tipTo(worldOf(place(bone, 4)) + eng::Vec2(5, 5), -0.3f, 0.3f);
    EXPECT_EQ(bone->getPiecesPlaced(), 0);
    release();
    seconds(0.35);
    EXPECT_EQ(dragged(), nullptr);
    EXPECT_TRUE(piece(bone, 2)->isVisible());
    EXPECT_EQ(piece(bone, 2)->getPosition(), home);
    EXPECT_TRUE(place(bone, 2)->isVisible());
    EXPECT_GT(place(bone, 2)->getOpacity(), 0);

    grab(piece(bone, 3));
    EXPECT_EQ(place(bone, 2)->getOpacity(), 0);
    EXPECT_GT(place(bone, 3)->getOpacity(), 0);
    release();
    seconds(0.35);

    dragHome(bone, 2);
    EXPECT_EQ(bone->getPiecesPlaced(), 1);
    release();
}

// When the finger leaves the fifth piece decides when the pop-up closes: 1.5 s after the later of
// the release and the end of the placement's second; the report follows the 0.5 s spin-out.
struct CloseCase {
    const char* name;
    double holdAfterPlacement;  // seconds the finger stays down after the fifth piece is placed
    double reportAfterPlacement;
};

class BoneCloseTest : public BonePopupTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(BoneCloseTest, ClosesOnceAtTheLaterOfReleaseAndPlacementEnd) {
    QXGAMEJiuZhiGuTouView* bone = openReady();
    for (int tag = 1; tag <= 4; ++tag) {
        dragHome(bone, tag);
        release();
        seconds(1.05);
    }
    dragHome(bone, 5);
    ASSERT_EQ(bone->getPiecesPlaced(), 5);
    const double placed = now();
    seconds(GetParam().holdAfterPlacement);
    release();
    seconds(4.0);

    ASSERT_EQ(log.count(kOver), 1);
    EXPECT_NEAR(log.reports[0].time - placed, GetParam().reportAfterPlacement, 2 * kFrameSlack);
    EXPECT_EQ(log.reports.size(), 1u);
    // The spin sound plays again as the pop-up closes and stops once it has reported.
    const std::vector<double> spins = playTimes(kSpinSound);
    ASSERT_EQ(spins.size(), 2u);
    EXPECT_NEAR(log.reports[0].time - spins[1], 0.5, kFrameSlack);
    unsigned closeId = 0;
    for (const eng::AudioCall& c : audio().calls())
        if (c.kind == eng::AudioCall::Kind::PlayEffect && c.file == kSpinSound) closeId = c.id;
    EXPECT_TRUE(stopped(closeId));
    EXPECT_TRUE(sceneView()->getChildren().empty()) << "the pop-up is removed after its report";
}

INSTANTIATE_TEST_SUITE_P(FingerTiming, BoneCloseTest,
                         ::testing::Values(CloseCase{"LiftedDuringThePlacement", 0.4, 1.0 + 1.5 + 0.5},
                                           CloseCase{"HeldPastThePlacement", 1.6, 1.6 + 1.5 + 0.5}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

TEST_F(BonePopupTest, ClosesOnTimeWhileAFingerIsDownAfterwards) {
    QXGAMEJiuZhiGuTouView* bone = openReady();
    for (int tag = 1; tag <= 5; ++tag) {
        dragHome(bone, tag);
        release();
        seconds(1.05);
    }
    ASSERT_TRUE(bone->getDone());
    // A finger that comes down during the 1.5 s wait picks nothing and does not hold the close.
    press(worldOf(piece(bone, 3)));
    EXPECT_EQ(dragged(), nullptr);
    seconds(2.0);
    EXPECT_EQ(log.count(kOver), 1);
    release();
    seconds(1.0);
    EXPECT_EQ(log.count(kOver), 1);
    EXPECT_EQ(log.touches, 0);
}

}  // namespace
