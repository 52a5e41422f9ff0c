// The care-scene frame on the treatment scene: set-up, the dialogue bubble and its two closing
// rules, the eye blink, the step tool bar's pick rule, slides, pages and check marks.
#include "engine/ui/text.h"
#include "tests/games/care/treatment_session.h"

namespace {

using CareFrameTest = TreatmentSession;

const char* const kLine = "My pony is hurt! Please help me take care of it.";

eng::Text* text() { return dynamic_cast<eng::Text*>(TreatmentSession::textNode()); }
eng::Node* bubble() { return TreatmentSession::ui("dhk_root/dhk1"); }
bool typing() { return eng::Engine::instance().runningScene()->getActionByTag(1234) != nullptr; }

TEST_F(CareFrameTest, SetsUpTheSceneAndTypesTheFirstBubbleAfterOneSecondPointTwo) {
    enter();
    ASSERT_TRUE(bubble() && text());
    // The set-up: layouts in place, working nodes hidden, the bar hidden.
    EXPECT_EQ(view()->getUIBgNode()->getLocalZOrder(), -2);
    EXPECT_FALSE(bubble()->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_FALSE(ui("jdt")->isVisible());
    EXPECT_FALSE(ui("shiyong/pan")->isVisible());
    for (const char* path : {"shiyong/Bchao/area", "shiyong/Bchao/baozha", "shiyong/erman/erman1", "shiyong/mati/mati4",
                             "shiyong/pan/pan2", "shiyong/parpao_node/parpao_node1", "shiyong/zamao/zamao3"})
        EXPECT_FALSE(ui(path)->isVisible()) << path;
    EXPECT_TRUE(ui("zhuangtai/jinji/jinji1")->isVisible());

    ASSERT_TRUE(waitFor([&] { return bubble()->isVisible(); }, 2.f));
    EXPECT_NEAR(now() - builtAt, 1.2, 0.02);
    // From the map tap: the level's 1.5 s, the overlay's 1.3 s, then the scene's 1.2 s.
    EXPECT_NEAR(now() - mapTappedAt, 4.0, 0.05);
    EXPECT_TRUE(audio().effectPlayedSince("Brackenmere/dhk_kai.mp3", builtAt));
    EXPECT_EQ(text()->getOpacity(), 254);
    EXPECT_TRUE(typing());
    const double openedAt = now();
    host().advance(0.5f);
    EXPECT_EQ(text()->getString(), std::string(kLine).substr(0, text()->getString().size()));
    EXPECT_GT(text()->getString().size(), 5u);
    EXPECT_LT(text()->getString().size(), std::string(kLine).size());
    ASSERT_NE(skipSprite(), nullptr);
    ASSERT_TRUE(waitFor([&] { return text()->getOpacity() == 255; }, 5.f));
    EXPECT_EQ(text()->getString(), kLine);
    EXPECT_NEAR(now() - openedAt, 50.0 / 15.0, 0.05);  // 48 characters, complete two ticks later
    EXPECT_FALSE(typing());
    // The typewriter's report reached the scene and changed nothing.
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(bar()->step, 0);
}

TEST_F(CareFrameTest, WhileTypingOnlyTheSkipSpriteClosesTheBubble) {
    enter();
    ASSERT_TRUE(waitFor([&] { return bubble()->isVisible(); }, 2.f));
    host().advance(1.1f);  // the skip sprite has grown in
    host().tap(kEmptySpot);
    EXPECT_EQ(text()->getOpacity(), 254);
    EXPECT_FLOAT_EQ(bubble()->getScale(), 1.f);
    EXPECT_TRUE(typing());

    const double tappedAt = now();
    host().tap(eng::Host::centreOf(skipSprite()));
    const std::string cut = text()->getString();
    EXPECT_FALSE(typing());
    EXPECT_EQ(text()->getOpacity(), 254);
    EXPECT_EQ(skipSprite()->getOpacity(), 254);
    EXPECT_EQ(playedSince("Brackenmere/dhk_guan.mp3", tappedAt), 1);
    host().advance(0.3f);
    EXPECT_FLOAT_EQ(skipSprite()->getScale(), 0.f);
    host().tap(eng::Host::centreOf(bubble()));  // during the closing: nothing closes twice
    EXPECT_EQ(playedSince("Brackenmere/dhk_guan.mp3", tappedAt), 1);
    EXPECT_FALSE(bar()->isVisible());
    host().advance(0.3f);
    EXPECT_FLOAT_EQ(bubble()->getScale(), 0.f);
    EXPECT_EQ(text()->getString(), cut);  // the typing ended where it was
    // The follow-up, 0.5 s after the close: the bar slides in with step 1.
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_TRUE(bar()->touchEnabled);
    EXPECT_EQ(bar()->step, 1);
}

TEST_F(CareFrameTest, OnceTypedOutAnyTapClosesAndTheFollowUpRunsOnce) {
    enter();
    ASSERT_TRUE(waitForTypedOut());
    // A tap where the scissors will be: no pick (the bar is not in yet), but the typed-out bubble
    // closes.
    const double closedAt = now();
    host().press(eng::Host::centreOf(tool("jiandao")));
    host().frame();
    EXPECT_EQ(copy(), nullptr);
    EXPECT_EQ(text()->getOpacity(), 254);
    host().release(eng::Host::centreOf(tool("jiandao")));
    host().frame();
    host().advance(0.45f);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(bar()->step, 0);
    host().advance(0.1f);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_EQ(bar()->step, 1);
    host().tap(kEmptySpot);
    host().advance(1.f);
    EXPECT_EQ(playedSince("Brackenmere/dhk_guan.mp3", closedAt), 1);
    EXPECT_EQ(playedSince("daojuchuxian.mp3", closedAt), 1);  // one slide in
    // The strip has risen and the listener is back on: the scissors can be picked now.
    EXPECT_FLOAT_EQ(bar()->findBar("tool")->getPositionY(), 0.f);
    EXPECT_TRUE(pick("jiandao"));
}

TEST_F(CareFrameTest, TheEyeBlinksEveryTwoSecondsForAFifthOfASecond) {
    enter();
    eng::Node* eye = ui("ma/st/yanjing");
    ASSERT_NE(eye, nullptr);
    EXPECT_TRUE(eye->isVisible());
    const double start = builtAt;
    std::vector<std::pair<double, bool>> changes;
    bool last = eye->isVisible();
    waitFor(
        [&] {
            if (eye->isVisible() != last) changes.emplace_back(now() - start, last = eye->isVisible());
            return false;
        },
        4.5f);
    ASSERT_GE(changes.size(), 4u);
    EXPECT_NEAR(changes[0].first, 2.0, 0.04);
    EXPECT_FALSE(changes[0].second);
    EXPECT_NEAR(changes[1].first, 2.2, 0.04);
    EXPECT_TRUE(changes[1].second);
    EXPECT_NEAR(changes[2].first, 4.2, 0.06);
}

TEST_F(CareFrameTest, OnlyTheToolOfTheCurrentStepCanBePickedAndAWrongOneShakes) {
    enter();
    closeFirstDialog();
    eng::Node* probe = tool("bchao");
    const float restX = probe->getPositionX();
    const double t = now();
    EXPECT_FALSE(pick("bchao"));  // tag 2 at step 1
    host().release(eng::Host::centreOf(probe));
    host().frame();
    EXPECT_TRUE(audio().effectPlayedSince("unuse.mp3", t));
    EXPECT_NE(probe->getPositionX(), restX);  // shaking
    host().advance(0.5f);
    EXPECT_FLOAT_EQ(probe->getPositionX(), restX);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_TRUE(bar()->canShow);

    // A wrong tool under the same point refuses the touch even though the right one is there too.
    probe->setPosition(tool("jiandao")->getPosition());
    EXPECT_FALSE(pick("jiandao"));
    host().release(eng::Host::centreOf(probe));
    host().frame();
    host().advance(0.5f);
    probe->setPositionX(restX);

    // The right tool: the bar slides out while its copy is dragged.
    ASSERT_TRUE(pick("jiandao"));
    EXPECT_FALSE(bar()->canShow);
    EXPECT_FALSE(tool("jiandao")->isVisible());
    EXPECT_FALSE(bar()->isVisible());
    release();
    EXPECT_TRUE(bar()->canShow);
    EXPECT_TRUE(bar()->isVisible());
}

TEST_F(CareFrameTest, SlidesDoNothingWhenNotAllowedAndPageTurnsBlockPicksForOneSecond) {
    enter();
    closeFirstDialog();
    settle();
    double t = now();
    bar()->setUIVisible(true);  // already visible
    EXPECT_EQ(playedSince("daojuchuxian.mp3", t), 0);
    bar()->HideUI();
    host().advance(0.4f);
    EXPECT_FALSE(bar()->isVisible());
    t = now();
    bar()->showUI();  // canShow is clear
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(playedSince("daojuchuxian.mp3", t), 0);
    bar()->canShow = true;
    bar()->showUI();
    host().advance(0.6f);
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_FLOAT_EQ(bar()->findBar("bg")->getPositionY(), 21.f);

    bar()->pageTo(1);
    EXPECT_FALSE(bar()->touchEnabled);
    host().advance(0.5f);
    EXPECT_FALSE(pick("jiandao"));
    host().release(eng::Host::centreOf(tool("jiandao")));
    host().frame();
    host().advance(0.6f);
    EXPECT_TRUE(bar()->touchEnabled);
    EXPECT_TRUE(pick("jiandao"));
}

TEST_F(CareFrameTest, CheckMarksGoOnFinishedToolsOnceIncludingTheBridgedSteps) {
    enter();
    closeFirstDialog();
    playScissors();
    ASSERT_FALSE(HasFatalFailure());
    eng::Node* mark = tool("jiandao")->getChildByName("duigou");
    ASSERT_NE(mark, nullptr);
    EXPECT_FLOAT_EQ(mark->getAnchorPoint().y, 0.f);
    EXPECT_FLOAT_EQ(mark->getPositionX(), tool("jiandao")->getContentSize().width / 2);
    const eng::Vec2 posY = bar()->findBar("pos_y")->getParent()->toWorld(bar()->findBar("pos_y")->getPosition());
    EXPECT_NEAR(tool("jiandao")->toWorld(mark->getPosition()).y, posY.y, 0.01);
    EXPECT_EQ(tool("bchao")->getChildByName("duigou"), nullptr);
    bar()->showUI();
    host().advance(0.6f);
    int marks = 0;
    for (eng::Node* c : tool("jiandao")->getChildren()) marks += c->getName() == "duigou";
    EXPECT_EQ(marks, 1);

    // Step 7 follows step 5: the pair (7, 5) marks the tweezers.
    playProbe();
    playBandage();
    playEar(1);
    playEar(2);
    playTweezers();
    ASSERT_FALSE(HasFatalFailure());
    host().advance(0.6f);
    EXPECT_NE(tool("niezi")->getChildByName("duigou"), nullptr);
    EXPECT_NE(tool("dierjing")->getChildByName("duigou"), nullptr);
}

}  // namespace
