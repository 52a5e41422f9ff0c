// The spa's two pop-ups opened from the spa tool bar and played by touch, as a player does: the
// bowl opens the face mask, whose report puts the paste into the bar's bowl and gives the brush
// its step; the empty sprayer opens the flower spray, whose pestle tap goes on to the bar below
// without opening a second pop-up, and whose report fills the bar's sprayer.
#include <string>

#include "spa_session.h"

namespace {

class SpaPopupsFromBarTest : public SpaSession {
protected:
    // Presses on the node and holds until the dragged copy has grown.
    void grabNode(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        host().press(worldOf(node));
        host().frame();
        ASSERT_NE(copy(), nullptr) << node->getName() << " was not picked";
        fingerTo(worldOf(node));
        host().advance(0.6f);
    }
    void dropOn(eng::Node* tool, eng::Node* target) {
        grabNode(tool);
        tipTo(target, -0.3f, 0.3f);
        release();
    }

    void playMaskPopup() {
        tapTool("wan");
        QXGAMESpaMianMoView* mask = popup<QXGAMESpaMianMoView>();
        ASSERT_NE(mask, nullptr);
        host().advance(1.3f);
        eng::Node* bowl = mask->findRoot("anim_node");
        dropOn(mask->findRoot("fengmi_ping"), bowl);
        host().advance(3.1f);
        dropOn(mask->findRoot("jingyou_ping"), bowl);
        host().advance(3.4f);
        dropOn(mask->findRoot("damo"), bowl);
        host().advance(3.7f);
    }

    void playSprayPopup() {
        tapTool("penwu");
        QXGAMESpaMoShaView* spray = popup<QXGAMESpaMoShaView>();
        ASSERT_NE(spray, nullptr);
        EXPECT_TRUE(bar()->isVisible()) << "the bar stays up under this pop-up";
        host().advance(2.1f);
        eng::Node* mortar = spray->findUI("root/daoyao");
        for (const char* f : {"root/hua1", "root/hua2", "root/hua3"}) {
            dropOn(spray->findUI(f), mortar);
            host().advance(0.4f);
        }
        host().advance(0.8f);
        ASSERT_TRUE(spray->getPestleReady());
        // The pestle tap goes on to the bar and the scene, and opens nothing more.
        tapAt(worldOf(spray->findUI("root/daoyao/chuizi")));
        EXPECT_EQ(popupCount<QXGAMESpaMoShaView>(), 1);
        EXPECT_EQ(copy(), nullptr);
        host().advance(4.8f);
        tapAt(eng::Host::centreOf(spray->findUI("root/penwu/penwu_gai")));
        host().advance(1.6f);
        ASSERT_TRUE(spray->getSpoonReady());
        dropOn(spray->findUI("root/shaozini"), mortar);
        host().advance(5.2f);
    }
};

TEST_F(SpaPopupsFromBarTest, TheBowlOpensTheFaceMaskWhoseReportGivesTheBrushItsStep) {
    enterSpa();
    playUntil(2);
    if (HasFatalFailure()) return;
    playMaskPopup();
    if (HasFatalFailure()) return;
    EXPECT_EQ(popupCount<QXGAMESpaMianMoView>(), 0);
    EXPECT_EQ(bar()->step, 6);
    EXPECT_TRUE(bar()->findBar("tool/tool1/wan/mianmoni")->isVisible()) << "the paste is in the bar's bowl";
    host().advance(0.5f);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(copy(), nullptr);
    // The game goes on with the brush.
    loadBrush();
}

TEST_F(SpaPopupsFromBarTest, TheEmptySprayerOpensTheFlowerSprayWhoseReportFillsIt) {
    enterSpa();
    closeFirstDialog();
    playClip();
    if (HasFatalFailure()) return;
    playMaskPopup();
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

    playSprayPopup();
    if (HasFatalFailure()) return;
    EXPECT_EQ(popupCount<QXGAMESpaMoShaView>(), 0);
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
