// The step-end view: a bare scene view with the care frame's bubbles and drag forwarding. It
// never opens a bubble by itself and ignores events; its owner opens bubbles, which close by the
// bubble rule; a touch is taken only when it closed a bubble; an owner's drag is carried.
//
//   MainLayer
//     probe (z -1: claims what the step-end view lets through)
//     StepEndView (background and UI roots of "qx_csb/.csb"; "dhk_root" tagged 1 with the bubble
//                  "dhk1" holding texts 1 ("1_1", an English sentence) and 2 (no text))
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "shell/core/effect_layer.h"
#include "shell/core/language_manager.h"
#include "toolkit/dui_hua_help.h"
#include "toolkit/step_end_view.h"
#include "toolkit_session.h"

namespace {

class Probe : public BaseView {
public:
    bool onTouchBegan(eng::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

// A step-end scene of an owner: a touch the bubbles leave on its "item" drags a copy of it.
class OwnedStepEnd : public StepEndView {
public:
    void onRun() override {
        StepEndView::onRun();
        item = eng::Sprite::create("toolkit_test/tool_100x100.png");
        item->setPosition(700, 200);
        getUINode()->addChild(item);
    }
    bool onTouchBegan(eng::Touch* touch) override {
        if (StepEndView::onTouchBegan(touch)) return true;
        if (!getIsClickNode(item, touch->getLocation())) return false;
        setDropNode(item);
        onDropBegin(touch, "", false, 0.f, 1.f, false);
        return true;
    }
    eng::Sprite* item = nullptr;
};

class StepEndTest : public ToolkitSession {
protected:
    void SetUp() override {
        ToolkitSession::SetUp();
        if (HasFatalFailure()) return;
        probe = BaseView::createView<Probe>();
        MainLayer::getInstance()->addChild(probe, -1);
        view = showView<OwnedStepEnd>();
        frames(1);
    }
    eng::Node* root() const { return view->getUINode()->getChildByName("dhk_root"); }
    eng::Node* bubble() const { return root()->getChildByName("dhk1"); }
    eng::Text* text(int tag) const { return static_cast<eng::Text*>(bubble()->getChildByTag(tag)); }
    eng::Node* skip() const { return root()->getChildByName(DuiHuaHelp::kSkipName); }
    // Taps at a point and answers whether the step-end view took the touch.
    bool tapTaken(eng::Vec2 at) {
        const int before = probe->began;
        host().tap(at);
        return probe->began == before;
    }

    Probe* probe = nullptr;
    OwnedStepEnd* view = nullptr;
};

TEST_F(StepEndTest, NoBubbleOpensByItselfEventsAreIgnoredAndFreeTapsPassThrough) {
    ASSERT_NE(view->getUIBgNode(), nullptr);
    EXPECT_EQ(view->getChildren().front(), view->getUIBgNode());  // the background is below the UI
    for (const char* e : {"tool_ok", "game_duihua_over", "zayan", "select_over"}) view->callback(std::string(e));
    seconds(3);
    for (eng::Node* c : root()->getChildren()) EXPECT_FALSE(c->isVisible()) << c->getName();
    EXPECT_FALSE(tapTaken({100, 100}));
    EXPECT_FALSE(tapTaken(eng::Host::centreOf(bubble())));
}

TEST_F(StepEndTest, ABubbleClosesOnItsSkipButtonWhileTypingAndOnAnyTapWhenTypedOut) {
    const double t0 = now();
    view->showDialog(1);
    EXPECT_TRUE(bubble()->isVisible());
    EXPECT_EQ(playedSince("Brackenmere/dhk_kai.mp3", t0), 1);
    seconds(1.2);  // the skip button has grown in; the sentence is still typing
    ASSERT_NE(skip(), nullptr);
    ASSERT_EQ(text(1)->getOpacity(), 254);
    EXPECT_FALSE(tapTaken({900, 100}));  // elsewhere while typing: not the view's
    EXPECT_TRUE(tapTaken(eng::Host::centreOf(skip())));
    EXPECT_EQ(playedSince("Brackenmere/dhk_guan.mp3", t0), 1);
    const std::string typed = text(1)->getString();
    seconds(0.5);
    EXPECT_EQ(text(1)->getString(), typed);  // the typing stopped at the tap
    EXPECT_LT(typed.size(), LanguageManager::getInstance()->getInfo("1_1").size());
    EXPECT_EQ(text(1)->getOpacity(), 254);
    EXPECT_FLOAT_EQ(skip()->getScaleX(), 0.f);
    EXPECT_FALSE(tapTaken({900, 100}));  // closed: taps pass again

    // Dialogue 2 has no text: typed out at once, then any tap closes it.
    view->showDialog(2);
    EXPECT_FALSE(text(1)->isVisible());
    seconds(0.3);
    ASSERT_EQ(text(2)->getOpacity(), 255);
    EXPECT_TRUE(tapTaken({900, 100}));
    EXPECT_FALSE(tapTaken({900, 100}));
}

TEST_F(StepEndTest, AnOwnersDragFollowsTheFingerAndFliesBack) {
    const eng::Vec2 from = eng::Host::centreOf(view->item);
    host().press(from);
    frames(1);
    ASSERT_NE(view->getDropingView(), nullptr);
    host().moveTo({300, 300});
    frames(1);
    EXPECT_NEAR(worldOf(view->getDropingView()).x, 300, 0.01);
    host().release({300, 300});
    frames(1);
    seconds(0.4);
    EXPECT_EQ(view->getDropingView(), nullptr);
    EXPECT_TRUE(view->item->isVisible());
    EXPECT_EQ(EffectLayer::getInstance()->getChildByName("drop_view"), nullptr);
    EXPECT_EQ(probe->began, 0);
}

}  // namespace
