// The spa's two pop-ups opened from the spa tool bar and played by touch, as a player does: the
// bowl opens the face mask, whose report puts the paste into the bar's bowl and gives the brush
// its step; the empty sprayer opens the flower spray, whose pestle tap goes on to the bar below
// without opening a second pop-up, and whose report fills the bar's sprayer.
#include <string>

#include "spa_session.h"

namespace {

// The pop-ups are played by the driver (SpaDriver::playMaskPopup, playSprayPopup); the flower
// spray's play also fails when the bar leaves under it or the pestle's tap opens a second one or
// leaves a dragged copy.
class SpaPopupsFromBarTest : public SpaSession {
protected:
    void openAndPlayMask() {
        tapTool("wan");
        playMaskPopup();
        ASSERT_TRUE(waitFor([] { return popupCount<QXGAMESpaMianMoView>() == 0; }, 5.f));
    }
    void openAndPlaySpray() {
        tapTool("penwu");
        playSprayPopup();
        ASSERT_TRUE(waitFor([] { return popupCount<QXGAMESpaMoShaView>() == 0; }, 8.f));
    }
};

TEST_F(SpaPopupsFromBarTest, TheBowlOpensTheFaceMaskWhoseReportGivesTheBrushItsStep) {
    enter();
    playUntil(2);
    if (HasFatalFailure()) return;
    openAndPlayMask();
    if (HasFatalFailure()) return;
    EXPECT_EQ(bar()->step, 6);
    EXPECT_TRUE(bar()->findBar("tool/tool1/wan/mianmoni")->isVisible()) << "the paste is in the bar's bowl";
    host().advance(0.5f);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(copy(), nullptr);
    // The game goes on with the brush.
    loadBrush();
}

TEST_F(SpaPopupsFromBarTest, TheEmptySprayerOpensTheFlowerSprayWhoseReportFillsIt) {
    enter();
    closeFirstDialog();
    playClip();
    if (HasFatalFailure()) return;
    openAndPlayMask();
    if (HasFatalFailure()) return;
    host().advance(0.5f);
    loadBrush();
    paintMask();
    host().advance(7.1f);
    ASSERT_EQ(bar()->step, 7);
    playFruits();
    playTube();
    playScrub();
    if (HasFatalFailure()) return;
    ASSERT_EQ(bar()->step, 12);

    openAndPlaySpray();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(bar()->sprayerFilled);
    EXPECT_TRUE(bar()->findBar("tool/tool4/penwu/se")->isVisible());
    EXPECT_EQ(copy(), nullptr);
    // The filled sprayer now drags.
    EXPECT_TRUE(pick("penwu"));
    release();
    for (const char* what : {"missing picture", "missing layout", "missing particle", "bad layout"})
        EXPECT_FALSE(host().logged(what)) << what;
}

}  // namespace
