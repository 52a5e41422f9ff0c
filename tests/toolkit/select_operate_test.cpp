// The selection frames as a player meets them on a sticker: the frame's size, one frame at a
// time, scaling and turning by moving one finger around the sticker, dragging it out of the
// allowed box to throw it away, a tap putting the frame away, and the scene switcher removing
// the frame at every scene change.
#include <cmath>
#include <string>
#include <vector>

#include "shell/app/screen_manager.h"
#include "toolkit/select_operate_manager.h"
#include "toolkit/select_operate_no_move_view.h"
#include "toolkit/select_operate_view.h"
#include "toolkit_session.h"

namespace {

// The sticker in a holder, on the design window (1024 x 680):
//   screen view
//    └─ holder at (100, 40)
//        └─ sticker: 200 x 100 picture-less node at (300, 260), anchor (0.5, 0.5), scale 1
// The sticker's centre is the window point (400, 300); its box spans x 300..500, y 250..350.
// The allowed box of the moving frame is (150, 100)..(800, 560) in the holder's space, that is
// x 250..900, y 140..600 in the window.
class SelectOperateTest : public ToolkitSession {
protected:
    void SetUp() override {
        ToolkitSession::SetUp();
        build();
    }
    // The screen, the holder and the sticker (above) as the current screen view.
    void build() {
        screen = showView<BaseView>();
        holder = eng::Node::create();
        holder->setPosition(100, 40);
        screen->addChild(holder);
        sticker = eng::Node::create();
        sticker->setContentSize({200, 100});
        sticker->setAnchorPoint({0.5f, 0.5f});
        sticker->setPosition(300, 260);
        holder->addChild(sticker);
        frames(1);
    }
    static SelectOperateManager* manager() { return SelectOperateManager::getInstance(); }
    void frameIt(bool moving) {
        if (moving) manager()->addSelectOperate(sticker, {150, 100}, {800, 560});
        else manager()->addSelectOperateNoMove(sticker);
        frames(1);
    }
    // The frame on the sticker, of either kind.
    eng::Node* frame() const {
        for (eng::Node* c : sticker->getChildren())
            if (dynamic_cast<SelectFrameView*>(c)) return c;
        return nullptr;
    }
    void press(eng::Vec2 at) {
        host().press(at);
        frames(1);
    }
    void move(eng::Vec2 to) {
        host().moveTo(to);
        frames(1);
    }
    void release(eng::Vec2 at) {
        host().release(at);
        frames(1);
    }

    BaseView* screen = nullptr;
    eng::Node* holder = nullptr;
    eng::Node* sticker = nullptr;
};

TEST_F(SelectOperateTest, TheFrameFitsItsNodeAndOnlyOneIsShown) {
    frameIt(true);
    SelectOperateView* moving = manager()->getSelectOperate();
    ASSERT_NE(moving, nullptr);
    EXPECT_EQ(moving->getParent(), sticker);
    EXPECT_FLOAT_EQ(moving->getContentSize().width * moving->getScaleX(), 210.f);
    EXPECT_FLOAT_EQ(moving->getPositionX(), 100.f);
    EXPECT_FLOAT_EQ(moving->getPositionY(), 50.f);
    EXPECT_FLOAT_EQ(moving->getAnchorPoint().x, 0.5f);
    EXPECT_EQ(moving->getLeftBottom().x, 150.f);
    EXPECT_EQ(moving->getRightTop().y, 560.f);

    // Another frame replaces it; removing leaves nothing, and removing again does nothing.
    eng::RefPtr<SelectOperateView> old(moving);
    frameIt(false);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(manager()->getSelectOperate(), nullptr);
    ASSERT_NE(manager()->getSelectOperateNoMove(), nullptr);
    EXPECT_EQ(frame(), manager()->getSelectOperateNoMove());
    manager()->removeSelectOperate();
    EXPECT_EQ(frame(), nullptr);
    EXPECT_EQ(manager()->getSelectOperateNoMove(), nullptr);
    manager()->removeSelectOperate();

    // A frame on a node that never entered the scene is forgotten when that node goes.
    {
        eng::RefPtr<eng::Node> loose(eng::Node::create());
        loose->setContentSize({40, 40});
        manager()->addSelectOperateNoMove(loose.get());
        EXPECT_NE(manager()->getSelectOperateNoMove(), nullptr);
    }
    frames(1);  // the pool lets the node go
    EXPECT_EQ(manager()->getSelectOperateNoMove(), nullptr);
    manager()->removeSelectOperate();
}

TEST_F(SelectOperateTest, OneFingerScalesWithinItsClampsAndWithoutNaN) {
    struct Case {
        const char* what;
        bool moving;
        eng::Vec2 down;
        std::vector<std::pair<eng::Vec2, float>> moves;  // finger point, scale expected there
    };
    const std::vector<Case> cases = {
        {"50 px right, then out to 100 and 200 px", false, {450, 300}, {{{500, 300}, 2.f}, {{600, 300}, 2.f}}},
        {"towards the centre on both axes", false, {450, 320}, {{{425, 310}, 0.5f}, {{405, 302}, 0.5f}}},
        {"off the node, the moving frame scales too", true, {550, 300}, {{{700, 300}, 2.f}, {{600, 300}, 1.f / 3.f * 4.f}}},
        {"down on the centre: no start distance", false, {400, 300}, {{{450, 340}, 1.f}, {{300, 200}, 1.f}}},
        {"down on the node's x: y alone scales", false, {400, 360}, {{{480, 420}, 2.f}, {{480, 330}, 1.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sticker->setScale(1.f);
        sticker->setRotation(0.f);
        frameIt(c.moving);
        press(c.down);
        for (const auto& [at, scale] : c.moves) {
            move(at);
            EXPECT_FALSE(std::isnan(sticker->getScaleX()));
            EXPECT_FALSE(std::isnan(sticker->getRotation()));
            EXPECT_NEAR(sticker->getScaleX(), scale, 1e-4f) << at.x << "," << at.y;
            EXPECT_FLOAT_EQ(sticker->getScaleY(), sticker->getScaleX());
        }
        release(c.moves.back().first);
        EXPECT_FLOAT_EQ(sticker->getPositionX(), 300.f);  // scaling never moves it
        manager()->removeSelectOperate();
    }
}

TEST_F(SelectOperateTest, CirclingAQuarterTurnClockwiseTurnsTheNodeBy90) {
    frameIt(false);
    press({500, 300});  // 100 px right of the centre
    for (float deg = 15.f; deg <= 90.f; deg += 15.f) {
        const float a = deg * 3.14159265f / 180.f;
        move({400.f + 100.f * std::cos(a), 300.f - 100.f * std::sin(a)});  // y down: clockwise
        EXPECT_NEAR(sticker->getRotation(), deg, 1e-2f);
    }
    EXPECT_NEAR(sticker->getScaleX(), 1.f, 1e-4f);  // same distance on x's axis counts 1
    release({400, 200});
    // Starting above and going round to the right: 270 -> 360, a quarter turn again.
    press({400, 400});
    move({500, 300});
    EXPECT_NEAR(sticker->getRotation(), -270.f, 1e-2f);  // 0 - 270: the same quarter turn
    release({500, 300});
    EXPECT_NEAR(manager()->getSelectOperateNoMove()->getRotation({200, 260}), 180.f, 1e-3f);
}

TEST_F(SelectOperateTest, DraggingOutOfTheBoxThrowsTheNodeAway) {
    frameIt(true);
    press({400, 300});  // on the sticker: the finger moves it
    move({600, 450});
    EXPECT_FLOAT_EQ(sticker->getPositionX(), 500.f);
    EXPECT_FLOAT_EQ(sticker->getPositionY(), 410.f);
    EXPECT_TRUE(sticker->isVisible());
    EXPECT_FLOAT_EQ(sticker->getScaleX(), 1.f);
    release({600, 450});
    EXPECT_EQ(sticker->getParent(), holder);  // kept, and the frame stays (no tap)
    EXPECT_NE(frame(), nullptr);

    eng::RefPtr<eng::Node> keep(sticker);
    press({600, 450});
    move({250, 300});  // the box's left edge (x 150 in the holder)
    EXPECT_FALSE(sticker->isVisible());
    move({400, 300});  // back inside: it stays hidden
    EXPECT_FALSE(sticker->isVisible());
    EXPECT_FLOAT_EQ(sticker->getPositionX(), 300.f);
    release({400, 300});
    EXPECT_EQ(sticker->getParent(), nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(manager()->getSelectOperate(), nullptr);
    manager()->removeSelectOperate();  // nothing left to remove
}

TEST_F(SelectOperateTest, ATapPutsTheFrameAwayUpTo30Pixels) {
    struct Case {
        bool moving;
        eng::Vec2 down;
        eng::Vec2 up;
        bool deselects;
    };
    const Case cases[] = {
        {false, {600, 300}, {630, 270}, true}, {false, {600, 300}, {631, 300}, false},
        {false, {600, 300}, {600, 331}, false}, {true, {600, 500}, {570, 530}, true},
        {true, {600, 500}, {569, 500}, false},  {true, {400, 300}, {430, 300}, true},
        {true, {400, 300}, {400, 269}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moving << " " << c.up.x - c.down.x << "," << c.up.y - c.down.y);
        sticker->setPosition(300, 260);
        sticker->setScale(1.f);
        sticker->setRotation(0.f);
        frameIt(c.moving);
        press(c.down);
        move(c.up);
        release(c.up);
        EXPECT_EQ(frame() == nullptr, c.deselects);
        EXPECT_EQ(sticker->getParent(), holder);
        EXPECT_EQ(c.deselects, manager()->getSelectOperate() == nullptr && manager()->getSelectOperateNoMove() == nullptr);
        manager()->removeSelectOperate();
    }
}

TEST_F(SelectOperateTest, EverySceneChangeRemovesTheFrame) {
    for (bool overlay : {false, true}) {
        SCOPED_TRACE(overlay);
        if (overlay) build();
        frameIt(true);
        eng::RefPtr<eng::Node> keep(sticker);
        ScreenManager::getInstance()->changeScene(SCENE_MAP, overlay);
        EXPECT_EQ(frame(), nullptr);
        EXPECT_EQ(manager()->getSelectOperate(), nullptr);
        seconds(2.5);
        EXPECT_EQ(manager()->getSelectOperate(), nullptr);
    }
}

}  // namespace
