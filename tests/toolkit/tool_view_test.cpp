// The tool bar: which gesture is a tap and which pulls a tool out (thresholds scaled by the fit
// factor, one direction only), the topmost tool and the earliest box winning, a refusing drag hook
// asked again, "btn_ok" sending "tool_ok" once, slides that switch the bar's touches off, box
// lids, the rest state, the click reactions and an ad-locked tool through its ad.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "shell/core/data_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/reward_video_manager.h"
#include "tool_bar_fixture.h"

namespace {

// A view under the bar that takes every touch the bar leaves.
class FloorView : public BaseView {
public:
    bool onTouchBegan(eng::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class ToolViewTest : public ToolBarSession {
protected:
    eng::Node* tool(const std::string& box, const std::string& name) {
        return bar->getUINode()->getChildByName("tool")->getChildByName(box)->getChildByName(name);
    }
    eng::Node* uiChild(const std::string& name) { return bar->getUINode()->getChildByName(name); }
    static bool dragging() { return EffectLayer::getInstance()->getChildByName("drop_view") != nullptr; }
    // Puts a floor view under the bar (drawn before it, so asked after it).
    FloorView* addFloor() {
        auto* floor = BaseView::createView<FloorView>();
        screen->addChild(floor, -1);
        frames(1);
        return floor;
    }

    TestToolBar* bar = nullptr;
};

}  // namespace

// Pull or tap, by gesture (window pixels, y up; offsets from the touch-down on tool "b" unless
// noted). The pull distance is 60 x the fit factor, upwards only; a tap stays within 50 pixels on
// each axis, after truncation.
TEST_F(ToolViewTest, GestureDecidesBetweenTapAndPull) {
    struct Case {
        const char* label;
        eng::Size window;
        eng::Vec2 press;  // a design point of the layout
        std::vector<eng::Vec2> path;
        bool accept;
        std::vector<std::string> calls;  // the hooks, "moved" left out
        bool dragged;
        bool vertical = false;
    };
    const eng::Size w1{1024, 680};
    const eng::Size w15{1536, 1020};  // fit factor 1.5
    const eng::Vec2 b{250, 100};
    const Case cases[] = {
        {"tap in place", w1, b, {}, true, {"click:b"}, false},
        {"50.9 sideways is still a tap", w1, b, {{50.9f, 0}}, true, {"click:b"}, false},
        {"51 sideways is none", w1, b, {{51, 0}}, true, {}, false},
        {"-50.9 down is still a tap", w1, b, {{0, -50.9f}}, true, {"click:b"}, false},
        {"50.9 up is a tap and no pull", w1, b, {{0, 50.9f}}, true, {"click:b"}, false},
        {"59.9 up is neither", w1, b, {{0, 59.9f}}, true, {}, false},
        {"60 up pulls", w1, b, {{0, 60}, {0, 120}, {100, 200}}, true, {"began:b", "ended"}, true},
        {"down never pulls", w1, b, {{0, -100}, {0, -300}}, true, {}, false},
        {"sideways never pulls", w1, b, {{300, 0}, {-300, 0}}, true, {}, false},
        {"with fit 1.5, 89 up does not pull", w15, b, {{0, 89}}, true, {}, false},
        {"with fit 1.5, 90 up pulls", w15, b, {{0, 90}, {0, 150}}, true, {"began:b", "ended"}, true},
        {"with fit 1.5, 90 down does not", w15, b, {{0, -90}}, true, {}, false},
        {"a refusing hook is asked again on each move above the line",
         w1, b, {{0, 70}, {0, 80}, {0, 30}, {0, 59}, {0, 90}}, false, {"began:b", "began:b", "began:b"}, false},
        {"refused, then back within the slop: a tap", w1, b, {{0, 70}, {0, 20}}, false, {"began:b", "click:b"}, false},
        {"overlapping tools of one box: the later child", w1, {225, 100}, {}, true, {"click:b"}, false},
        {"overlapping tools of two boxes: the earlier box", w1, {170, 100}, {}, true, {"click:a"}, false},
        {"decoration is never picked", w1, {400, 100}, {}, true, {}, false},
        {"nor is the lid picture \"gai\"", w1, {520, 100}, {}, true, {}, false},
        {"a vertical bar pulls to the left", w1, b, {{-60, 0}, {-90, 0}}, true, {"began:b", "ended"}, true, true},
        {"a vertical bar: up never pulls", w1, b, {{0, 100}}, true, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        bar = bootWithBar<TestToolBar>(c.window);
        ASSERT_EQ(bar->getDropType(), TOOL_DROP_ON_PULL);
        bar->accept = c.accept;
        bar->setIsVertical(c.vertical);
        const double start = now();
        bool draggedMidway = false;
        const eng::Vec2 from = design(bar, c.press);
        host().press(from);
        frames(1);
        eng::Vec2 last = from;
        for (eng::Vec2 d : c.path) {
            last = {from.x + d.x, from.y + d.y};
            host().moveTo(last);
            frames(1);
            draggedMidway = draggedMidway || dragging();
        }
        host().release(last);
        frames(1);
        EXPECT_EQ(bar->calls(), c.calls);
        EXPECT_EQ(draggedMidway, c.dragged);
        if (c.dragged) {
            EXPECT_GE(bar->count("moved"), 1);
        }
        const bool clicked = !c.calls.empty() && c.calls.back().rfind("click:", 0) == 0;
        EXPECT_EQ(playedSince("click_btn.mp3", start), clicked ? 1 : 0);
    }
}

TEST_F(ToolViewTest, TouchBarStartsTheDragAtTouchDownExceptOnALockedTool) {
    TestToolBar::pull = false;
    bar = bootWithBar<TestToolBar>();
    ASSERT_EQ(bar->getDropType(), TOOL_DROP_ON_TOUCH);
    host().press(design(bar, {250, 100}));
    frames(1);
    EXPECT_EQ(bar->calls(), std::vector<std::string>{"began:b"});
    EXPECT_TRUE(dragging());
    EXPECT_EQ(bar->getClickNode(), nullptr);
    host().release(design(bar, {250, 100}));
    frames(1);
    EXPECT_EQ(bar->calls(), (std::vector<std::string>{"began:b", "ended"}));
    host().advance(0.5f);

    // "qingchu" is tested first and starts its drag at touch-down too.
    bar->hooks.clear();
    gesture(host().centreOf(uiChild("qingchu")), {});
    EXPECT_EQ(bar->calls(), (std::vector<std::string>{"began:qingchu", "ended"}));
    host().advance(0.5f);

    // A refused drag leaves the tool as the click node: the release is a tap.
    bar->hooks.clear();
    bar->accept = false;
    gesture(design(bar, {250, 100}), {});
    EXPECT_EQ(bar->calls(), (std::vector<std::string>{"began:b", "click:b"}));

    bar->hooks.clear();
    gesture(host().centreOf(tool("he1", "beijing_ui1")), {{0, 100}});
    EXPECT_TRUE(bar->hooks.empty()) << "a locked tool is never asked for a drag";
}

// "btn_ok" at opacity 255: "tool_ok" to the screen once, the button fades and the bar slides out
// with its touches off, so the rest of that touch reaches no hook.
TEST_F(ToolViewTest, ConfirmButtonSendsToolOkOnceAndTheBarLeaves) {
    bar = bootWithBar<TestToolBar>();
    FloorView* floor = addFloor();
    eng::Node* ok = uiChild("btn_ok");
    const eng::Vec2 p = host().centreOf(ok);
    host().press(p);
    frames(1);
    EXPECT_EQ(screen->events, std::vector<std::string>{"tool_ok"});
    EXPECT_EQ(ok->getOpacity(), 254);
    host().moveTo({p.x, p.y + 200});
    frames(1);
    host().release({p.x, p.y + 200});
    frames(1);
    EXPECT_TRUE(bar->hooks.empty()) << "the button's touch ends in no hook";
    EXPECT_EQ(floor->began, 0);

    // While it fades (opacity 254) the button is no longer the confirm button, even with the
    // bar's touches on.
    bar->clearEvent(false);
    host().tap(p);
    EXPECT_EQ(screen->events.size(), 1u);
    EXPECT_EQ(floor->began, 1) << "the touch was not the bar's";
    bar->clearEvent(true);

    host().advance(0.5f);
    EXPECT_EQ(ok->getOpacity(), 0);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_NEAR(bar->getPositionY(), -400.f, 1e-3f);
    host().tap(p);
    EXPECT_EQ(screen->events.size(), 1u);
}

// The slides by kind: where the bar starts and ends, and whether it takes touches during and
// after (window 2048 x 1020: W = 2, H = 1.5).
TEST_F(ToolViewTest, SlidesMoveTheBarWithItsTouchesOff) {
    struct Case {
        const char* label;
        bool come;
        TOOL_COME_ROTAION type;
        eng::Vec2 start;
        eng::Vec2 end;
        bool visibleAfter;
        bool touchesAfter;
    } cases[] = {
        {"in from the bottom", true, TOOL_COME_FROM_BOTTOM, {0, -1500}, {0, 0}, true, true},
        {"in from the right", true, TOOL_COME_FROM_RIGHT, {2000, 0}, {0, 0}, true, true},
        {"out to the bottom", false, TOOL_EXIT_TO_BOTTOM, {0, 0}, {0, -600}, false, false},
        {"out to the right", false, TOOL_EXIT_TO_RIGHT, {0, 0}, {800, 0}, false, false},
        {"in with an exit kind: shown, no slide, no touches", true, TOOL_EXIT_TO_RIGHT, {0, 0}, {0, 0}, true, false},
        {"out with an entry kind: no slide, no touches", false, TOOL_COME_FROM_BOTTOM, {0, 0}, {0, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        bar = bootWithBar<TestToolBar>({2048, 1020});
        FloorView* floor = addFloor();
        if (c.come) {
            bar->addComeAction(c.type);
        } else {
            bar->addExitAction(c.type);
        }
        EXPECT_TRUE(bar->isVisible());
        EXPECT_NEAR(bar->getPositionX(), c.start.x, 1e-3f);
        EXPECT_NEAR(bar->getPositionY(), c.start.y, 1e-3f);
        frames(15);
        gesture(host().centreOf(tool("he1", "b")), {});
        EXPECT_TRUE(bar->hooks.empty()) << "no touches during the slide";
        host().advance(0.5f);
        EXPECT_NEAR(bar->getPositionX(), c.end.x, 1e-3f);
        EXPECT_NEAR(bar->getPositionY(), c.end.y, 1e-3f);
        EXPECT_EQ(bar->isVisible(), c.visibleAfter);
        const int floorBefore = floor->began;
        gesture(host().centreOf(tool("he1", "b")), {});
        EXPECT_EQ(bar->calls(), c.touchesAfter ? std::vector<std::string>{"click:b"} : std::vector<std::string>{});
        EXPECT_EQ(floor->began - floorBefore, c.touchesAfter ? 0 : 1);
    }
}

TEST_F(ToolViewTest, ATouchHeldWhileTheBarSlidesOutGetsNothingMore) {
    bar = bootWithBar<TestToolBar>();
    host().press(host().centreOf(tool("he1", "b")));
    frames(1);
    bar->addExitAction(TOOL_EXIT_TO_BOTTOM);
    host().moveTo(host().centreOf(tool("he1", "b")) + eng::Vec2(0, 100));
    frames(1);
    host().release(host().centreOf(tool("he1", "b")));
    frames(1);
    EXPECT_TRUE(bar->hooks.empty());
}

// Lids: null closes every box; a tap on a closed lid opens its box and closes the others; a tap
// on an open lid closes it; a lid's shadow follows it.
TEST_F(ToolViewTest, LidsOpenOneBoxAtATime) {
    bar = bootWithBar<TestToolBar>();
    eng::Node* kai1 = tool("he1", "he1_kai");
    eng::Node* guan1 = tool("he1", "he1_guan");
    eng::Node* kai2 = tool("he2", "he2_kai");
    eng::Node* guan2 = tool("he2", "he2_guan");
    eng::Node* shadow1 = BaseView::getYingZi(kai1);
    ASSERT_NE(shadow1, nullptr);
    auto state = [&] {
        return std::vector<bool>{kai1->isVisible(), guan1->isVisible(), shadow1->isVisible(), kai2->isVisible(),
                                 guan2->isVisible()};
    };
    bar->onDecodeHeZiState(nullptr);
    EXPECT_EQ(state(), (std::vector<bool>{false, true, false, false, true}));
    EXPECT_TRUE(tool("he2", "zkai")->isVisible()) << "a four-letter \"kai\" lid has the empty key";

    gesture(host().centreOf(guan2), {});
    EXPECT_EQ(bar->calls(), std::vector<std::string>{"click:he2_guan"});
    EXPECT_EQ(state(), (std::vector<bool>{false, true, false, true, false}));
    gesture(host().centreOf(guan1), {});
    EXPECT_EQ(state(), (std::vector<bool>{true, false, true, false, true}));
    gesture(host().centreOf(kai1), {});
    EXPECT_EQ(bar->calls().back(), "click:he1_kai") << "the open lid is drawn on top";
    EXPECT_EQ(state(), (std::vector<bool>{false, true, false, false, true}));
}

// initTool puts every box child back as it entered (tint, opacity, visibility, rotation, scales,
// position) and closes the lids; the reactions the games use run on the click node.
TEST_F(ToolViewTest, RestStateAndClickReactions) {
    bar = bootWithBar<TestToolBar>();
    eng::Node* a = tool("he1", "a");
    eng::Node* b = tool("he1", "b");
    eng::Node* shadow = BaseView::getYingZi(a);
    ASSERT_EQ(bar->getToolPositions().size(), 13u);
    EXPECT_EQ(bar->getToolPositions()[1].name, "he1a");
    EXPECT_EQ(bar->getToolPositions()[1].rotation, 10.f);

    gesture(host().centreOf(b), {});  // b becomes the click node
    bar->onToolClickGray();
    EXPECT_EQ(b->getColor(), eng::Color3B(100, 100, 100));
    bar->onToolClickShake();
    host().advance(0.5f);
    EXPECT_NEAR(b->getRotation(), -15.f, 1e-3f);
    host().advance(0.5f);
    EXPECT_NEAR(b->getRotation(), 15.f, 1e-3f);
    a->setOpacity(0);
    a->setPosition(10, 10);
    a->setScale(3.f);
    bar->onDecodeHeZiState(tool("he1", "he1_guan"));

    bar->initTool();
    host().advance(1.f);
    EXPECT_EQ(b->getColor(), eng::Color3B::white());
    EXPECT_NEAR(b->getRotation(), 0.f, 1e-3f) << "the rocking ended";
    EXPECT_NEAR(b->getScaleX(), 0.9f, 1e-5f);
    EXPECT_NEAR(b->getScaleY(), 1.1f, 1e-5f);
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_EQ(a->getPosition(), eng::Vec2(200, 100));
    EXPECT_EQ(a->getRotation(), 10.f);
    EXPECT_EQ(a->getScaleX(), 1.f);
    EXPECT_FALSE(tool("he1", "he1_kai")->isVisible());

    // One jump of 50 in 0.5 s; the shadow hides meanwhile.
    gesture(host().centreOf(a) + eng::Vec2(-30, 0), {});
    ASSERT_EQ(bar->getClickNode(), a);
    bar->onToolClickJump();
    EXPECT_FALSE(shadow->isVisible());
    frames(15);
    EXPECT_NEAR(a->getPositionY(), 150.f, 1e-3f);
    frames(15);
    EXPECT_NEAR(a->getPositionY(), 100.f, 1e-3f);
    EXPECT_TRUE(shadow->isVisible());

    // The named tool jumps until the bar is reset; its shadow is clear meanwhile.
    bar->onForeverJumpTool("b", true);
    EXPECT_EQ(BaseView::getYingZi(a)->getOpacity(), 255) << "only the named tool's shadows clear";
    for (int jump = 0; jump < 3; ++jump) {
        frames(15);
        EXPECT_NEAR(b->getPositionY(), 150.f, 1e-3f);
        frames(15);
    }
    bar->initTool();
    frames(15);
    EXPECT_NEAR(b->getPositionY(), 100.f, 1e-3f);
}

TEST_F(ToolViewTest, OfferedReactionsOnTheClickAndDropNodes) {
    bar = bootWithBar<TestToolBar>();
    eng::Node* a = tool("he1", "a");
    eng::Node* shadow = BaseView::getYingZi(a);
    bar->onToolClickMove();  // no click node: nothing
    bar->onToolClickDropMoveEnd();  // no drop node: the rest state
    gesture(host().centreOf(a) + eng::Vec2(-30, 0), {});
    bar->onToolClickMove();
    EXPECT_FALSE(shadow->isVisible());
    host().advance(0.2f);
    EXPECT_NEAR(a->getPositionY(), 130.f, 1e-3f);

    bar->setDropNode(a);
    bar->onToolClickDropMove();
    host().advance(0.5f);
    EXPECT_NEAR(a->getRotation(), -20.f, 1e-3f);
    EXPECT_NEAR(a->getPositionY(), 160.f, 1e-3f);
    a->setScale(2.f);
    bar->onToolClickDropMoveEnd();
    host().advance(0.5f);
    EXPECT_EQ(a->getRotation(), 10.f);
    EXPECT_EQ(a->getPosition(), eng::Vec2(200, 100));
    EXPECT_EQ(a->getScaleX(), 2.f) << "the scale is not given back";
    EXPECT_TRUE(shadow->isVisible());

    bar->onJumpOnceTool("a", false);
    EXPECT_EQ(shadow->getOpacity(), 0);
    frames(15);
    EXPECT_NEAR(a->getPositionY(), 150.f, 1e-3f);
    frames(30);
    EXPECT_NEAR(a->getPositionY(), 100.f, 1e-3f) << "once only";

    // The box's children pop in one after another; the bar takes no touch meanwhile.
    eng::Node* box = bar->getUINode()->getChildByName("tool")->getChildByName("he2");
    const size_t n = box->getChildrenCount();
    eng::Node* first = box->getChildren()[0];
    eng::Node* lastChild = box->getChildren()[n - 1];
    const eng::Vec2 home = first->getPosition();
    bar->addTanChuBtn(box);
    EXPECT_FALSE(first->isVisible());
    frames(6);
    EXPECT_TRUE(first->isVisible());
    EXPECT_NEAR(first->getPositionX(), home.x + 200.f, 1e-3f);
    EXPECT_FALSE(lastChild->isVisible());
    bar->hooks.clear();
    gesture(host().centreOf(tool("he1", "b")), {});
    EXPECT_TRUE(bar->hooks.empty());
    host().advance(0.1f + 0.2f * n + 0.5f);
    EXPECT_EQ(first->getPosition(), home);
    EXPECT_TRUE(lastChild->isVisible());
    gesture(host().centreOf(tool("he1", "b")), {});
    EXPECT_EQ(bar->calls(), std::vector<std::string>{"click:b"});
}

// An ad-locked tool: badged on entry, never dragged, a tap plays its rewarded video through the
// Java side; 0.2 s after the video is reported watched the badge goes and the tool is a tool.
TEST_F(ToolViewTest, LockedToolUnlocksThroughItsVideo) {
    bar = bootWithBar<TestToolBar>();
    eng::Node* locked = tool("he1", "beijing_ui1");
    ASSERT_NE(locked->getChildByName("lock_rewardvideo"), nullptr);
    EXPECT_EQ(tool("he1", "b")->getChildByName("lock_rewardvideo"), nullptr);
    java().onCall("showRewardVideo", "()V", [](const eng::JavaCall&) {
        eng::ScriptedJavaSide::get().callNativeAfter(2.0, "ADRewardVideoManager", "onRewardVideoCloseComplete");
    });

    const eng::Vec2 p = host().centreOf(locked);
    gesture(p, {{0, 100}});
    gesture(p, {});
    EXPECT_TRUE(bar->hooks.empty()) << "neither dragged nor clicked";
    EXPECT_EQ(java().callCount("showRewardVideo"), 0u) << "no video ready: nothing";

    // A ready interstitial does not stand in for the video.
    DataManager::getInstance()->setInterstitialSuccess(true);
    gesture(p, {});
    EXPECT_EQ(java().callCount("showInterstitial"), 0u);

    java().callNative("ADRewardVideoManager", "onRewardVideoSuccess");
    const int clicks = playedSince("click_btn.mp3", 0);
    gesture(p, {});
    EXPECT_EQ(java().callCount("showRewardVideo"), 1u);
    EXPECT_EQ(playedSince("click_btn.mp3", 0) - clicks, 1);
    EXPECT_TRUE(bar->hooks.empty());
    ASSERT_TRUE(waitFor([] { return eng::ScriptedJavaSide::get().pendingNativeCalls() == 0; }, 3.f));
    frames(11);
    EXPECT_NE(locked->getChildByName("lock_rewardvideo"), nullptr);
    frames(1);
    EXPECT_EQ(locked->getChildByName("lock_rewardvideo"), nullptr);

    gesture(p, {{0, 100}});
    EXPECT_EQ(bar->calls(), (std::vector<std::string>{"began:beijing_ui1", "ended"}));
    host().advance(0.5f);
    gesture(p, {});
    EXPECT_EQ(bar->calls().back(), "click:beijing_ui1");
}

TEST_F(ToolViewTest, LockedToolKeepsItsBadgeWhenTheVideoIsClosedEarly) {
    bar = bootWithBar<TestToolBar>();
    eng::Node* locked = tool("he1", "beijing_ui1");
    java().onCall("showRewardVideo", "()V", [](const eng::JavaCall&) {
        eng::ScriptedJavaSide::get().callNativeAfter(1.0, "ADRewardVideoManager", "onRewardVideoClose");
    });
    java().callNative("ADRewardVideoManager", "onRewardVideoSuccess");
    gesture(host().centreOf(locked), {});
    ASSERT_EQ(java().callCount("showRewardVideo"), 1u);
    host().advance(2.f);
    EXPECT_NE(locked->getChildByName("lock_rewardvideo"), nullptr);
    gesture(host().centreOf(locked), {{0, 100}});
    EXPECT_TRUE(bar->hooks.empty()) << "still locked";
}

TEST_F(ToolViewTest, SlideAskedBeforeTheBarEntersKeepsItsTouchesOffUntilItEnds) {
    bar = bootWithBar<TestToolBar>();
    bar->removeFromParent();
    auto* fresh = BaseView::createView<TestToolBar>();
    fresh->addComeAction(TOOL_COME_FROM_BOTTOM);
    screen->addChild(fresh);
    bar = fresh;
    frames(20);
    gesture(host().centreOf(tool("he1", "b")), {});
    EXPECT_TRUE(bar->hooks.empty());
    host().advance(0.5f);
    EXPECT_EQ(bar->getPosition(), eng::Vec2(0, 0));
    gesture(host().centreOf(tool("he1", "b")), {});
    EXPECT_EQ(bar->calls(), std::vector<std::string>{"click:b"});
}
