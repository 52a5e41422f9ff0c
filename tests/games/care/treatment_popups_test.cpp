// The treatment played as a player plays it, through its pop-ups: the probe opens the bone scan,
// whose pieces bring the bandage's step; the ear scope opens the ear close-up once per ear, and
// the second report finishes step 4; the wrench opens a hoof close-up per hoof, and the fourth
// hoof's report plays the finale once. Every pop-up is played by touches and closes by itself.
#include <string>

#include "tests/games/care/treatment_session.h"

namespace {

class TreatmentPopupsTest : public TreatmentSession {
protected:
    // Presses on a node of a pop-up and holds until its copy has grown.
    void grabNode(eng::Node* n) {
        host().press(worldOf(n));
        host().frame();
        host().advance(0.55f);
    }
    void rubAt(eng::Vec2 p, float kx, float ky, int moves) {
        for (int i = 0; i < moves; ++i) tipTo(p + eng::Vec2(i % 2 ? 1.f : -1.f, 0.f), kx, ky);
    }
    template <class T>
    T* waitForPopup() {
        T* popup = nullptr;
        waitFor([&] { return (popup = openPopup<T>()) != nullptr; }, 2.f);
        return popup;
    }

    // Drags the five bone pieces home; answers the time of the last release.
    double playBonePopup(QXGAMEJiuZhiGuTouView* bone) {
        host().advance(2.05f);
        eng::Node* pieces = bone->getPieces();
        for (int tag = 1; tag <= 5; ++tag) {
            eng::Node* piece = pieces->getChildByTag(tag);
            grabNode(piece);
            tipTo(bone->getPlaceOf(piece), -0.3f, 0.3f);
            release();
            host().advance(1.05f);
        }
        EXPECT_TRUE(bone->getDone());
        return now();
    }
    // Rubs the ear clean and drips the drops in, lifting the finger at once.
    void playEarPopup(QXGAMEJiuZhiErDuoView* ear) {
        host().advance(1.4f);
        grabNode(ear->findUI("mianqian"));
        for (eng::Node* spot : ear->findUI("root/ni")->getChildren())
            if (spot->isVisible()) rubAt(worldOf(spot), -0.75f, 0.75f, 51);
        release();
        host().advance(1.f);
        grabNode(ear->findUI("dierye"));
        tipTo(ear->findUI("root/erman"), -0.8f, -0.2f);
        release();
    }
    // Works the hoof with each tool in turn; the last release closes it.
    void playHoofPopup(QXGAMEJiuZhiMaTiBaseView* hoof) {
        host().advance(1.4f);
        grabNode(hoof->findUI("sy/banshou"));
        for (eng::Node* stone : hoof->findUI("root/shitou")->getChildren()) {
            if (!stone->isVisible()) continue;
            tipTo(stone, -0.7f, 0.7f);
            host().advance(1.25f);
            if (!copy()->isVisible()) break;
        }
        release();
        host().advance(0.9f);
        grabNode(hoof->findUI("sy/mianhua"));
        for (eng::Node* spot : hoof->findUI("root/xue")->getChildren())
            if (spot->isVisible()) rubAt(worldOf(spot), -0.3f, 0.3f, 50);
        release();
        host().advance(0.9f);
        if (hoof->getRules().keepDirt) {
            grabNode(hoof->findUI("sy/guadao"));
            for (eng::Node* piece : hoof->findUI("root/zawu")->getChildren()) tipTo(piece, -0.7f, 0.7f);
            release();
            host().advance(0.9f);
        }
        grabNode(hoof->findUI("sy/penqi"));
        rubAt(worldOf(hoof->findUI("root/nitu")), -0.97f, 0.58f, 123);
        release();
        host().advance(0.9f);
        grabNode(hoof->findUI("sy/shazhi"));
        rubAt(worldOf(hoof->findUI("root/matitie/xiu")), -0.97f, 0.58f, 123);
        EXPECT_FALSE(hoof->findUI("root/matitie/xiu")->isVisible());
        release();
    }
};

TEST_F(TreatmentPopupsTest, TheWholeTreatmentPlaysThroughItsPopupsToTheFinale) {
    enterTreatment();
    closeFirstDialog();
    playScissors();
    ASSERT_FALSE(HasFatalFailure());

    // Step 2: the probe opens the bone scan; the bar stays out until its report.
    playProbe(false);
    ASSERT_FALSE(HasFatalFailure());
    auto* bone = waitForPopup<QXGAMEJiuZhiGuTouView>();
    ASSERT_NE(bone, nullptr);
    EXPECT_TRUE(bar()->busy);
    const double lastRelease = playBonePopup(bone);
    EXPECT_EQ(bar()->step, 2);
    ASSERT_TRUE(waitFor([&] { return bar()->step == 3; }, 3.f));
    // The report comes 3 s after the fifth placement (1 s placement, 1.5 s wait, 0.5 s spin-out);
    // the last release came a frame after it, and 1.05 s have passed since.
    EXPECT_NEAR(now() - lastRelease, 3.0 - 1.05 - 1.0 / 60.0, 0.05);
    EXPECT_EQ(openPopup<QXGAMEJiuZhiGuTouView>(), nullptr);
    EXPECT_FALSE(bar()->busy);
    host().advance(0.7f);
    EXPECT_TRUE(bar()->isVisible());
    playBandage();
    ASSERT_FALSE(HasFatalFailure());

    // Step 4: one ear close-up per ear.
    for (int tag : {1, 2}) {
        SCOPED_TRACE("ear " + std::to_string(tag));
        ASSERT_TRUE(pick("dierjing"));
        tipTo(ui("shiyong/erman")->getChildByTag(tag), -0.75f, 0.75f);
        release();
        auto* ear = waitForPopup<QXGAMEJiuZhiErDuoView>();
        ASSERT_NE(ear, nullptr);
        playEarPopup(ear);
        ASSERT_TRUE(waitFor([] { return openPopup<QXGAMEJiuZhiErDuoView>() == nullptr; }, 4.f));
        EXPECT_FALSE(bar()->busy);
        EXPECT_EQ(bar()->step, tag == 1 ? 4 : 5);
        settle();
    }
    playTweezers();
    playOintment();
    playSpray();
    playSponge();
    playShower();
    playDryer();
    playComb();
    ASSERT_FALSE(HasFatalFailure());

    // Step 15: a hoof close-up per hoof; the fourth report brings the finale.
    const int markers[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("hoof " + std::to_string(i + 1));
        ASSERT_TRUE(pick("banshou"));
        tipTo(ui("shiyong/mati")->getChildByTag(markers[i]), -0.5f, 0.5f);
        release();
        QXGAMEJiuZhiMaTiBaseView* hoof = nullptr;
        if (i == 0) {
            hoof = waitForPopup<QXGAMEJiuZhiMaTiView>();
            EXPECT_EQ(openPopup<QXGAMEJiuZhiMaTiJianView>(), nullptr);
        } else {
            auto* further = waitForPopup<QXGAMEJiuZhiMaTiJianView>();
            ASSERT_NE(further, nullptr);
            for (int s = 1; s <= 3; ++s)
                EXPECT_EQ(further->findUI("root/shitou/shitou" + std::to_string(s))->isVisible(), s == i) << s;
            hoof = further;
        }
        ASSERT_NE(hoof, nullptr);
        playHoofPopup(hoof);
        ASSERT_FALSE(HasFatalFailure());
        const double closedAt = now();
        ASSERT_TRUE(waitFor([&] { return bar()->hoovesTreated == i + 1; }, 2.f));
        EXPECT_NEAR(now() - closedAt, 0.5, 0.05);
        if (i < 3) {
            EXPECT_FALSE(bar()->busy);
            settle();
            EXPECT_TRUE(bar()->isVisible());
        }
    }

    auto finales = [&] {
        int n = 0;
        for (eng::Node* c : view()->getChildren()) n += c->getName() == "qiaolin_view";
        return n;
    };
    EXPECT_EQ(finales(), 1);
    host().advance(3.f);
    EXPECT_EQ(finales(), 1);
    EXPECT_EQ(playedSince("zhizuowancheng.mp3", 0.0), 1);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_TRUE(bar()->busy);
    for (const char* what : {"missing picture", "missing layout", "missing particle"})
        EXPECT_FALSE(host().logged(what)) << what;
}

}  // namespace
