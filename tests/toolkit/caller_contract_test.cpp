// What the later mini-games rely on when they call the shell and the toolkit, checked the way
// those games use them: hit tests in layout units on a fit-scaled layout with the opacity marks,
// the dragged copy's tip and size while it grows, the one timed sound slot shared by every
// caller, stopping a looping sound by name, and painted pictures that keep their strokes from
// visit to visit until the game reloads them.
//
// The window is 1536 x 1020, so the fit factor of the 1024 x 680 design is 1.5.
#include <cmath>
#include <string>

#include "engine/action/easing.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "shell/core/base_view.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "shell/core/screen_fit.h"
#include "shell/core/sound_manager.h"
#include "tests/support/game_session.h"
#include "toolkit/draw_manager.h"
#include "toolkit/drop_view.h"
#include "toolkit/effect_manager.h"

namespace {

constexpr float kFit = 1.5f;

// A game screen as the later games build theirs: a layout root fitted by 1.5 at the window's
// origin holding a 200 x 100 tool at (200, 200) and a target at (600, 300) (layout units). A
// touch on the tool drags a copy of it; every move tests the copy's tip (DropView::getTipPoint,
// factors (-0.3, 0.3)) against the target, and a hit hides the copy and makes the tool unseen for good (opacity 0).
class GameScreen : public DropView {
public:
    void onRun() override {
        root = eng::Node::create();
        root->setScale(kFit);
        addChild(root);
        tool = eng::Sprite::create("toolkit_test/tool_200x100.png");
        tool->setPosition(200, 200);
        root->addChild(tool);
        target = eng::Sprite::create("toolkit_test/copy_100x100.png");
        target->setPosition(600, 300);
        target->setOpacity(1);  // shown but untouched
        root->addChild(target);
    }
    bool onTouchBegan(eng::Touch* touch) override {
        if (!getIsClickNode(tool, touch->getLocation())) return false;
        setDropNode(tool);
        onDropBegin(touch, "", false, 0.f, 1.2f, false);
        return true;
    }
    void onTouchMoved(eng::Touch* touch) override {
        onDropMove(touch);
        eng::Sprite* copy = getDropingView();
        if (!copy || !copy->isVisible()) return;
        if (getIsClickNode(target, getTipPoint(touch))) {
            target->setOpacity(255);
            copy->setVisible(false);
            tool->setOpacity(0);
            ++hits;
        }
    }
    void onTouchEnded(eng::Touch* touch) override { onDropEnd(touch); }

    eng::Node* root = nullptr;
    eng::Sprite* tool = nullptr;
    eng::Sprite* target = nullptr;
    int hits = 0;
};

class CallerContractTest : public GameSession<> {
protected:
    void SetUp() override {
        GameSession<>::SetUp();
        storeConsent();
        answers().splashCloseDelay = std::nullopt;
        ASSERT_TRUE(bootHost({1536, 1020}));
        frames(1);
        ASSERT_FLOAT_EQ(ScreenFit::getScreenSmallScale(1024, 680), kFit);
        screen = BaseView::createView<GameScreen>();
        MainLayer::getInstance()->addUINode(screen);
        frames(1);
    }
    // A layout point in window pixels.
    static eng::Vec2 px(float x, float y) { return {x * kFit, y * kFit}; }
    static SoundManager* sound() { return SoundManager::getInstance(); }
    static int played(const std::string& file) { return playedSince(file, 0); }

    GameScreen* screen = nullptr;
};

TEST_F(CallerContractTest, HitTestsSpeakLayoutUnitsAndIgnoreOnlyFullyTransparentNodes) {
    eng::Node* target = screen->target;  // 100 x 100 at (600, 300): box 550..650, 250..350
    struct Row {
        float x, y, size;
        bool circle, box;
    };
    // A circle size is a diameter: 130 accepts points closer than 65 layout units (97.5 pixels).
    const Row rows[] = {
        {600, 300, 130, true, true},  {664, 300, 130, true, false}, {665, 300, 130, false, false},
        {600, 236, 130, true, false}, {650, 350, 130, false, true}, {550, 250, 130, false, true},
        {651, 300, 130, true, false}, {600, 300, 1, true, true},   {600.4f, 300, 1, true, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(BaseView::getIsClickNodeCircle(target, px(r.x, r.y), r.size), r.circle) << r.x << ", " << r.y;
        EXPECT_EQ(BaseView::getIsClickNode(target, px(r.x, r.y)), r.box) << r.x << ", " << r.y;
    }
    // Opacity marks: 1 (untouched), 254 (in use) and 255 are all hit; 0 (gone) is not.
    for (uint8_t opacity : {1, 254, 255}) {
        target->setOpacity(opacity);
        EXPECT_TRUE(BaseView::getIsClickNode(target, px(600, 300))) << int(opacity);
        EXPECT_TRUE(BaseView::getIsClickNodeCircle(target, px(600, 300), 130)) << int(opacity);
    }
    target->setOpacity(0);
    EXPECT_FALSE(BaseView::getIsClickNode(target, px(600, 300)));
    EXPECT_FALSE(BaseView::getIsClickNodeCircle(target, px(600, 300), 130));
    target->setOpacity(1);
    screen->root->setVisible(false);  // a hidden ancestor
    EXPECT_FALSE(BaseView::getIsClickNode(target, px(600, 300)));
    EXPECT_FALSE(BaseView::getIsClickNodeCircle(target, px(600, 300), 130));
    EXPECT_FALSE(BaseView::getIsClickNode(nullptr, px(600, 300)));
}

// The copy starts at the tool's unscaled size and grows in 0.5 s (back-out) to fit factor x tool
// scale x the scale asked (1.5 x 1 x 1.2 = 1.8); the tip moves out with it, frame by frame.
TEST_F(CallerContractTest, TheTipFollowsTheCopysSizeWhileItGrows) {
    const eng::Vec2 finger = px(210, 205);
    host().press(finger);
    frames(1);
    eng::Sprite* copy = screen->getDropingView();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParent(), EffectLayer::getInstance());
    EXPECT_EQ(copy->getContentSize(), eng::Size(200, 100));
    for (int n = 0; n <= 30; ++n) {
        const float expected = 1.f + 0.8f * eng::easing::backOut(static_cast<float>(n) / 30.f);
        EXPECT_NEAR(copy->getScaleX(), expected, 1e-4f) << "frame " << n;
        EXPECT_NEAR(copy->getScaleY(), expected, 1e-4f) << "frame " << n;
        const eng::Vec2 tip = finger + DropView::tipOffset(copy);
        EXPECT_NEAR(tip.x, finger.x - 60.f * expected, 1e-2f) << "frame " << n;
        EXPECT_NEAR(tip.y, finger.y + 30.f * expected, 1e-2f) << "frame " << n;
        // The finger holds the copy at its anchor (0.8, 0.2).
        const eng::Vec2 anchor = copy->toWorld({160, 20});
        EXPECT_NEAR(anchor.x, finger.x, 1e-2f);
        EXPECT_NEAR(anchor.y, finger.y, 1e-2f);
        frames(1);
    }
    EXPECT_NEAR(copy->getScaleX(), 1.8f, 1e-5f);

    // Moved so that the grown tip (finger + (-108, 54)) lies on the target: the drop succeeds in
    // the move, and later moves of the same touch test nothing.
    const eng::Vec2 onTarget = px(600, 300) + eng::Vec2(108, -54);
    host().moveTo(onTarget);
    frames(1);
    EXPECT_EQ(screen->hits, 1);
    EXPECT_EQ(screen->target->getOpacity(), 255);
    host().moveTo(onTarget + eng::Vec2(2, 0));
    frames(1);
    EXPECT_EQ(screen->hits, 1);
    // The lift shows the tool again after the fly-back: the game's opacity 0 keeps it unseen.
    host().release(onTarget);
    seconds(0.4);
    EXPECT_EQ(screen->getDropingView(), nullptr);
    EXPECT_TRUE(screen->tool->isVisible());
    EXPECT_EQ(screen->tool->getOpacity(), 0);
    EXPECT_FALSE(BaseView::getIsClickNode(screen->tool, px(200, 200)));
}

// One slot for every caller: a 2.5 s hold drops every timed sound (the shake's "unuse.mp3"
// included) until it ends, while the shake itself still runs; a 0.3 s hold blocks the same way.
TEST_F(CallerContractTest, TheTimedSoundSlotIsOneForEveryCaller) {
    ASSERT_NE(sound()->playTimeEffect("Brackenmere/cuowu.mp3", 2.5f), 0u);
    const eng::Vec2 rest = screen->tool->getPosition();
    EffectManager::getInstance()->shakeNode(screen->tool);
    EXPECT_EQ(played("unuse.mp3"), 0);
    frames(1);
    EXPECT_NE(screen->tool->getPosition(), rest);  // the shake runs without its sound
    seconds(2.4);
    EXPECT_EQ(sound()->playTimeEffect("Brackenmere/cuowu.mp3", 2.5f), 0u);
    seconds(0.1);
    EXPECT_FALSE(sound()->isTimeEffectBusy());
    EffectManager::getInstance()->shakeNode(screen->tool);
    EXPECT_EQ(played("unuse.mp3"), 1);
    EXPECT_EQ(sound()->playTimeEffect("Brackenmere/cuowu.mp3", 2.5f), 0u);  // the shake's 0.3 s
    seconds(0.25);
    EXPECT_TRUE(sound()->isTimeEffectBusy());
    seconds(0.1);
    EXPECT_NE(sound()->playTimeEffect("Brackenmere/cuowu.mp3", 2.5f), 0u);
    EXPECT_EQ(played("Brackenmere/cuowu.mp3"), 2);
}

TEST_F(CallerContractTest, StopLoopEffectStopsOneLoopOfThatNameOnly) {
    sound()->playLoopEffect("jiaoju.mp3");
    sound()->playLoopEffect("Brackenmere/chuifeng.mp3");
    sound()->playLoopEffect("jiaoju.mp3");  // a second turn before the first was stopped
    sound()->stopLoopEffect("jiaoju.mp3");
    EXPECT_EQ(audio().loopsRunning(), (std::vector<std::string>{"Brackenmere/chuifeng.mp3", "jiaoju.mp3"}));
    sound()->stopLoopEffect("jiaoju.mp3");
    sound()->stopLoopEffect("jiaoju.mp3");  // none left: nothing
    EXPECT_EQ(audio().loopsRunning(), (std::vector<std::string>{"Brackenmere/chuifeng.mp3"}));
    // Switched off by the player's music button, the loops are gone and forgotten; a later stop
    // by name does nothing, and with sound off no loop starts.
    sound()->stopSound();
    EXPECT_TRUE(audio().loopsRunning().empty());
    sound()->stopLoopEffect("Brackenmere/chuifeng.mp3");
    sound()->playLoopEffect("jiaoju.mp3");
    EXPECT_TRUE(audio().loopsRunning().empty());
    EXPECT_TRUE(sound()->getLoopEffects().empty());
    sound()->playSound();
}

// The painter's working copies live for the run: a later visit of a painting game shows the
// strokes of the earlier one on its first rebuild, unless the game reloaded its pictures when it
// ended. A rebuild comes on a call that changed pixels once two calls have passed since the last.
TEST_F(CallerContractTest, PaintedPicturesKeepTheirStrokesFromVisitToVisitUntilReloaded) {
    constexpr const char* kBase = "toolkit_test/paint_base_40x30.png";
    constexpr const char* kGoal = "toolkit_test/paint_goal_40x30.png";
    DrawManager* painter = DrawManager::getInstance();
    eng::RefPtr<eng::Image> base = eng::Image::create(), goal = eng::Image::create();
    ASSERT_TRUE(base->initWithImageFile(kBase) && goal->initWithImageFile(kGoal));
    // One visit: a fresh sprite of the picture at window (100, 100), scale 1; three moves along
    // node row y (picture row 30 - y) from column x.
    auto visit = [&](float x, float y, bool clearAtEnd) {
        eng::Sprite* sprite = eng::Sprite::create(kBase);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(100, 100);
        screen->addChild(sprite);
        eng::Texture* before = sprite->getTexture();
        painter->onDrawBegan({100 + x, 100 + y});
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sprite->getTexture(), before) << "rebuilt before the third call";
            painter->drawImage(sprite, {100 + x + i, 100 + y}, kBase, kGoal, DRAWTYPE_COPY, 2, true);
        }
        eng::Texture* shown = sprite->getTexture();
        EXPECT_NE(shown, before);
        painter->onDrawEnd();
        if (clearAtEnd) painter->clearDrawImage(kBase);
        sprite->removeFromParent();
        return eng::RefPtr<eng::Texture>(shown);
    };
    visit(5, 5, false);
    eng::RefPtr<eng::Texture> second = visit(30, 20, false);
    EXPECT_EQ(second->pixel(6, 25), goal->pixel(6, 25));  // the first visit's stroke is back
    EXPECT_EQ(second->pixel(31, 10), goal->pixel(31, 10));
    visit(30, 20, true);  // this visit reloads its picture when it ends
    eng::RefPtr<eng::Texture> fourth = visit(30, 20, false);
    EXPECT_EQ(fourth->pixel(6, 25), base->pixel(6, 25));
    EXPECT_EQ(fourth->pixel(31, 10), goal->pixel(31, 10));
    painter->clearDrawImage(kBase);
}

}  // namespace
