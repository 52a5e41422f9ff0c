// The view base: hit tests and their preconditions, the shadow lookup, touch claiming and
// priorities, the dimming layer, the pop-up entry and exit animations, pause and resume.
#include <cmath>
#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/render/sprite.h"
#include "shell/core/base_view.h"
#include "shell/core/main_layer.h"
#include "shell/core/sui_view.h"
#include "shell/core/ui_layer.h"
#include "shell_session.h"

namespace {

// ---- hit tests: a tree in window space.
//   root (at (100, 100), scale 2)
//    └─ parent (at (0, 0))
//        ├─ box: content 40 x 20 at (50, 50), anchor (0.5, 0.5)  -> parent space [30, 70] x [40, 60]
//        ├─ tool "scissors" tag 3, shadow "yingzi" tag 2, shadow "yingzi" tag 3 (first), "yingzi" tag 3
class HitTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::instance().reset();
        root = eng::Node::create();
        root->setPosition(100, 100);
        root->setScale(2.f);
        parent = eng::Node::create();
        root->addChild(parent);
        box = eng::Node::create();
        box->setContentSize({40, 20});
        box->setAnchorPoint({0.5f, 0.5f});
        box->setPosition(50, 50);
        parent->addChild(box);
    }
    void TearDown() override { eng::Engine::instance().reset(); }
    // World point of a point in the parent's space.
    eng::Vec2 world(float x, float y) const { return parent->toWorld({x, y}); }

    eng::RefPtr<eng::Node> root;
    eng::Node* parent = nullptr;
    eng::Node* box = nullptr;
};

TEST_F(HitTest, BoxHitsInsideItsBoundingBoxEdgesIncluded) {
    struct Case {
        float x, y;
        bool hit;
    } cases[] = {{50, 50, true}, {30, 40, true}, {70, 60, true}, {29.9f, 50, false}, {50, 60.1f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(BaseView::getIsClickNode(box, world(c.x, c.y)), c.hit) << c.x << "," << c.y;
}

TEST_F(HitTest, CircleHitIsStrictlyInsideHalfTheDiameterInParentUnits) {
    // Diameter 20 in the parent's units: radius 10 there, 20 window pixels through the scale 2.
    EXPECT_TRUE(BaseView::getIsClickNodeCircle(box, world(59.9f, 50), 20));
    EXPECT_FALSE(BaseView::getIsClickNodeCircle(box, world(60, 50), 20));  // exactly d / 2
    EXPECT_FALSE(BaseView::getIsClickNodeCircle(box, world(50, 40), 20));
    EXPECT_TRUE(BaseView::getIsClickNodeCircle(box, world(56, 56), 20));
    EXPECT_FALSE(BaseView::getIsClickNodeCircle(box, world(58, 58), 20));
}

TEST_F(HitTest, RectHitScalesItsSideByTheFitFactor) {
    // On 1024 x 680 the fit factor is 1: a square of side 10 around (75, 50) reaches x = 70.
    EXPECT_TRUE(BaseView::getIsClickNodeRect(box, world(75, 50), 10));
    EXPECT_FALSE(BaseView::getIsClickNodeRect(box, world(75.5f, 50), 10));
    eng::Engine::instance().setWindowSize({2048, 1360});  // fit factor 2: side 20
    EXPECT_TRUE(BaseView::getIsClickNodeRect(box, world(80, 50), 10));
    EXPECT_FALSE(BaseView::getIsClickNodeRect(box, world(80.5f, 50), 10));
}

TEST_F(HitTest, HiddenTransparentOrUnderAHiddenAncestorIsNeverHit) {
    const eng::Vec2 centre = world(50, 50);
    struct Case {
        const char* what;
        void (*spoil)(eng::Node* root, eng::Node* parent, eng::Node* box);
    } cases[] = {
        {"node hidden", [](eng::Node*, eng::Node*, eng::Node* b) { b->setVisible(false); }},
        {"opacity 0", [](eng::Node*, eng::Node*, eng::Node* b) { b->setOpacity(0); }},
        {"parent hidden", [](eng::Node*, eng::Node* p, eng::Node*) { p->setVisible(false); }},
        {"root hidden", [](eng::Node* r, eng::Node*, eng::Node*) { r->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SetUp();
        ASSERT_TRUE(BaseView::getIsClickNode(box, centre));
        c.spoil(root.get(), parent, box);
        EXPECT_FALSE(BaseView::getIsClickNode(box, centre)) << c.what;
        EXPECT_FALSE(BaseView::getIsClickNodeCircle(box, centre, 100)) << c.what;
        EXPECT_FALSE(BaseView::getIsClickNodeRect(box, centre, 100)) << c.what;
    }
    // Opacity 1 is still hittable (a state mark, not "gone").
    SetUp();
    box->setOpacity(1);
    EXPECT_TRUE(BaseView::getIsClickNode(box, centre));
    EXPECT_FALSE(BaseView::getIsClickNode(nullptr, centre));
    EXPECT_FALSE(BaseView::getIsClickNodeCircle(nullptr, centre, 100));
}

TEST_F(HitTest, ShadowIsTheFirstSiblingNamedYingziWithTheSameTag) {
    eng::Node* tool = eng::Node::create();
    tool->setName("scissors");
    tool->setTag(3);
    parent->addChild(tool);
    EXPECT_EQ(BaseView::getYingZi(tool), nullptr);
    eng::Node* otherTag = eng::Node::create();
    otherTag->setName("yingzi");
    otherTag->setTag(2);
    parent->addChild(otherTag);
    EXPECT_EQ(BaseView::getYingZi(tool), nullptr);
    eng::Node* wrongName = eng::Node::create();
    wrongName->setName("yingzi2");
    wrongName->setTag(3);
    parent->addChild(wrongName);
    eng::Node* first = eng::Node::create();
    first->setName("yingzi");
    first->setTag(3);
    parent->addChild(first);
    eng::Node* second = eng::Node::create();
    second->setName("yingzi");
    second->setTag(3);
    parent->addChild(second);
    EXPECT_EQ(BaseView::getYingZi(tool), first);
    // A shadow of a deeper level does not count.
    eng::Node* nested = eng::Node::create();
    nested->setTag(3);
    tool->addChild(nested);
    EXPECT_EQ(BaseView::getYingZi(nested), nullptr);
}

// ---- views in the running game

// A pop-up whose UI node has `n` children of scale 1 (the UI node itself at scale 0.8).
class Popup : public SUIView {
public:
    void onRun() override {
        eng::Node* ui = eng::Node::create();
        ui->setScale(0.8f);
        for (int i = 0; i < childCount; ++i) ui->addChild(eng::Node::create());
        setUINode(ui);
        addChild(ui);
    }
    static int childCount;
};
int Popup::childCount = 1;

Popup* makePopup(int children) {
    Popup::childCount = children;
    return BaseView::createView<Popup>();
}

class PopupTest : public ShellSession {
protected:
    void SetUp() override {
        ShellSession::SetUp();
        answers().splashCloseDelay = std::nullopt;
        bootGame(true);
        layer = UiLayer::getInstance();
    }
    BaseView* layer = nullptr;
    void tapScreen() { host().tap({500, 300}); }
};

TEST_F(PopupTest, EntryAnimationsByType) {
    // Type 1: the UI node grows from 0 to its own scale in 0.5 s.
    Popup* p1 = makePopup(2);
    layer->addSUINode(p1, ADD_UI_SCALE);
    EXPECT_EQ(p1->getParent(), layer);
    EXPECT_EQ(p1->getUINode()->getScale(), 0.f);
    frames(29);
    EXPECT_NE(p1->getUINode()->getScale(), 0.8f);
    frames(1);
    EXPECT_FLOAT_EQ(p1->getUINode()->getScale(), 0.8f);

    // Type 2: the children pop one after another: child 0 in 0.5 s, child k from
    // 0.5 + (k - 1) x 0.15 s for 0.3 s.
    Popup* p2 = makePopup(3);
    layer->addSUINode(p2, 2);
    const std::vector<eng::Node*> kids = p2->getUINode()->getChildren();
    for (eng::Node* k : kids) EXPECT_EQ(k->getScale(), 0.f);
    EXPECT_FLOAT_EQ(p2->getUINode()->getScale(), 0.8f);  // the UI node itself does not move
    frames(30);                                            // 0.5 s
    EXPECT_FLOAT_EQ(kids[0]->getScale(), 1.f);
    EXPECT_LT(kids[1]->getScale(), 1e-3f);  // only just starting
    frames(17);  // 0.783 s
    EXPECT_NE(kids[1]->getScale(), 1.f);
    frames(1);  // 0.8 s
    EXPECT_FLOAT_EQ(kids[1]->getScale(), 1.f);
    EXPECT_NE(kids[2]->getScale(), 1.f);
    frames(9);  // 0.95 s
    EXPECT_FLOAT_EQ(kids[2]->getScale(), 1.f);

    // Type 3: grows while turning a full circle in 0.5 s.
    Popup* p3 = makePopup(1);
    layer->addSUINode(p3, ADD_UI_ROTATE);
    frames(15);
    EXPECT_GT(p3->getUINode()->getRotation(), 180.f);  // ease-out: ahead of the linear half
    frames(15);
    EXPECT_FLOAT_EQ(p3->getUINode()->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(p3->getUINode()->getRotation(), 360.f);

    // Any other type: no animation.
    Popup* p0 = makePopup(1);
    layer->addSUINode(p0, 0);
    EXPECT_FLOAT_EQ(p0->getUINode()->getScale(), 0.8f);
    EXPECT_EQ(p0->getUINode()->getNumberOfRunningActions(), 0u);
}

TEST_F(PopupTest, ExitType1ShrinksThenCallsBackAndRemoves) {
    Popup* p = makePopup(1);
    layer->addSUINode(p, 0);
    int calls = 0;
    BaseView::removeSUINode(p, ADD_UI_SCALE, [&] { ++calls; });
    frames(29);
    EXPECT_EQ(p->getParent(), layer);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(PopupTest, ExitType2ClosesChildrenInReverseOrder) {
    // Three children: the last closes at once (0.3 s), the middle after 0.15 s (done 0.45 s), the
    // first after 0.45 s in 0.5 s (done 0.95 s); the pop-up goes at 0.15 + 0.8 = 0.95 s.
    Popup* p = makePopup(3);
    layer->addSUINode(p, 0);
    eng::RefPtr<eng::Node> keep(p);
    const std::vector<eng::Node*> kids = p->getUINode()->getChildren();
    int calls = 0;
    BaseView::removeSUINode(p, 2, [&] { ++calls; });
    frames(18);  // 0.3 s
    EXPECT_EQ(kids[2]->getScale(), 0.f);
    EXPECT_GT(kids[1]->getScale(), 0.5f);  // half-way through its back-in shrink
    frames(9);                              // 0.45 s
    EXPECT_EQ(kids[1]->getScale(), 0.f);
    EXPECT_FLOAT_EQ(kids[0]->getScale(), 1.f);
    frames(29);  // 0.933 s
    EXPECT_NE(kids[0]->getScale(), 0.f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(p->getParent(), layer);
    frames(1);  // 0.95 s
    EXPECT_EQ(kids[0]->getScale(), 0.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(p->getParent(), nullptr);
}

TEST_F(PopupTest, ExitType2WithOneChildEndsAfter065Seconds) {
    Popup* p = makePopup(1);
    layer->addSUINode(p, 0);
    eng::Node* only = p->getUINode()->getChildren()[0];
    eng::RefPtr<eng::Node> keep(only);
    bool called = false;
    BaseView::removeSUINode(p, 2, [&] { called = true; });
    frames(18);  // 0.3 s: the only child has shrunk at once
    EXPECT_EQ(only->getScale(), 0.f);
    frames(20);  // 0.633 s
    EXPECT_FALSE(called);
    frames(1);  // 0.65 s
    EXPECT_TRUE(called);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(PopupTest, ExitType3TurnsBackAndRemoves) {
    Popup* p = makePopup(1);
    layer->addSUINode(p, 0);
    eng::RefPtr<eng::Node> ui(p->getUINode());
    int calls = 0;
    BaseView::removeSUINode(p, ADD_UI_ROTATE, [&] { ++calls; });
    frames(15);
    EXPECT_GT(ui->getRotation(), -180.f);  // ease-in: behind the linear half
    frames(15);
    EXPECT_FLOAT_EQ(ui->getRotation(), -360.f);
    EXPECT_EQ(ui->getScale(), 0.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(PopupTest, ExitTypeNoneLeavesThePopupButFadesItsGrayLayer) {
    Popup* p = makePopup(1);
    layer->addSUINode(p, 0);
    p->addGrayLayer();
    frames(30);
    eng::Node* gray = p->getChildByName("grayLayer");
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(gray->getOpacity(), 255);
    bool called = false;
    BaseView::removeSUINode(p, 0, [&] { called = true; });
    frames(30);
    EXPECT_EQ(gray->getOpacity(), 0);
    frames(60);
    EXPECT_FALSE(called);
    EXPECT_EQ(p->getParent(), layer);
    EXPECT_FLOAT_EQ(p->getUINode()->getScale(), 0.8f);
}

TEST_F(PopupTest, GrayLayerCoversTwiceTheWindowAndFadesIn) {
    Popup* p = makePopup(0);
    layer->addChild(p);
    p->addGrayLayer();
    auto* gray = dynamic_cast<eng::Sprite*>(p->getChildByName("grayLayer"));
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(gray->fileName(), "common/hui.png");
    EXPECT_EQ(gray->getPosition(), eng::Vec2(512, 340));
    EXPECT_FLOAT_EQ(gray->getContentSize().width * gray->getScaleX(), 2048.f);
    EXPECT_FLOAT_EQ(gray->getContentSize().height * gray->getScaleY(), 1360.f);
    EXPECT_EQ(gray->getOpacity(), 0);
    frames(15);
    EXPECT_GT(gray->getOpacity(), 0);
    EXPECT_LT(gray->getOpacity(), 255);
    frames(15);
    EXPECT_EQ(gray->getOpacity(), 255);
    p->removeGrayLayer();
    EXPECT_EQ(p->getChildByName("grayLayer"), nullptr);
}

// ---- touches

TEST_F(PopupTest, ViewsThatClaimNothingLetTouchesThrough) {
    ProbeView* below = BaseView::createView<ProbeView>();
    MainLayer::getInstance()->addChild(below);
    ProbeView* above = BaseView::createView<ProbeView>();
    above->claims = false;
    UiLayer::getInstance()->addChild(above);
    layer->addChild(BaseView::createView<BaseView>());  // a plain view on top
    tapScreen();
    EXPECT_EQ(above->began, 1);
    EXPECT_EQ(below->began, 1);
    EXPECT_EQ(below->ended, 1);
    // Turned off, the view below is not asked; turned on again it is.
    below->clearEvent(true);
    tapScreen();
    EXPECT_EQ(below->began, 1);
    below->clearEvent(false);
    tapScreen();
    EXPECT_EQ(below->began, 2);
}

TEST_F(PopupTest, AViewRemovedAndAddedAgainTakesTouchesWithOneListener) {
    eng::RefPtr<ProbeView> view(BaseView::createView<ProbeView>());
    MainLayer::getInstance()->addChild(view.get());
    view->removeFromParent(true);  // clean-up drops its listener
    frames(1);
    view->clearEvent(true);  // safe on the dropped listener
    MainLayer::getInstance()->addChild(view.get());
    ProbeView* below = BaseView::createView<ProbeView>();
    below->claims = false;
    MainLayer::getInstance()->addChild(below, -1);
    tapScreen();
    EXPECT_EQ(view->began, 1);
    view->claims = false;
    tapScreen();
    EXPECT_EQ(view->began, 2);  // asked once per touch
    EXPECT_EQ(below->began, 1);
}

TEST_F(PopupTest, SUIViewIsAskedBeforeViewsDrawnAboveIt) {
    class ProbePopup : public SUIView {
    public:
        bool onTouchBegan(eng::Touch*) override {
            ++began;
            return true;
        }
        int began = 0;
    };
    ProbePopup* popup = BaseView::createView<ProbePopup>();
    MainLayer::getInstance()->addChild(popup);
    ProbeView* top = BaseView::createView<ProbeView>();
    UiLayer::getInstance()->addChild(top);
    tapScreen();
    EXPECT_EQ(popup->began, 1);
    EXPECT_EQ(top->began, 0);
    EXPECT_EQ(popup->getTouchListener(), nullptr);
    ASSERT_NE(popup->getSUIListener(), nullptr);
    EXPECT_EQ(popup->getSUIListener()->fixedPriority(), -4);
    // clearEvent has no listener to act on: the pop-up still takes touches.
    popup->clearEvent(true);
    tapScreen();
    EXPECT_EQ(popup->began, 2);
    // Once it has left the scene its listener is gone.
    popup->removeFromParent();
    tapScreen();
    EXPECT_EQ(top->began, 1);
}

TEST_F(PopupTest, PauseAndResumeReachEveryDescendant) {
    eng::Node* a = eng::Node::create();
    eng::Node* b = eng::Node::create();
    eng::Node* c = eng::Node::create();
    a->addChild(b);
    b->addChild(c);
    layer->addChild(a);
    c->runAction(eng::MoveBy::create(1.f, {60, 0}));
    a->runAction(eng::MoveBy::create(1.f, {60, 0}));
    frames(10);
    BaseView::game_pause(a);
    EXPECT_TRUE(a->isPaused() && b->isPaused() && c->isPaused());
    frames(20);
    EXPECT_FLOAT_EQ(c->getPositionX(), 10.f);
    EXPECT_FLOAT_EQ(a->getPositionX(), 10.f);
    BaseView::game_resume(a);
    EXPECT_FALSE(a->isPaused() || b->isPaused() || c->isPaused());
    frames(10);
    EXPECT_FLOAT_EQ(c->getPositionX(), 20.f);
}

}  // namespace
