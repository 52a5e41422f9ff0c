// The drag base: a copy of a node grows under the finger on the effect layer, follows it and
// flies back on release while the node is hidden; the effect layer holds every other finger
// meanwhile; the top buttons slide aside and back; and a view that goes while the finger holds
// a drag (a scene change, a pop-up closed on a timer) leaves nothing behind.
#include <string>

#include "engine/action/actions.h"
#include "engine/fx/motion_trail.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/text.h"
#include "shell/app/button_layer.h"
#include "shell/app/screen_manager.h"
#include "shell/core/ui_layer.h"
#include "toolkit/drop_view.h"
#include "toolkit_session.h"

namespace {

// A screen with one draggable tool and its shadow:
//   view (MainLayer's current view)
//    ├─ "yingzi" tag 7, at (300, 300)      the tool's shadow
//    └─ "tool"   tag 7, 200 x 100 picture at (300, 300), anchor (0.5, 0.5)
// A touch on the tool starts a drag of it with the settings below; its moves and release drive
// the drag. Touches elsewhere are claimed too and only counted.
class DragView : public DropView {
public:
    void onRun() override {
        shadow = eng::Sprite::create("toolkit_test/tool_200x100.png");
        shadow->setName("yingzi");
        shadow->setTag(7);
        shadow->setPosition(300, 300);
        addChild(shadow);
        tool = eng::Sprite::create("toolkit_test/tool_200x100.png");
        tool->setName("tool");
        tool->setTag(7);
        tool->setPosition(300, 300);
        addChild(tool);
    }
    bool onTouchBegan(eng::Touch* touch) override {
        ++began;
        if (getIsClickNode(tool, touch->getLocation())) {
            setDropNode(tool);
            onDropBegin(touch, image, keepVisible, 0.f, scale, streak);
        }
        return true;
    }
    void onTouchMoved(eng::Touch* touch) override {
        tip = getTipPoint(touch);
        ownTip = getTipPoint(touch, -0.8f, -0.2f);
        onDropMove(touch);
    }
    void onTouchEnded(eng::Touch* touch) override { onDropEnd(touch); }

    eng::Vec2 tip, ownTip;  // the tip points at the last move: default factors, (-0.8, -0.2)
    eng::Sprite* tool = nullptr;
    eng::Sprite* shadow = nullptr;
    std::string image;
    bool keepVisible = false;
    bool streak = false;
    float scale = 1.f;
    int began = 0;
};

// A plain view that claims every touch and counts them.
class CountingView : public BaseView {
public:
    bool onTouchBegan(eng::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class DropViewTest : public ToolkitSession {
protected:
    void SetUp() override {
        ToolkitSession::SetUp();
        view = showView<DragView>();
        frames(1);
    }
    static eng::Sprite* copy() { return dynamic_cast<eng::Sprite*>(effects()->getChildByName("drop_view")); }

    const eng::Vec2 onTool{320, 310};
    DragView* view = nullptr;
};

TEST_F(DropViewTest, CopyStartsAtTheNodesSizeUnderTheFingerAndGrowsToItsScale) {
    view->image = "toolkit_test/copy_100x100.png";  // a 100 x 100 picture for a 200 x 100 tool
    const double start = now();
    host().press(onTool);
    frames(1);

    eng::Sprite* c = copy();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(view->getDropingView(), c);
    EXPECT_EQ(c->getLocalZOrder(), 100);
    EXPECT_NEAR_VEC(c->getAnchorPoint(), 0.8f, 0.2f);
    EXPECT_NEAR_VEC(c->getPosition(), onTool.x, onTool.y);
    EXPECT_FLOAT_EQ(c->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(c->getScaleY(), 1.f);
    EXPECT_FLOAT_EQ(c->getRotation(), 30.f);
    EXPECT_TRUE(audio().effectPlayedSince("drop_music.mp3", start));
    EXPECT_FALSE(view->tool->isVisible());
    EXPECT_FALSE(view->shadow->isVisible());

    seconds(0.5);
    EXPECT_FLOAT_EQ(c->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(c->getScaleY(), 1.f);
    EXPECT_FLOAT_EQ(c->getRotation(), 0.f);
}

TEST_F(DropViewTest, TargetScaleIsFitFactorTimesNodeScaleTimesTheScaleAsked) {
    struct Case {
        const char* image;
        float nodeScale;
        float scale;
        float window;  // width of a window 680 x (width / 1024) high: fit factor width / 1024
        float target;
    } cases[] = {
        {"", 1.f, 1.f, 1024, 1.f},
        {"", 1.5f, 1.2f, 1024, 1.8f},
        {"", 1.5f, 1.f, 2048, 3.f},
        {"toolkit_test/copy_100x100.png", 1.5f, 1.4f, 2048, 2.8f},
    };
    for (const Case& c : cases) {
        eng::Engine::instance().setWindowSize({c.window, c.window * 680 / 1024});
        view->image = c.image;
        view->scale = c.scale;
        view->tool->setScale(c.nodeScale);
        const eng::Vec2 at = view->tool->getParent()->toWorld(view->tool->getPosition());
        host().press(at);
        frames(1);
        ASSERT_NE(copy(), nullptr) << c.image << " " << c.nodeScale;
        seconds(0.5);
        EXPECT_NEAR(copy()->getScaleX(), c.target, 1e-4) << c.image << " " << c.nodeScale << " " << c.window;
        EXPECT_NEAR(copy()->getScaleY(), c.target, 1e-4) << c.image << " " << c.nodeScale << " " << c.window;
        host().release(at);
        seconds(0.4);
        EXPECT_EQ(copy(), nullptr);
    }
}

TEST_F(DropViewTest, CopyFollowsTheFingerAndFliesBackWhileTheNodeStaysHidden) {
    host().press(onTool);
    frames(1);
    eng::Sprite* c = copy();
    ASSERT_NE(c, nullptr);
    // Built from the tool itself: its picture, its size, its scale.
    EXPECT_EQ(c->getTexture(), view->tool->getTexture());
    EXPECT_EQ(c->getContentSize(), view->tool->getContentSize());
    host().moveTo({600, 500});
    frames(1);
    EXPECT_NEAR_VEC(c->getPosition(), 600, 500);
    host().moveTo({650, 420});
    frames(1);
    EXPECT_NEAR_VEC(c->getPosition(), 650, 420);

    host().release({650, 420});
    frames(1);
    seconds(0.15);  // half-way home, half faded
    EXPECT_EQ(copy(), c);
    EXPECT_NEAR(c->getPositionX(), 475, 10);
    EXPECT_LT(c->getOpacity(), 255);
    EXPECT_GT(c->getOpacity(), 0);
    EXPECT_FALSE(view->tool->isVisible());
    EXPECT_FALSE(view->shadow->isVisible());
    EXPECT_EQ(view->getDropNode(), view->tool);

    seconds(0.15);
    EXPECT_EQ(copy(), nullptr);
    EXPECT_EQ(view->getDropingView(), nullptr);
    EXPECT_EQ(view->getDropNode(), nullptr);
    EXPECT_TRUE(view->tool->isVisible());
    EXPECT_TRUE(view->shadow->isVisible());
}

TEST_F(DropViewTest, TipPointIsTheFingerPlusTheFactorsTimesTheCopysScaledSize) {
    view->scale = 1.2f;  // the 200 x 100 copy grows to scale 1.2: 240 x 120 on screen
    host().press(onTool);
    seconds(0.6);
    host().moveTo({500, 400});
    frames(1);
    EXPECT_NEAR_VEC(view->tip, 500 - 0.3f * 240, 400 + 0.3f * 120);
    EXPECT_NEAR_VEC(view->ownTip, 500 - 0.8f * 240, 400 - 0.2f * 120);
    EXPECT_NEAR_VEC(DropView::tipOffset(copy(), 0.5f, -1.f), 0.5f * 240, -120.f);
    host().release({500, 400});
    seconds(0.4);

    // Without a copy the tip is the finger.
    host().press({900, 600});
    frames(1);
    host().moveTo({910, 610});
    frames(1);
    EXPECT_NEAR_VEC(view->tip, 910, 610);
    EXPECT_NEAR_VEC(DropView::tipOffset(nullptr), 0, 0);
    host().release({910, 610});
    frames(1);
}

TEST_F(DropViewTest, KeepVisibleLeavesNodeAndShadowShownDuringTheDrag) {
    view->keepVisible = true;
    host().press(onTool);
    frames(1);
    EXPECT_TRUE(view->tool->isVisible());
    EXPECT_TRUE(view->shadow->isVisible());
    host().release(onTool);
    seconds(0.4);
    EXPECT_TRUE(view->tool->isVisible());
}

TEST_F(DropViewTest, OtherFingersReachNoViewWhileTheCopyExistsAndDoAgainAfterTheFlyBack) {
    host().press(onTool, 0);
    frames(1);
    ASSERT_NE(copy(), nullptr);
    // A view on the top layer that would claim any touch it is asked about.
    auto* top = BaseView::createView<CountingView>();
    UiLayer::getInstance()->addChild(top);
    frames(1);

    host().tap({800, 150}, 1);  // second finger while dragging
    EXPECT_EQ(top->began, 0);
    EXPECT_EQ(view->began, 1);
    EXPECT_TRUE(effects()->onTouchBegan(nullptr));

    host().release(onTool, 0);
    frames(1);
    seconds(0.1);
    host().tap({800, 150}, 1);  // during the fly-back
    EXPECT_EQ(top->began, 0);

    seconds(0.3);
    ASSERT_EQ(copy(), nullptr);
    host().tap({800, 150}, 1);
    EXPECT_EQ(top->began, 1);
}

TEST_F(DropViewTest, TopButtonsSlideAsideDuringTheDragAndBackAfterIt) {
    ScreenManager::getInstance()->currentScene = SCENE_JIUZHI;  // a game scene shows the buttons
    ButtonLayer* buttons = ButtonLayer::getInstance();
    buttons->changeScene();
    frames(1);
    ASSERT_NE(buttons->getNextMenu(), nullptr);
    ASSERT_NE(buttons->getMenu(), nullptr);
    const eng::Vec2 home = buttons->getMenuHome();
    EXPECT_NEAR_VEC(buttons->getNextMenu()->getPosition(), 0, 0);

    host().press(onTool);
    frames(1);
    seconds(0.3);
    EXPECT_NEAR_VEC(buttons->getNextMenu()->getPosition(), 200, 0);
    EXPECT_NEAR_VEC(buttons->getMenu()->getPosition(), home.x - 200, home.y);

    host().release(onTool);
    frames(1);
    seconds(0.3);
    EXPECT_NEAR_VEC(buttons->getNextMenu()->getPosition(), 0, 0);
    EXPECT_NEAR_VEC(buttons->getMenu()->getPosition(), home.x, home.y);
}

TEST_F(DropViewTest, TrailFollowsTheCopyAndGoesAtReleaseBeforeTheCopy) {
    view->streak = true;
    host().press(onTool);
    frames(1);
    eng::MotionTrail* trail = nullptr;
    for (eng::Node* n : effects()->getChildren())
        if ((trail = dynamic_cast<eng::MotionTrail*>(n))) break;
    ASSERT_NE(trail, nullptr);
    EXPECT_FLOAT_EQ(trail->getStroke(), 10.f);
    EXPECT_FLOAT_EQ(trail->getFade(), 1.f);
    host().moveTo({500, 200});
    frames(1);
    EXPECT_NEAR_VEC(trail->getPosition(), 500, 200);

    host().release({500, 200});
    frames(1);
    EXPECT_NE(copy(), nullptr);
    for (eng::Node* n : effects()->getChildren()) EXPECT_EQ(dynamic_cast<eng::MotionTrail*>(n), nullptr);
}

// A drop node that is not a sprite, with three levels below it:
//   node (plain, 120 x 80, scale 1.5)
//    ├─ "pic"  sprite (hidden, z 3)  └─ "pic_kid" sprite   └─ "too_deep" sprite
//    ├─ "label" text "ok" in "font", size 20, red
//    └─ "canvas" render texture 8 x 8  └─ "canvas_kid" sprite
TEST_F(DropViewTest, CopyOfAPlainNodeCarriesTwoLevelsOfChildrenAndNoPictureOfItsOwn) {
    eng::Node* node = eng::Node::create();
    node->setContentSize({120, 80});
    node->setScale(1.5f);
    node->setPosition(700, 300);
    view->addChild(node);
    eng::Sprite* pic = eng::Sprite::create("toolkit_test/copy_100x100.png");
    pic->setName("pic");
    pic->setVisible(false);
    pic->setAnchorPoint({0.f, 1.f});
    pic->setPosition(5, 6);
    pic->setScale(0.5f, 0.25f);
    node->addChild(pic, 3);
    eng::Sprite* kid = eng::Sprite::create("toolkit_test/copy_100x100.png");
    kid->setName("pic_kid");
    pic->addChild(kid);
    eng::Sprite* deep = eng::Sprite::create("toolkit_test/copy_100x100.png");
    deep->setName("too_deep");
    kid->addChild(deep);
    eng::Text* label = eng::Text::create("ok", "font", 20);
    label->setName("label");
    label->setTextColor({255, 0, 0, 255});
    node->addChild(label);
    eng::RenderTexture* canvas = eng::RenderTexture::create(8, 8);
    canvas->setName("canvas");
    canvas->beginWithClear(0, 1, 0, 1);
    canvas->end();
    node->addChild(canvas);
    eng::Sprite* canvasKid = eng::Sprite::create("toolkit_test/copy_100x100.png");
    canvasKid->setName("canvas_kid");
    canvas->addChild(canvasKid);

    view->setDropNode(node);
    eng::Touch touch(0, {700, 300});
    view->onDropBegin(&touch, "", false, 0.f, 1.f, false);
    eng::Sprite* c = copy();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getTexture(), nullptr);
    EXPECT_EQ(c->getContentSize(), eng::Size(120, 80));
    EXPECT_FLOAT_EQ(c->getScaleX(), 1.f);  // starts at the node's unscaled size

    ASSERT_EQ(c->getChildrenCount(), 3u);
    auto* picCopy = dynamic_cast<eng::Sprite*>(c->getChildByName("pic"));
    ASSERT_NE(picCopy, nullptr);
    EXPECT_FALSE(picCopy->isVisible());
    EXPECT_EQ(picCopy->getLocalZOrder(), 3);
    EXPECT_EQ(picCopy->getTexture(), pic->getTexture());
    EXPECT_NEAR_VEC(picCopy->getAnchorPoint(), 0, 1);
    EXPECT_NEAR_VEC(picCopy->getPosition(), 5, 6);
    EXPECT_FLOAT_EQ(picCopy->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(picCopy->getScaleY(), 0.25f);
    eng::Node* kidCopy = picCopy->getChildByName("pic_kid");
    ASSERT_NE(kidCopy, nullptr);
    EXPECT_EQ(kidCopy->getChildrenCount(), 0u);  // the third level is not copied

    auto* labelCopy = dynamic_cast<eng::Text*>(c->getChildByName("label"));
    ASSERT_NE(labelCopy, nullptr);
    EXPECT_EQ(labelCopy->getString(), "ok");
    EXPECT_EQ(labelCopy->getFontName(), "font");
    EXPECT_FLOAT_EQ(labelCopy->getFontSize(), 20.f);
    EXPECT_EQ(labelCopy->getTextColor(), (eng::Color4B{255, 0, 0, 255}));

    auto* canvasCopy = dynamic_cast<eng::Sprite*>(c->getChildByName("canvas"));
    ASSERT_NE(canvasCopy, nullptr);
    EXPECT_EQ(canvasCopy->getChildrenCount(), 0u);
    ASSERT_NE(canvasCopy->getTexture(), nullptr);
    EXPECT_EQ(canvasCopy->getTexture()->pixel(0, 0), (eng::Color4B{0, 255, 0, 255}));

    EXPECT_FALSE(node->isVisible());
    view->onDropEnd(&touch);
    seconds(0.4);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(DropViewTest, ADragBegunWhileACopyIsStillUpLeavesOneCopyAndShowsTheEarlierNode) {
    eng::Sprite* other = eng::Sprite::create("toolkit_test/copy_100x100.png");
    other->setPosition(700, 300);
    view->addChild(other);
    eng::Touch first(0, {300, 300}), second(1, {700, 300});
    view->setDropNode(view->tool);
    view->onDropBegin(&first, "", false, 0.f, 1.f, true);
    view->setDropNode(other);
    view->onDropBegin(&second, "", false, 0.f, 1.f, true);

    EXPECT_EQ(effectChildren("drop_view").size(), 1u);
    EXPECT_EQ(view->getDropingView(), copy());
    EXPECT_EQ(copy()->getTexture(), other->getTexture());
    EXPECT_TRUE(view->tool->isVisible());
    EXPECT_TRUE(view->shadow->isVisible());
    EXPECT_FALSE(other->isVisible());
    int trails = 0;
    for (eng::Node* n : effects()->getChildren()) trails += dynamic_cast<eng::MotionTrail*>(n) ? 1 : 0;
    EXPECT_EQ(trails, 1);

    view->onDropEnd(&first);  // the view's one drag ends, whichever touch reports it
    seconds(0.4);
    EXPECT_TRUE(effectChildren("drop_view").empty());
    EXPECT_TRUE(other->isVisible());
}

// ---- a view that goes while the finger holds its drag

TEST_F(DropViewTest, ViewRemovedUnderTheFingerTakesItsCopyAndGivesTouchesBack) {
    ScreenManager::getInstance()->currentScene = SCENE_JIUZHI;
    ButtonLayer::getInstance()->changeScene();
    frames(1);
    host().press(onTool);
    frames(1);
    host().moveTo({500, 400});
    frames(1);
    ASSERT_NE(copy(), nullptr);

    view->removeFromParent(true);  // e.g. a pop-up closed on its timer
    view = nullptr;
    frames(1);
    EXPECT_EQ(copy(), nullptr);
    seconds(0.3);
    EXPECT_NEAR_VEC(ButtonLayer::getInstance()->getNextMenu()->getPosition(), 0, 0);  // slid back

    host().moveTo({520, 420});  // the finger still moves, then lifts: nothing is left to act on
    frames(1);
    host().release({520, 420});
    frames(1);

    auto* next = showView<CountingView>();
    frames(1);
    host().tap({800, 150}, 1);
    EXPECT_EQ(next->began, 1);
}

TEST_F(DropViewTest, ViewRemovedDuringTheFlyBackStopsItAndLeavesNothing) {
    host().press(onTool);
    frames(1);
    host().release({500, 400});
    frames(1);
    seconds(0.1);
    ASSERT_NE(copy(), nullptr);
    eng::RefPtr<DragView> keep(view);  // the view object lives on; only its place in the scene goes
    view->removeFromParent(true);
    frames(1);
    EXPECT_EQ(copy(), nullptr);
    EXPECT_EQ(keep->getDropingView(), nullptr);
    EXPECT_EQ(keep->getDropNode(), nullptr);
    seconds(0.5);  // the stopped fly-back never calls back into the view
    auto* next = showView<CountingView>();
    frames(1);
    host().tap({800, 150});
    EXPECT_EQ(next->began, 1);
}

TEST_F(DropViewTest, SceneChangeWithTheFingerDownEndsTheDragCleanly) {
    ScreenManager::getInstance()->currentScene = SCENE_JIUZHI;
    ButtonLayer::getInstance()->changeScene();
    frames(1);
    host().press(onTool);
    frames(1);
    ASSERT_NE(copy(), nullptr);

    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);  // the effect layer is emptied now
    frames(1);
    EXPECT_EQ(copy(), nullptr);
    host().moveTo({600, 420});  // moves of the drag still under way are ignored
    frames(1);
    EXPECT_EQ(view->getDropingView() ? view->getDropingView()->getParent() : nullptr, nullptr);
    seconds(0.3);  // the overlay empties MainLayer: the view goes with the finger still down
    host().moveTo({610, 430});
    frames(1);
    host().release({610, 430});
    seconds(3.0);  // the overlay is gone
    EXPECT_TRUE(effectChildren("drop_view").empty());
    EXPECT_FALSE(effects()->onTouchBegan(nullptr));
    EXPECT_NEAR_VEC(ButtonLayer::getInstance()->getNextMenu()->getPosition(), 0, 0);
}

TEST_F(DropViewTest, ReleaseAfterTheCopyLeftTheEffectLayerEndsTheDragAtOnce) {
    host().press(onTool);
    frames(1);
    ASSERT_NE(copy(), nullptr);
    effects()->removeAllChildren(true);  // what the scene switcher does first
    host().moveTo({600, 420});
    frames(1);
    host().release({600, 420});
    frames(1);
    EXPECT_EQ(view->getDropingView(), nullptr);
    EXPECT_EQ(view->getDropNode(), nullptr);
    EXPECT_TRUE(view->tool->isVisible());
    EXPECT_TRUE(view->shadow->isVisible());
    host().tap({800, 150});
    EXPECT_EQ(view->began, 2);  // touches reach the view again
}

TEST_F(DropViewTest, MovesAndReleasesWithoutADragDoNothing) {
    eng::Touch touch(0, {100, 100});
    view->onDropMove(&touch);
    view->onDropEnd(&touch);
    view->onDropBegin(&touch, "", false, 0.f, 1.f, false);  // no drop node set
    EXPECT_TRUE(effectChildren("drop_view").empty());
    EXPECT_TRUE(host().logged("without a drop node"));
}

}  // namespace
