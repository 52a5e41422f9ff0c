// The treatment played as a player plays it, through its pop-ups: the probe opens the bone scan,
// whose pieces bring the bandage's step; the ear scope opens the ear close-up once per ear, and
// the second report finishes step 4; the wrench opens a hoof close-up per hoof, and the fourth
// hoof's report plays the finale once. Every pop-up is played by touches and closes by itself.
#include <string>

#include "tests/games/care/treatment_session.h"

namespace {

// The pop-ups are played by the driver (TreatmentDriver::playBonePopup and the others).
class TreatmentPopupsTest : public TreatmentSession {};

TEST_F(TreatmentPopupsTest, TheWholeTreatmentPlaysThroughItsPopupsToTheFinale) {
    enter();
    closeFirstDialog();
    playScissors();
    ASSERT_FALSE(HasFatalFailure());

    // Step 2: the probe opens the bone scan; the bar stays out until its report.
    playProbe(drive::Popup::Leave);
    ASSERT_FALSE(HasFatalFailure());
    waitForPopup<QXGAMEJiuZhiGuTouView>("the bone pop-up");
    EXPECT_TRUE(bar()->busy);
    playBonePopup();  // fails unless every piece is placed
    const double lastRelease = releasedAt();
    EXPECT_EQ(bar()->step, 2);
    ASSERT_TRUE(waitFor([&] { return bar()->step == 3; }, 3.f));
    // The report comes 3 s after the fifth placement (1 s placement, 1.5 s wait, 0.5 s spin-out);
    // the last release came a frame after it.
    EXPECT_NEAR(now() - lastRelease, 3.0 - 1.0 / 60.0, 0.05);
    EXPECT_EQ(popup<QXGAMEJiuZhiGuTouView>(), nullptr);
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
        waitForPopup<QXGAMEJiuZhiErDuoView>("the ear pop-up");
        playEarPopup();
        ASSERT_TRUE(waitFor([] { return popup<QXGAMEJiuZhiErDuoView>() == nullptr; }, 4.f));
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
        if (i == 0) {
            waitForPopup<QXGAMEJiuZhiMaTiView>("the first hoof pop-up");
            EXPECT_EQ(popup<QXGAMEJiuZhiMaTiJianView>(), nullptr);
        } else {
            auto* further = waitForPopup<QXGAMEJiuZhiMaTiJianView>("a further hoof pop-up");
            for (int s = 1; s <= 3; ++s)
                EXPECT_EQ(further->findUI("root/shitou/shitou" + std::to_string(s))->isVisible(), s == i)
                    << s;
        }
        playHoofPopup();  // fails unless the rust is sanded off
        // The report comes 0.5 s after the last tool's release.
        ASSERT_TRUE(waitFor([&] { return bar()->hoovesTreated == i + 1; }, 2.f));
        EXPECT_NEAR(now() - releasedAt(), 0.5, 0.05);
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
