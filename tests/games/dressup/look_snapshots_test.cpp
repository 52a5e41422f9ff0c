// The face and saddle snapshots: captured on the look scenes' layouts into window-size render
// textures (their pixels, anchor, content size and parking place), kept in DataManager with one
// reference, and put back onto the horse of later views (children replaced, centre, scales), on
// several-character layouts too.
#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/node_path.h"
#include "shell/core/data_manager.h"
#include "shell/core/main_layer.h"
#include "tests/games/dressup/look_view.h"
#include "tests/support/game_session.h"

namespace {

using look_test::LookView;

class SnapshotTest : public GameSession<> {
protected:
    void SetUp() override {
        GameSession<>::SetUp();
        ASSERT_NO_FATAL_FAILURE(bootAtLogo());
        MainLayer::getInstance()->removeAllChildren(true);
    }
    // A further view beside the earlier ones (as a scene change has it for a moment).
    LookView* open(const std::string& layout) {
        LookView* v = look_test::openLookView(layout);
        if (!v) fail("no view on " + layout);
        frames(1);
        return v;
    }
    static eng::Node* at(LookView* v, const std::string& path) {
        eng::Node* n = eng::findNodeByPath(v->getUINode(), path);
        if (!n) fail("no node " + path);
        return n;
    }
    static std::vector<std::string> childNames(eng::Node* n) {
        std::vector<std::string> out;
        for (eng::Node* c : n->getChildren()) out.push_back(c->getName());
        return out;
    }
    static eng::RenderTexture* face() { return DataManager::getInstance()->getSaveFaceYDQXGAME(); }
    static eng::RenderTexture* saddle() { return DataManager::getInstance()->getSaveFaceBYQXGAME(); }
    // The makeup view with the horse at scale 0.5 (the fitted layout's own scale is 1 here).
    LookView* makeupAtHalf() {
        LookView* makeup = open("qx_csb/5.csb");
        at(makeup, "ren")->setScale(0.5f);
        return makeup;
    }
};

// The colour of the window pixel (x, y up) of a picture.
eng::Color4B pixelOf(eng::RenderTexture* t, eng::Vec2 p) {
    return t->canvas().pixel(static_cast<int>(p.x), static_cast<int>(p.y));
}
bool same(eng::Color4B a, eng::Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
const eng::Color4B kHead{0xD9, 0xA3, 0x6B, 255};  // the face's head picture "qx_5/qx_ma/qx_lian.png"

TEST_F(SnapshotTest, TheFaceIsDrawnAsOnScreenAndParkedWithItsAnchorAndScaledSize) {
    LookView* makeup = makeupAtHalf();
    eng::Node* n = at(makeup, "ren/face");
    const eng::Vec2 world = n->getParent()->toWorld(n->getPosition());

    makeup->onSaveFaceYDQXGAME();
    eng::RenderTexture* t = face();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixelsWide(), 1024);
    EXPECT_EQ(t->pixelsHigh(), 680);
    EXPECT_EQ(t->getParent(), makeup);
    EXPECT_EQ(t->getPosition(), eng::Vec2(-1024, -680));
    EXPECT_FLOAT_EQ(t->getSprite()->getAnchorPoint().x, world.x / 1024);
    EXPECT_FLOAT_EQ(t->getSprite()->getAnchorPoint().y, world.y / 680);
    EXPECT_EQ(t->getContentSize(), eng::Size(120, 100));  // 240 x 200 at 0.5
    EXPECT_EQ(childNames(n),
              (std::vector<std::string>{"lian", "tongkong", "yanying", "jiemao", "meimao", "saihong",
                                        "kouhong"}));  // the makeup face stays as it is
    EXPECT_EQ(n->getPosition(), eng::Vec2(480, 520));  // and where it was
    EXPECT_FLOAT_EQ(n->getScaleX(), 1.f);

    // Pixels: the face's box (120 x 100 on screen, centred on its world point).
    struct Probe {
        float dx, dy;  // from the face's world point
        bool head;
    };
    for (const Probe& p : {Probe{-30, -20, true}, Probe{-57, 0, true}, Probe{0, -47, true},
                           Probe{-63, 0, false}, Probe{0, 53, false}, Probe{100, 0, false}}) {
        SCOPED_TRACE(std::to_string(p.dx) + ", " + std::to_string(p.dy));
        const eng::Color4B c = pixelOf(t, {world.x + p.dx, world.y + p.dy});
        EXPECT_TRUE(same(c, p.head ? kHead : eng::Color4B{0, 0, 0, 0}))
            << int(c.r) << " " << int(c.g) << " " << int(c.b) << " " << int(c.a);
    }
}

TEST_F(SnapshotTest, ThePutBackFaceShowsAsTheFaceNodeWouldAtItsNewPlaceAndSize) {
    LookView* makeup = makeupAtHalf();
    makeup->onSaveFaceYDQXGAME();
    makeup->removeFromParent();  // the scene switch empties the main layer
    LookView* dressup = open("qx_csb/5.csb");
    eng::Node* ren = at(dressup, "ren");
    ren->setScale(0.85f);
    ren->setPosition(400, 300);
    eng::Node* n = at(dressup, "ren/face");
    dressup->addSaveFaceYDQXGAME();
    ASSERT_EQ(n->getChildrenCount(), 1u);

    eng::RenderTexture* screen = eng::RenderTexture::create(1024, 680);
    screen->begin();
    screen->visit(MainLayer::getInstance());
    screen->end();
    // Face points (its 240 x 200 box) on screen: the head where the head picture was.
    struct Probe {
        float x, y;
        bool head;
    };
    for (const Probe& p : {Probe{60, 60, true}, Probe{5, 100, true}, Probe{120, 5, true},
                           Probe{230, 100, true}, Probe{-8, 100, false}, Probe{120, 210, false}}) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        EXPECT_EQ(same(pixelOf(screen, n->toWorld({p.x, p.y})), kHead), p.head);
    }
}

TEST_F(SnapshotTest, ALaterSceneShowsTheFaceAtItsCentreScaledBackAndTheNextTakesIt) {
    LookView* makeup = makeupAtHalf();
    makeup->onSaveFaceYDQXGAME();
    eng::RenderTexture* t = face();
    ASSERT_NE(t, nullptr);
    t->getSprite()->runAction(eng::FadeTo::create(10.f, 0));  // a running action survives the moves

    LookView* dressup = open("qx_csb/5.csb");
    eng::Node* dressFace = at(dressup, "ren/face");
    dressup->addSaveFaceYDQXGAME();
    ASSERT_EQ(dressFace->getChildrenCount(), 1u);
    EXPECT_EQ(dressFace->getChildren()[0], t);
    EXPECT_EQ(t->getPosition(), eng::Vec2(120, 100));
    EXPECT_FLOAT_EQ(t->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(t->getScaleY(), 2.f);
    EXPECT_EQ(t->getName(), "");
    for (eng::Node* c : makeup->getChildren()) EXPECT_NE(c, t);  // it left the makeup view

    LookView* show = open("qx_csb/7.csb");
    show->addSaveFaceYDQXGAME();
    EXPECT_EQ(t->getParent(), at(show, "ren/face"));
    EXPECT_EQ(dressFace->getChildrenCount(), 0u);
    EXPECT_EQ(at(show, "ren/face")->getChildrenCount(), 1u);
    const auto before = t->getSprite()->getOpacity();
    seconds(1.0);
    EXPECT_LT(t->getSprite()->getOpacity(), before);
    EXPECT_EQ(face(), t);
}

TEST_F(SnapshotTest, WithoutAStoredFaceTheSceneKeepsItsOwnFace) {
    LookView* dressup = open("qx_csb/5.csb");
    eng::Node* n = at(dressup, "ren/face");
    const std::vector<std::string> before = childNames(n);
    dressup->addSaveFaceYDQXGAME();
    dressup->addSaveFaceBYQXGAME();
    EXPECT_EQ(childNames(n), before);
    EXPECT_EQ(face(), nullptr);
}

TEST_F(SnapshotTest, ASecondCaptureReleasesTheFirstAndACaptureWithoutTheNodeStoresNone) {
    LookView* first = makeupAtHalf();
    first->onSaveFaceYDQXGAME();
    eng::RenderTexture* one = face();
    ASSERT_NE(one, nullptr);
    one->retain();  // watched
    frames(1);      // the creation's autorelease is drained
    const uint32_t held = one->referenceCount();

    LookView* second = makeupAtHalf();
    second->onSaveFaceYDQXGAME();
    eng::RenderTexture* two = face();
    ASSERT_NE(two, nullptr);
    EXPECT_NE(two, one);
    EXPECT_EQ(one->referenceCount(), held - 1);  // this class's reference dropped
    EXPECT_EQ(one->getParent(), first);          // still parked on the first view, which holds it

    // A view without the face: the previous one is dropped and none stored.
    two->retain();
    frames(1);
    const uint32_t heldTwo = two->referenceCount();
    at(second, "ren/face")->removeFromParent();
    second->onSaveFaceYDQXGAME();
    EXPECT_EQ(face(), nullptr);
    EXPECT_EQ(two->referenceCount(), heldTwo - 1);
    EXPECT_TRUE(host().logged("look: no node ren/face on the view"));
    one->release();
    two->release();
}

TEST_F(SnapshotTest, AFaceOfNoSizeIsPutBackAtScaleOne) {
    LookView* makeup = open("qx_csb/5.csb");
    at(makeup, "ren/face")->setContentSize({0, 200});
    makeup->onSaveFaceYDQXGAME();
    ASSERT_NE(face(), nullptr);
    EXPECT_EQ(face()->getContentSize(), eng::Size(0, 90));  // the horse's layout scale 0.45

    LookView* dressup = open("qx_csb/5.csb");
    dressup->addSaveFaceYDQXGAME();
    EXPECT_FLOAT_EQ(face()->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(face()->getScaleY(), 200 / 90.f);
    EXPECT_TRUE(host().logged("snapshot: target of no width put back at scale 1"));
}

TEST_F(SnapshotTest, TheFinishedSaddleGoesOntoTheHorsesBackAsRender) {
    LookView* saddleView = open("qx_csb/6.csb");
    eng::Node* board = at(saddleView, "di/maan");
    const std::vector<std::string> boardChildren = childNames(board);
    saddleView->onSaveFaceBYQXGAME();
    eng::RenderTexture* t = saddle();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getParent(), saddleView);
    EXPECT_EQ(t->getContentSize(), board->getContentSize());  // the board is unscaled
    // The board's outline picture where the board stands.
    const eng::Vec2 boardAt = board->getParent()->toWorld(board->getPosition());
    EXPECT_EQ(pixelOf(t, {boardAt.x + 10, boardAt.y + 10}).a, 255);
    EXPECT_EQ(pixelOf(t, {boardAt.x + 205, boardAt.y}).a, 0);

    saddleView->addSaveFaceBYQXGAME();
    eng::Node* place = at(saddleView, "ren/maan");
    ASSERT_EQ(place->getChildrenCount(), 1u);
    EXPECT_EQ(place->getChildren()[0], t);
    EXPECT_EQ(t->getName(), "render");
    EXPECT_EQ(t->getPosition(),
              eng::Vec2(place->getContentSize().width / 2, place->getContentSize().height / 2));
    EXPECT_FLOAT_EQ(t->getScaleX(), place->getContentSize().width / board->getContentSize().width);
    EXPECT_FLOAT_EQ(t->getScaleY(), place->getContentSize().height / board->getContentSize().height);
    EXPECT_EQ(childNames(board), boardChildren);
    EXPECT_EQ(face(), nullptr);  // the other kind is untouched
}

// A layout with two characters under "nv_duo", each with a face of its own children.
class SeveralFacesTest : public SnapshotTest {
protected:
    LookView* withTwoCharacters() {
        LookView* v = open("qx_csb/7.csb");
        eng::Node* duo = eng::Node::create();
        duo->setName("nv_duo");
        v->getUINode()->addChild(duo);
        for (const char* name : {"0", "1"}) {
            eng::Node* x = eng::Node::create();
            x->setName(name);
            duo->addChild(x);
            eng::Node* f = eng::Node::create();
            f->setName("face");
            f->setContentSize({240, 200});
            f->addChild(eng::Sprite::create("qx_5/qx_ma/qx_lian.png"));
            x->addChild(f);
        }
        return v;
    }
};

TEST_F(SeveralFacesTest, TheOneFaceEndsUnderTheLastCharacter) {
    makeupAtHalf()->onSaveFaceYDQXGAME();
    LookView* v = withTwoCharacters();
    const size_t ownFace = at(v, "ren/face")->getChildrenCount();
    v->addSaveFaceYDQXGAME();
    EXPECT_EQ(at(v, "nv_duo/0/face")->getChildrenCount(), 0u);
    ASSERT_EQ(at(v, "nv_duo/1/face")->getChildrenCount(), 1u);
    EXPECT_EQ(at(v, "nv_duo/1/face")->getChildren()[0], face());
    EXPECT_FLOAT_EQ(face()->getScaleX(), 2.f);
    EXPECT_EQ(at(v, "ren/face")->getChildrenCount(), ownFace);
}

TEST_F(SeveralFacesTest, TheOtherPutBackGivesEveryCharacterASpriteOfTheFace) {
    makeupAtHalf()->onSaveFaceMoreQXGAME();
    eng::RenderTexture* t = face();
    ASSERT_NE(t, nullptr);
    t->setOpacity(200);
    LookView* v = withTwoCharacters();
    v->addSaveFaceMoreQXGAME();
    for (const char* x : {"nv_duo/0/face", "nv_duo/1/face"}) {
        SCOPED_TRACE(x);
        eng::Node* f = at(v, x);
        ASSERT_EQ(f->getChildrenCount(), 1u);
        auto* copy = dynamic_cast<eng::Sprite*>(f->getChildren()[0]);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getName(), "save_face");
        EXPECT_EQ(copy->getTexture(), t->getSprite()->getTexture());
        EXPECT_TRUE(copy->isFlippedY());
        EXPECT_EQ(copy->getAnchorPoint(), t->getSprite()->getAnchorPoint());
        EXPECT_EQ(copy->getOpacity(), 200);
        EXPECT_EQ(copy->getPosition(), eng::Vec2(120, 100));
        EXPECT_FLOAT_EQ(copy->getScaleX(), 2.f);
    }
    EXPECT_NE(t->getParent(), at(v, "nv_duo/1/face"));  // the target itself stays parked

    // Without "nv_duo" it is the ordinary put-back.
    LookView* plain = open("qx_csb/7.csb");
    plain->addSaveFaceMoreQXGAME();
    EXPECT_EQ(t->getParent(), at(plain, "ren/face"));
}

TEST_F(SnapshotTest, TheThirdKindIsOnlyEmptiedAndDetached) {
    LookView* v = open("qx_csb/7.csb");
    eng::RenderTexture* t = eng::RenderTexture::create(4, 4);
    v->addChild(t);
    DataManager::getInstance()->setSaveFaceMMQXGAME(t);
    v->addSaveFaceMMQXGAME();
    EXPECT_EQ(t->getParent(), nullptr);
    v->addChild(t);
    const uint32_t refs = t->referenceCount();
    v->onSaveFaceMMQXGAME();
    EXPECT_EQ(DataManager::getInstance()->getSaveFaceMMQXGAME(), nullptr);
    EXPECT_EQ(t->referenceCount(), refs);  // no reference was taken on it, so none is dropped
}

}  // namespace
