// The spa's later steps by touch: fruit slices laid and tapped off, paste spots, the scrub with
// its counters and progress bar, the sprayer and its pop-up, the butterflies and the finale.
#include "engine/fx/particle_system.h"
#include "engine/layout/timeline.h"
#include "engine/render/sprite.h"
#include "engine/ui/loading_bar.h"
#include "shell/core/reader_manager.h"
#include "shell/core/sound_manager.h"
#include "tests/games/care/spa_session.h"
#include "toolkit/head_manager.h"

namespace {

using SpaStagesTest = SpaSession;

// Searches the effects that SoundManager lists as looping at this moment, so the same call shows
// both that a loop has started and, later, that it was stopped.
bool loops(const char* name) {
    for (const auto& l : SoundManager::getInstance()->getLoopEffects())
        if (l.name == name) return true;
    return false;
}
// Looks the hint up anew at each call, so null means it is gone now; a stored pointer could not
// tell that.
eng::Node* hand() { return EffectLayer::getInstance()->getChildByName("click_head"); }
// The strip's x names the page in view: page n stands at -(n - 1) * 1024, so page 3 is at -2048.
float stripX() { return SpaSession::bar()->findBar("tool")->getPositionX(); }

// Follows one slice on each place from two different fruits. Placing is counted per place, not per
// fruit, so "7_1" and "8_2" together complete the set and start the clock.
TEST_F(SpaStagesTest, SlicesArePlacedPerPlaceAcrossFruitsAndTheClockOpensTheSliceStage) {
    enter();
    playUntil(7);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pick("caomei"));
    EXPECT_TRUE(slice("7_1")->isVisible());
    EXPECT_TRUE(slice("7_2")->isVisible());
    EXPECT_FALSE(slice("8_1")->isVisible());
    // The tip reaches the first place only: it is placed, nothing else starts.
    tipTo(slice("7_1"), -0.3f, 0.3f);
    EXPECT_TRUE(bar()->firstSlicePlaced);
    EXPECT_FALSE(bar()->secondSlicePlaced);
    // Full opacity tells a placed slice from one that still blinks as a hint.
    EXPECT_EQ(slice("7_1")->getOpacity(), 255);
    EXPECT_FALSE(bar()->busy);
    EXPECT_FALSE(loops(QXGAMESpaToolView::kClockLoop));
    // A tap on a placed slice does nothing before the clock has run.
    release();
    host().advance(0.5f);
    tap(worldOf(slice("7_1")));
    EXPECT_EQ(view()->slicesRemoved, 0);
    // A second fruit: the first fruit's slice stays; only the other place blinks.
    ASSERT_TRUE(pick("chengzi"));
    EXPECT_EQ(slice("7_1")->getOpacity(), 255);
    EXPECT_FALSE(slice("7_2")->isVisible());
    EXPECT_FALSE(slice("8_1")->isVisible());
    EXPECT_TRUE(slice("8_2")->isVisible());
    tipTo(slice("8_2"), -0.3f, 0.3f);
    // The second place is now filled too, which is what makes the bar busy and starts the clock.
    EXPECT_TRUE(bar()->busy);
    EXPECT_TRUE(loops(QXGAMESpaToolView::kClockLoop));
    EXPECT_TRUE(ui("sy/zhong")->isVisible());
    release();
    // The check fails only if all three hold at once, so it rules out a bar that is up and free
    // for a pick, not one that is merely still in sight.
    EXPECT_FALSE(bar()->isVisible() && bar()->canShow && !bar()->busy);
    // The two advances bracket the clock's end: taps on the slices are still off after 3.9 s and
    // on after 4.1 s.
    host().advance(3.9f);
    EXPECT_FALSE(view()->fruitTapsOn);
    host().advance(0.2f);
    EXPECT_TRUE(view()->fruitTapsOn);
    EXPECT_TRUE(view()->stageTapsOn);
    EXPECT_FALSE(loops(QXGAMESpaToolView::kClockLoop));
    ASSERT_NE(hand(), nullptr);

    // Tapping the slices off: each drops away; the second starts the way to page 3.
    tap(worldOf(slice("7_1")));
    EXPECT_EQ(view()->slicesRemoved, 1);
    EXPECT_EQ(hand(), nullptr);
    EXPECT_LT(slice("7_1")->getOpacity(), 255);
    // The position is asked again because the first tap has set the slice moving.
    tap(worldOf(slice("7_1")) + eng::Vec2{0.f, 1.f});
    EXPECT_EQ(view()->slicesRemoved, 1) << "a slice already tapped is not taken again";
    // Kept before the tap, since the slice then falls 300 units and the later check needs the
    // place it started from.
    const eng::Vec2 second = worldOf(slice("8_2"));
    tap(second);
    const double t = now();
    EXPECT_EQ(view()->slicesRemoved, 2);
    host().advance(0.6f);
    EXPECT_NEAR(worldOf(slice("8_2")).y, second.y - 300.f, 0.5f);
    EXPECT_EQ(slice("8_2")->getOpacity(), 0);
    EXPECT_FALSE(bar()->isVisible());
    // Waits for a moment measured from the tap, of which 0.6 s has already passed. The 1e-6 allows
    // for rounding in the summed frame times.
    waitFor([&] { return now() - t >= 1.5 - 1e-6; }, 2.f);
    EXPECT_TRUE(bar()->isVisible());
    // The bar returns half a second before its step is set. Step 0 lies between the stages, so the
    // new page's tool is not yet open.
    EXPECT_EQ(bar()->step, 0);
    EXPECT_FALSE(bar()->busy);
    waitFor([&] { return now() - t >= 2.0 - 1e-6; }, 2.f);
    EXPECT_EQ(bar()->step, 10);
    host().advance(1.1f);
    EXPECT_NEAR(stripX(), -2048.f, 0.5f);
}

// Covers both ways a spot can end: with the finger held the copy returns for the next marker, and
// with it lifted the bar returns. The seventh spot ends the stage instead, so there the copy stays
// away even though the finger is down.
TEST_F(SpaStagesTest, TheTubeLaysSevenSpotsWithTheFingerHeldOrLifted) {
    enter();
    playUntil(10);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<eng::Node*> markers, spots;
    // Both lists keep the order of the children, and the checks below pair them by index: covering
    // markers[0] must bring out spots[0]. Reordering the nodes in the layout would break that
    // pairing.
    for (eng::Node* c : ui("sy/moshagao")->getChildren()) {
        if (c->getName() == "tishi") markers.push_back(c);
        if (c->getName() == "moshagao") spots.push_back(c);
    }
    ASSERT_EQ(markers.size(), 7u);
    ASSERT_EQ(spots.size(), 7u);
    ASSERT_TRUE(pick("moshagao"));
    for (eng::Node* m : markers) EXPECT_TRUE(m->isVisible());
    // Held: the copy comes back after 1 s and a second marker is covered in the same drag.
    tipTo(markers[0], -0.3f, 0.3f);
    EXPECT_EQ(bar()->pasteSpotsLaid, 1);
    // A covered marker loses its own tag and gets 0, a value outside the 1 to 7 of the open ones.
    EXPECT_EQ(markers[0]->getTag(), 0);
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_TRUE(bar()->busy);
    host().advance(1.05f);
    EXPECT_EQ(spots[0]->getOpacity(), 255);
    EXPECT_TRUE(copy()->isVisible());
    EXPECT_FALSE(bar()->busy);
    tipTo(markers[1], -0.3f, 0.3f);
    EXPECT_EQ(bar()->pasteSpotsLaid, 2);
    // Lifted meanwhile: the bar comes back instead.
    release();
    // The bar counts as out when it is hidden or its strip has sunk at least 1 unit, so a slide
    // that is still running passes too.
    EXPECT_FALSE(bar()->isVisible() && bar()->findBar("tool")->getPositionY() > -1.f);
    host().advance(1.05f);
    EXPECT_TRUE(bar()->isVisible());
    // Gives the bar time to slide back in before the next pick, which needs the tool at its place.
    host().advance(0.4f);
    // The rest; at the seventh, step 11, the copy stays hidden until the release.
    ASSERT_TRUE(pick("moshagao"));
    // Two markers are already covered, so the remaining five bring the count to seven. Each round
    // waits just over the 1 s in which the bar is busy with a spot.
    for (size_t i = 2; i < 7; ++i) {
        tipTo(markers[i], -0.3f, 0.3f);
        host().advance(1.05f);
    }
    EXPECT_EQ(bar()->pasteSpotsLaid, 7);
    EXPECT_EQ(bar()->step, 11);
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    release();
    EXPECT_TRUE(bar()->isVisible());
}

// Each of the seven spots starts at 100 and loses 2 for each tip on it. The progress bar shows the
// total taken off divided by 7, so it reaches 100 only when all seven counters are at 0.
TEST_F(SpaStagesTest, TheScrubCountsDownEverySpotAndFinishesOnceAtOneHundredPercent) {
    enter();
    playUntil(11);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pick("moshagaoshua"));
    EXPECT_NEAR(copy()->getScaleX(), 1.5f, 1e-3);
    EXPECT_TRUE(ui("jdt")->isVisible());
    auto* loading = dynamic_cast<eng::LoadingBar*>(ui("jdt/loading"));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getPercent(), 0.f);
    eng::Node* first = nullptr;
    // The spot is found by its tag 1 before any scrubbing, because a finished spot has its tag set
    // to 0 and could no longer be found this way.
    for (eng::Node* c : ui("sy/moshagao")->getChildren())
        if (c->getName() == "moshagao" && c->getTag() == 1) first = c;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getOpacity(), 255);
    tipTo(first, -0.3f, 0.3f);
    EXPECT_EQ(first->getOpacity(), 100);
    EXPECT_EQ(bar()->scrubLeft[0], 98);
    // One tip took 2 of the 700 points in all, which gives 2 / 7, or about 0.29 percent.
    EXPECT_NEAR(loading->getPercent(), 2.f / 7.f, 1e-3);
    // Shifts the tip 2 units to either side in turn while staying on the spot. The 48 tips take 96
    // from the 98 left, leaving 2, so the next single tip is the one that finishes the spot.
    for (int i = 0; i < 48; ++i) tipTo(worldOf(first) + eng::Vec2{i % 2 ? 2.f : -2.f, 0.f}, -0.3f, 0.3f);
    EXPECT_EQ(bar()->scrubLeft[0], 2);
    EXPECT_TRUE(first->isVisible());
    tipTo(first, -0.3f, 0.3f);
    EXPECT_EQ(bar()->scrubLeft[0], 0);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(first->getTag(), 0);
    tipTo(worldOf(first) + eng::Vec2{2.f, 0.f}, -0.3f, 0.3f);
    EXPECT_EQ(bar()->scrubLeft[0], 0) << "a worked-out spot is never scrubbed again";
    EXPECT_NEAR(loading->getPercent(), 100.f / 7.f, 1e-3);
    // The opacity follows the progress and is cut to a whole number: 14.29 percent of 255 is 36.4,
    // which gives 36.
    EXPECT_EQ(ui("sy/moshagao/qx_moshagao")->getOpacity(), static_cast<int>(100.f / 7.f * 255.f / 100.f));
    // The other six; the finish runs once at 100 %.
    scrubAll();
    // Scrubbing the other six spots takes the progress from 100 / 7 to the full 100, where the
    // finish starts and the copy is hidden under the finger.
    EXPECT_EQ(loading->getPercent(), 100.f);
    EXPECT_TRUE(bar()->busy);
    EXPECT_FALSE(copy()->isVisible());
    EXPECT_TRUE(loops(QXGAMESpaToolView::kClockLoop));
    EXPECT_EQ(ui("sy/moshagao/qx_moshagao")->getOpacity(), 255);
    for (int v : bar()->scrubLeft) EXPECT_EQ(v, 0);
    host().advance(0.6f);
    EXPECT_FALSE(ui("jdt")->isVisible());
    EXPECT_EQ(loading->getPercent(), 0.f);
    // This makes 3.9 s since the finish began, so the clock still runs and the step is still 11;
    // the next 0.2 s carries it past its end.
    host().advance(3.3f);
    EXPECT_TRUE(loops(QXGAMESpaToolView::kClockLoop));
    EXPECT_EQ(bar()->step, 11);
    host().advance(0.2f);
    EXPECT_FALSE(loops(QXGAMESpaToolView::kClockLoop));
    EXPECT_EQ(bar()->step, 12);
    EXPECT_FALSE(bar()->busy);
    EXPECT_FALSE(bar()->isVisible()) << "the finger is still down";
    // Released after the finish: page 4 0.5 s later.
    release();
    EXPECT_TRUE(bar()->isVisible());
    // The page turn waits 0.5 s after the release, so the strip is still on page 3 at 0.45 s and
    // has reached page 4 after a further 1.1 s.
    host().advance(0.45f);
    EXPECT_NEAR(stripX(), -2048.f, 0.5f);
    host().advance(1.1f);
    EXPECT_NEAR(stripX(), -3072.f, 0.5f);
}

// The same tool does two things depending on sprayerFilled: while empty, a tap opens the pop-up
// and makes no dragged copy; once filled, it drags and sprays.
TEST_F(SpaStagesTest, TheEmptySprayerOpensThePopUpInPlaceAndTheFilledOneSpraysWhereTheFingerIs) {
    enter();
    playUntil(12);
    ASSERT_FALSE(HasFatalFailure());
    tapTool("penwu");
    EXPECT_EQ(popupCount<QXGAMESpaMoShaView>(), 1);
    EXPECT_FALSE(bar()->busy);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(copy(), nullptr);
    ASSERT_TRUE(reportPopup<QXGAMESpaMoShaView>(QXGAMESpaView::kSprayOver));
    EXPECT_TRUE(bar()->sprayerFilled);
    EXPECT_TRUE(bar()->findBar("tool/tool4/penwu/se")->isVisible());
    host().advance(0.5f);
    ASSERT_TRUE(pick("penwu"));
    EXPECT_EQ(popupCount<QXGAMESpaMoShaView>(), 0);
    // A tip over the body does not spray: the finger itself must be on it.
    eng::Node* body = ui("ma/st");
    const eng::Rect box = body->getBoundingBox();
    tipTo(eng::Vec2{box.midX(), box.minY() + 10.f}, -0.3f, 0.3f);
    // Confirms the premise: the tip is 10 units inside the body's box while the finger is below
    // it. Without this, an unchanged step 12 would say nothing about which of the two is tested.
    ASSERT_LT(finger().y, box.minY());
    EXPECT_EQ(bar()->step, 12);
    // Now the finger itself is 5 units inside the lower edge. The step moves to 21 as soon as the
    // spray starts, before its 2 s have run.
    moveTo(eng::Vec2{box.midX(), box.minY() + 5.f});
    EXPECT_EQ(bar()->step, 21);
    EXPECT_TRUE(bar()->busy);
    EXPECT_TRUE(loops(QXGAMESpaToolView::kSprayLoop));
    EXPECT_FALSE(copy()->isVisible());
    // Lifted before the 2 s end: the release turns the page, the end brings the bar.
    release();
    EXPECT_FALSE(bar()->isVisible() && bar()->findBar("tool")->getPositionY() > -1.f);
    // At 1.6 s the strip is already on page 5, at -4 * 1024, while the spray still has time to
    // run; the further 0.5 s passes its end.
    host().advance(1.6f);
    EXPECT_NEAR(stripX(), -4096.f, 0.5f);
    // Undoes what the clip did in the first step: the clip's group fades out and the forelock
    // shows again.
    EXPECT_EQ(ui("sy/jiaqi")->getOpacity(), 0);
    EXPECT_EQ(ui("ma/qx_liuhai")->getOpacity(), 255);
    host().advance(0.5f);
    EXPECT_FALSE(loops(QXGAMESpaToolView::kSprayLoop));
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_FALSE(bar()->busy);
}

// Takes the butterflies through their three states: fluttering in, waiting in a loop, and flying
// to their spot. Butterfly 1 differs from the others because "click_anim" takes the place of its
// layout and is itself what flies.
TEST_F(SpaStagesTest, ButterfliesComeOnTheirToolsAndFlyToTheirSpotsThenTheFinale) {
    enter();
    playUntil(21);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(view()->stageTapsOn && view()->butterfliesSent > 0);
    // A butterfly whose tool was not tapped is not there to be sent.
    tap(worldOf(butterflyRest(3)));
    EXPECT_EQ(view()->butterfliesSent, 0);

    tapTool("hudie1");
    EXPECT_FALSE(tool("hudie1")->isVisible());
    EXPECT_TRUE(view()->stageTapsOn);
    EXPECT_TRUE(view()->getButterflyLayout(1)->isVisible());
    // Fetches the running timeline at each call, so a change from the first animation to the
    // second is seen. It gives null when no timeline runs under that tag.
    auto timelineOf = [](int n) {
        return dynamic_cast<eng::Timeline*>(
            view()->getButterflyLayout(n)->getActionByTag(ReaderManager::kTimelineTag));
    };
    ASSERT_NE(timelineOf(1), nullptr);
    EXPECT_EQ(timelineOf(1)->getEndFrame(), 60) << "animation1";
    // Before "click_anim" exists a tap where butterfly 1 sits does nothing.
    tap(worldOf(butterflyRest(1)));
    EXPECT_EQ(view()->butterfliesSent, 0);
    tapTool("hudie2");
    tapTool("hudie4");
    // Brackets the moment butterfly 1's layout gives way to "click_anim", which must stand at the
    // same rest point so that no jump shows.
    host().advance(1.8f);
    EXPECT_EQ(clickAnim(), nullptr);
    host().advance(0.15f);
    ASSERT_NE(clickAnim(), nullptr);
    EXPECT_FALSE(view()->getButterflyLayout(1)->isVisible());
    EXPECT_NEAR(clickAnim()->getPositionX(), worldOf(butterflyRest(1)).x, 0.5f);
    EXPECT_NE(hand(), nullptr);
    host().advance(0.1f);  // butterfly 4's tool was tapped a few frames later
    // The advances so far make 2.05 s, short of the 2.5 s this butterfly waits, while butterfly 4
    // has already changed to its loop.
    EXPECT_FALSE(timelineOf(2)->isLooping()) << "butterfly 2 waits 2.5 s";
    EXPECT_TRUE(timelineOf(4)->isLooping());
    EXPECT_EQ(timelineOf(4)->getStartFrame(), 60) << "animation2";
    host().advance(0.4f);
    EXPECT_TRUE(timelineOf(2)->isLooping());
    EXPECT_TRUE(bar()->isVisible());

    // Butterfly 2 is sent while still fluttering in (animation1): radius 50 of its rest point.
    tapTool("hudie3");
    // 49 units above the rest point is just inside the radius of 50.
    tap(worldOf(butterflyRest(3)) + eng::Vec2{0.f, 49.f});
    EXPECT_EQ(view()->butterfliesSent, 1);
    EXPECT_FALSE(view()->getButterflyLayout(3)->isVisible());
    tapTool("hudie5");
    host().advance(0.6f);
    EXPECT_FALSE(bar()->isVisible()) << "the fifth tool sends the bar out for good";

    // Butterfly 1 and the others fly to their spots.
    const size_t before = view()->getUINode()->getChildrenCount();
    tap(worldOf(clickAnim()));
    // The drop from 255 to 254 cannot be seen by eye but shows that butterfly 1 has been sent; the
    // second tap then adds nothing to the count.
    EXPECT_EQ(clickAnim()->getOpacity(), 254);
    EXPECT_EQ(hand(), nullptr);
    tap(worldOf(clickAnim()) + eng::Vec2{0.f, 1.f});
    EXPECT_EQ(view()->butterfliesSent, 2) << "butterfly 1 is sent once";
    tap(worldOf(butterflyRest(2)));
    tap(worldOf(butterflyRest(4)));
    EXPECT_EQ(view()->butterfliesSent, 4);
    // Three butterflies were tapped but only two nodes were added: 2 and 4 get a new flying node
    // each, while butterfly 1 flies as the existing "click_anim".
    EXPECT_EQ(view()->getUINode()->getChildrenCount(), before + 2);
    // Butterfly 4 flies with butterfly 1's picture (the same animation file).
    auto* lastFlying = view()->getUINode()->getChildren().back();
    auto* sprite4 = dynamic_cast<eng::Sprite*>(lastFlying->getChildByName("hudie"));
    auto* sprite1 = dynamic_cast<eng::Sprite*>(clickAnim()->getChildByName("hudie"));
    ASSERT_NE(sprite4, nullptr);
    ASSERT_NE(sprite1, nullptr);
    EXPECT_EQ(sprite4->getTexture(), sprite1->getTexture());
    host().advance(0.8f);
    eng::Node* spot1 = ui("sy/hudie")->getChildByTag(1);
    EXPECT_NEAR(clickAnim()->getPositionX(), worldOf(spot1).x, 0.5f);
    bool follows = false;
    for (eng::Node* c : clickAnim()->getChildren()) follows = follows || dynamic_cast<eng::ParticleSystem*>(c);
    EXPECT_TRUE(follows) << "the follow particle rides on the butterfly";

    tap(worldOf(butterflyRest(5)));
    // The fifth butterfly takes the counter from 4 to 6, not to 5, so 6 marks the finished stage
    // and is not a number of butterflies.
    EXPECT_EQ(view()->butterfliesSent, 6);
    // Brackets the finale's start, which comes between 0.7 s and 0.8 s after the last tap.
    host().advance(0.7f);
    EXPECT_EQ(finale(), nullptr);
    host().advance(0.1f);
    ASSERT_NE(finale(), nullptr);
    EXPECT_EQ(finale()->getLocalZOrder(), -1);
    tap(worldOf(butterflyRest(5)));
    EXPECT_EQ(view()->butterfliesSent, 6);
}

// Plays the pop-up up to the pestle over the live bar, then checks the overlap twice: by the hit
// test on the sprayer and by a real tap at the same point.
TEST_F(SpaStagesTest, ThePestleTapThatFallsThroughFindsNoSprayerUnderIt) {
    enter();
    playUntil(12);
    ASSERT_FALSE(HasFatalFailure());
    tapTool("penwu");
    QXGAMESpaMoShaView* spray = popup<QXGAMESpaMoShaView>();
    ASSERT_NE(spray, nullptr);
    // The pop-up must report itself ready before the first flower is pressed.
    ASSERT_TRUE(waitFor([&] { return spray->getReady(); }, 3.f));
    eng::Node* mortar = spray->findUI("root/daoyao");
    // Each flower is held for 0.6 s, carried to the mortar and let go. All three are brought in
    // before the test waits for the pestle.
    for (const char* flower : {"root/hua1", "root/hua2", "root/hua3"}) {
        press(worldOf(spray->findUI(flower)));
        host().advance(0.6f);
        tipTo(mortar, -0.3f, 0.3f);
        release();
        host().advance(0.4f);
    }
    ASSERT_TRUE(waitFor([&] { return spray->getPestleReady(); }, 3.f));
    host().advance(0.1f);
    // Read only after the pestle is ready, because the mortar takes another place and scale by
    // then, and before the tap, which hides the pestle.
    const eng::Vec2 pestle = worldOf(spray->findUI("root/daoyao/chuizi"));
    // The bar is up on page 4 with the empty sprayer while the pop-up is open.
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_NEAR(bar()->findBar("tool")->getPositionX(), -3072.f, 0.5f);
    EXPECT_FALSE(BaseView::getIsClickNode(tool("penwu"), pestle));
    tap(pestle);
    // The one that remains is the pop-up already open; a count of 2 would mean the tap had also
    // reached the sprayer.
    EXPECT_EQ(popupCount<QXGAMESpaMoShaView>(), 1) << "the fall-through opened no second pop-up";
    EXPECT_FALSE(spray->findUI("root/daoyao/chuizi")->isVisible()) << "the pestle tap was played";
}

}  // namespace
