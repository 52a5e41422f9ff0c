// The hair tools' work by touch: several targets under one tip handled in one move, cream spots
// one per move, nothing handled twice, the frizz the dryer never reached, and the smear stage's
// blobs full after 128 moves, brushed on every rub of a held blob.
#include "engine/ui/loading_bar.h"
#include "tests/games/cooking_hair/hair_session.h"

namespace {

using HairStepsTest = HairSession;

// One move is checked against every bubble under the tip, not just the first hit. Opacity works as
// the state: 1 means not raised yet and 255 means raised, which is why the second pass over the
// first bubble plays no sound.
TEST_F(HairStepsTest, SeveralBubblesUnderTheTipRiseInOneMove) {
    enter();
    playUntil(2);
    ASSERT_TRUE(pick("xifalu"));
    eng::Node* bubbles = ui("sy/parpao_node");
    ASSERT_TRUE(bubbles->isVisible());
    eng::Node* a = bubbles->getChildren()[0];
    eng::Node* b = bubbles->getChildren()[1];
    EXPECT_EQ(a->getOpacity(), 1);
    EXPECT_EQ(a->getScaleX(), 0.f);
    const eng::Vec2 pa = worldOf(a), pb = worldOf(b);
    const double at = now();
    // The tip goes midway between the two bubbles so that it covers both. The sound count of 2
    // then means one play for each raised bubble.
    tipOn("xifalu", eng::Vec2{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2});
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_EQ(b->getOpacity(), 255);
    EXPECT_EQ(playedSince("doudou.mp3", at), 2);
    tipOn("xifalu", a);  // raised already: nothing again
    EXPECT_EQ(playedSince("doudou.mp3", at), 2);
    seconds(0.75);
    EXPECT_NEAR(a->getScaleX(), 1.05f, 0.02f) << "grows out of scale 0 and pulses";
    release();
    // Releasing with only these two bubbles checked as raised leaves the step at 2, so letting go
    // does not complete the work by itself.
    EXPECT_EQ(bar()->step, 2);
}

// Progress on a cutting line has to survive a release and a new pick, since a player may let go
// halfway. A dot at opacity 0 counts as cut, and cutCount must not grow when the tip crosses it
// again.
TEST_F(HairStepsTest, ACutDotIsNeverCutTwiceAndTheScissorsNeedEveryDotBeforeTheRelease) {
    enter();
    playUntil(1);
    ASSERT_TRUE(pick("jiandao"));
    eng::Node* line = ui("ren/jiandao_tishi1");
    for (eng::Node* dot : line->getChildren()) EXPECT_TRUE(dot->isVisible() && dot->getOpacity() > 0);
    eng::Node* first = line->getChildren()[0];
    tipOn("jiandao", first);
    EXPECT_EQ(first->getOpacity(), 0);
    EXPECT_EQ(bar()->cutCount, 1);
    tipOn("jiandao", eng::Vec2{worldOf(first).x + 1.f, worldOf(first).y});
    EXPECT_EQ(bar()->cutCount, 1) << "a cut dot is not cut again";
    release();
    EXPECT_EQ(bar()->step, 1);
    seconds(0.5);
    ASSERT_TRUE(pick("jiandao"));
    EXPECT_EQ(first->getOpacity(), 0) << "a new pick does not bring a cut dot back";
    // The height is read before the rest of the line is cut, because that cut starts the fall and
    // the later check measures 500 down from here.
    const float pieceY = ui("ren/qx_liuhaizamao")->getPositionY();
    // The loop also crosses the first dot, which is already at opacity 0, so the line has to
    // finish with that dot adding nothing.
    for (eng::Node* dot : line->getChildren()) tipOn("jiandao", dot);
    EXPECT_EQ(bar()->cutCount, 3);
    seconds(1.0);
    EXPECT_NEAR(ui("ren/qx_liuhaizamao")->getPositionY(), pieceY - 500.f, 1.f) << "the forelock piece fell";
    EXPECT_EQ(ui("ren/qx_liuhaizamao")->getOpacity(), 0);
    EXPECT_EQ(ui("ren/qx_toufazamao")->getOpacity(), 255) << "the back hair's line is still uncut";
    release();
    EXPECT_EQ(bar()->step, 1) << "two lines are still uncut";
}

// The dryer's step can end with frizz left over, so the comb must cope with a piece that was never
// raised. Opacity 1 marks such a piece: it is still visible to the engine, but the comb has to
// pass over it.
TEST_F(HairStepsTest, FrizzTheDryerNeverReachedIsLeftByTheComb) {
    enter();
    playUntil(5);
    ASSERT_TRUE(pick("chuifengji"));
    // The child list is copied, so index 1 stands for the same piece before and after the comb has
    // worked.
    std::vector<eng::Node*> frizz = ui("sy/zamao")->getChildren();
    for (size_t k = 0; k < frizz.size(); ++k)
        if (k != 1) tipOn("chuifengji", frizz[k]);
    for (eng::Node* drop : ui("sy/shuidi_node")->getChildren()) tipOn("chuifengji", drop);
    release();
    // The step moves on to 6 although piece 1 was skipped: the release does not demand all of the
    // frizz.
    ASSERT_EQ(bar()->step, 6);
    seconds(1.6);
    EXPECT_EQ(frizz[1]->getOpacity(), 1);
    playComb();
    EXPECT_EQ(frizz[1]->getOpacity(), 1) << "the comb ignores frizz at opacity 1";
    EXPECT_TRUE(frizz[1]->isVisible());
}

// Unlike the bubbles, overlapping cream spots must be handled singly. The second spot is moved
// next to the first to force the overlap, and a second move after the wait has to pick the spot
// that is still undone.
TEST_F(HairStepsTest, CreamSpotsAreDabbedOnePerMove) {
    enter();
    playUntil(7);
    ASSERT_TRUE(pick("hufasu"));
    eng::Node* spots = ui("sy/hufasudi_node");
    eng::Node* one = spots->getChildByTag(1);
    eng::Node* two = spots->getChildByTag(2);
    two->setPosition(one->getPosition() + eng::Vec2{10.f, 0.f});  // both under one tip
    seconds(0.2);
    tipOn("hufasu", eng::Vec2{worldOf(one).x + 5.f, worldOf(one).y});
    EXPECT_EQ(one->getOpacity(), 0) << "dabbed";
    EXPECT_NE(two->getOpacity(), 0) << "one spot per move";
    EXPECT_TRUE(bar()->isBusy);
    // The bar is busy during a dab, so the next move has to wait. By the end of the 1.4 s the
    // dabbed spot has gone from opacity 0 to 255, and the tool's copy is showing again.
    seconds(1.4);
    EXPECT_EQ(one->getOpacity(), 255);
    ASSERT_TRUE(copy()->isVisible());
    // The tip is still near both spots, one pixel from its last place. The first spot now stands
    // at 255 and is passed over, so the dab goes to the second.
    tipOn("hufasu", eng::Vec2{worldOf(one).x + 6.f, worldOf(one).y});
    EXPECT_EQ(two->getOpacity(), 0) << "the next move dabs the other";
    release();
}

// Each move over a held blob adds 2 to the count of its tag, capped at 255: 127 moves give 254,
// and the 128th would give 256 but stops at 255. The blob's opacity, the spot's scale and the
// loading bar all follow that count.
TEST_F(HairStepsTest, ABlobIsFullAfter128MovesAndBlobsOfOneTagShareTheirCount) {
    enter();
    playUntil(0);
    // Step 0 is also the bar's value before a style is chosen, so isSmearing is what tells this
    // stage from the start of the game.
    ASSERT_TRUE(view()->isSmearing);
    EXPECT_EQ(bar()->step, 0);
    EXPECT_FALSE(bar()->isVisible());
    eng::Node* blob = ui("ren/hufasu_node")->getChildByTag(1);
    eng::Node* twin = ui("ren/hufasu_2_node")->getChildByTag(1);
    eng::Node* spot = ui("sy/hufasudi_node")->getChildByTag(1);
    ASSERT_NE(spot->getChildByName(QXGAMEZhiZuoTouFaView::kSmearHint), nullptr);
    auto* bar1 =
        dynamic_cast<eng::LoadingBar*>(ui("sy/hufasu_jdt")->getChildByTag(1)->getChildByName("loading"));
    const eng::Vec2 at = worldOf(blob);
    press(at);
    EXPECT_EQ(spot->getChildByName(QXGAMEZhiZuoTouFaView::kSmearHint), nullptr);
    // The finger swings one pixel to either side of the centre, so each move has a new position
    // yet stays on the blob.
    for (int k = 0; k < 127; ++k) moveTo({at.x + (k % 2 ? 1.f : -1.f), at.y});
    EXPECT_EQ(view()->smearCount[0], 254);
    EXPECT_EQ(blob->getOpacity(), 254);
    EXPECT_EQ(spot->getOpacity(), 1);
    // At a count of 254 the scale is 1 + 254/255, about 1.996, and the bar stands at about 99.6
    // percent. The spot's own opacity stays at 1 throughout and it is hidden only when the count
    // is full.
    EXPECT_NEAR(spot->getScaleX(), 1.f + 254.f / 255.f, 1e-4f);
    EXPECT_NEAR(bar1->getPercent(), 254.f / 255.f * 100.f, 1e-3f);
    moveTo(at);
    EXPECT_EQ(view()->smearCount[0], 255);
    EXPECT_FALSE(spot->isVisible());
    EXPECT_FLOAT_EQ(bar1->getPercent(), 100.f);
    release();

    // The tail's blob of tag 1 shares the full count: picked (below 255), it changes nothing.
    press(worldOf(twin));
    ASSERT_EQ(view()->getClickNode(), twin);
    moveTo(worldOf(twin) + eng::Vec2{1.f, 0.f});
    EXPECT_EQ(twin->getOpacity(), 1);
    release();
    // A full blob is picked no more.
    press(at);
    EXPECT_EQ(view()->getClickNode(), nullptr);
    release();
    EXPECT_TRUE(view()->isSmearing) << "two blobs are left";
}

// The stage ends inside a move, not at a release, so a finger can still be holding a blob
// afterwards. Later moves of that finger must neither advance the step again nor push the count
// past 255.
TEST_F(HairStepsTest, ARubOfTheHeldBlobStillBrushesOnceTheStageHasEnded) {
    enter();
    playUntil(0);
    eng::Node* last = nullptr;
    // Rubbing the blobs of this one group is enough to end the stage, as the tail's blobs share
    // their counts by tag.
    for (eng::Node* blob : ui("ren/hufasu_node")->getChildren()) {
        const eng::Vec2 at = worldOf(blob);
        press(at);
        for (int k = 0; k < 128; ++k) moveTo({at.x + (k % 2 ? 1.f : -1.f), at.y});
        // The 128th move on the last blob ends the stage, so this condition skips its release and
        // leaves the finger down for the rub below.
        if (view()->isSmearing) release();
        last = blob;
    }
    ASSERT_FALSE(view()->isSmearing);
    ASSERT_EQ(bar()->step, 8);
    // The finger still holds the last blob: a further rub brushes (once the brush sound's 0.3 s
    // are over) and changes nothing else.
    seconds(0.35);
    // The time is taken after the wait, so the brush sounds made while filling the blobs are not
    // counted.
    const double at = now();
    moveTo(worldOf(last) + eng::Vec2{2.f, 0.f});
    EXPECT_EQ(playedSince("shua.mp3", at), 1);
    EXPECT_EQ(bar()->step, 8);
    EXPECT_EQ(view()->smearCount[last->getTag() - 1], 255);
    release();
}

}  // namespace
