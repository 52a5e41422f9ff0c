// The decoration edit handle on a saddle board, driven by touches in the headless host: the
// scale limits, the turns and their looping sound (also ended by another finger or by a close),
// the drag with its removal off the board's mask, the mask test itself on a table of points,
// opening and closing with the 1 s touch block, and sibling handles.
//
// The fixture scene view stands in for the saddle scene (which comes later): a work table that
// claims and counts every touch, with the board "di"/"maan" (the 400 x 300 saddle outline, an
// ellipse, its lower-left corner at window (150, 150)) and decorations placed as the saddle's
// decoration list places them: sprite "zhuangshi" at the board's centre, local z 1, its handle
// "func_node" at the decoration's centre.
//
//   table (claims every touch)
//     ui
//       di (100, 100)
//         maan (50, 50), anchor (0, 0): window box (150..550, 150..450)
//           zhuangshi (200, 150) = window (350, 300), 120 x 120, z 1
//             func_node (60, 60)
//               func_node (layout) / bg / ok, turn_left, turn_right, reduce, add
#include <cmath>
#include <string>

#include "engine/action/actions.h"
#include "engine/layout/timeline.h"
#include "engine/render/sprite.h"
#include "games/dressup/func.h"
#include "shell/core/main_layer.h"
#include "shell/core/reader_manager.h"
#include "tests/support/game_session.h"
#include "toolkit/drop_view.h"

namespace {

class WorkTable : public DropView {
public:
    bool onTouchBegan(eng::Touch*) override { return ++began, true; }
    int began = 0;
};

class HandleTest : public GameSession<> {
protected:
    void SetUp() override {
        GameSession<>::SetUp();
        ASSERT_NO_FATAL_FAILURE(bootAtLogo());
        MainLayer::getInstance()->removeAllChildren(true);
        table = BaseView::createView<WorkTable>();
        table->setContentSize({1024, 680});
        eng::Node* ui = eng::Node::create();
        table->addChild(ui);
        table->setUINode(ui);
        eng::Node* di = eng::Node::create();
        di->setName("di");
        di->setPosition(100, 100);
        ui->addChild(di);
        board = eng::Sprite::create(func::kMaskPicture);
        board->setName("maan");
        board->setAnchorPoint({0, 0});
        board->setPosition(50, 50);
        di->addChild(board);
        MainLayer::getInstance()->addUINode(table);
        decoration = addDecoration(1);
        ASSERT_NE(decoration, nullptr);
        frames(1);
    }

    // A decoration with its handle, as the saddle's decoration list adds it.
    eng::Node* addDecoration(int n) {
        eng::Sprite* d = eng::Sprite::create("qx_6/qx_maan/qx_zhuangshi" + std::to_string(n) + ".png");
        d->setName(func::kDecorationName);
        const eng::Size b = board->getContentSize();
        d->setPosition(b.width / 2, b.height / 2);
        board->addChild(d, 1);
        func* handle = func::create();
        if (!handle) return nullptr;
        const eng::Size s = d->getContentSize();
        handle->setPosition(s.width / 2, s.height / 2);
        handle->setName(func::kNodeName);
        d->addChild(handle);
        return d;
    }
    static func* handleOf(eng::Node* d) { return dynamic_cast<func*>(d->getChildByName(func::kNodeName)); }
    func* handle() const { return handleOf(decoration); }
    eng::Node* button(const char* name) const {
        return handle()->getChildByName(func::kNodeName)->getChildByName("bg")->getChildByName(name);
    }
    eng::Vec2 at(const char* name) const { return eng::Host::centreOf(button(name)); }
    // A board point (the outline picture's pixels) in window pixels.
    static eng::Vec2 onBoard(float x, float y) { return {150 + x, 150 + y}; }
    void press(eng::Vec2 p, int id = 0) {
        host().press(p, id);
        frames(1);
    }
    void release(eng::Vec2 p, int id = 0) {
        host().release(p, id);
        frames(1);
    }
    void unblocked() { seconds(1.0); }
    // How often the effect has played in this test.
    static int played(const std::string& file) { return playedSince(file, 0); }

    WorkTable* table = nullptr;
    eng::Sprite* board = nullptr;
    eng::Node* decoration = nullptr;
};

TEST_F(HandleTest, ScaleStepsByATenthWithinItsLimitsTestedBeforeTheStep) {
    struct Row {
        const char* button;
        int allowed;
        float reached;
    };
    for (const Row& row : {Row{"add", 5, 1.61051f}, Row{"reduce", 8, 0.4665f}}) {
        SCOPED_TRACE(row.button);
        decoration->setScale(1.f);
        unblocked();
        for (int i = 1; i <= row.allowed + 1; ++i) {
            const int clicks = played("dianji.mp3"), refusals = played("unuse.mp3");
            const float before = decoration->getScaleX();
            host().tap(at(row.button));
            EXPECT_FLOAT_EQ(button(row.button)->getScaleX(), 1.f);
            if (i <= row.allowed) {
                EXPECT_EQ(played("dianji.mp3"), clicks + 1) << "press " << i;
                EXPECT_EQ(played("unuse.mp3"), refusals);
            } else {
                EXPECT_EQ(played("unuse.mp3"), refusals + 1) << "press " << i << " must be refused";
                EXPECT_FLOAT_EQ(decoration->getScaleX(), before);
            }
        }
        EXPECT_NEAR(decoration->getScaleX(), row.reached, 1e-4f);
        EXPECT_TRUE(handle()->isFuncOpen);  // the buttons never close the handle
    }
    EXPECT_EQ(table->began, 0);
}

TEST_F(HandleTest, HoldingATurnButtonTurnsThirtyDegreesASecondWithTheButtonsUpright) {
    struct Row {
        const char* button;
        float degrees;  // after 1 s, clockwise positive
    };
    for (const Row& row : {Row{"turn_left", -30.f}, Row{"turn_right", 30.f}}) {
        SCOPED_TRACE(row.button);
        decoration->setRotation(0.f);
        handle()->setRotation(0.f);
        unblocked();
        press(at(row.button));
        EXPECT_FLOAT_EQ(button(row.button)->getScaleX(), 1.1f);
        EXPECT_TRUE(audio().isLoopRunning("jiaoju.mp3"));
        seconds(1.0);
        EXPECT_NEAR(decoration->getRotation(), row.degrees, 0.6f);
        EXPECT_NEAR(decoration->getRotation() + handle()->getRotation(), 0.f, 1e-3f);  // upright
        release(at(row.button));
        const float reached = decoration->getRotation();
        EXPECT_FALSE(audio().isLoopRunning("jiaoju.mp3"));
        EXPECT_FLOAT_EQ(button(row.button)->getScaleX(), 1.f);
        seconds(0.5);
        EXPECT_FLOAT_EQ(decoration->getRotation(), reached);  // keeps the angle reached
        EXPECT_TRUE(handle()->isFuncOpen);
    }
}

// A second finger during a turn, or a close of the handle by the scene, ends the turn as its
// release would; the first finger's later release then changes nothing.
TEST_F(HandleTest, ANewTouchOrACloseEndsARunningTurnAndItsSound) {
    unblocked();
    press(at("turn_left"), 1);
    seconds(0.5);
    host().tap({900, 600}, 2);  // on the work table: it also closes the handle
    const float reached = decoration->getRotation();
    EXPECT_LT(reached, -10.f);
    EXPECT_FALSE(audio().isLoopRunning("jiaoju.mp3"));
    EXPECT_FALSE(handle()->isTurning());
    EXPECT_FALSE(handle()->isFuncOpen);
    EXPECT_FLOAT_EQ(button("turn_left")->getScaleX(), 1.f);
    seconds(0.5);
    release(at("turn_left"), 1);
    seconds(0.5);
    EXPECT_FLOAT_EQ(decoration->getRotation(), reached);
    EXPECT_EQ(table->began, 0);  // the handle took the second touch

    // A second finger on another button during a turn: the turn ends, the first finger's release
    // does not act for the second finger's button.
    decoration->setScale(1.f);
    handle()->start_anim();
    unblocked();
    press(at("turn_right"), 1);
    seconds(0.2);
    press(at("add"), 2);
    EXPECT_FALSE(audio().isLoopRunning("jiaoju.mp3"));
    release(at("turn_right"), 1);
    EXPECT_FLOAT_EQ(decoration->getScaleX(), 1.f);
    release(at("add"), 2);
    EXPECT_FLOAT_EQ(decoration->getScaleX(), 1.1f);

    // The scene closes the handle (its confirm button) while a finger turns the decoration.
    press(at("turn_right"), 1);
    seconds(0.3);
    handle()->end_anim();
    const float closedAt = decoration->getRotation();
    EXPECT_FALSE(audio().isLoopRunning("jiaoju.mp3"));
    seconds(0.5);
    EXPECT_FLOAT_EQ(decoration->getRotation(), closedAt);
    release(at("turn_right"), 1);
}

TEST_F(HandleTest, DraggingFollowsTheFingerAndOffTheOpaqueOutlineRemovesTheDecoration) {
    unblocked();
    press(onBoard(200, 150));
    EXPECT_EQ(decoration->getLocalZOrder(), 1);
    host().moveTo(onBoard(260, 180));
    frames(1);
    EXPECT_EQ(decoration->getPosition(), eng::Vec2(260, 180));  // the anchor follows the finger
    EXPECT_NE(decoration->getParent(), nullptr);
    // Inside the board's box but on a transparent corner of the outline: it leaves the board.
    const int refusals = played("unuse.mp3");
    host().moveTo(onBoard(380, 280));
    frames(1);
    EXPECT_FALSE(handle()->isFuncOpen);
    eng::Node* layout = handle()->getChildByName(func::kNodeName);
    auto* anim = dynamic_cast<eng::Timeline*>(layout->getActionByTag(ReaderManager::kTimelineTag));
    ASSERT_NE(anim, nullptr);
    EXPECT_FLOAT_EQ(anim->getTimeSpeed(), 3.f);  // the quick close
    EXPECT_EQ(anim->getStartFrame(), 20);       // "end_anim"
    seconds(0.2);
    EXPECT_GT(decoration->getOpacity(), 0);
    EXPECT_LT(decoration->getOpacity(), 255);
    eng::RefPtr<eng::Node> keep(decoration);
    seconds(0.2);
    EXPECT_EQ(keep->getParent(), nullptr);  // faded out in 0.35 s and removed with its handle
    EXPECT_EQ(board->getChildByName(func::kDecorationName), nullptr);
    release(onBoard(380, 280));
    EXPECT_EQ(played("unuse.mp3"), refusals);
    host().tap(onBoard(200, 150));
    EXPECT_EQ(table->began, 1);  // nothing of the handle is left to take touches
}

TEST_F(HandleTest, MaskTestOnPointsAcrossTheOutlineAndEachPictureEdge) {
    struct Row {
        float x, y;  // in the outline picture's pixels (its node space)
        bool on;
        const char* what;
    };
    const Row rows[] = {
        {200, 150, true, "centre"},
        {200, 297, true, "three pixels below the top edge"},
        {200, 3, true, "three pixels above the bottom edge: exactly 30 of 36"},
        {200, 300, false, "top edge: the rows above the picture are skipped (24 of 36)"},
        {200, 0, false, "bottom edge: rows below the picture are skipped (12 of 36)"},
        {0, 150, true, "left edge: the columns left of it read the row above's right end"},
        {400, 150, true, "right edge: the columns right of it read the next row's start"},
        {3, 150, true, "three pixels inside the left edge"},
        {2, 2, false, "transparent corner inside the box"},
        {398, 298, false, "transparent corner inside the box"},
        {60, 40, false, "just outside the outline"},
        {-1, 150, false, "left of the box"},
        {401, 150, false, "right of the box"},
        {200, 301, false, "above the box"},
        {200, -1, false, "below the box"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(handle()->getIsClickColor(board, func::kMaskPicture, onBoard(row.x, row.y)), row.on)
            << row.what << " (" << row.x << ", " << row.y << ")";
    EXPECT_FALSE(handle()->getIsClickColor(board, "qx_6/qx_maan/no_such_outline.png", onBoard(200, 150)));
}

TEST_F(HandleTest, TransitionsBlockTheHandleForASecondAndTouchesThenReachTheScene) {
    // Just opened: for a second the handle's buttons are not its own.
    host().tap(at("add"));
    EXPECT_EQ(table->began, 1);
    EXPECT_FLOAT_EQ(decoration->getScaleX(), 1.f);
    seconds(0.9);
    host().tap(at("add"));
    EXPECT_EQ(table->began, 2);
    frames(2);
    host().tap(at("add"));
    EXPECT_EQ(table->began, 2);
    EXPECT_NEAR(decoration->getScaleX(), 1.1f, 1e-5f);

    // A tap on the work table closes the handle and does nothing else.
    host().tap({900, 600});
    EXPECT_EQ(table->began, 2);
    EXPECT_FALSE(handle()->isFuncOpen);
    EXPECT_EQ(decoration->getLocalZOrder(), 0);
    host().tap(eng::Host::centreOf(decoration));  // within the second: the scene's
    EXPECT_EQ(table->began, 3);
    EXPECT_FALSE(handle()->isFuncOpen);
    unblocked();
    // Closed: a touch off the decoration is not taken.
    host().tap({900, 600});
    EXPECT_EQ(table->began, 4);

    // A press on the closed decoration opens it; released after the block it changes nothing.
    const eng::Vec2 where = decoration->getPosition();
    press(eng::Host::centreOf(decoration));
    EXPECT_TRUE(handle()->isFuncOpen);
    EXPECT_EQ(decoration->getLocalZOrder(), 1);
    seconds(1.2);
    release(eng::Host::centreOf(decoration));
    EXPECT_EQ(decoration->getPosition(), where);
    EXPECT_NEAR(decoration->getScaleX(), 1.1f, 1e-5f);
    EXPECT_TRUE(handle()->isFuncOpen);
    EXPECT_EQ(table->began, 4);
}

TEST_F(HandleTest, OpeningOneDecorationClosesItsOpenSiblingsAndOkConfirms) {
    // A second decoration, added later (drawn above, asked first), left on the board, closed.
    eng::Node* second = addDecoration(2);
    ASSERT_NE(second, nullptr);
    second->setPosition(90, 150);
    handleOf(second)->end_anim();
    unblocked();
    ASSERT_TRUE(handle()->isFuncOpen);

    host().tap(eng::Host::centreOf(second));
    EXPECT_TRUE(handleOf(second)->isFuncOpen);
    EXPECT_EQ(second->getLocalZOrder(), 1);
    EXPECT_FALSE(handle()->isFuncOpen);  // the sibling's open handle closed
    handleOf(second)->end_anim();
    host().tap(eng::Host::centreOf(decoration));  // both blocked: the scene's
    EXPECT_EQ(table->began, 1);
    unblocked();
    host().tap(eng::Host::centreOf(decoration));
    EXPECT_TRUE(handle()->isFuncOpen);

    unblocked();
    const int confirms = played("queren.mp3");
    host().tap(at("ok"));
    EXPECT_FALSE(handle()->isFuncOpen);
    EXPECT_EQ(decoration->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(button("ok")->getScaleX(), 1.f);
    EXPECT_EQ(played("queren.mp3"), confirms + 1);
    seconds(0.25);
    EXPECT_NEAR(decoration->getScaleX(), 1.05f, 0.01f);  // one pulse
    seconds(0.3);
    EXPECT_NEAR(decoration->getScaleX(), 1.f, 1e-4f);
    eng::Node* bg = handle()->getChildByName(func::kNodeName)->getChildByName("bg");
    EXPECT_FALSE(bg->isVisible());  // "end_anim" hid the buttons
}

}  // namespace
