// The horse's look drawn from DataManager onto the look scenes' layouts: every part's numbered
// picture on its node, its effect only with the flag, the mane's and tail's default nodes, the
// saddle decoration with its edit handle, the several-character layouts ("nv_duo"), the parts of
// other characters, and layouts that lack the nodes.
//
// The view stands in for a look scene (the scenes come with their games): a SaveFaceView on the
// logo scene whose UI node is the scene's own layout, loaded and fitted as the scenes load it.
#include <functional>
#include <string>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/node_path.h"
#include "games/dressup/func.h"
#include "games/dressup/save_face_view.h"
#include "shell/core/data_manager.h"
#include "shell/core/effect_layer.h"
#include "shell/core/main_layer.h"
#include "tests/games/dressup/look_view.h"
#include "tests/support/game_session.h"

namespace {

// What a draw may leave behind, as expectEffect() reads it: nothing at all, or two systems of one
// sparkle file with huanzhuang.mp3 once, or a single system from the xiaoxiangmu family with
// xiaochenggong.mp3 once.
enum class Effect { None, Sparkle, Burst };

// Gives a test a booted game, the layout 6.csb on the logo scene, and helpers that look nodes up
// by path. A test stores numbers through data(), calls a draw operation on view, then reads
// picture() and expectEffect().
class HorseLookTest : public GameSession<> {
protected:
    void SetUp() override {
        GameSession<>::SetUp();
        // A fatal assertion inside a helper leaves just that helper, so the wrapper is what stops
        // SetUp here; without it the layout would be opened on a game that had failed to boot.
        ASSERT_NO_FATAL_FAILURE(bootAtLogo());
        open("qx_csb/6.csb");
    }

    // Can be called again within a test to change layout. Node pointers taken from the former
    // layout should not be used afterwards. The frame at the end lets the new view run once before
    // a test touches it.
    void open(const std::string& layout) {
        MainLayer::getInstance()->removeAllChildren(true);
        view = look_test::openLookView(layout);
        ASSERT_NE(view, nullptr);
        frames(1);
    }
    // Searches afresh from the UI node at each call, so after a draw that replaces a node it
    // returns the new one. A path that leads nowhere gives null, which several tests use to assert
    // absence.
    eng::Node* node(const std::string& path) const { return eng::findNodeByPath(view->getUINode(), path); }
    // Null both when the path leads nowhere and when the node there is no sprite.
    eng::Sprite* sprite(const std::string& path) const { return dynamic_cast<eng::Sprite*>(node(path)); }
    // Returns a text naming the path instead of failing on null, so a wrong or absent node shows
    // up as a readable mismatch in EXPECT_EQ.
    std::string picture(const std::string& path) const {
        eng::Sprite* s = sprite(path);
        return s ? s->fileName() : "(no sprite " + path + ")";
    }
    static DataManager* data() { return DataManager::getInstance(); }

    // The particle systems on the effect layer, in order.
    static std::vector<eng::ParticleSystem*> effects() {
        // Looks at direct children of the layer alone. Particles hung on a part itself, as the
        // wings do, are not collected here.
        std::vector<eng::ParticleSystem*> out;
        for (eng::Node* c : EffectLayer::getInstance()->getChildren())
            if (auto* p = dynamic_cast<eng::ParticleSystem*>(c)) out.push_back(p);
        return out;
    }
    // A node's position is given in its parent's space, so the parent converts it. This is a
    // different point from n->toWorld({0, 0}), the origin of the node's own space; the node must
    // have a parent.
    static eng::Vec2 worldOf(eng::Node* n) { return n->getParent()->toWorld(n->getPosition()); }

    // Checks that exactly the effect played on the node since the effect layer was emptied and
    // the sounds were counted (at `since`); empties the layer afterwards.
    void expectEffect(Effect effect, eng::Node* n, double since) {
        // The node is read in the Sparkle and Burst cases but not for None, which is why callers
        // that expect nothing may pass nullptr.
        const std::vector<eng::ParticleSystem*> ps = effects();
        switch (effect) {
            case Effect::None:
                EXPECT_TRUE(ps.empty()) << ps.size() << " particles";
                // The two sound counts are added so that a silent draw is proved by one zero:
                // neither can be negative, so the sum is 0 exactly when both are.
                EXPECT_EQ(playedSince("huanzhuang.mp3", since) + playedSince("xiaochenggong.mp3", since), 0);
                break;
            case Effect::Sparkle:
                // Fatal, because ps[0] is read below. A failure returns at once and skips the
                // emptying of the layer at the end.
                ASSERT_EQ(ps.size(), 2u);
                for (eng::ParticleSystem* p : ps)
                    EXPECT_EQ(p->getFile(), "particle/huanzhuang/particle_huanzhuang3.plist");
                // The sparkle stands at the origin of the node's own space, unlike the burst,
                // which stands at the node's position. The second system's place is left
                // unchecked.
                EXPECT_EQ(ps[0]->getPosition(), n->toWorld({0, 0}));
                EXPECT_EQ(playedSince("huanzhuang.mp3", since), 1);
                break;
            case Effect::Burst:
                ASSERT_EQ(ps.size(), 1u);
                // rfind with start 0 can match at the very beginning or not at all, so this is a
                // prefix test: "wancheng/xiaoxiangmu" with any ending passes, and a failure prints
                // the whole name.
                EXPECT_EQ(ps[0]->getFile().rfind("wancheng/xiaoxiangmu", 0), 0u) << ps[0]->getFile();
                EXPECT_EQ(ps[0]->getPosition(), worldOf(n));
                EXPECT_EQ(playedSince("xiaochenggong.mp3", since), 1);
                break;
        }
        // The pointers in ps must not be used past this point. Emptying here lets a test check
        // several draws in a row without counting earlier particles again.
        EffectLayer::getInstance()->removeAllChildren(true);
    }

    look_test::LookView* view = nullptr;
};

using Setter = void (DataManager::*)(int);
using Draw = void (SaveFaceView::*)(bool);

// Runs one drawing operation (a free function: this compiler's undefined-behaviour checks
// misread a member pointer called on a fixture member).
void run(SaveFaceView* v, Draw draw, bool flag) { (v->*draw)(flag); }

// One drawing case: n is stored with set, draw is run, and then node must show picture. The file
// name ends in the same n, so 10 stored for the garment must give qx_yifu10.png.
struct PartRow {
    const char* what;
    Draw draw;
    Setter set;
    int n;
    const char* node;  // the node that shows the picture and carries the effect
    const char* picture;
    Effect effect;
    // Left null in most rows, which makes the effect be looked for on node. The back hair sets it:
    // its picture is on ren/toufahou while the sparkle plays on ren/toufa.
    const char* effectNode = nullptr;  // where the effect plays when not on `node`
};

// Draws each row twice, first without the flag and then with it, so the picture is shown not to
// depend on the flag while the particles and the sound do.
TEST_F(HorseLookTest, EveryPartShowsItsNumberedPictureAndPlaysItsEffectOnlyWithTheFlag) {
    // One operation may fill two rows: addZhuangBanTouFaQXGAME with 4 must change both the back
    // hair and the mane. The "collar 0" row fixes that 0 is an ordinary picture for the collar and
    // still bursts, whereas 0 for the saddle decoration removes it silently.
    const PartRow rows[] = {
        {"mane", &SaveFaceView::addHuaZhuangTouFaQXGAME, &DataManager::setZhuangBanTouFaQXGAME, 3,
         "ren/toufa", "qx_5/qx_ma/qx_liuhai3.png", Effect::Sparkle},
        {"back hair", &SaveFaceView::addZhuangBanTouFaQXGAME, &DataManager::setZhuangBanTouFaQXGAME, 4,
         "ren/toufahou", "qx_5/qx_ma/qx_toufa4.png", Effect::Sparkle, "ren/toufa"},
        {"mane (dress-up)", &SaveFaceView::addZhuangBanTouFaQXGAME, &DataManager::setZhuangBanTouFaQXGAME, 4,
         "ren/toufa", "qx_5/qx_ma/qx_liuhai4.png", Effect::Sparkle},
        {"tail", &SaveFaceView::addZhuangBanWeiBaQXGAME, &DataManager::setZhuangBanWeiBaQXGAME, 2,
         "ren/weiba", "qx_5/qx_ma/qx_weiba2.png", Effect::Sparkle},
        {"garment", &SaveFaceView::addZhuangBanLianYiQXGAME, &DataManager::setZhuangBanLianYiQXGAME, 10,
         "ren/yifu", "qx_5/qx_ma/qx_yifu10.png", Effect::Sparkle},
        {"tail ornament", &SaveFaceView::addZhuangBanWeiZhuangQXGAME,
         &DataManager::setZhuangBanWeiZhuangQXGAME, 7, "ren/weizhuang", "qx_5/qx_ma/qx_weibazhuang7.png",
         Effect::Sparkle},
        {"collar", &SaveFaceView::addZhuangBanXiangLianQXGAME, &DataManager::setZhuangBanXiangLianQXGAME, 5,
         "ren/xianglian", "qx_5/qx_ma/qx_xiangquan5.png", Effect::Burst},
        {"collar 0", &SaveFaceView::addZhuangBanXiangLianQXGAME, &DataManager::setZhuangBanXiangLianQXGAME, 0,
         "ren/xianglian", "qx_5/qx_ma/qx_xiangquan0.png", Effect::Burst},
        {"head ornament", &SaveFaceView::addZhuangBanTouShiQXGAME, &DataManager::setZhuangBanTouShiQXGAME, 1,
         "ren/toushi", "qx_5/qx_ma/qx_toushi1.png", Effect::Burst},
        {"leg wraps", &SaveFaceView::addZhuangBanShouNaQXGAME, &DataManager::setZhuangBanShouNaQXGAME, 9,
         "ren/shouna", "qx_5/qx_ma/qx_tuizhuang9.png", Effect::Burst},
        {"pupils", &SaveFaceView::addHuaZhuangTongKongQXGAME, &DataManager::setHuaZhuangTongKongQXGAME, 8,
         "ren/face/tongkong", "qx_5/qx_huazhuang/qx_tongkong8.png", Effect::Burst},
        {"pattern", &SaveFaceView::addZhuangShiHuaWenQXGAME, &DataManager::setZhuangShiHuaWenQXGAME, 6,
         "di/maan/huawen", "qx_6/qx_maan/qx_ruanbu6.png", Effect::Burst},
        {"gem", &SaveFaceView::addZhuangShiBaoShiQXGAME, &DataManager::setZhuangShiBaoShiQXGAME, 10,
         "di/maan/baoshi", "qx_6/qx_maan/qx_baoshi10.png", Effect::Burst},
        {"decoration", &SaveFaceView::addZhuangShiZhuangShiQXGAME, &DataManager::setZhuangShiZhuangShiQXGAME,
         8, "di/maan/zhuangshi", "qx_6/qx_maan/qx_zhuangshi8.png", Effect::Burst},
    };
    for (const PartRow& row : rows) {
        SCOPED_TRACE(row.what);
        for (bool flag : {false, true}) {
            SCOPED_TRACE(flag ? "with the flag" : "without");
            // Needed although expectEffect() empties the layer too, since that emptying is skipped
            // when one of its fatal checks fails; one bad row then does not spoil the next.
            EffectLayer::getInstance()->removeAllChildren(true);
            const double since = now();
            (data()->*row.set)(row.n);
            run(view, row.draw, flag);
            EXPECT_EQ(picture(row.node), row.picture);
            EXPECT_TRUE(node(row.node)->isVisible());
            // The picture's size is the sprite's (the content gives each number its own).
            EXPECT_EQ(sprite(row.node)->getContentSize(), sprite(row.node)->getTexture()->getContentSize());
            // The node is looked up again after the draw, because the decoration's draw puts a new
            // sprite in place of the old one and a pointer taken before would be stale.
            expectEffect(flag ? row.effect : Effect::None, node(row.effectNode ? row.effectNode : row.node),
                         since);
            // Moves the engine time on. A sound played at the very moment of since is counted, as
            // the check above relies on, so without this frame the next pass would start at the
            // same time and count this pass's sound as its own.
            frames(1);
        }
    }
}

// Mane 0 is a switch between node pairs: the two styled nodes go out of sight and the two
// toufa_moren nodes appear. The sparkle is still expected at ren/toufa, although that node is
// hidden by then.
TEST_F(HorseLookTest, ManeZeroHidesTheStyleShowsTheDefaultManeAndStillSparkles) {
    data()->setZhuangBanTouFaQXGAME(0);
    const double since = now();
    view->addHuaZhuangTouFaQXGAME(true);
    EXPECT_FALSE(node("ren/toufa")->isVisible());
    EXPECT_FALSE(node("ren/toufahou")->isVisible());
    EXPECT_TRUE(node("ren/toufa_moren1")->isVisible());
    EXPECT_TRUE(node("ren/toufa_moren2")->isVisible());
    EXPECT_EQ(picture("ren/toufa"), "qx_5/qx_ma/qx_liuhai0.png");  // set before it is hidden
    EXPECT_EQ(picture("ren/toufahou"), "qx_5/qx_ma/qx_toufa0.png");
    expectEffect(Effect::Sparkle, node("ren/toufa"), since);

    // The way back, through the other mane operation: a stored 2 must undo all four visibility
    // changes, so both operations have to handle both pairs.
    data()->setZhuangBanTouFaQXGAME(2);
    view->addZhuangBanTouFaQXGAME(false);
    EXPECT_TRUE(node("ren/toufa")->isVisible());
    EXPECT_TRUE(node("ren/toufahou")->isVisible());
    EXPECT_FALSE(node("ren/toufa_moren1")->isVisible());
    EXPECT_FALSE(node("ren/toufa_moren2")->isVisible());
}

// The tail has one styled node and one default node. Style 3 is drawn before 0 so that the second
// half starts from a visible styled tail and really tests the switch.
TEST_F(HorseLookTest, TailZeroShowsTheDefaultTailAndTailThreeItsPicture) {
    data()->setZhuangBanWeiBaQXGAME(3);
    view->addZhuangBanWeiBaQXGAME(false);
    EXPECT_TRUE(node("ren/weiba")->isVisible());
    EXPECT_EQ(picture("ren/weiba"), "qx_5/qx_ma/qx_weiba3.png");
    EXPECT_FALSE(node("ren/weiba_moren")->isVisible());
    data()->setZhuangBanWeiBaQXGAME(0);
    view->addZhuangBanWeiBaQXGAME(false);
    EXPECT_FALSE(node("ren/weiba")->isVisible());
    EXPECT_TRUE(node("ren/weiba_moren")->isVisible());
}

// Mane and tail toggle nodes by their number, but the collar's draw must just change the picture.
// A collar hidden beforehand gets picture 2 and stays hidden.
TEST_F(HorseLookTest, OtherPartsLeaveTheVisibilityAlone) {
    node("ren/xianglian")->setVisible(false);
    data()->setZhuangBanXiangLianQXGAME(2);
    view->addZhuangBanXiangLianQXGAME(false);
    EXPECT_FALSE(node("ren/xianglian")->isVisible());
    EXPECT_EQ(picture("ren/xianglian"), "qx_5/qx_ma/qx_xiangquan2.png");
}

// Unlike the other saddle parts, the decoration is a fresh node per draw. The test follows the old
// node out of the board, then checks that the new one starts from default place, size and handle.
TEST_F(HorseLookTest, ASecondDecorationReplacesTheFirstAtTheBoardCentreWithAnOpenHandle) {
    eng::Node* board = node("di/maan");
    const eng::Size b = board->getContentSize();
    data()->setZhuangShiZhuangShiQXGAME(1);
    view->addZhuangShiZhuangShiQXGAME(true);
    eng::Node* first = board->getChildByName("zhuangshi");
    ASSERT_NE(first, nullptr);
    auto* firstHandle = dynamic_cast<func*>(first->getChildByName("func_node"));
    ASSERT_NE(firstHandle, nullptr);
    // Keeps the first decoration alive after the board lets go of it; the checks on its parent and
    // its handle below would otherwise read a node that may be gone. Paired with the release()
    // further down.
    first->retain();
    // Position and scale are made unlike the defaults, so the centre and the scale of 1 checked
    // later prove that the new decoration inherits neither.
    first->setPosition(40, 60);  // the player moved it
    first->setScale(1.21f);
    frames(2);

    // Clears the first decoration's burst. Together with a since taken after the two frames, it
    // leaves one burst and one sound for the final check to find.
    EffectLayer::getInstance()->removeAllChildren(true);
    const double since = now();
    data()->setZhuangShiZhuangShiQXGAME(2);
    view->addZhuangShiZhuangShiQXGAME(true);
    // Counted over all children because getChildByName() gives back a single node and would not
    // reveal a leftover of the same name.
    int decorations = 0;
    for (eng::Node* c : board->getChildren()) decorations += c->getName() == "zhuangshi";
    EXPECT_EQ(decorations, 1);
    auto* second = dynamic_cast<eng::Sprite*>(board->getChildByName("zhuangshi"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    // Must be read before the release() below: the handle is a child of the first decoration and
    // lives on through it.
    EXPECT_FALSE(firstHandle->isRunning());  // its handle went with it
    first->release();
    EXPECT_EQ(second->fileName(), "qx_6/qx_maan/qx_zhuangshi2.png");
    // The centre in the board's own space, half its width and half its height; a board of 400 by
    // 200 would give (200, 100).
    EXPECT_EQ(second->getPosition(), eng::Vec2(b.width / 2, b.height / 2));
    EXPECT_EQ(second->getLocalZOrder(), 1);
    EXPECT_FLOAT_EQ(second->getScaleX(), 1.f);
    auto* handle = dynamic_cast<func*>(second->getChildByName("func_node"));
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->isFuncOpen);
    // The handle is centred on the decoration, so its place is measured from the decoration's
    // size, not the board's.
    const eng::Size s = second->getContentSize();
    EXPECT_EQ(handle->getPosition(), eng::Vec2(s.width / 2, s.height / 2));
    expectEffect(Effect::Burst, second, since);
}

// Number 0 means no decoration, so there is no picture 0 to show. The flag is passed as true to
// prove that it has no effect when nothing is put on.
TEST_F(HorseLookTest, DecorationZeroRemovesTheDecorationAndPlaysNothing) {
    data()->setZhuangShiZhuangShiQXGAME(3);
    view->addZhuangShiZhuangShiQXGAME(false);
    ASSERT_NE(node("di/maan/zhuangshi"), nullptr);
    // Taken with the decoration in place, so one less afterwards means that it alone went and
    // nothing was added for it. The assertion above ensures a count of at least 1, so the
    // subtraction cannot wrap.
    const size_t children = node("di/maan")->getChildrenCount();
    data()->setZhuangShiZhuangShiQXGAME(0);
    const double since = now();
    view->addZhuangShiZhuangShiQXGAME(true);
    EXPECT_EQ(node("di/maan/zhuangshi"), nullptr);
    EXPECT_EQ(node("di/maan")->getChildrenCount(), children - 1);
    expectEffect(Effect::None, nullptr, since);
    frames(2);  // the removed handle's actions went with it
}

TEST_F(HorseLookTest, ANewDecorationClosesTheOpenHandlesOfTheBoard) {
    // A decoration the scene placed itself, with its own open handle, stays but is closed.
    eng::Node* board = node("di/maan");
    eng::Sprite* other = eng::Sprite::create("qx_6/qx_maan/qx_zhuangshi1.png");
    // A name other than "zhuangshi" keeps this sprite from being replaced by the draw. The handle
    // below is named "func_node", the name under which handles are found on a decoration.
    other->setName("tiezhi");
    board->addChild(other);
    func* otherHandle = func::create();
    otherHandle->setName("func_node");
    other->addChild(otherHandle);
    // A handle is open from its creation. This is asserted first, because otherwise the later
    // check for a closed handle could pass without the draw having done anything.
    ASSERT_TRUE(otherHandle->isFuncOpen);
    data()->setZhuangShiZhuangShiQXGAME(4);
    view->addZhuangShiZhuangShiQXGAME(false);
    EXPECT_FALSE(otherHandle->isFuncOpen);
    EXPECT_EQ(other->getParent(), board);
    EXPECT_TRUE(dynamic_cast<func*>(node("di/maan/zhuangshi/func_node"))->isFuncOpen);
}

// The operation is called with the flag set and a colour stored, and must still leave no trace: no
// particles, no sound, and the same screen hash. The test runs no frame of its own between the two
// hashes, so animation does not disturb the comparison.
TEST_F(HorseLookTest, TheSaddleColourChangesNothingAndPlaysNothing) {
    data()->setZhuangShiYanSeQXGAME(4);
    const uint64_t before = screenHash();
    const double since = now();
    view->addZhuangShiYanSeQXGAME(true);
    expectEffect(Effect::None, nullptr, since);
    EXPECT_EQ(screenHash(), before);
}

TEST_F(HorseLookTest, TheGarmentsBackPieceIsDrawnOnlyWhenTheLayoutHasOne) {
    // A precondition for the first half: 6.csb has no back piece, so the draw that follows
    // exercises the path without one.
    EXPECT_EQ(node("ren/yifuhou"), nullptr);
    data()->setZhuangBanLianYiQXGAME(2);
    view->addZhuangBanLianYiQXGAME(false);  // no back piece: nothing else happens
    EXPECT_EQ(picture("ren/yifu"), "qx_5/qx_ma/qx_yifu2.png");

    eng::Sprite* back = eng::Sprite::create("qx_5/qx_ma/qx_yifu0.png");
    back->setName("yifuhou");
    node("ren")->addChild(back);
    // The folder comes from the selected character and the number from the garment stored above,
    // which stays at 2: character 1 gives wkj_gou1 and character 2 gives wkj_mao1, both ending in
    // yifuh2.png.
    for (auto [character, expected] :
         {std::pair{1, "wkj_gou1/2/st/wkj_yifuh2.png"}, {2, "wkj_mao1/2/st/wkj_yifuh2.png"}}) {
        data()->setSelectRenQXGAME(character);
        view->addZhuangBanLianYiQXGAME(false);
        EXPECT_EQ(back->fileName(), expected);
    }
}

// Runs seven operations one after another on a second layout, with mostly different numbers, so
// that a part drawn from another part's value would show in its picture.
TEST_F(HorseLookTest, TheShowStageDrawsTheWholeStoredLookWithoutParticles) {
    // Takes the place of the 6.csb view that SetUp opened; view points at the new one from here
    // on.
    open("qx_csb/7.csb");
    data()->setZhuangBanTouShiQXGAME(2);
    data()->setZhuangBanShouNaQXGAME(3);
    data()->setZhuangBanXiangLianQXGAME(4);
    data()->setZhuangBanWeiZhuangQXGAME(5);
    data()->setZhuangBanTouFaQXGAME(1);
    data()->setZhuangBanLianYiQXGAME(6);
    data()->setZhuangBanWeiBaQXGAME(1);
    const double since = now();
    view->addZhuangBanTouShiQXGAME(false);
    view->addZhuangBanShouNaQXGAME(false);
    view->addZhuangBanXiangLianQXGAME(false);
    view->addZhuangBanWeiZhuangQXGAME(false);
    view->addHuaZhuangTouFaQXGAME(false);
    view->addZhuangBanLianYiQXGAME(false);
    view->addZhuangBanWeiBaQXGAME(false);
    EXPECT_EQ(picture("ren/toushi"), "qx_5/qx_ma/qx_toushi2.png");
    EXPECT_EQ(picture("ren/shouna"), "qx_5/qx_ma/qx_tuizhuang3.png");
    EXPECT_EQ(picture("ren/xianglian"), "qx_5/qx_ma/qx_xiangquan4.png");
    EXPECT_EQ(picture("ren/weizhuang"), "qx_5/qx_ma/qx_weibazhuang5.png");
    EXPECT_EQ(picture("ren/toufa"), "qx_5/qx_ma/qx_liuhai1.png");
    EXPECT_EQ(picture("ren/yifu"), "qx_5/qx_ma/qx_yifu6.png");
    EXPECT_EQ(picture("ren/weiba"), "qx_5/qx_ma/qx_weiba1.png");
    // These parts can be hidden in favour of a default node, so their visibility is checked as
    // well; style 1 for both mane and tail must bring them into view.
    for (const char* shown : {"ren/toufa", "ren/toufahou", "ren/weiba"})
        EXPECT_TRUE(node(shown)->isVisible()) << shown;
    expectEffect(Effect::None, nullptr, since);
}

// A layout with several characters: "nv_duo" with children "0", "gou" and "mao", each with a
// collar, a head ornament and a garment with its back piece.
TEST_F(HorseLookTest, SeveralCharactersUnderNvDuoEachGetTheirPartsAndSparkles) {
    // Added next to the layout's own "ren", not in place of it, so the test can tell which of the
    // two a draw goes to.
    eng::Node* duo = eng::Node::create();
    duo->setName("nv_duo");
    view->getUINode()->addChild(duo);
    for (const char* name : {"0", "gou", "mao"}) {
        eng::Node* x = eng::Node::create();
        x->setName(name);
        x->setPosition(100, 100);
        duo->addChild(x);
        for (const char* part : {"xianglian", "toushi", "yifu", "yifuhou"}) {
            // Starts from a picture that none of the checks expect, so a part left untouched
            // cannot pass.
            eng::Sprite* s = eng::Sprite::create("qx_5/qx_ma/qx_yifu0.png");
            s->setName(part);
            x->addChild(s);
        }
    }
    // Remembered to show that once "nv_duo" is there the collar goes to its characters and the
    // single horse keeps its old picture.
    const std::string before = picture("ren/xianglian");
    data()->setZhuangBanXiangLianQXGAME(3);
    double since = now();
    view->addZhuangBanXiangLianQXGAME(true);
    for (const char* x : {"0", "gou", "mao"})
        EXPECT_EQ(picture(std::string("nv_duo/") + x + "/xianglian"), "oqvy_3/nv/oqvy_xianglian3.png") << x;
    EXPECT_EQ(picture("ren/xianglian"), before);
    // Counts by file name instead of using expectEffect(), since the characters' effect is neither
    // the Sparkle nor the Burst: one particle_xl system for each of the three, with huanzhuang.mp3
    // once apiece.
    auto necklaces = [] {
        int n = 0;
        for (eng::ParticleSystem* p : effects()) n += p->getFile() == "particle/huazhuang/particle_xl.plist";
        return n;
    };
    EXPECT_EQ(necklaces(), 3);
    EXPECT_EQ(playedSince("huanzhuang.mp3", since), 3);

    EffectLayer::getInstance()->removeAllChildren(true);
    data()->setZhuangBanTouShiQXGAME(5);
    view->addZhuangBanTouShiQXGAME(false);
    EXPECT_EQ(picture("nv_duo/mao/toushi"), "oqvy_3/nv/oqvy_toushi5.png");
    EXPECT_EQ(necklaces(), 0);

    // A garment number and a character, with the pictures expected on the front and the back
    // piece.
    struct Row {
        int n;
        const char* x;
        const char* front;
        const char* back;
    };
    // Garments come from the character's own folder, "0" using nv, while the collar and head
    // ornament above come from nv even for "gou" and "mao". Number 0 is uneven: the front is
    // yifumoren.png but the back is yifuh0.png; 7 gives yifu7.png and yifuh7.png.
    for (const Row& r : {Row{0, "0", "oqvy_3/nv/oqvy_yifumoren.png", "oqvy_3/nv/oqvy_yifuh0.png"},
                         Row{0, "gou", "oqvy_3/gou/oqvy_yifumoren.png", "oqvy_3/gou/oqvy_yifuh0.png"},
                         Row{7, "0", "oqvy_3/nv/oqvy_yifu7.png", "oqvy_3/nv/oqvy_yifuh7.png"},
                         Row{7, "mao", "oqvy_3/mao/oqvy_yifu7.png", "oqvy_3/mao/oqvy_yifuh7.png"}}) {
        SCOPED_TRACE(std::to_string(r.n) + " " + r.x);
        // Without this the three systems of the previous row would still be there and the count
        // would be 6.
        EffectLayer::getInstance()->removeAllChildren(true);
        data()->setZhuangBanLianYiQXGAME(r.n);
        view->addZhuangBanLianYiQXGAME(true);
        EXPECT_EQ(picture(std::string("nv_duo/") + r.x + "/yifu"), r.front);
        EXPECT_EQ(picture(std::string("nv_duo/") + r.x + "/yifuhou"), r.back);
        EXPECT_EQ(necklaces(), 3);
    }
}

// A draw whose node is absent must give up quietly: no particles and no sound even with the flag
// set, just a log line naming the path it looked for.
TEST_F(HorseLookTest, ALayoutWithoutTheHorseDrawsNothingAndLogs) {
    open("qx_csb/5.csb");
    // Takes away the parent of the body parts at one stroke. The saddle parts need no such step,
    // as the log line about di/maan shows that this layout has no board.
    node("ren")->removeFromParent();
    const double since = now();
    for (Draw draw : {&SaveFaceView::addHuaZhuangTouFaQXGAME, &SaveFaceView::addZhuangBanWeiBaQXGAME,
                      &SaveFaceView::addZhuangBanLianYiQXGAME, &SaveFaceView::addZhuangBanWeiZhuangQXGAME,
                      &SaveFaceView::addZhuangBanXiangLianQXGAME, &SaveFaceView::addZhuangBanTouShiQXGAME,
                      &SaveFaceView::addZhuangBanShouNaQXGAME, &SaveFaceView::addHuaZhuangTongKongQXGAME,
                      &SaveFaceView::addZhuangShiHuaWenQXGAME, &SaveFaceView::addZhuangShiBaoShiQXGAME,
                      &SaveFaceView::addZhuangShiZhuangShiQXGAME, &SaveFaceView::addZhuangBanChiBangQXGAME,
                      &SaveFaceView::addZhuangBanShangYiQXGAME, &SaveFaceView::addZhuangBanXieQXGAME})
        run(view, draw, true);
    expectEffect(Effect::None, nullptr, since);
    EXPECT_TRUE(host().logged("look: no node ren/toufa on the view"));
    EXPECT_TRUE(host().logged("look: no node di/maan on the view"));
}

// ---- parts of other characters (no screen calls them)

class OtherLooksTest : public HorseLookTest {
protected:
    // The base SetUp must come first, since it opens the layout whose "ren" the extra nodes are
    // hung on.
    void SetUp() override {
        HorseLookTest::SetUp();
        eng::Node* ren = node("ren");
        for (const char* part :
             {"erhuan", "shangyi", "shangyihou", "xiayi", "xiayihou", "xie", "xiehou", "chibang"})
            add(ren, part);
        // Read from the inside out: each add() returns the node it made, which becomes the parent
        // of the next, giving ren/cs_node/nv/face. These are plain nodes because they carry no
        // picture themselves.
        eng::Node* face = add(add(add(ren, "cs_node", false), "nv", false), "face", false);
        for (const char* part : {"saihong", "yanying", "jiemao", "kouhong"}) add(face, part);
    }
    // Hangs a named child on the parent and returns it, so calls can be nested. Parts have to be
    // sprites, as picture() finds no file on a plain node.
    static eng::Node* add(eng::Node* parent, const char* name, bool isSprite = true) {
        eng::Node* n = isSprite ? eng::Sprite::create("qx_5/qx_ma/qx_yifu0.png") : eng::Node::create();
        n->setName(name);
        parent->addChild(n);
        return n;
    }
};

// Covers how the selected character and the stored number choose a file. The effect is checked for
// presence alone, not for its kind or place.
TEST_F(OtherLooksTest, EachPartGetsItsCharactersPicture) {
    struct Row {
        Draw draw;
        Setter set;
        // The number to store and the character to select before the draw.
        int n, r;
        const char* node;
        const char* picture;
    };
    // The rows hold the irregular cases. Number 0 is jiemaomr.png or xiemr.png for two parts but a
    // plain yanying0.png for another; character 3 gets uxw_zuiba2.png where character 2 gets
    // uxw_kouhong2.png. Folders do not follow the character uniformly either: for character 1
    // addZhuangBanErHuanQXGAME reads wkj_mao1, while addZhuangBanXieQXGAME reads wkj_gou1.
    const Row rows[] = {
        {&SaveFaceView::addHuaZhuangErHuanQXGAME, &DataManager::setZhuangBanErHuanQXGAME, 2, 1, "ren/erhuan",
         "ybq_5/st/gongzhu/ybq_erhuan2.png"},
        {&SaveFaceView::addHuaZhuangErHuanQXGAME, &DataManager::setZhuangBanErHuanQXGAME, 2, 2, "ren/erhuan",
         "ybq_5/st/mingxing/ybq_erhuan2.png"},
        {&SaveFaceView::addHuaZhuangXiangLianQXGAME, &DataManager::setZhuangBanXiangLianQXGAME, 3, 2,
         "ren/xianglian", "ybq_5/st/mingxing/ybq_xianglian3.png"},
        {&SaveFaceView::addHuaZhuangSaiHongQXGAME, &DataManager::setHuaZhuangSaiHongQXGAME, 4, 2,
         "ren/cs_node/nv/face/saihong", "uxw_nv_huazhuang/nv2/uxw_saihong4.png"},
        {&SaveFaceView::addHuaZhuangYanYingQXGAME, &DataManager::setHuaZhuangYanYingQXGAME, 0, 1,
         "ren/cs_node/nv/face/yanying", "uxw_nv_huazhuang/nv1/uxw_yanying0.png"},
        {&SaveFaceView::addHuaZhuangJieMaoQXGAME, &DataManager::setHuaZhuangJieMaoQXGAME, 0, 1,
         "ren/cs_node/nv/face/jiemao", "uxw_nv_huazhuang/nv1/uxw_jiemaomr.png"},
        {&SaveFaceView::addHuaZhuangJieMaoQXGAME, &DataManager::setHuaZhuangJieMaoQXGAME, 5, 1,
         "ren/cs_node/nv/face/jiemao", "uxw_nv_huazhuang/nv1/uxw_jiemao5.png"},
        {&SaveFaceView::addHuaZhuangKouHongQXGAME, &DataManager::setHuaZhuangKouHongQXGAME, 2, 2,
         "ren/cs_node/nv/face/kouhong", "uxw_nv_huazhuang/nv2/uxw_kouhong2.png"},
        {&SaveFaceView::addHuaZhuangKouHongQXGAME, &DataManager::setHuaZhuangKouHongQXGAME, 2, 3,
         "ren/cs_node/nv/face/kouhong", "uxw_nv_huazhuang/nv3/uxw_zuiba2.png"},
        {&SaveFaceView::addZhuangBanErHuanQXGAME, &DataManager::setZhuangBanErHuanQXGAME, 6, 1, "ren/erhuan",
         "wkj_mao1/2/st/wkj_erhuan6.png"},
        {&SaveFaceView::addZhuangBanXieQXGAME, &DataManager::setZhuangBanXieQXGAME, 0, 1, "ren/xie",
         "wkj_gou1/2/st/wkj_xiemr.png"},
        {&SaveFaceView::addZhuangBanXieQXGAME, &DataManager::setZhuangBanXieQXGAME, 0, 1, "ren/xiehou",
         "ybq_6/nv/oqvy_xiezih0.png"},
        {&SaveFaceView::addZhuangBanXieQXGAME, &DataManager::setZhuangBanXieQXGAME, 2, 2, "ren/xie",
         "wkj_mao1/2/st/wkj_xie2.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.picture);
        // Both the character and the number must be stored before the draw, which takes them from
        // DataManager and not from its argument.
        data()->setSelectRenQXGAME(row.r);
        (data()->*row.set)(row.n);
        EffectLayer::getInstance()->removeAllChildren(true);
        run(view, row.draw, true);
        EXPECT_EQ(picture(row.node), row.picture);
        EXPECT_FALSE(effects().empty());
    }
}

// Drawing one half of the outfit also changes stored values: the body garment is set to 0 and
// redrawn, and the other half is put on as number 1 if there was none.
TEST_F(OtherLooksTest, TopAndBottomGarmentsPutEachOtherOnAndTakeTheBodyGarmentOff) {
    data()->setZhuangBanLianYiQXGAME(4);
    data()->setZhuangBanShangYiQXGAME(2);
    view->addZhuangBanShangYiQXGAME(false);
    EXPECT_EQ(picture("ren/shangyi"), "ybq_6/gongzhu/ybq_shangyi2.png");
    EXPECT_EQ(picture("ren/shangyihou"), "ybq_6/gongzhu/oqvy_shangyi2.png");
    EXPECT_EQ(data()->getZhuangBanLianYiQXGAME(), 0);
    EXPECT_EQ(picture("ren/yifu"), "qx_5/qx_ma/qx_yifu0.png");
    // The test stored no bottom, so this 1 was written by the top's draw, which then drew the
    // bottom's front and back too.
    EXPECT_EQ(data()->getZhuangBanXiaYiQXGAME(), 1);
    EXPECT_EQ(picture("ren/xiayi"), "ybq_6/gongzhu/ybq_xiayi1.png");
    EXPECT_EQ(picture("ren/xiayihou"), "ybq_6/gongzhu/ybq_xiayih1.png");

    // The other way round, with no top yet.
    data()->setZhuangBanShangYiQXGAME(0);
    // Stored again because the first half set it to 0; otherwise the check that the bottom's draw
    // takes the garment off would prove nothing.
    data()->setZhuangBanLianYiQXGAME(3);
    data()->setZhuangBanXiaYiQXGAME(5);
    data()->setSelectRenQXGAME(2);
    view->addZhuangBanXiaYiQXGAME(false);
    EXPECT_EQ(picture("ren/xiayi"), "ybq_6/mingxing/ybq_xiayi5.png");
    EXPECT_EQ(data()->getZhuangBanLianYiQXGAME(), 0);
    EXPECT_EQ(data()->getZhuangBanShangYiQXGAME(), 1);
    EXPECT_EQ(picture("ren/shangyi"), "ybq_6/mingxing/ybq_shangyi1.png");
    EXPECT_TRUE(effects().empty());  // follow-up draws play nothing
}

// Unlike the other parts, wings set off lasting motion: the horse rises and sinks while the wing
// narrows and widens, until number 0 ends both.
TEST_F(OtherLooksTest, WingsMakeTheHorseFloatAndFlapAndWingsZeroBringItBack) {
    eng::Node* ren = node("ren");
    eng::Node* wing = node("ren/chibang");
    data()->setZhuangBanChiBangQXGAME(2);
    view->addZhuangBanChiBangQXGAME(false);
    EXPECT_EQ(picture("ren/chibang"), "oqvy_3/nv/oqvy_chibang2.png");
    // The particles are children of the wing itself and come even though the flag is false. The
    // count is fatal because the loop below would pass on an empty list.
    ASSERT_EQ(wing->getChildrenCount(), 3u);
    for (eng::Node* c : wing->getChildren()) {
        auto* p = dynamic_cast<eng::ParticleSystem*>(c);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getPosition(),
                  eng::Vec2(wing->getContentSize().width / 2, wing->getContentSize().height / 2));
    }
    // Two samples of the motion, one second apart: after 1 s the horse is at y 900 with the wing
    // at half width, after 2 s it is at 930 with the wing at full width. The tolerances allow for
    // whole frames not ending exactly on the second.
    seconds(1.0);
    EXPECT_NEAR(ren->getPositionX(), 340, 0.01);
    EXPECT_NEAR(ren->getPositionY(), 900, 0.5);
    EXPECT_NEAR(wing->getScaleX(), 0.5, 0.02);
    seconds(1.0);
    EXPECT_NEAR(ren->getPositionY(), 930, 0.5);
    EXPECT_NEAR(wing->getScaleX(), 1.0, 0.02);

    view->addZhuangBanChiBangQXGAME(false);  // again: still three particles, one flap
    EXPECT_EQ(wing->getChildrenCount(), 3u);

    // Starts with the horse about 30 above its base. Particles and wing scale are put right within
    // the call itself, so they are checked before any frame runs, while the horse is given 0.3 s
    // to get back to (340, 900).
    data()->setZhuangBanChiBangQXGAME(0);
    view->addZhuangBanChiBangQXGAME(false);
    EXPECT_EQ(wing->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(wing->getScaleX(), 1.f);
    seconds(0.3);
    EXPECT_EQ(ren->getPosition(), eng::Vec2(340, 900));
    // Checked a second time after frames have run: a flap that was reset but not stopped would
    // have changed the scale by now.
    EXPECT_FLOAT_EQ(wing->getScaleX(), 1.f);
}

}  // namespace
