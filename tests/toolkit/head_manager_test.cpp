// Guide hands: the tapping and dragging hands that replace each other, the several tapping hands,
// where each HEADPOSITION puts a hand, and the guide marks found again by tag.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "toolkit/head_manager.h"
#include "toolkit_session.h"

namespace {

// Two targets in a holder, on a window of 2048 x 1020 (fit factor 1.5):
//   view
//    └─ holder at (100, 50)
//        ├─ tool:   100 x 60 picture-less node at (300, 200), anchor (0.5, 0.5), scale 2, tag 1
//        └─ target: node at (600, 400), 80 x 40, anchor (0, 0), tag 2
// The tool's screen point is (400, 250); its scaled box is 200 x 120.
class HandTest : public ToolkitSession {
protected:
    void SetUp() override {
        ToolkitSession::SetUp();
        eng::Engine::instance().setWindowSize({2048, 1020});
        stage = showView<BaseView>();
        holder = eng::Node::create();
        holder->setPosition(100, 50);
        stage->addChild(holder);
        tool = eng::Node::create();
        tool->setContentSize({100, 60});
        tool->setAnchorPoint({0.5f, 0.5f});
        tool->setPosition(300, 200);
        tool->setScale(2.f);
        tool->setTag(1);
        holder->addChild(tool);
        target = eng::Node::create();
        target->setContentSize({80, 40});
        target->setPosition(600, 400);
        target->setTag(2);
        holder->addChild(target);
        frames(1);
    }
    static HeadManager* hands() { return HeadManager::getInstance(); }
    static eng::Sprite* hand(const std::string& name) {
        return dynamic_cast<eng::Sprite*>(effects()->getChildByName(name));
    }

    BaseView* stage = nullptr;
    eng::Node* holder = nullptr;
    eng::Node* tool = nullptr;
    eng::Node* target = nullptr;
};

TEST_F(HandTest, HeadPositionChoosesThePointOfTheNode) {
    struct Case {
        int position;
        eng::Vec2 at;
    } cases[] = {
        {HEAD_CENTER, {400, 250}},        // the anchor is the centre
        {HEAD_BOTTOM_LEFT, {300, 190}},   // half the scaled width left, half the scaled height down
        {HEAD_RIGHT_MIDDLE, {500, 250}},
        {HEAD_AT_POSITION, {400, 250}},
        {2, {400, 250}},
        {7, {400, 250}},
    };
    for (const Case& c : cases) {
        hands()->addClickHead(tool, static_cast<HEADPOSITION>(c.position));
        eng::Sprite* h = hand("click_head");
        ASSERT_NE(h, nullptr);
        EXPECT_NEAR_VEC(h->getPosition(), c.at.x, c.at.y);
    }
    // A node whose anchor is its corner: the centre is half its size away.
    EXPECT_NEAR_VEC(HeadManager::getHeadPoint(target, HEAD_CENTER), 740, 470);
    EXPECT_NEAR_VEC(HeadManager::getHeadPoint(target, HEAD_AT_POSITION), 700, 450);
}

TEST_F(HandTest, TappingHandReplacesTheLastOneAndAnimatesTwoFrames) {
    hands()->addClickHead(tool, HEAD_CENTER);
    hands()->addClickHead(target, HEAD_AT_POSITION);
    ASSERT_EQ(effectChildren("click_head").size(), 1u);
    eng::Sprite* h = hand("click_head");
    EXPECT_NEAR_VEC(h->getPosition(), 700, 450);
    EXPECT_EQ(h->getLocalZOrder(), 101);
    EXPECT_FLOAT_EQ(h->getScale(), 1.5f);
    EXPECT_NEAR_VEC(h->getAnchorPoint(), 0.25f, 0.7f);
    EXPECT_EQ(h->fileName(), "head_click1.png");
    seconds(0.3);
    EXPECT_EQ(h->fileName(), "head_click2.png");
    seconds(0.3);
    EXPECT_EQ(h->fileName(), "head_click1.png");
    seconds(0.3);
    EXPECT_EQ(h->fileName(), "head_click2.png");
}

TEST_F(HandTest, SeveralTappingHandsStandUntilRemovedTogether) {
    hands()->addClickHeads(tool, HEAD_AT_POSITION);
    hands()->addClickHeads(target, HEAD_AT_POSITION);
    hands()->addClickHead(tool, HEAD_CENTER);
    EXPECT_EQ(effectChildren("click_heads").size(), 2u);
    hands()->removeClickHeads();
    EXPECT_TRUE(effectChildren("click_heads").empty());
    EXPECT_EQ(effectChildren("click_head").size(), 1u);
    hands()->removeClickHead();
    EXPECT_TRUE(effectChildren("click_head").empty());
}

TEST_F(HandTest, DraggingHandSlidesFromToolToTargetOverAndOver) {
    hands()->addClickHead(tool, HEAD_CENTER);
    hands()->addGuideHead(tool, HEAD_CENTER);
    hands()->addMoveHead(tool, target);
    EXPECT_EQ(hand("click_head"), nullptr);  // the tapping hand and the marks go
    EXPECT_TRUE(effectChildren("tishiquan_head").empty());
    eng::Sprite* h = hand("move_head");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->fileName(), "head_move.png");
    EXPECT_NEAR_VEC(h->getAnchorPoint(), 0, 1);
    EXPECT_EQ(h->getLocalZOrder(), 101);
    EXPECT_FLOAT_EQ(h->getScale(), 1.5f);
    EXPECT_NEAR_VEC(h->getPosition(), 400, 250);
    seconds(0.5);  // exponential ease-out: most of the way after a sixth of the time
    EXPECT_GT(h->getPositionX(), 400 + 0.6f * 300);
    seconds(2.5 - 1.0 / 60);
    EXPECT_NEAR(h->getPositionX(), 700, 1.f);
    frames(1);  // 3 s: back at the tool
    EXPECT_NEAR_VEC(h->getPosition(), 400, 250);
    h->setOpacity(1);
    h->setVisible(false);
    seconds(3.1);  // a hand left at opacity 1 comes back shown
    EXPECT_EQ(h->getOpacity(), 255);
    EXPECT_TRUE(h->isVisible());

    hands()->addClickHead(target, HEAD_CENTER);  // and the tapping hand takes its place again
    EXPECT_EQ(hand("move_head"), nullptr);
    EXPECT_NE(hand("click_head"), nullptr);
}

TEST_F(HandTest, DraggingHandFromANodeOrBetweenPoints) {
    hands()->addMoveHead(tool, eng::Vec2(900, 100));
    EXPECT_NEAR_VEC(hand("move_head")->getPosition(), 400, 250);
    hands()->addMoveHead(eng::Vec2(10, 20), eng::Vec2(30, 40));
    ASSERT_EQ(effectChildren("move_head").size(), 1u);
    seconds(3.0 - 1.0 / 60);
    EXPECT_NEAR(hand("move_head")->getPositionX(), 30, 0.1f);
    hands()->setMoveHeadVisible(false);
    EXPECT_FALSE(hand("move_head")->isVisible());
    hands()->removeMoveHead();
    EXPECT_EQ(hand("move_head"), nullptr);
}

TEST_F(HandTest, PathHandGlidesThroughItsPointsAndASinglePointHolds) {
    hands()->addClickHead(tool, HEAD_CENTER);
    hands()->addMoveHead(std::vector<eng::Vec2>{{100, 100}, {200, 100}, {200, 300}});
    EXPECT_NE(hand("click_head"), nullptr);  // only the dragging hand is replaced
    eng::Sprite* h = hand("move_head");
    ASSERT_NE(h, nullptr);
    // The glide is started by a call, so it runs one frame behind the pass.
    frames(1);
    seconds(0.3);
    EXPECT_NEAR_VEC(h->getPosition(), 100, 100);
    seconds(0.3);
    EXPECT_NEAR_VEC(h->getPosition(), 200, 100);
    seconds(0.15);  // half-way up the last leg
    EXPECT_NEAR(h->getPositionX(), 200, 1e-3f);
    EXPECT_NEAR(h->getPositionY(), 200, 0.5f);

    hands()->addMoveHead(std::vector<eng::Vec2>{{50, 60}});
    seconds(1.0);
    EXPECT_NEAR_VEC(hand("move_head")->getPosition(), 50, 60);
    hands()->addMoveHead(std::vector<eng::Vec2>{});
    EXPECT_TRUE(host().logged("without points"));
}

TEST_F(HandTest, CirclingHandGoesRoundTheNodeEveryPointEightOfASecond) {
    hands()->addCircleHead(target);
    hands()->addCircleHead(target);
    EXPECT_EQ(effectChildren("circle_head").size(), 2u);
    eng::Sprite* h = hand("circle_head");
    // target (600, 400), 80 x 40, in the holder at (100, 50).
    const eng::Vec2 route[] = {{700, 470}, {680, 460}, {660, 450}, {680, 440},
                               {700, 430}, {720, 440}, {740, 450}, {720, 460}, {700, 470}};
    EXPECT_NEAR_VEC(h->getPosition(), route[0].x, route[0].y);
    for (int leg = 1; leg <= 8; ++leg) {
        frames(6);
        EXPECT_NEAR(h->getPositionX(), route[leg].x, 0.2f) << "leg " << leg;
        EXPECT_NEAR(h->getPositionY(), route[leg].y, 0.2f) << "leg " << leg;
    }
    hands()->removeCircleHead();
    EXPECT_EQ(effectChildren("circle_head").size(), 1u);
}

TEST_F(HandTest, GuideMarksMoveByTheirKindAndGoByTag) {
    hands()->addGuideHead(tool, HEAD_BOTTOM_LEFT);  // jumps up
    hands()->addGuideHead(target, static_cast<HEADPOSITION>(2));  // upside down, jumps down
    hands()->addGuideHead(target, HEAD_CENTER);  // stands still
    const std::vector<eng::Node*> marks = effectChildren("tishiquan_head");
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0]->getTag(), 1);
    EXPECT_EQ(marks[1]->getTag(), 2);
    EXPECT_NEAR_VEC(marks[0]->getPosition(), 400, 250);  // the screen point, whatever the value
    EXPECT_NEAR_VEC(marks[0]->getAnchorPoint(), 0.5f, 0.f);
    EXPECT_FLOAT_EQ(marks[1]->getRotation(), 180.f);
    EXPECT_NEAR_VEC(marks[2]->getAnchorPoint(), 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(marks[2]->getScale(), 1.5f);
    seconds(0.4);
    EXPECT_NEAR(marks[0]->getPositionY(), 300, 0.1f);
    EXPECT_NEAR(marks[1]->getPositionY(), 400, 0.1f);
    EXPECT_NEAR(marks[2]->getPositionY(), 450, 1e-3f);
    seconds(0.4);
    EXPECT_NEAR(marks[0]->getPositionY(), 250, 0.1f);

    hands()->removeGuideHead(target);  // the first mark with tag 2
    std::vector<eng::Node*> left = effectChildren("tishiquan_head");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[1]->getTag(), 2);
    EXPECT_FLOAT_EQ(left[1]->getRotation(), 0.f);
    hands()->removeGuideHead();
    EXPECT_TRUE(effectChildren("tishiquan_head").empty());
}

TEST_F(HandTest, RotatedGuideMarkPokesAlongItsDirection) {
    hands()->addGuideHeadWithRotate(tool, 90.f);
    eng::Node* mark = effectChildren("tishiquan_head").at(0);
    EXPECT_FLOAT_EQ(mark->getRotation(), 90.f);
    seconds(0.4);
    EXPECT_NEAR_VEC(mark->getPosition(), 450, 250);
    seconds(0.4);
    EXPECT_NEAR_VEC(mark->getPosition(), 400, 250);
}

TEST_F(HandTest, RemovingAbsentHandsChangesNothing) {
    hands()->addCircleHead(target);
    const size_t before = effects()->getChildrenCount();
    hands()->removeClickHead();
    hands()->removeMoveHead();
    hands()->removeGuideHead();
    hands()->removeGuideHead(tool);
    hands()->removeClickHeads();
    EXPECT_EQ(effects()->getChildrenCount(), before);
    hands()->addClickHead(nullptr, HEAD_CENTER);
    EXPECT_EQ(effects()->getChildrenCount(), before);
}

}  // namespace
